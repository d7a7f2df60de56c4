#include "bake/studio/Studio.hpp"
#include "kit/Monsters.hpp"
#include "kit/Places.hpp"
#include "kit/Thumbnail.hpp"
#include "kit/games/NumberSequence.hpp"

namespace vombu::art::recipes {
namespace {

Art portrait() {
    const Art picture;
    picture.add(places::still("bathroom"));
    picture.add(numberSequence::item(2, 3)).at(-150, -150).scaled(1.1);
    picture.add(numberSequence::item(2, 1)).at(150, -40).scaled(1.3);
    picture.add(numberSequence::item(2, 2)).at(-120, 170).scaled(0.9);
    picture.add(monster(Species::ollie, Act::cheer)).at(170, 330).scaled(1.3);
    return picture;
}

}  // namespace

// Soap bubbles carry the numbers up out of a bath full of foam, one after another.
void PreK_PopTheNumberBubbles(Studio& studio) {
    studio.game({.name = "PreK_PopTheNumberBubbles",
                 .clip = numberSequence::clip(),
                 .thumbnail = thumbnail("Pop the Number Bubbles", portrait(), teal),
                 .sounds = {"Bg4"}});
}

}  // namespace vombu::art::recipes
