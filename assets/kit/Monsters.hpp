#pragma once

#include <array>
#include <optional>

#include "bake/art/Art.hpp"

// The cast. To see it: vombu-bake look cast out.png (also cast-acts, cast-outfits).
//
// In an SVG, a still monster is  <use href="@monsters/zib" data-hue="teal"/>,  and may have
//   data-eyes    open, joy, shut, sorry
//   data-mouth   smile, laugh, gape, oh, pout, grin, munch
//   data-left, data-right    how far that arm is raised, in degrees from hanging
namespace vombu::art {

enum class Species {
    vombu,  // round and furry, with horns; purple
    zib,    // tall, with one eye and antennae; teal
    momo,   // wide and squat, with big ears; orange
    pip,    // a little dragon; green
    lulu,   // a cloud on long legs; pink
    tok,    // a box with its eyes on stalks; blue
    ollie,  // three eyes and tentacles; red
};
inline constexpr std::array allSpecies{Species::vombu, Species::zib, Species::momo, Species::pip,
                                       Species::lulu,  Species::tok, Species::ollie};

// Each loops without a jump.
enum class Act {
    idle,       // breathes, blinks, glances about
    blink,      // once
    peek,       // looks left and right, curious
    wave,       // raises its right hand, waves, and lowers it
    cheer,      // hops twice with its arms up
    sad,        // a kind shake of the head: "not that one"
    openMouth,  // wide, waiting for food
    chew,       // three bites, a gulp and a contented smile
    walk,       // on the spot, towards the right
    hold,       // both hands at the edges of `Outfit::body`, best about 90 wide and 60 high
    holdUp,     // its right hand stays raised, to show `Outfit::rightHand`
    blow,       // raises its right hand to its mouth, breathes in and puffs, and lowers it
};

// Every monster is this tall, horns and all, with its origin on the ground between its feet.
constexpr double monsterHeight = 200;
// Ears, wings and hands reach up to 50 beyond its sides, and a hop 40 above it.
constexpr Rect monsterBox{-90, -monsterHeight, 180, monsterHeight};

// Something worn or held, in the units of a monster of `monsterHeight`.
struct Gear {
    Art art;
    double scale = 1;
    Point offset = {};      // of its origin from the place where it is attached
    std::string name = {};  // makes it a named child of the monster itself
};

// Left and right are the screen's.
struct Outfit {
    std::optional<Gear> head = {};       // on the crown; a hat 80 wide is fitted to every head
    std::optional<Gear> body = {};       // on the middle of the belly, behind the hands
    std::optional<Gear> leftHand = {};   // behind the palm, and kept upright
    std::optional<Gear> rightHand = {};  // likewise
    bool arms = true;
    bool shadow = true;
    bool turnedRight = false;  // its face is towards the right, and its tail trails
};

// One timeline of `framesOf(act)` frames with the box `monsterBox`.
Art monster(Species species, const Hue& hue, Act act = Act::idle, const Outfit& outfit = {});
// In its own hue.
Art monster(Species species, Act act = Act::idle, const Outfit& outfit = {});

// Idle, but for one reaction whenever it is played from the label "cheer" or "sad".
Art host(Species species, const Outfit& outfit = {});

// They jump up along this width of the screen's foot, centred, cheer and sink again. It is an
// effect, like those of Effects.hpp that fill the screen.
Art cheeringCrowd(int frames, const std::vector<Species>& crowd, double width,
                  const Outfit& outfit = {});

int framesOf(Act act);
Hue hueOf(Species species);
// The name of its drawing, such as "monsters/zib".
std::string drawingOf(Species species);
// Where its right arm begins; the left one is the mirror image. The arm alone, hanging from its
// origin, is drawing(drawingOf(species) + "#arm", hue).
Point shoulderOf(Species species);
// Where `Outfit::body` is worn, as it stands at rest.
Point bellyOf(Species species);

}  // namespace vombu::art
