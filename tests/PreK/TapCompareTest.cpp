/*
 * Plays the tall-against-short game through a simulated child, with wrong, right and late taps.
 * Comparing reads everything from the scene as it stands: the question's text decides which of
 * big_ and small_ is the right zone, so the zones must be asked for again with each question.
 */
#include <gmock/gmock.h>

#include <set>

#include "support/GameSession.hpp"

namespace vombu::test {
namespace {

struct Comparing : GameSession {
    Comparing() : GameSession("PreK_ComparingTallVsShort") {
        child.waitUntil([this] { return root && root.find("confity"); });
    }

    std::string question() const { return root["_header.ques"].text(); }
    // Taps count as open while big_ has a click listener; small_ is not looked at.
    bool live() const { return root["big_"].listensFor(Pointer::click); }
    // Any other text is taken for the shorter question, so the first test also checks the wording
    // itself.
    bool asksTaller() const { return question() == "Tap on the taller object"; }
    Clip rightZone() const { return root[asksTaller() ? "big_" : "small_"]; }
    Clip wrongZone() const { return root[asksTaller() ? "small_" : "big_"]; }
};

TEST(TapCompare, FiveQuestionsOnFiveDifferentPairsAndAWrongTapChangesNothing) {
    Comparing game;
    Player& child = game.child;
    EXPECT_FALSE(game.live()) << "not while the clouds part";
    std::set<int> pairs;
    for (int asked = 1; asked <= 5; ++asked) {
        child.waitUntil([&] { return game.live(); });
        EXPECT_FALSE(game["clouds"].visible());
        EXPECT_THAT(game.question(),
                    testing::AnyOf("Tap on the taller object", "Tap on the shorter object"));
        // Both sides show the same frame number, which identifies the pair. Five different numbers
        // in the set mean that no pair came twice.
        const int pair = game["big.big1"].currentFrame();
        EXPECT_EQ(game["small.small1"].currentFrame(), pair);
        pairs.insert(pair);
        const bool tallerOnLeft = game["big"].x() < game["small"].x();
        EXPECT_EQ(game["big_"].x() < game["small_"].x(), tallerOnLeft) << "each zone by its thing";

        child.forgetSounds();
        child.tap(game.wrongZone());
        EXPECT_EQ(child.timesHeard("UhohLady1"), 1);
        EXPECT_EQ(child.timesHeard("Sfx pick"), 1);
        EXPECT_TRUE(game.live()) << "a wrong tap leaves the question open";
        EXPECT_EQ(game["big.big1"].currentFrame(), pair);

        child.tap(game.rightZone());
        EXPECT_FALSE(game.live());
        // The fifth right answer sounds the burst in place of the chime.
        EXPECT_EQ(child.timesHeard(asked < 5 ? "SfxWindChime1" : "BalloonBurst2"), 1);
        child.tap(game.rightZone());
        // The wrong and the right tap made one pick each, so a third would show that the late tap
        // was taken.
        EXPECT_EQ(child.timesHeard("Sfx pick"), 2) << "nothing answers a tap now";
    }
    EXPECT_EQ(pairs.size(), 5u);
    EXPECT_FALSE(game.home.visible());
    child.waitToHear("Cheerkids1");
    child.waitUntil([&] { return game.finished(); });
    EXPECT_EQ(child.timesSent("individualContentOver"), 1);
}

TEST(TapCompare, TheQuestionIsSpokenAsTheCloudsPartAndTheStarsGoWhereTheChildTapped) {
    Comparing game;
    Player& child = game.child;
    // Read at once, to match the sentence spoken while the clouds are still parting.
    const bool taller = game.asksTaller();
    EXPECT_EQ(child.timesHeard(taller ? "tap on the taller object" : "tap on the shorter object"),
              1);
    EXPECT_EQ(child.timesHeard("Whistle17"), 1) << "with the clouds that part";
    child.waitUntil([&] { return game.live(); });
    child.tap(game.rightZone());
    const Point stars = game["victoryAnimation"].position();
    EXPECT_EQ(stars, game.rightZone().position()) << "the stars go where the child tapped";
    child.waitToHear("Whistle19");
    EXPECT_TRUE(game["clouds"].visible());
}

}  // namespace
}  // namespace vombu::test
