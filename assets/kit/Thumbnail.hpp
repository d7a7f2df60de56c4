#pragma once

#include "bake/studio/Thumbnail.hpp"

namespace vombu::art {

// What a thumbnail shows of its picture: as much as the middle of a backdrop, so things can be
// put in it at the sizes they have in the game. Fill it to the edges; the rest is cut off.
constexpr Rect thumbnailPictureBox{-320, -320, 640, 640};

// A game's tile in the menu. Its child `btn`, with its origin at the middle of its top edge, is
// ready on frame 1 and needs a download on frame 2. The picture is shown still.
Thumbnail thumbnail(const std::string& title, const Art& picture, const Hue& frame);
// In a frame whose hue follows from the title.
Thumbnail thumbnail(const std::string& title, const Art& picture);

}  // namespace vombu::art
