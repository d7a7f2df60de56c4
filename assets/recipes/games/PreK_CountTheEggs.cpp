#include "bake/studio/Studio.hpp"
#include "kit/Effects.hpp"
#include "kit/Monsters.hpp"
#include "kit/Motions.hpp"
#include "kit/Numerals.hpp"
#include "kit/Props.hpp"
#include "kit/Thumbnail.hpp"
#include "kit/games/Walk.hpp"

namespace vombu::art::recipes {
namespace {

// Of an egg's timeline: it rests on one frame, and cracks from another until it is gone.
constexpr int restFrame = 36, crackFrame = 39, goneFrame = 52;

// The game makes an egg about 0.3 of the screen high.
const Rect eggBox = Rect::centred(144, 0.3 * screenHeight);
constexpr double eggDrawn = 180;  // of the egg itself, in its box
// It keeps hold of a finger that presses as the egg goes by.
constexpr Rect fingerRoom{-90, -100, 200, 200};

struct EggLook {
    Hue hue;
    const char* pattern;
};
constexpr EggLook plainEggs[] = {
    {pink, "zigzag"}, {teal, "dots"}, {orange, "speckles"}, {purple, "zigzag"}, {green, "dots"}};
constexpr EggLook specialEgg{yellow, "stars"};

Art eggDrawing(const EggLook& look) {
    return drawing("games/surprise/egg", look.hue, {{"pattern", look.pattern}});
}

Art eggPart(const EggLook& look, const std::string& part) {
    return drawing("games/surprise/egg#" + part, look.hue, {{"pattern", look.pattern}});
}

// Whole until it is tapped; then its top flies off, a chick pops up and waves, and it is gone.
Art egg(const EggLook& look, bool special, bool inFlock) {
    const Art clip = Art(goneFrame).startsStopped().restsAtEnd().box(eggBox);
    clip.add(hitArea(fingerRoom)).during(1, crackFrame - 1);
    const Art whole;
    if (inFlock) whole.add(balloon(look.hue)).at(0, -150).height(110).decoration();
    whole.add(eggDrawing(look)).height(eggDrawn);
    if (special) whole.add(twinkle(40)).at(40, -60).scaled(0.8).decoration();
    clip.add(looping(whole, 70, sway, 4)).during(1, crackFrame - 1);

    const int opened = crackFrame + 3;
    clip.add(starBurst(goneFrame - crackFrame))
        .at(0, -30)
        .height(220)
        .during(crackFrame, goneFrame);
    clip.add(drawing("noto/hatching-chick"))
        .at(0, -20)
        .height(110)
        .during(opened, goneFrame - 1)
        .with(popIn(opened, opened + 6) + fadeOut(goneFrame - 3, goneFrame - 1));
    clip.add(eggPart(look, "bottom"))
        .height(eggDrawn)
        .during(crackFrame, goneFrame - 1)
        .with(fadeOut(goneFrame - 5, goneFrame - 1));
    clip.add(eggPart(look, "top"))
        .height(eggDrawn)
        .during(crackFrame, goneFrame - 1)
        .y({{crackFrame, 0}, {goneFrame - 1, -140, Ease::quadOut}})
        .rotation({{crackFrame, 0}, {goneFrame - 1, 70}})
        .with(fadeOut(goneFrame - 4, goneFrame - 1));
    return clip;
}

// A flock of eggs under little balloons, with its origin at its top-left corner: the game lets it
// rise from the foot of the screen, and away over the top.
Art flock(const std::string& eggName, const std::vector<Point>& places, double height) {
    const Art group = Art().box({0, 0, 900, height});
    for (int number = 1; const Point place : places) {
        const EggLook& look = plainEggs[number % std::size(plainEggs)];
        group.add(eggName + std::to_string(number++), egg(look, false, true)).at(place);
    }
    return group;
}

// Its middle is where the game puts it, and it walks on the spot.
Art walker() {
    const Art holder = Art().box(Rect::centred(monsterBox.width, monsterBox.height));
    holder.add(monster(Species::pip, green, Act::walk)).at(0, monsterBox.height / 2);
    return holder;
}

Art portrait(const walk::Scenery& scenery) {
    const Art picture;
    picture.add(still(scenery.far));
    picture.add(still(scenery.tiles[1])).at(-900, -320);
    picture.add(egg(plainEggs[0], false, false)).at(-150, -120).scaled(1.2);
    picture.add(egg(specialEgg, true, false)).at(140, -170);
    picture.add(walk::number(3)).at(140, -40).scaled(1.6);
    picture.add(walker()).at(-40, 200).scaled(1.5);
    return picture;
}

}  // namespace

// A monster walks along a path through a spring wood, counting the eggs that come along.
void PreK_CountTheEggs(Studio& studio) {
    const walk::Scenery scenery = walk::scenery("spring-wood");
    const Art clip;
    walk::addScenery(clip, scenery);
    clip.add("character", walker());
    for (int number = 1; const EggLook& look : plainEggs) {
        clip.add("bubble" + std::to_string(number++), egg(look, false, false)).hidden();
    }
    for (const char* special : {"spl11", "spl12", "spl21"}) {
        clip.add(std::string("bubble_") + special, egg(specialEgg, true, false)).hidden();
    }
    const std::vector<Point> flying{{80, 120},  {260, 60},  {440, 140}, {620, 70},  {800, 150},
                                    {170, 330}, {350, 280}, {530, 360}, {710, 300}, {440, 540}};
    clip.add("many1", flock("many", flying, screenHeight)).hidden();
    clip.add("many2", flock("many", {flying.rbegin(), flying.rend()}, screenHeight)).hidden();
    clip.add("power1", flock("power", {{90, 128}, {290, 110}, {490, 128}}, 0.4 * screenHeight))
        .hidden();
    walk::addNumbers(clip);
    clip.add("confettiFinal", walk::finale()).decoration();

    studio.game({.name = "PreK_CountTheEggs",
                 .clip = clip,
                 .thumbnail = thumbnail("Count the Eggs", portrait(scenery), green),
                 .sounds = {"Bg17", "tap the eggs_Zarrow"}});
}

}  // namespace vombu::art::recipes
