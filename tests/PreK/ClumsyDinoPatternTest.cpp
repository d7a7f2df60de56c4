/*
 * A child repairs a dino's row of seven teeth in two alternating colours, first by dragging the
 * missing tooth into the gap and then by brushing until all the teeth are clean. The helpers
 * derive everything from frames: a tooth's frame tells its colour, the gap or a clean tooth, and
 * the root's frame tells when play is on. Within a round the teeth must have settled before a tile
 * is dragged, and the brush comes only after the right drop. The other tests listen to the crash
 * that opens the game and leave in the middle of it.
 */
#include <gmock/gmock.h>

#include <set>

#include "support/GameSession.hpp"

namespace vombu::test {
namespace {

constexpr int rounds = 5, toothCount = 7;
// Frames of a tooth. Its other frames are colours, numbered as on the tiles in the tray.
constexpr int cleanFrame = 3, gapFrame = 9;
// A frame of the root clip, not of a tooth, though the number is the same as cleanFrame.
constexpr int playFrame = 3;

struct Dino : GameSession {
    Dino() : GameSession("PreK_ClumsyDinoPattern") {}

    // Places count from 0 so that their parity gives the colour, while the clips count from 1:
    // place 0 is Targetl1.
    Clip tooth(int place) const {
        return root["dino.panelTarget.Targetl" + std::to_string(place + 1)];
    }
    Clip tile(int number) const { return root["panel.tile" + std::to_string(number)]; }
    // Gives -1 once the gap is filled, after which the helpers built on it no longer mean
    // anything.
    int gap() const {
        for (int place = 0; place < toothCount; ++place) {
            if (tooth(place).currentFrame() == gapFrame) return place;
        }
        return -1;
    }
    // Colour A on the even places, B on the odd ones, and the tray has A on the left.
    Clip rightTile() const { return gap() % 2 == 0 ? tile(1) : tile(2); }
    Clip wrongTile() const { return gap() % 2 == 0 ? tile(2) : tile(1); }
    // A tooth of the gap's colour, two places along.
    int partnerOfGap() const { return gap() >= 2 ? gap() - 2 : gap() + 2; }

    void waitForTheTeeth() {
        // The tray must have come to rest as well, exactly at the bottom of the stage, or a drag
        // could start from a moving tile.
        child.waitUntil([this] {
            return root.currentFrame() == playFrame && tile(1).listensFor(Pointer::press) &&
                   root["panel"].y() == child.stage().size().height;
        });
    }
    void waitForTheBrush() {
        child.waitUntil([this] { return root["brush3"].listensFor(Pointer::press); });
    }

    // The finger takes the brush, or the brush that is coming, where it is.
    void takeTheBrush(const Clip& brush) {
        finger = *child.reach(brush);
        child.press(finger);
        // Measured after the press, because pressing brush3 is what brings up the brush whose tip
        // is used here. The brush follows the finger, so this distance holds until the release.
        offset = root["brush.brushTip"].stageBox().centre() - finger;
    }
    // The finger moves so that the brush's tip is there.
    void brushAt(Point tip) {
        // The offset is tip minus finger, so taking it from the wanted tip gives the place for the
        // finger.
        finger = tip - offset;
        child.move(finger);
    }
    // Strokes to and fro over each of these teeth in turn.
    void scrub(const std::vector<int>& places, int strokes) {
        for (const int place : places) {
            for (int stroke = 0; stroke < strokes; ++stroke) {
                // Each stroke is one move, to 4 left of the tooth's centre and then 4 right of it,
                // so the finger really moves each time while the tip stays near the centre.
                brushAt(tooth(place)["inner1"].stageBox().centre() +
                        Point{stroke % 2 == 0 ? -4.0 : 4.0, 0});
            }
        }
    }
    Point finger, offset;
};

std::vector<int> framesOf(const Dino& game) {
    std::vector<int> frames;
    for (int place = 0; place < toothCount; ++place) {
        frames.push_back(game.tooth(place).currentFrame());
    }
    return frames;
}

TEST(ClumsyDinoPattern, FiveDinosGetTheirMissingToothBackAndAreBrushedClean) {
    Dino game;
    Player& child = game.child;
    for (int round = 1; round <= rounds; ++round) {
        game.waitForTheTeeth();
        EXPECT_EQ(child.timesHeard("fix dinos teeth"), round == 1 ? 1 : 0);
        child.forgetSounds();
        ASSERT_GE(game.gap(), 0);
        const int a = game.tile(1).currentFrame(), b = game.tile(2).currentFrame();
        EXPECT_NE(a, b);
        EXPECT_LT(game.tile(1).x(), game.tile(2).x()) << "colour A on the left";
        for (int place = 0; place < toothCount; ++place) {
            if (place == game.gap()) continue;
            EXPECT_EQ(game.tooth(place).currentFrame(), place % 2 == 0 ? a : b) << place;
        }
        if (round == 1) {
            const Clip wrong = game.wrongTile();
            const Point home = wrong.position();
            child.drag(wrong, game.tooth(game.gap())["inner1"]);
            EXPECT_EQ(wrong.position(), home);
            child.drag(game.rightTile(), game.tooth(game.partnerOfGap()));
            const Point grip = *child.reach(game.rightTile());
            // Pressed and released at the same point, which counts as a mistake just like a drop
            // in the wrong place.
            child.drag(grip, grip);
            EXPECT_EQ(child.timesHeard("Sfx pick"), 3);
            EXPECT_EQ(child.timesHeard("wrong"), 3) << "the other colour, beside the gap, no move";
        }
        // The gap and both tiles are kept from before the drop, since gap() gives -1 afterwards
        // and rightTile() and wrongTile() would then pick by a meaningless parity.
        const int gap = game.gap();
        const Clip right = game.rightTile(), other = game.wrongTile();
        child.drag(right, game.tooth(gap)["inner1"]);
        EXPECT_EQ(game.tooth(gap).currentFrame(), right.currentFrame());
        EXPECT_FALSE(right.visible());
        EXPECT_EQ(child.timesHeard("SfxWindChime1"), 1);
        EXPECT_TRUE(game["Animation"].visible());
        EXPECT_FALSE(game["imagePanel"].visible()) << "the cloud goes at the right drop";
        if (round == 1) {
            child.drag(other, game.tooth(gap)["inner1"]);
            // The three earlier mistakes of this round are still in the count.
            EXPECT_EQ(child.timesHeard("wrong"), 4) << "the other tooth still answers";
        }

        if (round == 2) {
            child.wait(1s);
            child.tap(game["brush3"]);
            EXPECT_FALSE(game["brush"].visible()) << "not to be taken on its way in";
        }
        game.waitForTheBrush();
        EXPECT_EQ(child.timesHeard("Brushing Time!"), 1);
        EXPECT_EQ(game["tapHandBrush"].visible(), round == 1) << "the hint is for the first dino";
        EXPECT_FALSE(game["imagePanel"].visible()) << "no cloud while the brush is used";
        game.takeTheBrush(game["brush3"]);
        EXPECT_FALSE(game["tapHandBrush"].visible());
        EXPECT_TRUE(game["brush"].visible());
        if (round == 1) {
            // A stroke between two teeth fades both; what is left is kept across a release.
            game.brushAt((game.tooth(0)["inner1"].stageBox().centre() +
                          game.tooth(1)["inner1"].stageBox().centre()) *
                         0.5);
            // Place 0 is even, so an uncleaned tooth there still shows the frame of tile 1, even
            // if it was the one just put in.
            EXPECT_EQ(framesOf(game).front(), game.tile(1).currentFrame());
            EXPECT_LT(game.tooth(0)["n"].alpha(), 1);
            EXPECT_LT(game.tooth(1)["n"].alpha(), 1);
            // 0.025 at a stroke, down to 0.2.
            game.scrub({2}, 31);
            EXPECT_NE(game.tooth(2).currentFrame(), cleanFrame);
            game.scrub({2}, 1);
            EXPECT_EQ(game.tooth(2).currentFrame(), cleanFrame) << "the 32nd stroke cleans it";
            child.release(game.finger);
            EXPECT_EQ(game["brush"].position(), Point(640, 360)) << "back to the middle";
            EXPECT_LT(game.tooth(0)["n"].alpha(), 1);
            // Now the brush itself is gripped, where it lies after the release, so the offset has
            // to be measured again.
            game.takeTheBrush(game["brush"]);
            // Tooth 2 is already clean. Forty strokes are more than the 32 that a fresh tooth
            // needs.
            game.scrub({0, 1, 3, 4, 5, 6}, 40);
        } else {
            game.scrub({0, 1, 2, 3, 4, 5, 6}, 40);
        }
        EXPECT_EQ(framesOf(game), std::vector<int>(toothCount, cleanFrame));
        EXPECT_EQ(child.timesHeard("Amazing!"), 1);
        EXPECT_TRUE(game["dino.panelTarget.star"].visible());
        // The brush has gone, though the finger is still down.
        const double brushX = game["brush"].x();
        child.move(Point(100, 100));
        child.wait(1s);
        EXPECT_LT(game["brush"].x(), brushX);
        EXPECT_FALSE(game["brush"].visible());
        child.release(Point(100, 100));

        if (round < rounds) {
            child.waitUntil([&] { return child.timesHeard("clumsydinoexit") == 1; });
            EXPECT_EQ(child.timesHeard("SfxWindChime4"), 1) << "the star chimes once";
            // The next pass waits for the play frame, so this one has to see it left first, or the
            // old dino could be taken for the new one.
            child.waitUntil([&] { return game.root.currentFrame() != playFrame; });
        }
    }
    child.waitUntil([&] { return game["victory"].visible(); });
    EXPECT_FALSE(game.home.visible());
    EXPECT_EQ(child.timesHeard("clumsydinoexit"), 0) << "the last dino stays for the party";
    EXPECT_EQ(child.timesHeard("Cheerkids1"), 1);
    child.waitUntil([&] { return game.finished(); });
    EXPECT_EQ(child.timesSent("individualContentOver"), 1);
    EXPECT_EQ(child.timesSent("FluryEvent"), 1);
}

// Each way of coming along sounds until the bump, and the teeth fall after it.
TEST(ClumsyDinoPattern, EveryCrashSoundsItsRideThenTheBumpThenTheTeeth) {
    std::set<std::string> rides;
    // Which ride comes depends on the seed. The search ends as soon as three different rides have
    // been heard, and gives up after seed 39.
    for (std::uint64_t seed = 1; rides.size() < 3 && seed < 40; ++seed) {
        GameSession game("PreK_ClumsyDinoPattern", {.seed = seed});
        Player& child = game.child;
        child.waitUntil([&] { return child.timesHeard("teethfall") == 1; });
        const std::vector<std::string> heard = child.heard();
        // A sound that was not heard gets the index just past the end, so a missing bump fails the
        // order check below.
        const auto at = [&](std::string_view sound) {
            return std::ranges::find(heard, sound) - heard.begin();
        };
        // The ride is the last sound to start before the bump. If the bump came first of all, at()
        // would throw instead of reading outside the list.
        const std::string ride = heard.at(at("dinotreeimpact") - 1);
        EXPECT_THAT(ride, testing::AnyOf("skateboard", "toycar", "Walking4"));
        EXPECT_LT(at("dinotreeimpact"), at("teethfall"));
        rides.insert(ride);
        const int ridePlays = child.timesHeard(ride);
        child.waitUntil([&] { return game.root.currentFrame() == playFrame; });
        EXPECT_EQ(child.timesHeard(ride), ridePlays) << "it stopped at the bump";
    }
    EXPECT_EQ(rides.size(), 3u);
}

TEST(ClumsyDinoPattern, LeavingDuringTheCrashEndsEverything) {
    Dino game;
    game.child.waitUntil([&] { return game.child.timesHeard("Bg21") == 1; });
    game.child.wait(1s);
    game.leave();
    // Forgotten after leaving, so whatever is heard in the next 20 s was started by something that
    // should have ended.
    game.child.forgetSounds();
    game.child.wait(20s);
    EXPECT_THAT(game.child.heard(), testing::IsEmpty());
    EXPECT_EQ(game.child.timesSent("individualContentOver"), 0);
}

}  // namespace
}  // namespace vombu::test
