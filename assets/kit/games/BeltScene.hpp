#pragma once

#include <optional>

#include "bake/studio/Studio.hpp"
#include "kit/Monsters.hpp"

// What the belt-sorting games share: a conveyor across the middle of the screen, a monster behind
// it, two boxes with a word on each that rise from below, and the effects of a right drop, a pair
// and a game.
namespace vombu::art::belt {

struct Theme {
    std::string name, title;
    Art backdrop;  // the box of a backdrop
    Hue frame;     // of the conveyor
    Species monster;
    Hue monsterHue;
    Art big, small;  // each with its origin at the middle of its bottom edge, and a fixed box
    int loop;        // Bg<number>
    std::vector<std::string> words;  // spoken, beside "sort them all"
    Art portrait = Art();            // for the thumbnail, in `thumbnailPictureBox`
    // In front of the belt, with the backdrop's box; the pointer goes through it.
    std::optional<Art> foreground = std::nullopt;
    // The plates that a box's word is written on, one a frame, each with its label; four
    // unlabelled looks unless given.
    std::vector<std::pair<std::string, Art>> plates = {};
    // A press on the tutorial hand goes no further.
    bool handTakesPointer = false;
};

// A thing that rides the belt, with the box of its kind: the nine pictures of its kind are its
// child of this name, pair k on frame k.
Art riding(const std::string& child, Art (*thing)(int), const Rect& box);

// Every child the games look up, in the order in which they are stacked.
Art scene(const Theme& theme);
// The game's clip, thumbnail and pack.
void game(Studio& studio, const Theme& theme);

// The parts, for thumbnails: the conveyor 1600 by 112 round its middle; a box 224 high on the
// middle of its bottom edge, with a word on it; the monster 384 high on its feet.
Art conveyor(const Hue& frame);
Art box(const std::string& word, int look);
Art box(const std::string& word, const Art& plate);
Art monster(Species species, const Hue& hue);
// A thumbnail's picture: the place, still, and the monster behind its belt with a pair on it,
// each thing at its size in the game, and a box with a word on it below.
Art portrait(const Theme& theme, const Art& place, const Art& left, const Art& right,
             const std::string& word, const std::optional<Art>& plate = std::nullopt);

}  // namespace vombu::art::belt
