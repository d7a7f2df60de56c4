/*
 * Builds an 86-frame party and registers it as a studio clip, with the film as its child bg. The
 * fanfare frame ties the timing together: the monsters' pop-ins end on it or up to four frames
 * later, and the confetti and the first star start on it. The other stars follow eight frames
 * apart.
 */
#include "bake/studio/Studio.hpp"
#include "kit/Effects.hpp"
#include "kit/Monsters.hpp"
#include "kit/Motions.hpp"
#include "kit/Shapes.hpp"

// Between one game and the next, three stars are won and the cast cheers.
namespace vombu::art::recipes {
namespace {

constexpr int frames = 86;
constexpr int fanfare = 11;  // the shell plays the victory sound on this frame

// A lag of 4 pops in over frames 5 to 15 and passes 13 to startingAt, so the three don't cheer in
// step.
void addCheering(const Art& party, Species species, Point step, double height, int lag) {
    party.add(monster(species, Act::cheer))
        .at(step)
        .height(height)
        .startingAt(1 + 3 * lag)
        .with(popIn(1 + lag, fanfare + lag));
}

void addStar(const Art& party, Point place, double height, int won) {
    // Side stars lean with their place: x = 190 gives 13.3, and the middle one stays upright.
    constexpr double tiltPerUnit = 0.07;
    party.add(starBurst()).at(place).height(1.3 * height).from(won);
    party.add(looping(smilingShape(Shape::star, yellow), 30, pulse, 0.05))
        .at(place)
        .height(height)
        .turned(place.x * tiltPerUnit)
        .from(won)
        .with(popIn(won, won + 10));
}

Art party() {
    const Art party(frames);
    party.add(drawing("shell/podium"));
    party.add(confetti(frames - fanfare + 1)).from(fanfare);
    addCheering(party, Species::zib, {-250, 232}, 200, 2);
    addCheering(party, Species::lulu, {250, 232}, 200, 4);
    addCheering(party, Species::vombu, {0, 194}, 250, 0);
    addStar(party, {-190, -150}, 150, fanfare);
    addStar(party, {0, -196}, 190, fanfare + 8);
    addStar(party, {190, -150}, 150, fanfare + 16);
    return party.box(backdropBox);
}

}  // namespace

void transition(Studio& studio) {
    const Art clip;
    clip.add("bg", party());
    studio.clip("allswfs/games/transition1", clip);
}

}  // namespace vombu::art::recipes
