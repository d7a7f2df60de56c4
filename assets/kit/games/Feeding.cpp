/*
 * Builds the monsters that are fed, the field they stand in and the walks that bring them on and
 * take them off. states() and badgedStates() each make a stopped clip of six frames with one act
 * on each frame, set in a den by addDen(); playField() and gameClip() then put such clips into the
 * game's scene. The functions further down make free-standing timelines for a monster without a
 * den. Heights are given in the caller's units and turned into a scale by dividing by
 * monsterHeight, with the feet at y = 0.
 */
#include "kit/games/Feeding.hpp"

#include "kit/Effects.hpp"
#include "kit/Motions.hpp"
#include "kit/Placeholders.hpp"

namespace vombu::art::feeding {
namespace {

const std::string parts = "games/feed/feed#";

// Of a state's timeline.
constexpr int riseFrames = 24, sinkFrames = 24, cheerRuns = 2;
// Frames of the chewing act, counted from 1. The burp falls on the key of chomping() where the
// body sinks back to 0.96 after its stretch.
constexpr int biteFrame = 5, burpFrame = 34;

// Y grows downwards, so the monster starts below the ground. At a height of 200 it goes from 210
// to -12 on frame 18, a little too high, and settles at 0 on frame 24.
Keyframes rise(double height) {
    return {{1, 1.05 * height}, {riseFrames - 6, -0.06 * height, Ease::backOut}, {riseFrames, 0}};
}

// A small lift comes before the drop. The monster is fully down three frames before the end, so
// the last frames show an empty den.
Keyframes sink(double height) {
    return {{1, 0}, {4, -0.05 * height}, {sinkFrames - 3, 1.05 * height, Ease::quadIn}};
}

// Its den's back behind all its states and its front before them, `height` being the monster's.
void addDen(const Art& clip, const std::string& den, double height, const auto& addStates) {
    // The callback runs between the two halves of the den, because the order of adding is the
    // order of depth. A state added after addDen() returns would stand in front of the den.
    const double scale = height / monsterHeight;
    clip.add(drawing(parts + den + "Back", green)).scaled(scale * 1.1).decoration();
    addStates();
    clip.add(drawing(parts + den + "Front", green))
        .at(0, 4 * scale)
        .scaled(scale * 1.1)
        .decoration();
}

}  // namespace

// The lower edge is the ground itself, so whatever is pushed below 0 is cut off. The 0.4 of spare
// height above leaves room for the overshoot of rise().
Rect aboveGround(double height) {
    return {-height, -1.4 * height, 2 * height, 1.4 * height};
}

Motion chomping() {
    // Values under 1 squash and values over 1 stretch. There are three chomps, at frames 4, 11 and
    // 18, then the gulp at 30, and the body is back to 1 by frame 38.
    return squashing({{1, 1},
                      {4, 0.9},
                      {7, 1.06},
                      {11, 0.9},
                      {14, 1.06},
                      {18, 0.9},
                      {21, 1.05},
                      {27, 1},
                      {30, 1.08},
                      {34, 0.96},
                      {38, 1}});
}

Art states(Species species, const Hue& hue, double height) {
    const double scale = height / monsterHeight;
    const auto acting = [&](Act act, int frames) {
        const Art run(frames);
        run.add(monster(species, hue, act)).scaled(scale);
        return run;
    };

    // The mask belongs to the timeline and the movement to the monster inside it, so the cut stays
    // at the ground while the monster passes through.
    const Art rising = Art(riseFrames).mask(aboveGround(height));
    rising.add(acting(Act::idle, framesOf(Act::idle))).y(rise(height));
    const Art sinking = Art(sinkFrames).mask(aboveGround(height));
    sinking.add(acting(Act::idle, framesOf(Act::idle))).y(sink(height));

    const Art eating(framesOf(Act::chew));
    eating.add(acting(Act::chew, framesOf(Act::chew))).with(chomping());
    eating.label("eating", biteFrame).label("burp", burpFrame);
    const Art cheering(cheerRuns * framesOf(Act::cheer));
    cheering.add(acting(Act::cheer, framesOf(Act::cheer)));
    cheering.add(sparkles(framesOf(Act::cheer))).at(0, -0.6 * height).height(height).from(6);

    const Art clip = Art(6).startsStopped().box({-0.6 * height, -height, 1.2 * height, height});
    addDen(clip, "burrow", height, [&] {
        clip.add("up", rising).on(1);
        clip.add(acting(Act::openMouth, framesOf(Act::openMouth))).on(2);
        clip.add("eating", eating).on(3);
        clip.add("noAni", acting(Act::sad, framesOf(Act::sad))).on(4);
        clip.add("victory", cheering).on(5);
        clip.add("down", sinking).on(6);
    });
    // Added after the den, so it lies in front, and not tied to one frame, so it serves all six
    // states. At a height of 200 it reaches from y = -144 to -64.
    clip.add("_hitArea", hitArea(Rect::centred(0.55 * height, 0.4 * height))).at(0, -0.52 * height);
    return clip;
}

Art badgedStates(const Badged& monsterOf) {
    const double height = monsterOf.height, scale = height / monsterHeight;
    const Outfit outfit{.body = Gear{.art = monsterOf.badge,
                                     .scale = monsterOf.badgeScale,
                                     .name = monsterOf.badgeName}};
    // Unlike the helper in states(), this one leaves the monster in its own units. What is added
    // to these acts is therefore measured by monsterHeight, and the scaling comes when they are
    // placed in the clip.
    const auto acting = [&](Act act) {
        return monster(monsterOf.species, monsterOf.hue, act, outfit);
    };
    // Coming up and going down, it holds still, so that only its badge is a clip within.
    const auto moving = [&](int frames, const Keyframes& keys) {
        const Art motion = Art(frames).mask(aboveGround(height));
        motion.add(still(monster(monsterOf.species, monsterOf.hue))).scaled(scale).y(keys);
        motion.add(monsterOf.badgeName, monsterOf.badge)
            .at(bellyOf(monsterOf.species) * scale)
            .scaled(monsterOf.badgeScale * scale)
            .y(keys);
        return motion;
    };

    // Only this state gets a hit area, so the clip has none on its other frames.
    const Art begging = acting(Act::openMouth);
    begging.add("_hitArea", hitArea(Rect::centred(0.55 * monsterHeight, 0.4 * monsterHeight)))
        .at(0, -0.52 * monsterHeight);
    // Its timeline is the monster's own, which squashes and stretches as it chews.
    const Art eating = acting(Act::chew).label("eating", biteFrame);
    const Art cheering = acting(Act::cheer);
    cheering.add(sparkles(framesOf(Act::cheer)))
        .at(0, -0.6 * monsterHeight)
        .height(monsterHeight)
        .from(6);

    const Art clip = Art(6).startsStopped().box({-0.6 * height, -height, 1.2 * height, height});
    addDen(clip, monsterOf.den, height, [&] {
        // The frames are ordered otherwise than in states(): begging comes first here, and rising
        // is on frame 6 instead of 1. Code that goes to a frame by number can't be shared between
        // the two.
        clip.add("frm1", begging).on(1).scaled(scale);
        clip.add("frm2", eating).on(2).scaled(scale);
        clip.add("frm3", acting(Act::sad)).on(3).scaled(scale);
        clip.add("frm4", cheering).on(4).scaled(scale);
        // moving() has already applied the scale, so these two are not scaled again.
        clip.add("down", moving(sinkFrames, sink(height))).on(5);
        clip.add("up", moving(riseFrames, rise(height))).on(6);
    });
    return clip;
}

Art playField(const Art& first, Point firstAt, const Art& second, Point secondAt,
              std::span<const Point> foodPlaces, Art (*food)()) {
    const Art field;
    field.add("Monster1", first).at(firstAt);
    field.add("Monster2", second).at(secondAt);
    // The food is numbered from 1 in the order of the places, and lies in front of both monsters.
    // An empty list simply gives a field without food.
    for (int number = 1; const Point place : foodPlaces) {
        field.add("fruit" + std::to_string(number++), food()).at(place);
    }
    return field;
}

Art gameClip(const Art& place, const Art& playField) {
    // Frame 1 shows the place without monsters; they appear on frame 2. The confetti there is both
    // hidden and stopped, so it has to be shown as well as played.
    const Art bg = Art(2).startsStopped().box(backdropBox);
    bg.add(place);
    bg.add("monsters", playField).from(2);
    bg.add("confetti", confetti(120).startsStopped()).from(2).hidden();
    addPlaceholders(bg, {"cover"});
    const Art clip;
    clip.add("bg", bg);
    return clip;
}

Art begging(Species species, const Hue& hue, double height, const std::string& den) {
    const Art shown;
    addDen(shown, den, height, [&] {
        shown.add(still(monster(species, hue, Act::openMouth), 12)).scaled(height / monsterHeight);
    });
    return shown;
}

Art sweet(const std::string& kind, const Hue& hue) {
    return drawing(parts + kind, hue);
}

namespace {

constexpr int strides = 2;  // of the walk, coming and going
constexpr int landingFrames = 8;
// The hit areas above are centred at the same 0.52, written out there, so a change here doesn't
// move them.
constexpr double mouthHeight = 0.52;  // of the monster's height, above its feet

Art performing(Species species, const Hue& hue, double height, Act act) {
    const Art run(framesOf(act));
    run.add(monster(species, hue, act)).scaled(height / monsterHeight);
    return run;
}

int walkFrames() {
    return strides * framesOf(Act::walk);
}

// The walk faces right; coming from the right, or going to the left, it turns round.
Child walking(const Art& clip, Species species, const Hue& hue, double height, bool leftwards) {
    const Child walker = clip.add(performing(species, hue, height, Act::walk));
    return leftwards ? walker.mirrored() : walker;
}

}  // namespace

// The exact length of the clip from walkingIn(), so that other timelines can be fitted to it.
int arrivalFrames() {
    return walkFrames() + framesOf(Act::wave);
}

// A positive start is on the right, so the walk is mirrored. If the walk took 40 frames, the
// monster would slow down to reach 0 on frame 40, hop from 30 to 40, and wave from 41 with its
// landing squash ending on 48.
Art walkingIn(Species species, const Hue& hue, double height, double from) {
    const int walked = walkFrames();
    const Art clip(arrivalFrames());
    walking(clip, species, hue, height, from > 0)
        .during(1, walked)
        .x({{1, from}, {walked, 0, Ease::quadOut}})
        .with(hop(walked - 10, walked, 0.12 * height));
    clip.add(performing(species, hue, height, Act::wave))
        .from(walked + 1)
        .with(squashAndStretch(walked + 1, walked + landingFrames, 0.12));
    return clip;
}

Art walkingOff(Species species, const Hue& hue, double height, double to) {
    const int cheered = framesOf(Act::cheer);
    const Art clip(cheered + walkFrames());
    clip.add(performing(species, hue, height, Act::cheer)).during(1, cheered);
    // The walk begins on the frame after the cheer, and its last key is the clip's last frame, so
    // the monster reaches its goal just as the clip ends.
    walking(clip, species, hue, height, to < 0)
        .from(cheered + 1)
        .x({{cheered + 1, 0}, {clip.frames(), to, Ease::quadIn}});
    return clip;
}

Art beggingOnItsToes(Species species, const Hue& hue, double height) {
    const int frames = framesOf(Act::openMouth);
    const Art clip(frames);
    // The keys sit at quarters of the act and return to 1, so it can repeat without a jump.
    // Whole-number division keeps them apart only from 8 frames up.
    clip.add(performing(species, hue, height, Act::openMouth))
        .with(squashing(
            {{1, 1}, {frames / 4, 1.05}, {frames / 2, 0.96}, {3 * frames / 4, 1.04}, {frames, 1}}));
    return clip;
}

Art gobbling(Species species, const Hue& hue, double height, int openFrames, int smileFrames) {
    // With 12 open frames the chewing starts on 13, and at(5) is frame 17. openFrames must be
    // above 6 to keep the opening keys in order. Its last value, 1.04, is also the first of the
    // chewing, so the body doesn't jump between the two.
    const int chewed = openFrames + framesOf(Act::chew);
    const Art clip(chewed + smileFrames);
    clip.add(performing(species, hue, height, Act::openMouth))
        .during(1, openFrames)
        .with(squashing({{1, 1}, {6, 1.08}, {openFrames, 1.04}}));
    // Each chomp squashes it down, and the gulp stretches it up.
    const auto at = [=](int frame) { return openFrames + frame; };
    clip.add(performing(species, hue, height, Act::chew))
        .during(openFrames + 1, chewed)
        .with(squashing({{at(1), 1.04},
                         {at(5), 0.86},
                         {at(9), 1.08},
                         {at(13), 0.86},
                         {at(17), 1.08},
                         {at(21), 0.88},
                         {at(27), 1.02},
                         {at(31), 1.12},
                         {at(36), 0.95},
                         {at(42), 1}}));
    // Holds one pose from near the end of the chewing for smileFrames, with only the breathing to
    // move it.
    clip.add(still(monster(species, hue, Act::chew), framesOf(Act::chew) - 2))
        .scaled(height / monsterHeight)
        .from(chewed + 1)
        .with(breathe(chewed + 1, chewed + smileFrames));
    return clip;
}

Point mouthOf(double height) {
    return {0, -mouthHeight * height};
}

}  // namespace vombu::art::feeding
