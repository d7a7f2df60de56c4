/*
 * Plays the find-the-shapes game by ear: Round waits for the spoken prompt, learns the shape from
 * the word that follows it and sorts the tappable things into right and wrong. The tests build one
 * Round for each question and then tap from its lists.
 */
#include <gmock/gmock.h>

#include "support/GameSession.hpp"

namespace vombu::test {
namespace {

using testing::ElementsAre;
using testing::UnorderedElementsAre;

// What a child makes of a round, once it takes taps.
struct Round {
    // Building a Round lets game time pass and clears the sounds, so it must come before the taps
    // of that question.
    explicit Round(GameSession& game) {
        game.child.waitToHear("tap on all the");
        game.child.forgetSounds();
        game.child.waitUntil([&] { return !game.child.heard().empty(); });
        // The word is spoken in the plural: "circles" loses its last letter and becomes "circle",
        // which the frame labels start with.
        word = game.child.heard().front();
        word.pop_back();
        for (const Clip& thing : game.child.listening()) {
            if (!thing.nameContains("shape")) continue;
            scene = thing.parent();
            (thing.frameLabel().starts_with(word) ? right : wrong).push_back(thing);
        }
        game.child.forgetSounds();
    }

    std::string word;
    Clip scene;
    std::vector<Clip> right, wrong;
};

TEST(TapTheCorrectShapes, AChildFindsTwoOfEachShapeInFiveRounds) {
    // Four seeds, so that the rules are tried on more than one course of the game.
    for (std::uint64_t seed = 1; seed <= 4; ++seed) {
        GameSession game("PreK_TapTheCorrectShapes", {.seed = seed});
        Player& child = game.child;
        Clip sceneBefore;
        for (int count = 1; count <= 5; ++count) {
            const Round round(game);
            ASSERT_EQ(round.right.size(), 2);
            ASSERT_EQ(round.wrong.size(), 3);
            // exchange stores this scene and hands back the one before, which is an empty Clip in
            // the first round.
            EXPECT_NE(round.scene, std::exchange(sceneBefore, round.scene));
            EXPECT_THAT(game["question.board.txt"].text(),
                        testing::StrCaseEq("Tap on all the " + round.word + "s"));
            EXPECT_EQ(game["question.board.sample"].sectionLabel(), round.word);
            EXPECT_GE(game["question.board"].stageBox().y, 0);

            child.tap(round.wrong[0]);
            child.tap(round.wrong[0]);
            EXPECT_THAT(child.heard(), ElementsAre("UhohLady1", "UhohLady1"));

            child.forgetSounds();
            child.tap(round.right[0]);
            // A found shape answers once only, while a wrong one answers each tap.
            child.tap(round.right[0]);
            child.wait(3s);
            EXPECT_THAT(child.heard(), UnorderedElementsAre("SfxWindChime4", round.word));
            EXPECT_TRUE(game["starAni"].visible() && game["starAni"].currentFrame() == 1);

            child.tap(round.right[1]);
            // The second find closes the round, so even a wrong tap now stays silent.
            child.tap(round.wrong[1]);
            EXPECT_EQ(child.timesHeard("UhohLady1"), 0);
            EXPECT_TRUE(game.home.visible());
        }
        child.waitToHear("Cheerkids1");
        EXPECT_FALSE(game.home.visible());
        child.waitUntil([&] { return game.finished(); });
        EXPECT_EQ(child.timesHeard("Whistle17"), 0);
    }
}

TEST(TapTheCorrectShapes, ANewSceneTakesNoTapsUntilTheBoardIsInPlace) {
    GameSession game("PreK_TapTheCorrectShapes");
    const Round round(game);
    for (const Clip& thing : round.right) game.child.tap(thing);
    game.child.waitToHear("Whistle19");
    game.child.forgetSounds();
    // Taps on every tick until something sounds. If a tap were taken early, its sound would be in
    // the list beside the prompt.
    while (game.child.heard().empty()) {
        game.child.tapAt({640, 277});
        game.screen.tick();
    }
    EXPECT_THAT(game.child.heard(), ElementsAre("tap on all the"));
    game.child.tapAt({640, 277});
    // The same point now gets an answer, which shows that the silent taps were on target.
    EXPECT_GT(game.child.heard().size(), 1);
}

}  // namespace
}  // namespace vombu::test
