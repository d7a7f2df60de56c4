/*
 * Sets up a feeding game in which kinds are colours, and leaves all of the play to FeedByKindGame
 * through the rules passed to its constructor.
 */
#include "PreK/FeedByKindGame.hpp"

namespace vombu::PreK {

// Two monsters of two colours, to be fed the foods of their own.
class PreK_FeedByColor final : public FeedByKindGame {
public:
    // The kinds number the words from 1: 1 to 3 are green, orange and purple, 4 to 7 are red,
    // blue, yellow and pink. The spans share no number, so the two monsters can't want the same
    // colour. `frames` and `clips` match by position, so an entry added to or moved in one needs
    // the same in the other.
    explicit PreK_FeedByColor(Stage& stage)
        : FeedByKindGame(stage, {.firstKinds = {1, 3},
                                 .secondKinds = {4, 7},
                                 .foodsEach = 3,
                                 .foodScale = 0.7,
                                 .words = {{"green", "green"},
                                           {"orange", "orange"},
                                           {"purple", "purple"},
                                           {"red", "red"},
                                           {"blue", "blue"},
                                           {"yellow", "yellow"},
                                           {"pink", "pink"}},
                                 .wordForEachKind = true,
                                 .holder = "frm1",
                                 .frames = {1, 2, 3, 4, 5, 6},
                                 .clips = {"up", "", "eating", "noAni", "victory", "down"},
                                 .mouth = "_hitArea",
                                 .upEndsOnItsLastFrame = true,
                                 .refusalEndsOnItsLastFrame = true,
                                 .burps = true}) {}
};

VOMBU_GAME(PreK_FeedByColor)

}  // namespace vombu::PreK
