// What holds for every rhyme of the menu, in the whole app.

#include <gmock/gmock.h>

#include <cmath>
#include <set>

#include "offscreen/Pictures.hpp"
#include "runtime/SceneTimeline.hpp"
#include "support/ContentServer.hpp"
#include "support/GameSession.hpp"
#include "support/RunningApp.hpp"

namespace vombu::test {
namespace {

struct EveryRhyme : testing::TestWithParam<std::string> {
    static std::vector<std::string> linesOfTheSong() {
        const auto entries = shell::parseRhymeData(bake::readFile(appFolder() / "RhymeData.xml"));
        const auto entry = std::ranges::find(entries, GetParam(), &shell::RhymeEntry::swfName);
        const std::vector<std::string> fields = rhymes::split(entry->lyricsData, '$');
        std::vector<std::string> lines;
        // The data repeats in threes and the text is the third of each, so fields 2, 5 and 8 are
        // taken. A text of a single space marks the end of a verse.
        for (std::size_t text = 2; text < fields.size(); text += 3) lines.push_back(fields[text]);
        return lines;
    }

    // Goes by the change of wording, so the same words twice in a row would count as one line. The
    // lyrics may not be on the stage yet, hence the first wait.
    static std::string waitForNextLine(RhymeSession& rhyme) {
        rhyme.child.waitUntil([&] { return static_cast<bool>(rhyme.child.see("lyricsText")); });
        const Clip text = rhyme.child.see("lyricsText");
        const std::string before = text.text();
        rhyme.child.waitUntil([&] { return text.text() != before; });
        return text.text();
    }
};

double luminanceOf(Colour colour) {
    // Turns an sRGB level into linear light: 255 gives 1 and 0 gives about 0.0008, which is small
    // beside the 0.05 that the contrast adds.
    const auto linear = [](double level) { return std::pow((level / 255 + 0.055) / 1.055, 2.4); };
    return 0.2126 * linear(colour.red()) + 0.7152 * linear(colour.green()) +
           0.0722 * linear(colour.blue());
}

// The lowest contrast that black or white has with anything behind the line.
double contrastOfLyrics(RhymeSession& rhyme) {
    // Hidden so that the picture holds just what lies behind them, and shown again before
    // returning for the sake of the pictures taken next.
    const Clip layers[] = {rhyme.child.see("lyricsText"), rhyme.child.see("lyricsHighlight")};
    for (const Clip& layer : layers) layer.hide();
    const platform::Bitmap& picture = rhyme.screen.picture();
    const auto top = static_cast<std::size_t>(layers[0].stageBox().y) + 1;
    double lowest = 21;
    for (std::size_t pixel = top * picture.width; pixel < picture.pixels.size(); ++pixel) {
        const double behind = luminanceOf({picture.pixels[pixel] & 0xffffff}) + 0.05;
        // Takes the worse of black and white for the pixel. A result of 3 or more means that
        // behind is from 0.15 to 0.35, a luminance between 0.10 and 0.30, where both stay legible.
        // The starting 21 is the ratio of white to black, the highest there is.
        lowest = std::min({lowest, behind / 0.05, 1.05 / behind});
    }
    for (const Clip& layer : layers) layer.show();
    return lowest;
}

TEST_P(EveryRhyme, DownloadsShowsEveryLineUnderRandomTapsAndChainsOn) {
    const ContentServer server;
    platform::Settings settings;
    server.pointAtIt(settings);
    RhymeSession rhyme({1280, 720}, settings);
    rhyme.choose(GetParam());
    rhyme.child.waitUntil([&] { return static_cast<bool>(rhyme.child.see("MainProcBar")); });
    rhyme.choose(GetParam());
    EXPECT_LT(file_size(buildFolder() / "site/nurseryzip" / (GetParam() + "_Purchase.zip")),
              3'000'000);

    rhyme.screen.tick();
    const Clip text = rhyme.child.see("lyricsText");
    std::vector<std::string> shown;
    for (std::string line; rhyme.playing() && rhyme.stage.frame() < Frames(3min).count();) {
        rhyme.playOneFrame();
        // Records changes alone, so a line that stays for many frames is listed once.
        if (text.text() != line) shown.push_back(line = text.text());
    }
    EXPECT_EQ(shown, linesOfTheSong());
    EXPECT_EQ(rhyme.child.timesSent(rhymes::RhymeCompleted), 1);

    // It is the last item that is ready, so the menu's first game follows.
    rhyme.child.waitUntil([&] { return static_cast<bool>(rhyme.child.see("btnHome")); });
    EXPECT_EQ(rhyme.stage.scenes().scene(), shell::scenes::game.name);
}

TEST_P(EveryRhyme, HomeAtAnyMomentLeavesOnlyTheMenuRunning) {
    RhymeSession rhyme;
    installPack(GetParam() + "_Purchase", rhyme.storage.path());
    rhyme.waitForMenu();
    const auto running = [&] {
        rhyme.child.wait(1s);
        return std::tuple(rhyme.stage.runningCount(), rhyme.stage.soundCount(),
                          rhyme.stage.root().childrenAndArtwork().size());
    };
    // The first return to the menu sets the mark, not the state before it, so what a single visit
    // leaves behind is accepted but nothing may add up over the visits.
    std::optional<decltype(running())> afterFirstVisit;
    for (const int frames : {1, 2, 140, 533, 1000, 1900}) {
        SCOPED_TRACE("left after " + std::to_string(frames) + " frames");
        rhyme.choose(GetParam());
        for (int frame = 0; frame < frames; ++frame) rhyme.playOneFrame();
        rhyme.child.tap(rhyme.child.see("btnHome"));
        // From here on just the menu's option3 may be heard, so a sound that the rhyme starts late
        // would show up.
        rhyme.child.forgetSounds();
        rhyme.waitForMenu();
        if (!afterFirstVisit) afterFirstVisit = running();
        EXPECT_EQ(running(), *afterFirstVisit);
        EXPECT_EQ(rhyme.stage.soundCount(), 1);
        EXPECT_THAT(rhyme.child.heard(), testing::Each("option3"));
        EXPECT_FALSE(rhyme.child.see("lyricsText"));
    }
    EXPECT_EQ(rhyme.child.timesSent(rhymes::RhymeCompleted), 0);
}

// On the narrowest screen, as the last line of each verse is sung.
TEST_P(EveryRhyme, EachSceneHasFiguresThatMoveAndSound) {
    RhymeSession rhyme(shapes[0].size);
    rhyme.open(GetParam());
    const std::vector<std::string> lines = linesOfTheSong();
    std::set<std::string> scenes;
    for (std::size_t line = 1; line < lines.size(); ++line) {
        waitForNextLine(rhyme);
        if (lines[line] != " ") continue;
        int lively = 0;
        for (const Clip& figure : rhyme.figures()) {
            const auto point = rhyme.child.reach(figure);
            // A figure with no point to tap is passed over. For the others the sounds are cleared
            // before the tap, so that older ones do not count.
            if (!point) continue;
            rhyme.child.forgetSounds();
            rhyme.child.tapAt(*point);
            rhyme.child.wait(Frames(2));
            if (figure.playing() && !rhyme.child.heard().empty()) ++lively;
        }
        EXPECT_GE(lively, 3) << lines[line - 1];
        scenes.insert(rhyme.child.see("story_INNER").parent().name());
    }
    EXPECT_GE(scenes.size(), 4);
}

// Also leaves a storyboard for each screen, with a picture for each line.
TEST_P(EveryRhyme, FillsEveryScreenWithLegibleLyricsAndHasItsPicturesTaken) {
    constexpr double largeTextContrast = 3;
    const std::vector<std::string> lines = linesOfTheSong();
    // Whole-number division makes the middle one a multiple of five plus 3: 48 lines give 4 * 5 +
    // 3 = 23. There must be an entry for each of the moments, and its line must be sung or be the
    // last, for other blank lines are skipped below.
    const std::size_t linesOfMoments[] = {1, lines.size() / 10 * 5 + 3, lines.size() - 1};
    for (const Shape& shape : shapes) {
        RhymeSession rhyme(shape.size);
        rhyme.open(GetParam());
        std::vector<platform::Bitmap> storyboard;
        for (std::size_t line = 0; line < lines.size(); ++line) {
            SCOPED_TRACE(shape.name + (": " + lines[line]));
            const bool sung = waitForNextLine(rhyme) != " ";
            if (!sung && line + 1 < lines.size()) continue;
            // Has to be shorter than the time a line is shown, or the next wait would miss a
            // change.
            rhyme.child.wait(2300ms);
            EXPECT_EQ(rhyme.barePixels(), 0);
            EXPECT_GE(contrastOfLyrics(rhyme), largeTextContrast);
            EXPECT_GT(rhyme.child.see("lyricsText").stageBox().x, 0);
            if (sung) storyboard.push_back(rhyme.screen.picture().halved());
            for (std::size_t moment = 0; moment < std::size(moments); ++moment) {
                if (line != linesOfMoments[moment]) continue;
                rhyme.child.takePicture(shotName(GetParam(), shape, moments[moment]));
            }
        }
        offscreen::savePng(
            offscreen::tiled(storyboard, 4),
            shotsFolder() / GetParam() / (std::string("story-") + shape.name + ".png"));
    }
}

INSTANTIATE_TEST_SUITE_P(, EveryRhyme, testing::ValuesIn(allRhymes()),
                         [](const auto& rhyme) { return rhyme.param; });

}  // namespace
}  // namespace vombu::test
