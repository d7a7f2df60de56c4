#include "bake/studio/Studio.hpp"
#include "kit/Numerals.hpp"
#include "kit/Places.hpp"
#include "kit/Thumbnail.hpp"
#include "kit/Wipes.hpp"
#include "kit/games/Peekaboo.hpp"

namespace vombu::art::recipes {
namespace {

constexpr int highest = 10;  // a round for each number

Art numberCard(int number) {
    constexpr Hue inks[] = {red, blue, orange, purple, teal};
    const Hue& hue = inks[(number - 1) % std::size(inks)];
    const Art face = peekaboo::blankCard(hue);
    face.add(numeral(number, hue)).height(150).width(140);
    return face;
}

peekaboo::Hider hider(Species species, const std::vector<Art>& cards) {
    const Art peek(peekaboo::peekFrames);
    peekaboo::addPeek(peek, 1, species, states(cards), "obj1");
    return {peek, peekaboo::showing(species, states(cards), "obj1")};
}

// Leaves blow across between two rounds; the game lays out the next round at the wipe's middle.
Art transition() {
    const Art cover = Art().box(backdropBox);
    cover.add("h1", wipe(Wipe::leaves, 52).startsStopped());
    return cover;
}

Art portrait() {
    return peekaboo::portrait(places::still("garden"), drawing("games/peekaboo/bush", pink),
                              Species::vombu, numberCard(3));
}

}  // namespace

// Monsters hide all over a garden: in bushes, behind pumpkins, among toadstool houses.
void PreK_PeekabooNumbers(Studio& studio) {
    std::vector<Art> cards;
    for (int number = 1; number <= highest; ++number) cards.push_back(numberCard(number));
    const Art clip = peekaboo::scene(
        {.backdrop = places::garden(),
         .covers = {"games/peekaboo/bush", "games/peekaboo/pumpkin", "games/peekaboo/toadstool"},
         .items = cards,
         .hider = hider});
    clip.add("trans", transition()).hidden();

    studio.game({.name = "PreK_PeekabooNumbers",
                 .delivery = Delivery::withApp,
                 .clip = clip,
                 .thumbnail = thumbnail("Peekaboo Numbers", portrait(), green),
                 .sounds = {"Bg3", "find the hidden numbers_Zarrow", "monstershiding"}});
}

}  // namespace vombu::art::recipes
