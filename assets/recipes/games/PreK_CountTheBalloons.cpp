#include "bake/studio/Studio.hpp"
#include "kit/Effects.hpp"
#include "kit/Motions.hpp"
#include "kit/Places.hpp"
#include "kit/Props.hpp"
#include "kit/Thumbnail.hpp"
#include "kit/games/BurstRounds.hpp"

namespace vombu::art::recipes {
namespace {

struct Look {
    Hue hue;
    Print print;
};
// By the frame of the holder: the game picks one for each balloon of a round.
constexpr int colours = 10;
const Look looks[colours] = {{red, Print::plain},     {orange, Print::dots}, {yellow, Print::stars},
                             {green, Print::stripes}, {blue, Print::plain},  {purple, Print::bands},
                             {pink, Print::hearts},   {teal, Print::zigzag}, {red, Print::dots},
                             {blue, Print::stars}};

// The game sets the balloon to 1.2 in its holder, 1.5 when it is popped, and sizes the holder for
// the round: 1.2 down to 0.9. So at rest a balloon is about a fifth of the screen across, and ten
// fit two rows of a 4:3 screen.
constexpr double atRest = 1.2;
constexpr double bodyHeight = 132;
const Rect bodyBox{-54, -66, 108, 132};
const Rect holderBox{-54 * atRest, -66 * atRest, 108 * atRest, 132 * atRest};
// Every count in one hue, which stands out from the meadow and from a burst of any colour. (One
// for each colour would more than double the size of the pack.)
constexpr const Hue& countHue = purple;
// It keeps hold of a finger that presses as the balloon rises away from it, and stays within
// its place in a row of ten.
constexpr Rect fingerRoom{-60, -78, 120, 200};

Art face(const Look& look) {
    const Art whole;
    whole.add(drawing("games/count-balloons/ribbon", look.hue)).at(0, 60).scaled(0.8);
    whole.add(balloonWithoutString(look.hue, look.print)).height(bodyHeight);
    whole.add(drawing("props/face#eyes")).at(0, -14).scaled(0.55);
    whole.add(drawing("props/face#smile")).at(0, -14).scaled(0.55);
    return whole;
}

// It bobs and sways on its ribbon, each colour out of step with the others.
Art idle(const Look& look, int colour) {
    return looping(looping(face(look), 84 + 6 * colour, floating, 5), 101 + 4 * colour, sway, 4);
}

// It pops in a flash of shreds and confetti, and the count springs up where it was.
Art balloon(int colour) {
    constexpr int frames = 28, burst = 2, settled = 8;
    const Look& look = looks[colour - 1];
    const Art item = Art(frames).startsStopped().box(bodyBox);
    item.add(hitArea(fingerRoom)).on(1);
    item.add("idle", idle(look, colour)).on(1);
    item.add(balloonPop(look.hue, frames - burst)).height(230).from(burst);
    item.add("balloon_num", burstRounds::count(countHue))
        .alpha({{1, 0}, {burst, 0}, {burst + 1, 1}})
        .scale({{1, 0.4}, {burst, 0.4}, {settled - 2, 1.15, Ease::backOut}, {settled, 1}});
    return item;
}

// One frame for each colour; on each the balloon is the bottom-most child.
Art holder(int) {
    const Art colourful = Art(colours).startsStopped().box(holderBox);
    for (int colour = 1; colour <= colours; ++colour) {
        colourful.add("balloon", balloon(colour)).scaled(atRest).on(colour);
    }
    return colourful;
}

Art portrait() {
    const Art picture;
    picture.add(places::still("festival")).scaled(1.1);
    picture.add(idle(looks[0], 1)).at(-170, -150).scaled(1.5);
    picture.add(idle(looks[4], 5)).at(10, -190).scaled(1.3);
    picture.add(idle(looks[2], 3)).at(185, -120).scaled(1.4);
    picture.add(still(balloonPop(pink), 4)).at(150, 60).height(260);
    picture.add(burstRounds::count(pink)).at(150, 60).scaled(1.5);
    picture.add(monster(Species::momo, orange, Act::cheer)).at(-90, 320).scaled(1.5);
    return picture;
}

}  // namespace

// Balloons float up over the valley in two rows, to be popped and counted.
void PreK_CountTheBalloons(Studio& studio) {
    const Art clip =
        burstRounds::scene({.backdrop = places::festival(),
                            .prefix = "balloon_",
                            .item = holder,
                            .monster = burstRounds::fourMonsters({{{Species::momo, orange},
                                                                   {Species::lulu, pink},
                                                                   {Species::pip, green},
                                                                   {Species::tok, blue}}}),
                            .roundEffect = burstRounds::starShowerOnce()});
    studio.game({.name = "PreK_CountTheBalloons",
                 .clip = clip,
                 .thumbnail = thumbnail("Count the Balloons", portrait(), pink),
                 .sounds = {"Bg4", "pop the balloons_Zarrow"}});
}

}  // namespace vombu::art::recipes
