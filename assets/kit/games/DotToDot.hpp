#pragma once

#include "kit/Monsters.hpp"
#include "kit/games/DotOutline.hpp"

// What the two dot-to-dot games share.
namespace vombu::art::dots {

// A part of a drawing that swings about its pivot, this many degrees each way.
struct Limb {
    std::string id;
    double swing = 0;
};

enum class Dance { hop, rock, stomp, fly };

// Its drawing, games/dots/NAME, has the parts `body` and `face` besides its limbs, and takes the
// shape of its body from {{outline}}. It lies within 150 across and 125 up and down of its origin,
// stands at y = 124, and is shown at twice that size.
struct Picture {
    std::string name;
    Hue hue;
    Dance dance;
    std::vector<Limb> behind;
    std::vector<Limb> before;
    Outline outline;
};

// What becomes of a picture at the end of its dance.
enum class Exit { keepsDancing, vanishes };

struct Theme {
    Art backdrop;
    double backdropHeight;  // of the screen, as the game sizes it
    Rect pictureBox;        // the game's layout fixes its height and its origin
    Exit exit;
    Species companion;  // watches from beside the picture
    Outfit outfit;      // of the companion, and of the crowd at the end
    // Each picture is named this and its number, from `firstNumber` on, as the game looks it up.
    std::string pictureMark;
    int firstNumber;
    std::vector<Picture> pictures;
};

// The game's clip.
Art scene(const Theme& theme);

// A finished picture with its first dots still on it, for the menu.
Art portrait(const Art& backdrop, const Picture& picture);

}  // namespace vombu::art::dots
