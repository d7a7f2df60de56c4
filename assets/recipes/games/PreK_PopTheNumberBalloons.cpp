/*
 * Registers a game whose whole clip comes from numberSequence::clip(), so only the name, the
 * sounds and the thumbnail are settled here.
 */
#include "bake/studio/Studio.hpp"
#include "kit/Monsters.hpp"
#include "kit/Places.hpp"
#include "kit/Thumbnail.hpp"
#include "kit/games/NumberSequence.hpp"

namespace vombu::art::recipes {
namespace {

Art portrait() {
    const Art picture;
    picture.add(places::still("party"));
    // Both items pass 1 first, where the thumbnail of PreK_PopTheNumberBubbles passes 2, so keep
    // them alike.
    picture.add(numberSequence::item(1, 2)).at(-160, -120).scaled(1.0);
    picture.add(numberSequence::item(1, 1)).at(140, -60).scaled(1.25);
    picture.add(monster(Species::vombu, Act::cheer)).at(-130, 330).scaled(1.3);
    return picture;
}

}  // namespace

// Party balloons carry the numbers up at a birthday party, one after another.
void PreK_PopTheNumberBalloons(Studio& studio) {
    studio.game({.name = "PreK_PopTheNumberBalloons",
                 .clip = numberSequence::clip(),
                 .thumbnail = thumbnail("Pop the Number Balloons", portrait(), purple),
                 .sounds = {"Bg4"}});
}

}  // namespace vombu::art::recipes
