/*
 * Plays a rhyme with timed lyrics and checks which lines appear at which frame, where they stand,
 * how the highlight is wiped across them and which colours they take. The tests hand the lyrics to
 * a Nursery as runs of start, end and words, split by dollar signs with times in seconds, then run
 * its player forward and read the text and mask from the stage.
 */
#include "Nursery.hpp"

namespace vombu::test {
namespace {

using art::Art;
using testing::ElementsAreArray;

// Each line as it appears, with the song's time in frames.
std::vector<std::pair<std::string, long>> linesShown(Nursery& nursery) {
    std::vector<std::pair<std::string, long>> lines;
    const Clip text = nursery.child.see("lyricsText");
    std::string shown;
    nursery.child.waitUntil([&] {
        if (text.text() != shown) {
            // Loading takes one frame before the song starts, hence the subtraction. Only a change
            // of text is noted, so a line repeating the one before it would go unseen.
            lines.emplace_back(shown = text.text(), nursery.stage.frame() - 1);
        }
        return nursery.child.timesSent(rhymes::RhymeCompleted) > 0;
    });
    return lines;
}

// A start of 1.2 s falls on tick 2, so its line shows at frame 15 * 2 - 7 = 23. A line still being
// wiped gives way only after a second: against "long", from 1.0 to 3.9, a start at 1.5 is skipped
// and one at 2.0 shows at frame 53.
TEST(Lyrics, EachLineAppearsOnItsTickOrIsSkipped) {
    // Tick n begins with frame 15 n - 7.
    const std::pair<const char*, std::vector<std::pair<std::string, long>>> cases[] = {
        {"1.2$2.4$early$3.0$3.5$ $", {{"early", 23}, {" ", 83}}},
        {"1.0$1.6$a$1.2$1.4$same tick$2.5$3$c$", {{"a", 23}, {"c", 68}}},
        {"1.0$1.4$short$1.6$2$after its wipe$", {{"short", 23}, {"after its wipe", 38}}},
        {"1.0$3.9$long$1.5$2$too soon$2.5$3$c$", {{"long", 23}, {"c", 68}}},
        {"1.0$3.9$long$2.0$3$after a second$", {{"long", 23}, {"after a second", 53}}},
        {"soon$1$no number$2$3$b$never$4$last$", {{"b", 53}}},
        {"1$-5$backwards$2$inf$endless$3$1e300$$", {{"backwards", 23}, {"endless", 53}, {" ", 83}}},
        {"1$2", {}},
        {"", {}}};
    for (const auto& [lyrics, expected] : cases) {
        Nursery nursery(Art(), {lyrics});
        EXPECT_THAT(linesShown(nursery), ElementsAreArray(expected)) << lyrics;
    }
}

TEST(Lyrics, StandOnTheBottomEdgeAndAreWipedEvenly) {
    Nursery nursery(Art(), {"1$3$two\nlines$2$2.4$next$"});
    const Clip mask = nursery.stage.root().childrenAndArtwork().back();
    const Clip text = nursery.child.see("lyricsText");

    nursery.playTo(750ms);
    const Rect line = text.stageBox();
    EXPECT_NEAR(line.height, 24, 1e-6);
    EXPECT_NEAR(line.y, 276, 1e-6);
    EXPECT_NEAR(line.x + line.width / 2, 200, 1e-6);
    EXPECT_NEAR(mask.x() + mask.width(), line.x, 1e-6);
    nursery.child.wait(500ms);
    // The wipe lasts as long as the line, from 1 to 3 s, so half a second covers a quarter of it.
    EXPECT_NEAR(mask.x() + mask.width(), line.x + line.width / 4, 0.01);

    // The first line's wipe would have run on until 2.75 s.
    nursery.playTo(2300ms);
    EXPECT_NEAR(mask.x(), text.stageBox().x, 1e-6);
    EXPECT_NEAR(mask.width(), text.stageBox().width, 1e-6);
}

TEST(Lyrics, TheLastLayerDecidesTheColoursOfTheNextLine) {
    const Art rhyme(2);
    rhyme.add("sky_WB", figure(1));
    rhyme.add("scene_3", figure(1)).on(1);
    Nursery nursery(rhyme, {"1$1.5$a$2$3$b$"});
    const auto colours = [&] {
        return std::pair(nursery.child.see("lyricsText").textFormat().colour.rgb,
                         nursery.child.see("lyricsHighlight").textFormat().colour.rgb);
    };
    // Line "a" appeared while scene_3 was the last layer and keeps its colours though the clip is
    // now on frame 2, where only sky_WB is left.
    nursery.playTo(1500ms);
    EXPECT_EQ(nursery.clip.currentFrame(), 2);
    EXPECT_EQ(colours(), std::pair(0U, 0xffffffU));
    nursery.playTo(2s);
    EXPECT_EQ(colours(), std::pair(0xffffffU, 0U));
}

}  // namespace
}  // namespace vombu::test
