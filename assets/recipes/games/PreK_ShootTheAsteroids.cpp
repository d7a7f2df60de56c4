/*
 * Draws the pieces of a game about bigger and smaller rocks and hands them to asteroids::scene,
 * whose clip then goes to studio.game with a thumbnail. Three named rocks are shared by the scene,
 * the example, the victory and the thumbnail. The example comes in two states, one for each
 * question that the sounds ask.
 */
#include "bake/studio/Studio.hpp"
#include "kit/Effects.hpp"
#include "kit/Motions.hpp"
#include "kit/Places.hpp"
#include "kit/Thumbnail.hpp"
#include "kit/games/Asteroids.hpp"

namespace vombu::art::recipes {
namespace {

using asteroids::rock;
using asteroids::Rock;

// Amber is the rock of the comparison and the big one of the portrait, while jade and ruby carry
// the two friends. All three also open the scene's list of rocks.
const Rock amber{orange, "lumpy", "craters"}, jade{green, "craggy", "stars"},
    ruby{red, "pebbly", "gems"};
constexpr const char* rocket = "games/asteroids/rocket";

Art stardust() {
    // Frame 1 is left blank. Smoke and burst start together on frame 2, and the sparkles follow
    // six frames later.
    const Art blast(asteroids::blastFrames);
    blast.add(smokePuff(18)).scaled(0.85).from(2);
    blast.add(starBurst(26)).from(2);
    blast.add(sparkles(28)).from(8);
    return blast;
}

// For a child who cannot read the board: a big rock and a small one, of which one is lit.
Art comparison(bool bigAsked) {
    const Art pair;
    // Places and sizes stay the same whichever rock is asked for, so only the lighting tells the
    // two states apart. With bigAsked false, the big rock at -36 is still and faded, and the small
    // one at 52 pulses.
    for (const bool big : {true, false}) {
        const bool asked = big == bigAsked;
        const Child one = pair.add(asked ? looping(rock(amber), 30, pulse, 0.08) : rock(amber));
        one.at(big ? -36 : 52, 0).scaled(big ? 0.54 : 0.29);
        if (!asked) one.faded(0.3);
    }
    return pair;
}

// Two friends ride in to cheer, one on a big rock and one on a small.
Art friendsOnRocks() {
    constexpr int frames = asteroids::victoryFrames;
    const Art all(frames);
    // The shower starts on frame 2, so it is given one frame less than the clip to end with it.
    all.add(starShower(frames - 1)).from(2);
    // The rock goes in before the monster, which therefore stands in front of it, and both slide
    // as one rider. The first is in place by frame 16 and the second by 21. Both pop out over the
    // last nine frames, so victoryFrames has to be above 30 for the second to arrive before it
    // leaves.
    const auto ride = [&](Species species, const Rock& look, Point place, double size, int first) {
        const Art rider;
        rider.add(rock(look)).at(0, 70);
        rider.add(monster(species, Act::cheer, {.shadow = false})).height(150);
        all.add(rider).at(place).scaled(size).from(first).with(
            slideIn(first, first + 14, {0, 520}) + popOut(frames - 9, frames));
    };
    ride(Species::momo, jade, {80, 30}, 1.4, 2);
    ride(Species::lulu, ruby, {300, 70}, 0.85, 7);
    return all;
}

Art portrait() {
    const Art picture;
    picture.add(places::still("space")).at(-60, 0);
    picture.add(rock(amber)).at(150, -140).scaled(1.7);
    picture.add(rock(jade)).at(225, 130).scaled(0.75);
    picture.add(asteroids::craft(rocket, Species::vombu)).at(-110, 85).scaled(1.4).turned(-20);
    return picture;
}

}  // namespace

// A rocket in deep space turns big and small asteroids into stardust.
void PreK_ShootTheAsteroids(Studio& studio) {
    // The states of `example` stand in the same order as the spoken questions below, the bigger
    // first and then the smaller. Keep the two lists in step.
    const Art clip = asteroids::scene(
        {.backdrop = places::space(),
         .craft = rocket,
         .pilot = Species::vombu,
         .rocks = {amber,
                   jade,
                   ruby,
                   {yellow, "pebbly", "craters"},
                   {teal, "craggy", "craters"},
                   {pink, "lumpy", "stars"},
                   {orange, "craggy", "gems"},
                   {blue, "lumpy", "stars"}},
         .hue = yellow,
         .beads = {drawing("effects/bits#star", yellow), drawing("effects/bits#sparkle", pink),
                   drawing("effects/bits#sparkle", blue)},
         .blast = stardust(),
         .example = states({comparison(true), comparison(false)}),
         .victory = friendsOnRocks()});
    studio.game({.name = "PreK_ShootTheAsteroids",
                 .clip = clip,
                 .thumbnail = thumbnail("Shoot the Asteroids", portrait(), orange),
                 .sounds = {"Bg1", "shoot the bigger asteroids_Zarrow",
                            "shoot the smaller asteroids_Zarrow"}});
}

}  // namespace vombu::art::recipes
