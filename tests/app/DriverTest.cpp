/*
 * Talks to the app through a driver that takes one line of text and answers with JSON, and also
 * runs the two built programs through a shell. Within a test the order of the lines matters, since
 * an answer depends on how the earlier ones left the stage. Every test works in a temporary
 * folder.
 */
#include <gmock/gmock.h>

#include <cstdlib>
#include <nlohmann/json.hpp>

#include "drive/Driver.hpp"
#include "support/Built.hpp"

namespace vombu::test {
namespace {

using Json = nlohmann::json;
using testing::HasSubstr;

TEST(Driver, OpensAnItemFromAnywhereInTheMenuAndReportsWhatHappened) {
    const TemporaryFolder storage;
    drive::Driver driver(
        {.device = Device::System::android, .storage = storage.path(), .assets = appFolder()});
    const auto send = [&](const std::string& line) { return Json::parse(driver.answer(line)); };

    const Json opened = send("open PreK_PeekabooNumbers");
    EXPECT_EQ(opened["scene"], "LoadGames");
    EXPECT_EQ(opened["log"].back(), (Json{{"frame", opened["frame"]},
                                          {"analytics", "Game Opened by Icon"},
                                          {"action", "PreK_PeekabooNumbers"}}));
    send("tick 1");
    const Json home = send("tree")["tree"]["children"].back();
    EXPECT_EQ(home["symbol"], "btnHome");
    // Braces make this a JSON array with one string, so click must be the sole event.
    EXPECT_EQ(home["listens"], Json{"click"});
    EXPECT_THAT(send("open PreK_PeekabooNumbers")["log"].dump(), HasSubstr("not showing"));

    // This time the page is gliding away from the item.
    for (const char* line : {"key back", "tick 1", "press 5 700", "move 5 600", "tick 1",
                             "move 5 500", "tick 1", "release 5 500", "tick 10"}) {
        send(line);
    }
    EXPECT_THAT(send("open Nothing")["log"].dump(), HasSubstr("no such item"));
    EXPECT_EQ(send("open PreK_PeekabooNumbers")["scene"], "LoadGames");

    send("key back");
    const Json last = send("key back");
    EXPECT_EQ(last["quit"], true);
    // After quitting, the answers stay the same in every field, the frame included, so ticks no
    // longer advance anything.
    for (const char* line : {"tick 5", "open PreK_PeekabooNumbers"}) EXPECT_EQ(send(line), last);
}

TEST(Driver, GivesTheSameTreeOnEveryFrameForTheSameSeedAndInput) {
    const auto treesOf = [](std::uint64_t seed) {
        const TemporaryFolder storage;
        drive::Driver driver({.storage = storage.path(), .assets = appFolder(), .seed = seed});
        driver.answer("open PreK_PeekabooNumbers");
        std::vector<std::size_t> trees;
        for (int frame = 0; frame < 300; ++frame) {
            const std::string place =
                std::to_string(200 + frame * 97 % 900) + (frame % 20 ? " 280" : " 620");
            // Taps come on each tenth frame, at 620 when the frame divides by 20 and at 280
            // otherwise: 200 620, then 270 280, then 340 620. The remainder keeps x from 200 to
            // 1099.
            if (frame % 10 == 0) driver.answer("press " + place);
            if (frame % 10 == 0) driver.answer("release " + place);
            driver.answer("tick 1");
            trees.push_back(std::hash<std::string>()(driver.answer("tree")));
        }
        return trees;
    };
    const auto trees = treesOf(7);
    EXPECT_TRUE(trees == treesOf(7));
    // Another seed must give other trees, or the check above could pass on trees that hold nothing
    // random.
    EXPECT_FALSE(trees == treesOf(8));
}

TEST(Programs, SayWhyAndFailWithoutAMenuFile) {
    const TemporaryFolder folder;
    fs::create_directory(folder / "assets");
    // With no intro either, the menu file is asked for right after the splash.
    for (const auto& entry : fs::directory_iterator(appFolder())) {
        const fs::path name = entry.path().filename();
        if (name == "mainbuttons.xml" || name == "mathintrovideo.clip") continue;
        fs::create_symlink(entry.path(), folder / "assets" / name);
    }
    for (const char* name : {"vombu", "vombu-drive"}) {
        // The cd comes first so that the relative paths, out and errors all lie in the temporary
        // folder. The dummy video driver spares SDL a display, and the shell reports the status of
        // the last program in the pipe, which is the one under test.
        const std::string command =
            "cd '" + folder.path().string() + "' && echo tick 300 | SDL_VIDEODRIVER=dummy '" +
            program(name).string() + "' --size 320x240 --assets assets --storage . >out 2>errors";
        const int status = std::system(command.c_str());
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == EXIT_FAILURE) << name;
        EXPECT_THAT(bake::readFile(folder / "errors"), HasSubstr("mainbuttons.xml: No such file"));
    }
}

}  // namespace
}  // namespace vombu::test
