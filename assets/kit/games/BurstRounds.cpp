/*
 * Assembles the clip of a burst game and the pieces put into it: the count, the celebrating
 * monsters and the effects played once. scene() stacks its children from back to front in the
 * order they are added. The pieces are mostly timelines that start stopped, so nothing in them
 * runs until the game plays them.
 */
#include "kit/games/BurstRounds.hpp"

#include "kit/Effects.hpp"
#include "kit/Interface.hpp"
#include "kit/Numerals.hpp"

namespace vombu::art::burstRounds {
namespace {

// Both the items in scene() and the numerals in count() run to this number, so each item has a
// count to show.
constexpr int itemCount = 10;
constexpr int cheers = 2;
constexpr double monsterScale = 1.6;

}  // namespace

Art scene(const Scene& scene) {
    const Art all = Art().box(backdropBox);
    all.add(scene.backdrop);
    for (int number = 1; number <= itemCount; ++number) {
        all.add(scene.prefix + std::to_string(number), scene.item(number));
    }
    all.add("Monster", scene.monster).decoration();
    all.add("victoryAnimation", scene.roundEffect).decoration();
    if (scene.between) all.add("SCRTransition", *scene.between).decoration();
    all.add("confity", confettiOnce()).decoration();
    all.add("tapArrow", hand()).decoration();

    const Art root;
    root.add("bg", all);
    return root;
}

Art count(const Hue& hue) {
    std::vector<Art> numerals;
    for (int number = 1; number <= itemCount; ++number) {
        const Art shown;
        // The numeral sits in a holder of its own, so its height is set before states() puts it
        // among the others.
        shown.add(numeral(number, hue)).height(countHeight);
        numerals.push_back(shown);
    }
    const Art counted = Art(itemCount).startsStopped();
    counted.add("digits", states(numerals));
    return counted;
}

Art celebration(Species species, const Hue& hue) {
    // If one cheer took 40 frames, the cheering would fill frames 1 to 80 and the idle pose frames
    // 81 and 82, the last two.
    const int cheering = cheers * framesOf(Act::cheer);
    constexpr int resting = 2;
    const Rect box{monsterBox.x * monsterScale, monsterBox.y * monsterScale,
                   monsterBox.width * monsterScale, monsterBox.height * monsterScale};
    const Art show = Art(cheering + resting).startsStopped().box(box);
    show.add(monster(species, hue, Act::cheer)).scaled(monsterScale).during(1, cheering);
    show.add(monster(species, hue, Act::idle)).scaled(monsterScale).from(cheering + 1);
    return show;
}

Art fourMonsters(const std::array<std::pair<Species, Hue>, 4>& cast) {
    const Art monsters = Art(cast.size()).startsStopped();
    for (int frame = 1; const auto& [species, hue] : cast) {
        monsters.add("victory", celebration(species, hue)).on(frame++);
    }
    return monsters;
}

Art onceFromTheStart(const Art& effect, int frames) {
    // The extra frame is the empty first one. An effect of 120 frames gets a holder of 121 and
    // plays on frames 2 to 121.
    const Art holder = Art(frames + 1).startsStopped().restsAtEnd().box(backdropBox);
    holder.add(effect).from(2);
    return holder;
}

Art starShowerOnce() {
    constexpr int frames = 60;
    return onceFromTheStart(starShower(frames), frames);
}

Art confettiOnce() {
    constexpr int frames = 120;
    return onceFromTheStart(confetti(frames), frames);
}

}  // namespace vombu::art::burstRounds
