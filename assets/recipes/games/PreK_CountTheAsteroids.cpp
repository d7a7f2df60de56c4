#include "bake/studio/Studio.hpp"
#include "kit/Effects.hpp"
#include "kit/Motions.hpp"
#include "kit/Places.hpp"
#include "kit/Thumbnail.hpp"
#include "kit/games/Asteroids.hpp"
#include "kit/games/BurstRounds.hpp"

namespace vombu::art::recipes {
namespace {

// By the number of the asteroid.
const asteroids::Rock rocks[] = {{orange, "lumpy", "craters"},  {teal, "craggy", "gems"},
                                 {purple, "pebbly", "stars"},   {pink, "lumpy", "gems"},
                                 {yellow, "craggy", "craters"}, {blue, "pebbly", "craters"},
                                 {green, "lumpy", "stars"},     {red, "craggy", "gems"},
                                 {teal, "pebbly", "craters"},   {orange, "craggy", "stars"}};

// The game makes an asteroid 0.71 of this at rest, and 1.5 when it is burst, which is baked that
// much sharper so that no picture has to be made again as it bursts.
const Rect rockBox = Rect::centred(200, 200);
constexpr double burstSharpness = 1.5;
constexpr double rockSize = 190;
// It keeps hold of a finger that presses as the asteroid rises away from it.
constexpr Rect fingerRoom{-110, -110, 220, 280};

// Its face looks about, as it bobs and rocks.
Art idle(const asteroids::Rock& look) {
    constexpr int frames = 96;
    const Art face;
    face.add(asteroids::rock(look)).height(rockSize);
    face.add(drawing("props/face#eyes")).at(0, -8).scaled(0.9);
    face.add(drawing("props/face#smile")).at(0, -8).scaled(0.9);
    const Art bobbing(frames);
    bobbing.add(face).with(sway(1, frames + 1, 6) + floating(1, frames + 1, 5));
    return bobbing;
}

// It flies apart in a flash, and the count comes up in its place, in one colour for all, so that
// the pack holds each numeral once.
Art asteroid(int number) {
    constexpr int frames = 20, burst = 2, settled = 8;
    const asteroids::Rock& look = rocks[number - 1];
    const Art item = Art(frames).startsStopped().box(rockBox);
    item.add(hitArea(fingerRoom)).on(1);
    item.add("MainObj", idle(look)).on(1);
    item.add(starBurst(frames - burst)).height(260).from(burst).sharpness(burstSharpness);
    item.add(smokePuff(frames - burst)).height(220).from(burst).sharpness(burstSharpness);
    item.add("balloon_num", burstRounds::count(purple))
        .sharpness(burstSharpness)
        .alpha({{1, 0}, {burst, 0}, {burst + 2, 1}})
        .scale({{1, 0.3}, {burst, 0.3}, {settled - 2, 1.15, Ease::backOut}, {settled, 1}});
    return item;
}

Art portrait() {
    const Art picture;
    picture.add(places::still("observatory")).scaled(1.1);
    picture.add(idle(rocks[0])).at(-150, -130).scaled(1.3);
    picture.add(idle(rocks[2])).at(160, -40).scaled(1.1);
    picture.add(burstRounds::count(purple)).at(160, -40).scaled(1.4);
    picture.add(monster(Species::zib, teal, Act::cheer)).at(-60, 330).scaled(1.5);
    return picture;
}

}  // namespace

// Friendly asteroids come up into the night sky over a hilltop observatory, to be burst and
// counted.
void PreK_CountTheAsteroids(Studio& studio) {
    const Art clip = burstRounds::scene({.backdrop = places::observatory(),
                                         .prefix = "asteroid_",
                                         .item = asteroid,
                                         .monster = burstRounds::celebration(Species::zib, teal),
                                         .roundEffect = burstRounds::starShowerOnce()});
    studio.game({.name = "PreK_CountTheAsteroids",
                 .clip = clip,
                 .thumbnail = thumbnail("Count the Asteroids", portrait(), blue),
                 .sounds = {"Bg5", "burst the asteroids_Zarrow", "asteroidspop"}});
}

}  // namespace vombu::art::recipes
