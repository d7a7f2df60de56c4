#pragma once

#include "kit/Monsters.hpp"
#include "kit/games/Jigsaw.hpp"

// What the puzzle-then-feed games share: monsters that pop up hungry, follow a held figure with
// their eyes and open wide for it, eat it with a splash of juice and go away; the slots of the
// puzzle; the picnic rug it lies on.
namespace vombu::art::puzzlefeed {

// What a monster eats with one of its looks. A look that is never reached has no figure.
struct Meal {
    Art figure;  // drawn about 300 high round its middle
    Hue juice;
};

// Standing on its origin, `height` high. Its children, from the back: `poppingAnimation` (up from
// the ground), `hungryAnimation` (looping, mouth wide), `eatingAnimation` (three bites, each
// labelled "Sound", with `eatingfruit` on a frame for each meal and `Juice1` onwards), and
// `retreatAnimation` (a cheer, labelled "Sound" and then "Sound1", and down again, resting on its
// last frame); then what is shown over the hungry face while a figure is held: `staticEyes`, the
// whites; `mouth`, opening wide, labelled "Sound" once on the way; `eye1` and `eye2`, each turning
// round its middle and looking straight down when not turned; and `hitArea`, round the mouth.
Art monster(Species species, const Hue& hue, const std::vector<Meal>& meals, double height);
// The same children, all empty, for a monster that a game never shows.
Art absentMonster(std::size_t looks);

// 820 by 256 round its middle.
Art table(const Hue& hue);

// A game's clip, from the back: the place as `bg`, the table, the monsters as `Monsters`, the
// puzzle by the name the game looks it up by, the confetti `conf` and the placeholder
// `HomeScreen`.
Art gameClip(const Art& place, const Art& table, const Art& monsters, const std::string& puzzleName,
             const Art& puzzle);

// The pieces of a figure, which lie at `homes` until they are put together round `at`, on a plate.
struct Slot {
    std::vector<jigsaw::Piece> pieces;
    std::vector<Point> homes;  // of the pieces' middles
    Point at;
    double scale;  // of the pieces as drawn
    Art figure;    // whole, as drawn; it is shown at `scale` once the pieces are in
    Hue plate;
    double plateScale = 1.2;  // of the plate as drawn, against `scale`
};
// Adds `incompletePiece<slot>`, the places `o<slot>_<n>Target` and the pieces `o<slot>_<n>`, each
// with its origin at its middle, and `real<slot>`: frame 1 at rest, frame 2 lifted and glowing.
void addSlot(const Art& puzzle, int slot, const Slot& content);
// Only the outline and the finished figure, both empty, for a slot that is never played.
void addEmptySlot(const Art& puzzle, int slot);

}  // namespace vombu::art::puzzlefeed
