#pragma once

#include "bake/studio/Studio.hpp"

// What the two comparing games share: a pair of things standing on either side of a measuring
// pole, a question on a ribbon above them, and clouds that pass between questions.
namespace vombu::art::compare {

struct Theme {
    std::string name, title;
    Art backdrop;  // the box of a backdrop, with its ground at 0.67 of the screen's height
    // Nine pictures each, one on each frame, standing on the middle of their bottom edges.
    Art bigger, smaller;
    std::string word;  // "taller" or "longer"
    Art portrait;      // for the thumbnail, in `thumbnailPictureBox`
    Hue hue;           // of the thumbnail's frame
};

Art scene(const Theme& theme);
void game(Studio& studio, const Theme& theme);

// A thumbnail's picture: the place, still, a pair on either side of the pole, at their sizes in
// the game, and the question above them.
Art portrait(const Art& place, const Art& bigger, const Art& smaller, const std::string& word);

// The ribbon of the question, 640 by 52 round its middle, with these words on it.
Art header(const std::string& words);

}  // namespace vombu::art::compare
