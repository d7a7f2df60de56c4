#include "kit/games/NumberSequence.hpp"

#include "kit/Effects.hpp"
#include "kit/Interface.hpp"
#include "kit/Monsters.hpp"
#include "kit/Motions.hpp"
#include "kit/Numerals.hpp"
#include "kit/Placeholders.hpp"
#include "kit/Places.hpp"
#include "kit/Props.hpp"

namespace vombu::art::numberSequence {
namespace {

constexpr int highestNumber = 10;
enum Set { balloons = 1, bubbles = 2 };

// The game makes an item 0.5 of the screen high. No wider than this, it stays within its third of
// a 4:3 screen.
const Rect itemBox = Rect::centred(280, 0.5 * screenHeight);

struct Float {
    int frames;
    // It slows as it comes to where the first item waits under the hand, then climbs away.
    Keyframes rise;
};
// Each leaves the top of the screen about when an item left alone comes again.
const Float floats[] = {
    {},
    // From 1.01 screens and heights below the middle of the screen, to its middle by 2.8 seconds.
    {.frames = 152, .rise = {{1, 0}, {84, -650, Ease::quadOut}, {148, -1150, Ease::quadIn}}},
    // From half its height below the screen, to its middle by 2.3 seconds.
    {.frames = 122, .rise = {{1, 0}, {69, -480, Ease::quadOut}, {118, -980, Ease::quadIn}}},
};

constexpr Hue balloonHues[highestNumber] = {red,    orange, yellow, green, blue,
                                            purple, pink,   teal,   red,   orange};
constexpr Print balloonPrints[highestNumber] = {
    Print::plain, Print::dots,   Print::stars,  Print::stripes, Print::plain,
    Print::bands, Print::hearts, Print::zigzag, Print::dots,    Print::stars};
constexpr Hue bubbleHues[highestNumber] = {blue,  teal, purple, pink,   blue,
                                           green, teal, blue,   purple, pink};

Art balloonItem(int number) {
    const Hue& hue = balloonHues[number - 1];
    const Art face;
    face.add(balloon(hue, balloonPrints[number - 1])).at(0, -40).height(300);
    face.add(whiteNumeral(number, hue)).at(0, -48).height(120);
    return looping(face, 70 + 3 * number, sway, 5);
}

Art bubbleItem(int number) {
    const Hue& hue = bubbleHues[number - 1];
    const Art face;
    face.add(numeral(number, hue)).height(130);
    face.add(bubble(hue)).width(270);
    return looping(face, 56 + 4 * number, floating, 10);
}

// One for each set, so that the pack holds its pictures once; its bits are as bright as confetti
// beside a balloon of any hue.
Art burst(int set) {
    constexpr int frames = 16;
    const Art pop = set == balloons ? balloonPop(yellow, frames) : bubblePop(frames, blue);
    const Art blast = Art(frames).startsStopped().box(itemBox);
    blast.add(pop).height(set == balloons ? 360 : 330);
    return blast;
}

// The item's own timeline carries it up; the game only starts it at the foot of a lane. Its box
// goes up with it, and keeps its size while its parts bob and sway.
Art floating(int set, int number, const Art& blast) {
    const Float& way = floats[set];
    const Art whole = Art(way.frames).startsStopped();
    const Art intact = Art().box(itemBox);
    intact.add(item(set, number));
    whole.add("bub", intact).y(way.rise);
    whole.add("blast", blast).y(way.rise).decoration();
    return whole;
}

// The hand is far bigger than the box by which the game sizes it, and taps at its origin.
Art pointingHand() {
    const Art holder = Art().box(Rect::centred(0.05 * screenHeight, 0.05 * screenHeight));
    holder.add(tappingHand()).height(120);
    return holder;
}

Art victory() {
    constexpr int frames = 96;
    const Art show = Art(frames).startsStopped().box(backdropBox);
    show.add(risingBalloons(frames - 1)).from(2);
    show.add(cheeringCrowd(frames - 1, {Species::lulu, Species::tok, Species::pip, Species::momo},
                           900))
        .from(2);
    return show;
}

}  // namespace

Art item(int set, int number) {
    return set == balloons ? balloonItem(number) : bubbleItem(number);
}

Art clip() {
    const Art root;
    root.add("bg1", places::party());
    root.add("bg2", places::bathroom());
    for (const int set : {balloons, bubbles}) {
        const Art blast = burst(set);
        for (int number = 1; number <= highestNumber; ++number) {
            root.add("bub" + std::to_string(set) + "_" + std::to_string(number),
                     floating(set, number, blast));
        }
    }
    root.add("tapHand", pointingHand()).decoration();
    addPlaceholders(root, {"loadingScreen"});
    root.add("victoryAnimation", victory()).decoration();
    return root;
}

}  // namespace vombu::art::numberSequence
