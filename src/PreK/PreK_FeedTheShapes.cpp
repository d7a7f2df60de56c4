/*
 * Sets up the feeding game with shapes as its kinds, and leaves the play to FeedByKindGame. It
 * differs from a plain set of kinds and words in its monsters, which have badges, a home place and
 * a timeline order of their own.
 */
#include "PreK/FeedByKindGame.hpp"

namespace vombu::PreK {

// Two monsters that each wear a shape, to be fed the foods cut in their own.
class PreK_FeedTheShapes final : public FeedByKindGame {
public:
    // Kinds 1 to 5 run from circle to heart and 6 to 10 from rectangle to diamond, so the monsters
    // never share a shape; a new word must fall within one of the spans to be used. `frames` and
    // `clips` match by position: `up` goes with frame 6, `frm1` with frame 1 and `down` with frame
    // 5, so neither list can be reordered alone. The mouth is looked up inside `frm1`, so renaming
    // that clip touches both entries.
    explicit PreK_FeedTheShapes(Stage& stage)
        : FeedByKindGame(stage, {.firstKinds = {1, 5},
                                 .secondKinds = {6, 10},
                                 .foodsEach = 2,
                                 .foodScale = 0.9,
                                 .look = "c11.c1_1",
                                 .words = {{"circle", "circle"},
                                           {"triangle", "triangle"},
                                           {"square", "square"},
                                           {"star", "star"},
                                           {"heart", "heart"},
                                           {"rectangle", "rectangle"},
                                           {"pentagon", "pentagon"},
                                           {"oval", "oval"},
                                           {"hexagon", "hexagon"},
                                           {"diamond", "diamond"}},
                                 .wordForEachKind = false,
                                 .holder = "",
                                 .frames = {6, 1, 2, 3, 4, 5},
                                 .clips = {"up", "frm1", "frm2", "frm3", "frm4", "down"},
                                 .mouth = "frm1._hitArea",
                                 .badges = {"m11_1", "m12_1"},
                                 .upEndsOnItsLastFrame = false,
                                 .refusalEndsOnItsLastFrame = false,
                                 .burps = false,
                                 .refusesOnlyWhenIdle = true,
                                 .firstDownWaitsUp = false,
                                 .sizesConfetti = false,
                                 .home = HomePlace{.height = 0.10, .at = {0.02, 0.01}},
                                 .homeGoesAtCheer = true}) {}
};

VOMBU_GAME(PreK_FeedTheShapes)

}  // namespace vombu::PreK
