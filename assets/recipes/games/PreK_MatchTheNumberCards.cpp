#include "bake/studio/Studio.hpp"
#include "kit/Effects.hpp"
#include "kit/Monsters.hpp"
#include "kit/Motions.hpp"
#include "kit/Numerals.hpp"
#include "kit/Places.hpp"
#include "kit/Thumbnail.hpp"

namespace vombu::art::recipes {
namespace {

enum State { rest = 1, picked = 2, matched = 3, missed = 4 };

// Four cards of this width just fit a 4:3 screen.
const Rect cardBox = Rect::centred(150, 0.2 * screenHeight);

// The game draws one look for every card, so that the numeral is the only thing that tells two
// cards apart.
struct Look {
    const char* name;
    const Hue& hue;
};
const Look looks[] = {
    {"bamboo", green}, {"leaves", blue}, {"gems", purple}, {"tiger", orange}, {"blossom", pink}};

Art plaque(const Look& look) {
    return drawing("games/pairs/plaque", look.hue, {{"look", look.name}});
}

// The numeral over as many berries, with a gap after the fifth.
Art face(int number, const Hue& hue) {
    constexpr double step = 10.4, gap = 4;
    const Art both;
    both.add(numeral(number, hue)).at(0, -8).height(80);
    const double first = -((number - 1) * step + (number > 5 ? gap : 0)) / 2;
    for (int berry = 0; berry < number; ++berry) {
        both.add(dot(hue)).at(first + berry * step + (berry < 5 ? 0 : gap), 41).height(9.6);
    }
    return both;
}

Art numberCard(int number) {
    constexpr int frames = 28;
    const Motion lifted{
        {{Property::scaleX, {{rest, 1}, {picked, 1.1}, {missed, 1.1}, {missed + 6, 1}}},
         {Property::scaleY, {{rest, 1}, {picked, 1.1}, {missed, 1.1}, {missed + 6, 1}}}}};
    const Motion acting = lifted + shake(missed, frames - 3, 10);
    std::vector<Art> faces;
    for (const Look& look : looks) {
        const Art front;
        front.add(plaque(look));
        front.add(face(number, look.hue));
        faces.push_back(front);
    }

    const Art card = Art(frames).startsStopped().restsAtEnd().box(cardBox);
    card.add(looping(drawing("games/pairs/picked-edge"), 30, pulse, 0.02))
        .during(picked, matched)
        .decoration();
    card.add("frm", states(faces)).with(acting);
    card.add(starBurst(28)).height(170).on(matched);
    return card;
}

// Most of the time there is no word, so it is written on a bough that needs none. The origin is at
// the top, so that it hangs from the edge of any screen.
Art bough() {
    const Art sign = Art().box({-130, 0, 260, 0.15 * screenHeight});
    sign.add(drawing("games/pairs/bough"));
    sign.add("cardTxt", textField("", whiteText(56, orange), {-90, 8, 180, 68}));
    return sign;
}

Outfit explorer() {
    return {.head = Gear{drawing("games/pairs/hats#helmet")}};
}

Art portrait() {
    const Art picture;
    picture.add(places::still("jungle"));
    picture.add(monster(Species::tok, Act::cheer, explorer())).at(0, 335).height(330);
    for (const int side : {-1, 1}) {
        const Art card;
        card.add(plaque(looks[4]));
        card.add(face(5, looks[4].hue));
        picture.add(card).at(148 * side, -140).scaled(1.8).turned(7 * side);
    }
    return picture;
}

}  // namespace

// An explorer has found twelve number cards in a jungle clearing.
void PreK_MatchTheNumberCards(Studio& studio) {
    const Art clip;
    clip.add("bg", places::jungle());
    clip.add("host", host(Species::tok, explorer()).box({-104, -200, 208, 200}))
        .height(0.29 * screenHeight)
        .decoration();
    clip.add("cardName", bough()).decoration();
    for (int number = 1; const std::string word : {"one", "two", "three", "four", "five", "six",
                                                   "seven", "eight", "nine", "ten"}) {
        const Art card = numberCard(number++);
        clip.add("box" + word, card).hidden();
        clip.add("box" + word, card).hidden();
    }
    clip.add("victoryAnimation", confetti(60).startsStopped()).hidden();
    studio.game({.name = "PreK_MatchTheNumberCards",
                 .clip = clip,
                 .thumbnail = thumbnail("Number Cards", portrait(), yellow),
                 .sounds = {"Bg15"}});
}

}  // namespace vombu::art::recipes
