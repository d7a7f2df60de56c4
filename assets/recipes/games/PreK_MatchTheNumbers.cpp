/*
 * Ten pairs for a matching game on a beach are put together here, each one a flying kite and a
 * monster in a bucket with the same numeral on both. numberPair draws the two and wraps them as
 * playing cards of one height. The entry point gathers the pairs for 1 to 10 in a single theme,
 * lets pairs::scene turn it into the clip, and hands that to the studio.
 */
#include "bake/studio/Studio.hpp"
#include "kit/Motions.hpp"
#include "kit/Numerals.hpp"
#include "kit/Placeholders.hpp"
#include "kit/Places.hpp"
#include "kit/Thumbnail.hpp"
#include "kit/games/Pairs.hpp"

namespace vombu::art::recipes {
namespace {

constexpr double cardHeight = 0.25 * screenHeight;

// Every numeral has one colour and every kite the same four, so only the number tells a pair.
void addNumeral(const Art& card, int number, double y) {
    card.add(numeral(number, blue)).at(0, y).height(94).width(92);
}

Art kite(int number) {
    const Art whole;
    whole.add(looping(drawing("games/pairs/kite#tail"), 44 + 3 * number, sway, 7)).decoration();
    whole.add(drawing("games/pairs/kite#sail"));
    addNumeral(whole, number, -8);
    return whole;
}

Art bucket(int number, Act act) {
    constexpr Hue paints[] = {orange, pink, teal, red, blue, yellow, purple, green};
    // The remainder starts the paints over after eight, so 9 and 10 get orange and pink, as 1 and
    // 2 do.
    const Hue& paint = paints[(number - 1) % std::size(paints)];
    const Species bather = allSpecies[(number - 1) % allSpecies.size()];
    // Past the last species the bathers start over too, now in yellow fur in place of their own
    // hue.
    const Hue fur = number <= std::ssize(allSpecies) ? hueOf(bather) : yellow;
    const Art whole;
    whole.add(drawing("games/pairs/bucket#back", paint));
    // It goes in after the back and before the front, so that it sits inside the bucket. Idle ones
    // start 7 frames later for each number, at 8 for 1 and 15 for 2, so that they do not all begin
    // alike.
    whole.add(monster(bather, fur, act, {.shadow = false}))
        .at(0, -20)
        .height(124)
        .startingAt(act == Act::idle ? 1 + 7 * number : 1);
    whole.add(drawing("games/pairs/bucket#front", paint));
    addNumeral(whole, number, 19);
    return whole;
}

pairs::Pair numberPair(int number) {
    // Its tail keeps clear of the head of the monster below.
    const Art aloft;
    // The loop lasts 75 frames for 1 and 120 for 10, so the kites drift out of step.
    aloft.add(looping(kite(number), 70 + 5 * number, floating, 4)).at(0, -22);
    const pairs::Figure flying{.calm = aloft};
    const pairs::Figure standing{.calm = bucket(number, Act::idle),
                                 .glad = bucket(number, Act::cheer),
                                 .sorry = bucket(number, Act::sad),
                                 .anchor = {0, 80},
                                 .support = drawing("games/pairs/bucket#sand", yellow)};
    return {pairs::playingCard(flying, cardHeight), pairs::playingCard(standing, cardHeight)};
}

Art portrait() {
    const Art picture;
    picture.add(places::still("beach"));
    picture.add(kite(2)).at(-140, -110).scaled(1.85).turned(-10);
    picture.add(drawing("games/pairs/bucket#sand", yellow)).at(135, 100).scaled(1.85);
    picture.add(bucket(2, Act::cheer)).at(135, 100).scaled(1.85);
    return picture;
}

}  // namespace

// Kites fly over a beach, and monsters sit in buckets at the water's edge.
void PreK_MatchTheNumbers(Studio& studio) {
    pairs::Theme beach{places::beach(), {}};
    for (int number = 1; number <= 10; ++number) beach.pairs.push_back(numberPair(number));
    const Art clip = pairs::scene(
        {beach}, {monster(Species::zib, Act::cheer), monster(Species::vombu, Act::cheer),
                  monster(Species::momo, Act::cheer)});
    addScreenPlaceholders(clip, {"levelcomplete"});
    studio.game({.name = "PreK_MatchTheNumbers",
                 .delivery = Delivery::withApp,
                 .clip = clip,
                 .thumbnail = thumbnail("Match the Numbers", portrait(), orange),
                 .sounds = {"Bg15", "match the pairs_Zarrow"}});
}

}  // namespace vombu::art::recipes
