/*
 * Covers three games of matching pairs that share one board: a top row of "obj" cards and a bottom
 * row of "cpy" cards, partners having the same number. playSixRounds goes through a full game, and
 * each game adds its own words and deal checks through the two callbacks. The remaining tests tap
 * at awkward moments, during a miss, while a pair vanishes or while two pairs overlap. Most of
 * those first call playFirstRound, since in the first round the cards open only one at a time.
 */
#include <gmock/gmock.h>

#include <set>

#include "support/GameSession.hpp"

namespace vombu::test {
namespace {

using testing::ElementsAre;

// Frames of a card's clip, compared with currentFrame().
enum State { idle = 1, picked = 2, matched = 3, missed = 4 };

// The shown cards of a row, from left to right.
std::vector<Clip> row(const GameSession& game, std::string_view prefix) {
    std::vector<Clip> cards = game.root.childrenContaining(prefix);
    // Hidden cards go first, so that index 0 is the leftmost card in sight.
    std::erase_if(cards, [](const Clip& card) { return !card.visible(); });
    std::ranges::sort(cards, {}, &Clip::x);
    return cards;
}

int numberOf(const Clip& card) {
    // Both prefixes are three letters long, so "obj7" and "cpy7" both give 7.
    return std::stoi(card.name().substr(3));
}

Clip partnerOf(const Clip& card) {
    // Works from the top row down: given a "cpy" card it would return that same card.
    return card.parent()["cpy" + std::to_string(numberOf(card))];
}

void tapBoth(GameSession& game, const Clip& first, const Clip& second) {
    game.child.tap(first);
    game.child.tap(second);
    // The pair is judged by the next frame, so callers can read match or miss straight away.
    game.screen.tick();
}

void clearPair(GameSession& game, const Clip& card) {
    tapBoth(game, card, partnerOf(card));
    game.child.waitUntil([&] { return !card.visible(); });
}

void waitOutVictory(GameSession& game) {
    // The victory must already be showing when this is called. A failed ASSERT leaves this helper
    // alone, and the caller goes on.
    ASSERT_TRUE(game["victoryAnimation"].visible());
    game.child.waitUntil([&] { return !game["victoryAnimation"].visible(); });
}

// Gives the top row of the second round, in which every card is open.
std::vector<Clip> playFirstRound(GameSession& game) {
    // Left to right matters here, as the hand starts at the leftmost card and the others do not
    // answer yet. The row is a list of its own, so cards may vanish during the loop.
    for (const Clip& card : row(game, "obj")) clearPair(game, card);
    waitOutVictory(game);
    game.child.forgetSounds();
    // Looked up again, because the second round has dealt new cards.
    return row(game, "obj");
}

// With a mistake in every round but the first. `wordFor` gives what is said of a pair, if anything.
void playSixRounds(GameSession& game, const std::function<std::string(int)>& wordFor,
                   const std::function<void(const std::vector<Clip>& top)>& checkDeal) {
    Player& child = game.child;
    child.wait(1s);
    EXPECT_THAT(child.heard(), ElementsAre("match the pairs", "Bg15"));
    for (int round = 1; round <= 6; ++round) {
        const std::vector<Clip> top = row(game, "obj");
        ASSERT_EQ(top.size(), 3);
        // The first card's partner must not stand first in the bottom row too, or the rows would
        // match by place.
        EXPECT_NE(partnerOf(top[0]), row(game, "cpy").at(0));
        checkDeal(top);
        // Left out of round 1, where a wrong card would not even be picked.
        if (round > 1) {
            tapBoth(game, top[0], partnerOf(top[1]));
            EXPECT_EQ(child.heard().back(), "UhohLady1");
            // The missed cards must be at rest before the proper pairs are tapped.
            child.waitUntil([&] { return top[0].currentFrame() == idle; });
        }
        for (const Clip& card : top) {
            child.forgetSounds();
            tapBoth(game, card, partnerOf(card));
            std::vector<std::string> sounds{"Sfx pick", "Sfx pick", "SfxWindChime1"};
            // An empty function counts as false, so a game without words passes {} and expects the
            // three sounds alone.
            if (wordFor) sounds.push_back(wordFor(numberOf(card)));
            EXPECT_EQ(child.heard(), sounds);
            child.waitUntil([&] { return !card.visible(); });
        }
        EXPECT_TRUE(game.home.visible());
        waitOutVictory(game);
    }
    // The home button is still there during the sixth victory and goes once that is over.
    EXPECT_FALSE(game.home.visible());
    child.waitUntil([&] { return game.finished(); });
    EXPECT_EQ(child.heard().back(), "Cheerkids1");
}

TEST(MatchTheNumbers, AChildPairsTheNumbersUpToEight) {
    // Gathered over three games of 18 cards each, so that the full range 1 to 8 can be expected.
    std::set<int> dealt;
    for (std::uint64_t seed = 1; seed <= 3; ++seed) {
        GameSession game("PreK_MatchTheNumbers", {.seed = seed});
        playSixRounds(
            game, [](int number) { return std::to_string(number); },
            [&](const std::vector<Clip>& top) {
                for (const Clip& card : top) dealt.insert(numberOf(card));
                EXPECT_EQ(top[2].position(), (Point{960, 180}));
            });
    }
    EXPECT_THAT(dealt, ElementsAre(1, 2, 3, 4, 5, 6, 7, 8));
}

TEST(MatchTheNumbers, OnlyTheCardUnderTheHandAnswersUntilTheFirstPairIsGone) {
    GameSession game("PreK_MatchTheNumbers");
    const std::vector<Clip> top = row(game, "obj");
    // The hand is first on the top card, then on its partner. At both stops another card is tapped
    // before the right one.
    for (const Clip& card : {top[0], partnerOf(top[0])}) {
        EXPECT_TRUE(game["dragHand"].visible());
        EXPECT_EQ(game["dragHand"].position(), card.position());
        game.child.tap(top[1]);
        game.child.tap(card);
        game.child.wait(200ms);
    }
    game.child.tap(top[1]);
    EXPECT_FALSE(game["dragHand"].visible());
    // Five taps were made, and the three on top[1] must have had no effect.
    EXPECT_EQ(game.child.timesHeard("Sfx pick"), 2);

    game.child.waitUntil([&] { return !top[0].visible(); });
    game.child.tap(top[1]);
    EXPECT_EQ(top[1].currentFrame(), picked);
}

TEST(MatchTheNumbers, ACardPickedDuringItsMissStaysPicked) {
    GameSession game("PreK_MatchTheNumbers");
    const std::vector<Clip> top = playFirstRound(game);
    // Two cards of the same row differ in number, so this is a sure miss.
    tapBoth(game, top[0], top[1]);
    EXPECT_EQ(top[1].currentFrame(), missed);
    game.child.tap(top[1]);
    // Time enough for the miss to be cleared away, which must reset top[0] but not the card picked
    // since.
    game.child.wait(2s);
    EXPECT_EQ(top[0].currentFrame(), idle);
    EXPECT_EQ(top[1].currentFrame(), picked);
}

TEST(MatchTheNumbers, ACardHeldWhileAPairVanishesPairsNeitherWithItselfNorTwice) {
    GameSession game("PreK_MatchTheNumbers");
    const std::vector<Clip> top = playFirstRound(game);
    tapBoth(game, top[0], partnerOf(top[0]));
    game.child.tap(top[1]);
    game.child.waitUntil([&] { return !top[0].visible(); });
    // A second tap on the held card makes the fourth pick sound, after two for the pair and one
    // for holding it, but must not match the card with itself.
    game.child.tap(top[1]);
    game.screen.tick();
    EXPECT_EQ(game.child.timesHeard("Sfx pick"), 4);
    EXPECT_EQ(top[1].currentFrame(), picked);

    // The next pair opens it once more, and a tap must then not undo its match.
    game.child.tap(top[2]);
    game.child.wait(2s);
    tapBoth(game, top[2], partnerOf(top[2]));
    game.child.tap(top[1]);
    game.child.waitUntil([&] { return !top[2].visible(); });
    game.child.tap(partnerOf(top[1]));
    game.screen.tick();
    game.child.tap(top[1]);
    EXPECT_EQ(top[1].currentFrame(), matched);
}

TEST(MatchTheNumbers, PairsThatOverlapEndTheRoundOnce) {
    GameSession game("PreK_MatchTheNumbers");
    const std::vector<Clip> top = playFirstRound(game);
    clearPair(game, top[0]);
    tapBoth(game, top[1], partnerOf(top[1]));
    // Half a second is too short for the second pair to have vanished, so the third is matched
    // while it is still going.
    game.child.wait(500ms);
    tapBoth(game, top[2], partnerOf(top[2]));
    game.child.forgetSounds();

    game.child.waitUntil([&] { return game["victoryAnimation"].visible(); });
    // The victory starts when the earlier pair has gone, with the later one still in sight.
    EXPECT_TRUE(top[2].visible());
    game.child.waitUntil([&] { return !top[2].visible(); });
    waitOutVictory(game);
    EXPECT_EQ(game.child.heard().size(), 1) << "one word of praise";
    // A new row of three means that the next round was dealt, and the late pair's vanishing did
    // not end it again.
    EXPECT_EQ(row(game, "obj").size(), 3);
}

TEST(MatchTheShapes, AChildHearsEachShapeThatShePairs) {
    const std::vector<std::string> shapes{"circle", "square",   "rectangle", "heart",
                                          "oval",   "triangle", "star",      "diamond"};
    GameSession game("PreK_MatchTheShapes");
    playSixRounds(
        game, [&](int number) { return shapes.at(number - 1); },
        [](const std::vector<Clip>& top) {
            EXPECT_EQ(top[0].position(), (Point{320, 288}));
        });
}

TEST(MatchThePatterns, EveryThemeComesUpWithItsOwnCardHeight) {
    // One height for each theme, as a share of 720: theme 1 gives 201.6, theme 4 gives 129.6. The
    // theme is the root's frame, hence the minus one below.
    const std::vector<double> heights{0.28, 0.22, 0.22, 0.18};
    std::set<int> themes;
    for (std::uint64_t seed = 1; seed <= 3; ++seed) {
        GameSession game("PreK_MatchThePatterns", {.seed = seed});
        playSixRounds(game, {}, [&](const std::vector<Clip>& top) {
            themes.insert(game.root.currentFrame());
            EXPECT_NEAR(top[0].height(), 720 * heights.at(game.root.currentFrame() - 1), 0.01);
            EXPECT_NEAR(game["bg"].height(), 720 * 1.01, 0.01);
        });
    }
    EXPECT_THAT(themes, ElementsAre(1, 2, 3, 4));
}

}  // namespace
}  // namespace vombu::test
