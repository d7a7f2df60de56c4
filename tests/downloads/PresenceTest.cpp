/*
 * Checks how pack names are looked up in storage and in filemanager.xml. The presence cases plant
 * one set of folders and put each form of name to isPresent. Removal is tried through a session's
 * manager, and PackList reads a file written before the list is made.
 */
#include <gmock/gmock.h>

#include "DownloadSession.hpp"
#include "common/Sounds.hpp"
#include "platform/DiskFiles.hpp"
#include "support/Sketch.hpp"

namespace vombu::test {
namespace {

using namespace downloads;

TEST(Presence, EachFormOfANameIsJudgedByItsOwnRule) {
    const TemporaryFolder storage;
    plant(storage / swfPathString, {{"Empty_Purchase/", ""},
                                    {"Three_Free/SWF/a.clip", ""},
                                    {"Three_Free/SWF/b.clip", ""},
                                    {"Three_Free/SWF/deeper/c.clip", ""},
                                    {"Three_Free/SWF/deeper/d.clip", ""},
                                    {"Odd_Free$2/", ""},
                                    {"Stories_Purchase/Fox/SWF/fox.clip", ""},
                                    {"StoryGames_Purchase/Owl_StGm/SWF/owl.clip", ""},
                                    {"StoryGames_Purchase/Bat_StGm^one/", ""},
                                    {"StoryGames_Purchase/Cat_StGm_Free/", ""}});
    const platform::DiskFiles files({}, storage / "");
    // An empty count or 0 asks only for the folder. Three_Free has the count 3 because a.clip,
    // b.clip and the folder deeper lie directly in SWF; the clips in deeper are not counted. After
    // ^ a clip name decides and the count is ignored, but in Bat_StGm^one the ^ belongs to the
    // folder's name. A $ sets a count only in a list with commas; without one it too is part of
    // the name. In the list with Three_Free^a, Owl_StGm$9 passes despite its single clip.
    constexpr struct {
        std::string_view name, count;
        bool present;
    } cases[] = {
        {"Empty_Purchase", "", true},
        {"Empty_Purchase", "0", true},
        {"Empty_Purchase", "1", false},
        {"Missing_Purchase", "", false},
        {"Missing_Purchase", "0", false},
        {"Three_Free", "3", true},
        {"Three_Free", "03", true},
        {"Three_Free", "2", false},
        {"Three_Free", "4", false},
        {"Three_Free", "3x", false},
        {"Three_Free^a", "9", true},
        {"Three_Free^c", "", false},
        {"Fox", "1", true},
        {"Owl_StGm", "", true},
        {"Owl_StGm^owl", "", false},
        {"Bat_StGm^one", "", true},
        {"Cat_StGm_Free", "", true},
        {"Odd_Free$2", "", true},
        {"Three_Free$3", "", false},
        {"Three_Free$3,Owl_StGm$1,Empty_Purchase$", "9", true},
        {"Three_Free$3,Owl_StGm$2", "", false},
        {"Three_Free^a$9,Owl_StGm$9", "", true},
        {"Three_Free^c$3,Owl_StGm$1", "", false},
        {"Missing_Free$1,Owl_StGm^owl$1", "", false},
        {"", "", false},
        {".", "", false},
        {"Three_Free/SWF", "", false},
    };
    for (const auto& [name, count, present] : cases) {
        EXPECT_EQ(isPresent(files, name, count), present) << name << " with count " << count;
    }
}

TEST(Presence, RemovingAPackTakesNothingElse) {
    DownloadSession on;
    const Tree others{{"DownloadSounds/Bg1.mp3", "tune"}, {"Stories_Purchase/Fox/SWF/a.clip", ""}};
    plant(on.storage / swfPathString, others);
    plant(on.storage / swfPathString, {{pack + "/SWF/PreK_Ducks.clip", "damaged"}});
    // Joined to a folder's path, "" and "." give that folder itself, so they must remove nothing.
    for (const char* name : {"", ".", "^_Free", "Missing_Free", pack.c_str()}) {
        on.manager.removePack(name);
    }
    EXPECT_EQ(on.stored(), others);
}

TEST(PackList, KnowsTheFirstEntryOfEachNameOnceItIsRead) {
    EmptyStage on;
    bake::writeFile(on.assets / "filemanager.xml", R"(<filemanager>
        <fileman fileName="A" size="5000000000" downloadName="Apples &amp; Pears">x</fileman>
        <fileman fileName="A" size="1" downloadName="Second"/>
        <other fileName="B"/></filemanager>)");
    const PackList packs(on.stage);
    EXPECT_EQ(packs.find("A"), nullptr);
    // The list is not read in the constructor, so find gives null until a tick has passed.
    on.screen.tick();
    ASSERT_TRUE(packs.find("A") && packs.find("B"));
    // This is more than 32 bits can hold, so the size needs a wider type. The second entry named
    // A, with size 1, is ignored.
    EXPECT_EQ(packs.find("A")->size, 5'000'000'000U);
    EXPECT_EQ(packs.find("B")->size, 0U);
    EXPECT_EQ(packs.titleOf("A"), "Apples & Pears");
    // Without a downloadName, or without any entry at all, the name itself serves as the title.
    EXPECT_EQ(packs.titleOf("B"), "B");
    EXPECT_EQ(packs.titleOf("C"), "C");
}

}  // namespace
}  // namespace vombu::test
