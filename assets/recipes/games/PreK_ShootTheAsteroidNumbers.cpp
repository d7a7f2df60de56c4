/*
 * Draws the pieces of a counting game in candy colours and hands them to asteroids::scene, whose
 * clip then goes to studio.game with a thumbnail. One list of rocks, `sweets`, feeds the scene,
 * the example, the victory ring and the thumbnail, so a change to it shows in all four. The blast
 * and the victory take their lengths from constants in asteroids, and the victory also reads the
 * blast's length to time its numeral.
 */
#include <cmath>

#include "bake/studio/Studio.hpp"
#include "kit/Effects.hpp"
#include "kit/Motions.hpp"
#include "kit/Numerals.hpp"
#include "kit/Places.hpp"
#include "kit/Props.hpp"
#include "kit/Scenery.hpp"
#include "kit/Thumbnail.hpp"
#include "kit/games/Asteroids.hpp"

namespace vombu::art::recipes {
namespace {

using asteroids::rock;
using asteroids::Rock;

// The order matters, since rocks are picked by index: the example takes the first three, the
// portrait takes 1, 3 and 5, and the ring goes through all eight and starts again. With fewer than
// six entries the portrait would read past the end.
const std::vector<Rock> sweets{{red, "pebbly", "swirl"},   {purple, "lumpy", "icing"},
                               {orange, "lumpy", "chips"}, {blue, "craggy", "stripes"},
                               {green, "pebbly", "swirl"}, {teal, "craggy", "icing"},
                               {red, "lumpy", "stripes"},  {blue, "pebbly", "icing"}};
constexpr const char* saucer = "games/asteroids/saucer";

Art candyPlanet() {
    const places::Scene scene("candy-planet");
    places::addDrifters(scene, drawing("scenery/air-bubble"), {0, -150},
                        {{-420, 288}, {-40, 236}, {70, 240}, {380, 280}}, 120);
    return scene.art();
}

// Denser than a soap bubble, which would be lost against this sky.
Art gumBubble(const Hue& hue) {
    // Only the disc takes the hue. The larger film over it is pink for every bubble, so a blue one
    // still has a pink skin.
    const Art gum;
    gum.add(dot(hue)).height(150);
    gum.add(bubble(pink)).height(172).faded(0.7);
    return gum;
}

// The rock pops, and leaves the count in a bubble.
Art countInABubble() {
    constexpr int frames = asteroids::blastFrames;
    const Art count;
    count.add(gumBubble(blue));
    count.add("txt", textField("", whiteText(124, blue), Rect::centred(150, 170)));

    // Frame 1 holds the count alone, just starting to pop in, and both pops wait for frame 2.
    const Art blast(frames);
    blast.add(balloonPop(pink, 18)).from(2);
    blast.add(bubblePop(20)).scaled(1.3).from(2);
    // Y grows downwards, so the count rises by 40 over the whole blast. It has popped in by frame
    // 8 and leaves over the last five, so blastFrames has to stay above 13 or the two motions
    // would overlap.
    blast.add("startxt", count)
        .scaled(1.4)
        .y({{1, 0}, {frames, -40, Ease::quadOut}})
        .with(popIn(1, 8) + popOut(frames - 5, frames));
    return blast;
}

// For a child who cannot read the board: the sweets are there to be counted.
Art threeSweets() {
    const Art row;
    for (int index = 0; index < 3; ++index) {
        // Gives -57, 0 and 57, which keeps the middle sweet on the centre of the row.
        const double x = 57 * (index - 1);
        row.add(rock(sweets[index])).at(x, 24).height(38);
        row.add(numeral(index + 1, sweets[index].hue)).at(x, -19).height(50);
    }
    return row;
}

// The ten that were counted, in a ring round their numeral.
Art ringOfTen() {
    constexpr int frames = asteroids::victoryFrames, count = 10;
    constexpr Point middle{150, 40};
    constexpr double radius = 190;
    const Motion leaving = popOut(frames - 8, frames);
    const Art all(frames);
    constexpr int shown = asteroids::blastFrames;  // once the tenth count has gone
    all.add(starBurst(30)).at(middle).scaled(2).from(shown);
    for (int index = 0; index < count; ++index) {
        // The ring starts at the top and runs clockwise: index 0 stands at (150, -150), which is
        // 190 above the middle, and index 5 at (150, 230).
        const double angle = toRadians(360.0 * index / count);
        // A sweet joins every three frames, the first on 4 and the tenth on 31, which is full by
        // 39. All of them share `leaving`, so victoryFrames has to be above 47 for the ring to be
        // whole before it goes.
        const int first = 4 + 3 * index;
        // There are eight looks for ten places, so indexes 8 and 9 wrap round to the first two
        // sweets.
        all.add(rock(sweets[index % sweets.size()]))
            .at(middle + Point{std::sin(angle), -std::cos(angle)} * radius)
            .height(84)
            .from(first)
            .with(popIn(first, first + 8) + leaving);
    }
    all.add(numeral(count, yellow))
        .at(middle)
        .height(200)
        .from(shown)
        .with(popIn(shown, shown + 12) + leaving);
    return all;
}

// The loop takes sweets 1, 3 and 5, which are purple, blue and teal, and lays the numerals 1 to 3
// over them at the same spots.
Art portrait() {
    const Art picture;
    picture.add(places::still("candy-planet")).scaled(1.15).at(200, -45);
    picture.add(asteroids::craft(saucer, Species::zib)).at(-133, 45).scaled(1.36).turned(-8);
    const Point spots[] = {{-10, -205}, {190, -130}, {210, 90}};
    for (int index = 0; index < 3; ++index) {
        picture.add(rock(sweets[1 + 2 * index])).at(spots[index]).height(175);
        picture.add(numeral(index + 1, hueNumber(index))).at(spots[index]).height(135);
    }
    return picture;
}

}  // namespace

// A saucer blows bubbles at rocks of candy, over a planet of sweets.
void PreK_ShootTheAsteroidNumbers(Studio& studio) {
    const Art clip =
        asteroids::scene({.backdrop = candyPlanet(),
                          .craft = saucer,
                          .pilot = Species::zib,
                          .rocks = sweets,
                          .hue = pink,
                          .beads = {gumBubble(pink), gumBubble(blue), gumBubble(purple)},
                          .blast = countInABubble(),
                          .example = threeSweets(),
                          .victory = ringOfTen()});
    studio.game({.name = "PreK_ShootTheAsteroidNumbers",
                 .clip = clip,
                 .thumbnail = thumbnail("Asteroid Numbers", portrait(), pink),
                 .sounds = {"Bg1", "shoot the asteroids_Zarrow"}});
}

}  // namespace vombu::art::recipes
