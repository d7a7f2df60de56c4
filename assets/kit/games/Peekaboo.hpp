#pragma once

#include "kit/Monsters.hpp"

// What the two peekaboo games share.
namespace vombu::art::peekaboo {

// Where a monster is when it peeks, is revealed and has been found; the games differ in these.
struct Hider {
    Art peeking;
    Art found;
};

struct Theme {
    Art backdrop;
    std::vector<std::string> covers;  // the drawing to hide behind, for each layout
    std::vector<Art> items;           // the card of each round
    Hider (*hider)(Species species, const std::vector<Art>& items);
};

// The game's clip: three layouts of six hiding places, the cross and the celebrations.
Art scene(const Theme& theme);

// Over all of `timeline` from frame `first`, the monster and its card come up, look about and sink.
// The card is the child `cardName`, and starts on its last frame.
constexpr int peekFrames = 84;
void addPeek(const Art& timeline, int first, Species species, const Art& card,
             const std::string& cardName = {});

// A card for a monster to hold up, 160 by 200, in the box by which a peek and a hand size it.
Art blankCard(const Hue& hue);

// A monster that holds up a card.
Art showing(Species species, const Art& card, const std::string& cardName = {});

// A big monster behind its cover, for the menu.
Art portrait(const Art& backdrop, const Art& cover, Species species, const Art& card);

}  // namespace vombu::art::peekaboo
