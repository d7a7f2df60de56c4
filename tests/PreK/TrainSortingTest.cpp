/*
 * Plays the seven train sorting games of a table as a child would, by dragging pieces onto the
 * train's coaches and checking pictures, positions and sounds. A Ride starts one game and reads a
 * caption to learn which coach takes the odd pieces, and its lookups of coaches, slots and drop
 * targets rest on that answer. The usual path is to wait for the pieces, forget the sounds so far,
 * sort, and then count what was heard. That order matters, because the sorting loop gives up as
 * soon as an error sound is on record.
 */
#include <gmock/gmock.h>

#include <set>

#include "common/Sounds.hpp"
#include "support/GameSession.hpp"

namespace vombu::test {
namespace {

using testing::ElementsAre;
using testing::UnorderedElementsAre;

const std::string pieceNames[] = {"o1", "o2", "o3", "o4"};

// The wording of the coaches is how the tests know where a piece belongs.
struct TrainGame {
    std::string name, oddCaption, evenCaption;
    std::string handForCoach1;  // the hint when coach1 takes o1 and o3
    std::string praise;
};

const TrainGame trainGames[] = {
    {"PreK_RoadwaysVsAirways", "Roadways", "Airways", "draghand", "wonderful"},
    {"PreK_SummerVsWinter", "Summer", "Winter", "hand_mc1", "You're right!"},
    {"PreK_AnimalsVsBirds", "Land Animals", "Birds", "hand_mc1", "Amazing!"},
    {"PreK_WaterAnimalsVsBirds", "Water Animals", "Birds", "hand_mc1", "fantastic"},
    {"PreK_AnimalsVsWaterAnimals", "Land Animals", "Water Animals", "hand_mc1", "that's awesome"},
    {"PreK_FruitsVsVegetables", "Fruits", "Vegetables", "draghand", "brilliant"},
    {"PreK_FarmVsWild", "Farm Animals", "Wild Animals", "hand_mc1", "excellent"}};
// Taken by index, so a row added above it or a new order of the table would make this another
// game.
const TrainGame& fruitsVsVegetables = trainGames[5];

void PrintTo(const TrainGame& game, std::ostream* out) {
    *out << game.name;
}

struct Ride : GameSession {
    // The captions are numbered crosswise to the coaches: txt2 names what coach1 takes, and txt1
    // what coach2 takes. The base is initialised first, so there is a stage to read the caption
    // from.
    explicit Ride(const TrainGame& rules, const Conditions& conditions = {})
        : GameSession(rules.name, conditions),
          oddCoach(onTrain("txt2").text() == rules.oddCaption ? "1" : "2") {}

    Clip onTrain(const std::string& path) const { return root["train.trainIn." + path]; }
    Clip piece(const std::string& name) const { return root["pallete.set1." + name]; }
    // "1" or "2"
    std::string coachOf(const std::string& piece) const {
        // Two yes-or-no answers are compared: whether the piece is odd, and whether coach1 takes
        // the odd ones. With oddCoach "2", o2 gives no and no, which agree, so it goes to "1",
        // while o1 gives yes and no and goes to "2".
        return (piece == "o1" || piece == "o3") == (oddCoach == "1") ? "1" : "2";
    }
    // The coach's "hittest" or "burst".
    Clip onCoachOf(const std::string& piece, const std::string& part) const {
        return onTrain("coach" + coachOf(piece) + "." + part + coachOf(piece));
    }
    Clip slot(const std::string& piece, int score) const {
        return onTrain("coach" + coachOf(piece) + ".bg.BG." + piece + "_" + std::to_string(score));
    }

    void waitForPieces() {
        child.waitToHear("sort them all");
        child.wait(300ms);
        child.forgetSounds();
    }
    // Returns 300 ms after the drop, and the test of the train's timing subtracts just that to
    // find the last drop.
    void sort(const std::string& name) {
        child.drag(piece(name), onCoachOf(name, "hittest"));
        child.wait(300ms);
    }
    // Drags each piece until it is gone, since a piece comes back for a second score. An error
    // sound ends the loop, or a refused piece would be dragged forever, so a caller that has
    // provoked one must forget it first.
    void sortAll() {
        for (const std::string& name : pieceNames) {
            while (piece(name).visible() && child.timesHeard("SfxComputerError3") == 0) sort(name);
        }
    }

    const std::string oddCoach;
};

// Presses where the hand first rests, and lets go where it ends.
void copyTheHint(Ride& ride, const Clip& hint) {
    const auto fingertipAt = [&](int frame) {
        ride.child.waitUntil([&] { return hint.currentFrame() == frame; });
        return hint.childrenAndArtwork().back().stagePosition();
    };
    // Taken in a statement of its own, because each call lets time pass and the order in which
    // arguments are evaluated is not fixed. With 60 frames the press is where the hand is at frame
    // 10 and the release where it is at frame 59.
    const Point from = fingertipAt(hint.totalFrames() / 6);
    ride.child.drag(from, fingertipAt(hint.totalFrames() - 1));
}

struct EveryTrain : testing::TestWithParam<TrainGame> {};

TEST_P(EveryTrain, IsSortedInBothLayoutsByAChildWhoCopiesTheHintAndMakesAMistake) {
    const TrainGame& rules = GetParam();
    std::set<std::string> layouts;
    for (std::uint64_t seed = 1; seed <= 12; ++seed) {
        Ride ride(rules, {.size = shapes[seed % std::size(shapes)].size, .seed = seed});
        Player& child = ride.child;
        EXPECT_THAT(child.heard(), ElementsAre("Bg11"));
        layouts.insert(ride.oddCoach);
        EXPECT_EQ(ride.onTrain(ride.oddCoach == "1" ? "txt1" : "txt2").text(), rules.evenCaption);
        ride.waitForPieces();

        // The two hints swap with the coaches. For Summer and Winter the table gives hand_mc1 when
        // coach1 takes the odd pieces, so with oddCoach "2" both comparisons are false, they
        // agree, and draghand must show.
        const bool dragHand = (ride.oddCoach == "1") == (rules.handForCoach1 == "draghand");
        ASSERT_EQ(ride["pallete.draghand"].visible(), dragHand);
        ASSERT_EQ(ride["pallete.hand_mc1"].visible(), !dragHand);
        const Clip hint = ride[dragHand ? "pallete.draghand" : "pallete.hand_mc1"];
        copyTheHint(ride, hint);
        EXPECT_EQ(child.timesHeard("SfxWindChime4"), 1);
        EXPECT_FALSE(hint.visible());

        child.drag(ride.piece("o2"), ride.onCoachOf("o1", "hittest"));
        EXPECT_EQ(child.timesHeard("SfxComputerError3"), 1);
        child.forgetSounds();
        ride.sortAll();
        // Four pieces score twice each, which makes eight, and the copied hint had already earned
        // one of them.
        EXPECT_EQ(child.timesHeard("SfxWindChime4"), 7);
        child.waitUntil([&] { return ride.finished(); });
        EXPECT_EQ(child.timesHeard(rules.praise), 1);
    }
    EXPECT_THAT(layouts, ElementsAre("1", "2"));
}

TEST_P(EveryTrain, HasEveryPictureSpokenInItsOwnPackAndRepeatedInItsSlots) {
    const Ride ride(GetParam());
    const fs::path sounds = ride.storage.path() / downloadSounds.path;
    for (const std::string& name : pieceNames) {
        const Clip piece = ride.piece(name);
        EXPECT_GE(piece.totalFrames(), 3);
        for (int frame = 1; frame <= piece.totalFrames(); ++frame) {
            piece.gotoAndStop(frame);
            const std::string label(piece.frameLabel());
            EXPECT_TRUE(exists(sounds / (label + ".mp3"))) << name << ": " << label;
            for (const int score : {1, 2}) {
                // A slot is set to the frame number of its piece, so the two clips must carry the
                // same labels in the same order.
                ride.slot(name, score).gotoAndStop(frame);
                EXPECT_EQ(ride.slot(name, score).frameLabel(), label);
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(, EveryTrain, testing::ValuesIn(trainGames),
                         [](const auto& game) { return game.param.name; });

TEST(TrainSorting, TheTrainArrivesIsZoomedOnAndLeavesAfterTheMonstersDance) {
    for (const Shape& shape : shapes) {
        Ride ride(fruitsVsVegetables, {.size = shape.size});
        Player& child = ride.child;
        const auto [W, H] = shape.size;
        const Clip train = ride["train"], wheel = ride.onTrain("coach2.tyre1");
        child.wait(2s);
        EXPECT_TRUE(wheel.playing());
        EXPECT_THAT(child.listening(), ElementsAre(ride.home));

        child.waitToHear("sort them all");
        EXPECT_NEAR(child.stage().now().count(), 5500, 70);
        EXPECT_FALSE(wheel.playing() || ride.onTrain("smoke").visible());
        // The place scales with the train: 9/13 of W is 0.45 of the width checked below, so a
        // stage 1300 wide has x at 900 and a train 2000 across.
        EXPECT_NEAR(train.x(), W * 9 / 13, 0.01);
        EXPECT_NEAR(train.y(), H / 2 + 0.418 * train.height(), 0.01);
        EXPECT_NEAR(train.width(), W / 0.65, 0.01);
        EXPECT_NEAR(ride["bg"].x(), W * 2 / 3, 0.01);
        EXPECT_NEAR(ride["bg"].width(), W / 0.6, 0.01);
        EXPECT_LE(ride["bg"].stageBox().y, 0);
        const Point rail = ride["bg"].localToGlobal({0, 120});
        EXPECT_NEAR(wheel.parent().stagePosition().y, rail.y, 1);
        EXPECT_NEAR(ride["pallete"].y(), 0.998 * H, 0.01);

        child.wait(300ms);
        ride.sortAll();
        const Millis lastDrop = child.stage().now() - 300ms;
        child.waitUntil([&] { return !ride.home.visible(); });
        EXPECT_NEAR((child.stage().now() - lastDrop).count(), 3500, 70);
        EXPECT_NEAR(train.y(), H / 1.4, 0.01);
        EXPECT_NEAR(train.height(), H / 2, 0.01);
        EXPECT_EQ(ride.onTrain("monster").frameLabel(), "MonAnim");
        EXPECT_EQ(child.timesHeard("Cheerkids1"), 1);
        EXPECT_EQ(child.timesHeard("TrainHorn2"), 0);

        child.waitToHear("TrainHorn2");
        EXPECT_TRUE(wheel.playing() && ride.onTrain("smoke").visible());
        // Pins the end of the game to between 2.9 and 3 seconds after the horn.
        child.wait(2900ms);
        EXPECT_FALSE(ride.finished());
        child.wait(100ms);
        EXPECT_TRUE(ride.finished());
    }
}

TEST(TrainSorting, APlaceScoresTwiceWithTwoPicturesAndNeverBeginsWithItsLast) {
    for (std::uint64_t seed = 1; seed <= 20; ++seed) {
        Ride ride(fruitsVsVegetables, {.seed = seed});
        ride.waitForPieces();
        const Clip piece = ride.piece("o4"), burst = ride.onCoachOf("o4", "burst");
        const Point place = piece.position();
        EXPECT_FALSE(piece.atLastFrame());

        for (const int score : {1, 2}) {
            const std::string label(piece.frameLabel());
            EXPECT_FALSE(ride.slot("o4", score).visible());
            ride.sort("o4");
            // The sound goes by the part of the label before the first underscore, or by the whole
            // label when there is none. The sounds are not forgotten between the two scores, so a
            // picture dealt twice would count 2 here.
            EXPECT_EQ(ride.child.timesHeard(label.substr(0, label.find('_'))), 1);
            EXPECT_TRUE(ride.slot("o4", score).visible());
            EXPECT_EQ(ride.slot("o4", score).frameLabel(), label);
            EXPECT_EQ(piece.visible(), score == 1);
            EXPECT_EQ(piece.position(), place);
            EXPECT_TRUE(burst.visible() && burst.playing());
            ride.child.wait(2s);
            EXPECT_TRUE(burst.atLastFrame());
        }
        EXPECT_FALSE(ride.onCoachOf("o1", "burst").visible());
    }
}

TEST(TrainSorting, ATapAMissAndLeavingTheStageEachSendThePieceBackOnce) {
    Ride ride(fruitsVsVegetables, {.size = {1600, 720}});
    ride.waitForPieces();
    const Clip piece = ride.piece("o1");
    const Point place = piece.stagePosition();
    const auto expectSentBack = [&] {
        EXPECT_THAT(ride.child.heard(), ElementsAre("Sfx pick", "SfxComputerError3"));
        EXPECT_EQ(piece.stagePosition(), place);
        ride.child.forgetSounds();
    };

    ride.child.tap(piece);
    expectSentBack();
    ride.child.drag(place, {1550, 300});
    expectSentBack();
    Stage& stage = ride.child.stage();
    stage.press(place);
    stage.move({20, 700});
    // Leaving has to end the drag by itself. The release that follows is over the right coach, and
    // would score if the piece were still held.
    stage.leave();
    expectSentBack();
    stage.release(ride.onCoachOf("o1", "hittest").stageBox().centre());
    EXPECT_TRUE(ride.child.heard().empty());
}

TEST(TrainSorting, APieceOnBothCoachesCountsAsDroppedOnThatOfO1) {
    Ride ride(fruitsVsVegetables);
    ride.waitForPieces();
    const Point between = (ride.onCoachOf("o1", "hittest").stageBox().centre() +
                           ride.onCoachOf("o2", "hittest").stageBox().centre()) *
                          0.5;
    // Both pieces are let go at the same point but want different coaches, so one scoring and the
    // other not shows which coach was chosen, in either layout.
    for (const std::string name : {"o1", "o2"}) {
        ride.piece(name).setScale(2);  // as they are drawn, none spans the gap
        ride.child.drag(ride.piece(name).stagePosition(), between);
        ride.child.wait(300ms);
        EXPECT_EQ(ride.slot(name, 1).visible(), name == "o1");
    }
}

TEST(TrainSorting, APieceWithOneUnlabelledPictureKeepsItAndIsNotSpoken) {
    Ride ride(fruitsVsVegetables);
    const Clip plain = ride.child.stage().makeEmpty();
    plain.addChild(ride.child.stage().makeRectangle(Rect::centred(80, 80), {}));
    // The old o1 must still be there to give its position, and must be gone before the new one is
    // added, so that the path to o1 leads to plain.
    plain.setPosition(ride.piece("o1").position());
    plain.setName("o1");
    ride.piece("o1").removeFromParent();
    ride["pallete.set1"].addChild(plain);

    ride.waitForPieces();
    ride.sort("o1");
    EXPECT_TRUE(plain.visible());
    EXPECT_THAT(ride.child.heard(), UnorderedElementsAre("Sfx pick", "SfxWindChime4"));
}

}  // namespace
}  // namespace vombu::test
