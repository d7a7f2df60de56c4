#include "bake/studio/Studio.hpp"
#include "kit/Places.hpp"
#include "kit/Shapes.hpp"
#include "kit/Thumbnail.hpp"
#include "kit/games/Peekaboo.hpp"

namespace vombu::art::recipes {
namespace {

Art shapeCard(Shape kind, const Hue& hue) {
    const Art face = peekaboo::blankCard(hue);
    face.add(shape(kind, hue)).height(140);
    return face;
}

// The game stops this on one of its first frames and plays the peek there; for the last shape it
// plays the whole of it instead, which is why that peek is laid out along its own timeline.
Art peeks(Species species, const std::vector<Art>& cards) {
    const int last = std::ssize(cards);
    const Art all = Art(peekaboo::peekFrames + last - 1).startsStopped();
    for (int round = 1; round < last; ++round) {
        const Art peek = Art(peekaboo::peekFrames).startsStopped();
        peekaboo::addPeek(peek, 1, species, cards[round - 1]);
        all.add("obj1", peek).on(round);
    }
    peekaboo::addPeek(all, last, species, states(cards), "obj1");
    return all;
}

peekaboo::Hider hider(Species species, const std::vector<Art>& cards) {
    std::vector<Art> found;
    found.reserve(cards.size());
    for (const Art& shown : cards) found.push_back(peekaboo::showing(species, shown));
    return {peeks(species, cards), states(found)};
}

Art portrait() {
    return peekaboo::portrait(places::still("snow"), drawing("games/peekaboo/igloo", red),
                              Species::momo, shapeCard(Shape::heart, red));
}

}  // namespace

// Monsters hide in the snow: behind igloos, holly bushes and somebody's giant bobble hats.
void PreK_PeekabooShapes(Studio& studio) {
    const Art clip = peekaboo::scene(
        {.backdrop = places::snow(),
         .covers = {"games/peekaboo/igloo", "games/peekaboo/holly", "games/peekaboo/bobblehat"},
         .items = {shapeCard(Shape::diamond, purple), shapeCard(Shape::heart, red),
                   shapeCard(Shape::square, blue), shapeCard(Shape::triangle, green),
                   shapeCard(Shape::circle, orange)},
         .hider = hider});

    studio.game(
        {.name = "PreK_PeekabooShapes",
         .clip = clip,
         .thumbnail = thumbnail("Peekaboo Shapes", portrait(), blue),
         .sounds = {"Bg3", "find the hidden shapes_Zarrow", "monstershiding", "diamond_Zarrow",
                    "heart_Zarrow", "square_Zarrow", "triangle_Zarrow", "circle_Zarrow"}});
}

}  // namespace vombu::art::recipes
