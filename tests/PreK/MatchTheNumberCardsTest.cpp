/*
 * Plays the card game of six pairs, where two cards with the same number's word belong together.
 * The fixture starts a game and sorts the shown cards into pairs by that word before a test
 * begins. One test clears the whole board and checks sounds, label and ending; the other taps at
 * moments when the cards must not answer. Between taps, waitForTaps tells when they answer again.
 */
#include <gmock/gmock.h>

#include <map>

#include "support/GameSession.hpp"

namespace vombu::test {
namespace {

using testing::ElementsAre;

// Frames of a card's clip, compared with currentFrame().
enum State { rest = 1, picked = 2, matched = 3 };

const std::map<std::string, std::string> numbers{
    {"one", "1"}, {"two", "2"},   {"three", "3"}, {"four", "4"}, {"five", "5"},
    {"six", "6"}, {"seven", "7"}, {"eight", "8"}, {"nine", "9"}, {"ten", "10"}};

struct MatchTheNumberCards : testing::Test {
    MatchTheNumberCards() {
        for (const Clip& card : game.root.childrenContaining("box")) {
            // Dropping the first three characters of a name leaves the word, so both cards of a
            // pair land under one key.
            if (card.visible()) pairs[card.name().substr(3)].push_back(card);
        }
    }

    void waitForTaps() {
        // A single listener is not enough; more than one is taken to mean that the cards are open
        // to taps.
        child.waitUntil([&] { return child.listening().size() > 1; });
    }
    std::string label() const { return game["cardName.cardTxt"].text(); }

    // Has to be declared before child, which refers into it, as members are built in this order.
    GameSession game{"PreK_MatchTheNumberCards"};
    Player& child = game.child;
    std::map<std::string, std::vector<Clip>> pairs;  // by their number's word
};

TEST_F(MatchTheNumberCards, AChildClearsSixPairs) {
    child.wait(1s);
    EXPECT_THAT(child.heard(), ElementsAre("match the pairs", "Bg15"));
    ASSERT_EQ(pairs.size(), 6);
    // Taken from the first pair and compared with every later one: all cards of a game share one
    // look.
    const int look = pairs.begin()->second[0]["frm"].currentFrame();

    for (const auto& pair : pairs) {
        const std::string& word = pair.first;
        const std::vector<Clip>& cards = pair.second;
        ASSERT_EQ(cards.size(), 2);
        child.forgetSounds();
        for (const Clip& card : cards) {
            waitForTaps();
            child.tap(card);
            EXPECT_EQ(label(), word);
        }
        // The chime belongs to the match, so the sounds are read only once the card shows it.
        child.waitUntil([&] { return cards[0].currentFrame() == matched; });
        const std::string& number = numbers.at(word);
        EXPECT_THAT(child.heard(),
                    ElementsAre("Sfx pick", number, "Sfx pick", number, "SfxWindChime4"));
        child.wait(300ms);
        EXPECT_LT(cards[0].rotation(), -10);
        EXPECT_EQ(cards[1]["frm"].currentFrame(), look);
        // Cleared here too, so that after the last pair just the finale is left to be heard.
        child.forgetSounds();
        child.waitUntil([&] { return !cards[0].visible() && !cards[1].visible(); });
        EXPECT_EQ(label(), "");
    }
    EXPECT_THAT(child.heard(), ElementsAre("Perfect!", "BalloonBurst2", "Cheerkids1"));
    EXPECT_FALSE(game.home.visible());
    // The game must end between 1.9 and 2.1 seconds after the last pair has gone.
    child.wait(1900ms);
    EXPECT_FALSE(game.finished());
    child.wait(200ms);
    EXPECT_TRUE(game.finished());
}

TEST_F(MatchTheNumberCards, TapsWaitForTheNumberAndForAMissToEnd) {
    const Clip first = pairs.begin()->second[0], partner = pairs.begin()->second[1];
    const Clip other = pairs.rbegin()->second[0];
    child.tap(first);
    // Comes too soon after the first tap and must be ignored; so must the second tap on the held
    // card below, which leaves a single pick.
    child.tap(partner);
    waitForTaps();
    child.tap(first);
    EXPECT_EQ(child.timesHeard("Sfx pick"), 1);

    child.tap(other);
    child.waitToHear("UhohLady1");
    // Tapped during the miss, the partner must change nothing: the label keeps the word of the
    // other card.
    child.tap(partner);
    EXPECT_EQ(label(), pairs.rbegin()->first);
    waitForTaps();
    EXPECT_EQ(label(), "");
    for (const Clip& card : {first, partner, other}) EXPECT_EQ(card.currentFrame(), rest);

    // Nothing is held any more.
    child.tap(partner);
    child.wait(3s);
    EXPECT_EQ(partner.currentFrame(), picked);
}

}  // namespace
}  // namespace vombu::test
