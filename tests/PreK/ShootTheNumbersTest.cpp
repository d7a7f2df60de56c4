/*
 * Plays an archery game in which the child shoots the bubble with the number asked for, by tapping
 * it or by pulling the bow. The session struct waits for the archer's turn, reads the asked and
 * offered numbers from the screen's texts and sits out a flight to learn which bubbles burst. On
 * top of it the tests check a whole game with its mistakes, the aim on many screen sizes, the draw
 * of the bow and the choice of numbers. A shot can be made only while the archer listens for a
 * press, so the struct starts by waiting for that.
 */
#include <gmock/gmock.h>

#include <set>

#include "support/GameSession.hpp"

namespace vombu::test {
namespace {

using testing::Contains;
using testing::ElementsAre;

const std::string name = "PreK_ShootTheNumbers";
constexpr const char* bubbles[] = {"opt1", "opt3", "opt2"};  // from the top down
// The shapes run from 840x720, barely wider than high, to 1800x720, two and a half times as wide.
constexpr Size screens[] = {{960, 720},   {1080, 720}, {1152, 720},  {1280, 720},  {1440, 720},
                            {1600, 720},  {1680, 720}, {1800, 720},  {1920, 1440}, {2560, 1440},
                            {3200, 1440}, {800, 480},  {1280, 1024}, {840, 720}};

struct Archery : GameSession {
    explicit Archery(const Conditions& conditions = {}) : GameSession(name, conditions) {
        waitForTurn();
    }

    void waitForTurn() {
        child.waitUntil([this] { return root["player"].listensFor(Pointer::press); });
    }
    int asked() const {
        const std::string text = root["disp.txt"].text();
        // The number follows the last space: "Tap On The Number 7" leaves " 7", and stoi skips the
        // space.
        return std::stoi(text.substr(text.rfind(' ')));
    }
    int numberIn(const char* bubble) const { return std::stoi(root[bubble]["abc.bub.txt"].text()); }
    std::vector<int> numbers() const {
        return {numberIn(bubbles[0]), numberIn(bubbles[1]), numberIn(bubbles[2])};
    }
    Clip bubble(bool rightOne) const {
        for (const char* one : bubbles) {
            // Goes from the top down and takes the first match. If 5 is asked and 4, 5, 6 are
            // offered, true gives opt3 and false gives opt1.
            if ((numberIn(one) == asked()) == rightOne) return root[one];
        }
        throw std::runtime_error("there is no such bubble");
    }
    Point archer() const { return root["player"].position(); }

    // Sits the flight out, and gives the bubbles that it has burst.
    std::vector<std::string> watchFlight() {
        child.waitUntil([this] {
            const std::string_view pose = root["player"].frameLabel();
            return pose == "right" || pose == "wrong";
        });
        std::vector<std::string> burst;
        for (const char* one : bubbles) {
            // A bubble that was not hit rests on frame 1, so a later frame means that it has begun
            // to burst.
            if (root[one].currentFrame() > 1) burst.emplace_back(one);
        }
        return burst;
    }
};

TEST(ShootTheNumbers, AChildMissesErrsAndThenAnswersFiveQuestions) {
    Archery game;
    Player& child = game.child;
    const std::string first = std::to_string(game.asked());
    const std::vector<int> offered = game.numbers();
    EXPECT_EQ(game["disp.txt"].text(), "Tap On The Number " + first);
    child.waitToHear(first);
    EXPECT_THAT(child.heard(), ElementsAre("tap on the number", "Bg20", first));
    child.forgetSounds();

    // A tap on the archer himself is a shot that hits nothing. It accounts for the first
    // "UhohLady1" below, which has no pop before it.
    child.tapAt(game.archer());
    game.waitForTurn();
    child.tap(game.bubble(false));
    EXPECT_THAT(child.listening(), testing::Each(game.home));
    EXPECT_EQ(game["player"].frameLabel(), "shooting");
    child.wait(600ms);
    EXPECT_EQ(game["player"].frameLabel(), "waitng");
    game.waitForTurn();
    EXPECT_THAT(child.heard(), ElementsAre("UhohLady1", "BubblePop1", "UhohLady1"));
    // After a miss and a wrong bubble the question must stand as it was, with the same numbers in
    // the same places.
    EXPECT_EQ(game.numbers(), offered);
    EXPECT_FALSE(game["player.tapHand"].visible());

    for (int question = 1; question <= 5; ++question) {
        game.waitForTurn();
        // The question is spoken first, and that has to be over before the sounds are forgotten.
        // The number heard later is then the answer's.
        child.wait(3s);
        child.forgetSounds();
        const std::string asked = std::to_string(game.asked());
        child.tap(game.bubble(true));
        // The first four right answers lead on to another question, with the whistle and the
        // boiling bubbles. The fifth brings the cheer instead.
        child.waitToHear(question < 5 ? "Whistle18" : "Cheerkids1");
        EXPECT_THAT(child.heard(), testing::IsSupersetOf({asked.c_str(), "SfxWindChime1"}));
        EXPECT_EQ(child.timesHeard("BubblesBoiling2"), question < 5 ? 1 : 0);
    }
    EXPECT_FALSE(game.home.visible());
    child.waitUntil([&] { return game.finished(); });
}

TEST(ShootTheNumbers, TheArrowBurstsTheTappedBubbleOnEveryScreen) {
    for (const Size size : screens) {
        for (const char* bubble : bubbles) {
            SCOPED_TRACE(testing::Message() << size.width << "x" << size.height);
            // Each of the 14 sizes is played once for each bubble, 42 new games in all, so no shot
            // depends on an earlier one.
            Archery game({.size = size});
            game.child.tap(game[bubble]);
            EXPECT_THAT(game.watchFlight(), ElementsAre(bubble));
        }
    }
}

// As a child does it: she pulls back and down until the dots lead through the bubble.
TEST(ShootTheNumbers, APulledShotFollowsItsDotsToEachBubbleOnEveryScreen) {
    for (const Size size : screens) {
        for (const char* bubble : bubbles) {
            SCOPED_TRACE(testing::Message() << size.width << "x" << size.height << " " << bubble);
            Archery game({.size = size});
            const auto dots = game["player"].childrenContaining("dot");
            // A negative growth shrinks the box, by 43.2 pixels at a height of 720, so a dot that
            // merely grazes the bubble does not count as on target.
            const Rect middle = game[bubble].stageBox().grown(-0.06 * size.height);
            const auto onTarget = [&](const Clip& dot) {
                return dot.visible() && middle.contains(dot.stagePosition());
            };
            Stage& stage = game.screen.stage();
            Point finger = game.archer();
            stage.press(finger);
            finger.x -= 0.2 * size.height;
            // The finger starts 0.2 of the height left of the archer and goes down a pixel at a
            // time, which steepens the aim until a dot is on target. Reaching the bottom of the
            // screen means that no aim was found.
            for (; !std::ranges::any_of(dots, onTarget); ++finger.y) {
                ASSERT_LT(finger.y, size.height) << "no aim leads there";
                stage.move(finger);
            }
            stage.release(finger);
            EXPECT_FALSE(dots.back().visible());
            EXPECT_THAT(game.watchFlight(), ElementsAre(bubble));
        }
    }
}

TEST(ShootTheNumbers, TheBowDrawsWithThePullAndKeepsWithinItsAims) {
    constexpr double steepest = -51.566;
    const struct {
        // Pulls are measured from the archer, not from the previous case. Left and down at 45
        // degrees turns the bow by -45, a pull upwards or to the right stays level, and straight
        // down stops at the steepest aim. The zero pull comes last, to show that a drawn bow
        // slackens again.
        Point pull;
        int frame;
        double degrees;
    } cases[] = {{{-10, 0}, 29, 0}, {{-200, 200}, 100, -45},  {{-90, -40}, 100, 0},
                 {{90, 0}, 100, 0}, {{0, 90}, 100, steepest}, {{90, 90}, 100, steepest},
                 {{0, 0}, 1, 0}};
    Archery game;
    game.screen.stage().press(game.archer());
    for (const auto& [pull, frame, degrees] : cases) {
        game.screen.stage().move(game.archer() + pull);
        for (const Clip& part : {game["player.bow"], game["player.hands"]}) {
            EXPECT_EQ(part.currentFrame(), frame) << pull.x << ", " << pull.y;
            EXPECT_NEAR(part.rotation(), degrees, 0.01) << pull.x << ", " << pull.y;
        }
    }
}

TEST(ShootTheNumbers, OffersTheAskedNumberAndTwoOfItsNeighbours) {
    std::set<int> everAsked, everOffered;
    for (std::uint64_t seed = 1; seed <= 80; ++seed) {
        const Archery game({.seed = seed});
        const std::vector<int> numbers = game.numbers();
        EXPECT_THAT(numbers, Contains(game.asked()));
        EXPECT_EQ(std::set(numbers.begin(), numbers.end()).size(), 3);
        // Neighbours lie at most 2 away, so 10 may be offered with 12, though 12 itself is never
        // asked.
        for (const int number : numbers) EXPECT_LE(std::abs(number - game.asked()), 2);
        everAsked.insert(game.asked());
        everOffered.insert(numbers.begin(), numbers.end());
    }
    // A std::set is sorted, so the numbers can be listed in order. The 80 seeds together have to
    // bring up each of them at least once.
    EXPECT_THAT(everAsked, ElementsAre(1, 2, 3, 4, 5, 6, 7, 8, 9, 10));
    EXPECT_THAT(everOffered, ElementsAre(1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12));
}

}  // namespace
}  // namespace vombu::test
