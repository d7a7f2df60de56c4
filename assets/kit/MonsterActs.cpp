/*
 * Holds each act as data: a function for each returns an `Acting`, with a length in frames and a
 * motion for each part of the body, and `actingOf` picks the function. Calm acts start from
 * `breathing` and change it. There `+` lays a motion over the breath, while plain assignment
 * replaces the breath of that part. Livelier acts are written out whole. For an act to loop
 * without a jump, each motion must be on frame `frames` + 1 where it was on frame 1.
 */
#include "kit/MonsterActs.hpp"

#include <cmath>
#include <numbers>

#include "kit/Motions.hpp"

// An act's last keyframe is on the frame after its last, which is the first again.
namespace vombu::art {
namespace {

// Arm angles are counted from hanging straight down, not from this pose, so an act that sets an
// arm anew must begin and end on this value and not on 0.
constexpr double armAtRest = 30;  // degrees, as in the drawings

// This and the four below wrap keyframes as a motion of one track, so that acts can join them with
// `+`.
Motion across(const Keyframes& offsets) {
    return {{{Property::x, offsets}}};
}

Motion down(const Keyframes& offsets) {
    return {{{Property::y, offsets}}};
}

Motion turn(const Keyframes& degrees) {
    return {{{Property::rotation, degrees}}};
}

Motion tall(const Keyframes& factors) {
    return {{{Property::scaleY, factors}}};
}

Motion wide(const Keyframes& factors) {
    return {{{Property::scaleX, factors}}};
}

// Even swings about `middle` that fill an act; `lag` is the share of a swing that they trail by.
Keyframes swinging(int frames, int swings, double middle, double reach, double lag = 0) {
    // With no lag it starts in the middle and moves towards `reach` first, so a negative reach
    // starts the other way. A lag of 0.25 starts it at the far end, middle - reach. `swings` is a
    // whole number, which makes the last sample equal the first.
    return sampled(1, frames + 1, [=](double t) {
        return middle + reach * std::sin(2 * std::numbers::pi * (swings * t - lag));
    });
}

// What goes on under every calm act: breaths, with the arms, ears and tail trailing them.
Acting breathing(int frames, int breaths) {
    const Motion arm = turn(swinging(frames, breaths, armAtRest, 3, 0.1));
    // The lags grow from 0.1 for face and arms to 0.2 for the ears and 0.3 for the tail, so the
    // breath seems to travel outwards.
    return {.frames = frames,
            .torso = squashing(swinging(frames, breaths, 1, 0.018)),
            .face = down(swinging(frames, breaths, 0, -0.7, 0.1)),
            .leftArm = arm,
            .rightArm = arm,
            .ears = turn(swinging(frames, breaths, 0, 3, 0.2)),
            .tail = turn(swinging(frames, breaths, 0, 5, 0.3))};
}

void blinkAt(Acting& act, int frame) {
    // At frame 24 the eyes are half open on 24, shut from 25 to 27, half open on 28 and open from
    // 29. The looks are put at the end of the list, so blinks must be added in order of time, and
    // after any new value for `eyes`.
    act.eyes.insert(
        act.eyes.end(),
        {{frame, "half"}, {frame + 1, "shut"}, {frame + 4, "half"}, {frame + 5, "open"}});
}

Acting idle() {
    Acting act = breathing(120, 2);
    // The eyes lead and the face follows: the gaze arrives on 48, the face on 54. The second
    // blink, at 86, hides the way of the irises back to the middle.
    act.gaze = across({{44, 0}, {48, -4}, {64, -4}, {69, 4}, {86, 4}, {90, 0}});
    act.face = act.face + across({{45, 0}, {54, -3}, {65, -3}, {76, 3}, {86, 3}, {96, 0}});
    act.ears = act.ears + wobble(100, 116, 9);
    blinkAt(act, 24);
    blinkAt(act, 86);
    return act;
}

Acting blink() {
    Acting act = breathing(30, 1);
    blinkAt(act, 12);
    return act;
}

Acting peek() {
    Acting act = breathing(60, 1);
    // One curve of -1 to 1 drives both the lean and the face, scaled to degrees for the one and
    // distance for the other, so that they can't drift apart.
    const Keyframes side{{3, 0}, {12, -1}, {22, -1}, {33, 1}, {43, 1}, {52, 0}};
    act.torso = act.torso + turn(times(side, 5));
    act.face = act.face + across(times(side, 6));
    act.gaze = across({{1, 0}, {5, -4.3}, {21, -4.3}, {26, 4.3}, {42, 4.3}, {46, 0}});
    // Replaces the breathing of the ears, so it has to come back to 0 by itself on frame 61.
    act.ears = turn({{1, 0}, {10, 10, Ease::backOut}, {24, 4}, {34, 10}, {61, 0}});
    act.mouth = {{1, "smile"}, {4, "oh"}, {25, "grin"}, {47, "smile"}};
    blinkAt(act, 43);
    return act;
}

Acting wave() {
    Acting act = breathing(48, 1);
    const Keyframes lean{{1, 0}, {10, 1}, {37, 1}, {49, 0}};
    act.torso = act.torso + turn(times(lean, -5));
    act.face = act.face + across(times(lean, 2));
    // Set anew, not added, because these are full angles. The hand swings between 104 and 146,
    // then returns to rest on 49, the first frame of the next round.
    act.rightArm = turn({{1, armAtRest},
                         {9, 146},
                         {14, 104},
                         {19, 146},
                         {24, 104},
                         {29, 146},
                         {34, 108},
                         {38, 136},
                         {49, armAtRest}});
    act.leftArm = act.leftArm + turn(times(lean, 8));
    act.tail = turn(swinging(48, 3, 0, 9));
    act.mouth = {{1, "smile"}, {6, "laugh"}, {42, "smile"}};
    blinkAt(act, 40);
    return act;
}

Acting cheer() {
    constexpr int frames = 40, hopFrames = frames / 2;
    // Two swings in 40 frames make one for each hop. The lag lets the arms trail the body.
    const Motion arm = turn(swinging(frames, 2, 128, 16, 0.2));
    const Motion foot = turn({{4, 0}, {10, -22}, {16, 0}, {24, 0}, {30, -22}, {36, 0}});
    // The shadow is smallest on 10 and 30, near the top of each hop. Its motion is apart from
    // `whole`, so it must be kept in time with the hops by hand.
    const Keyframes shrinking{{4, 1}, {10, 0.72}, {17, 1}, {24, 1}, {30, 0.72}, {37, 1}};
    return {.frames = frames,
            .whole = hop(1, hopFrames + 1, 30) + hop(hopFrames + 1, frames + 1, 30),
            .torso = turn({{3, 0}, {11, -4}, {18, 0}, {23, 0}, {31, 4}, {38, 0}}),
            .face = down(swinging(frames, 2, -1, -2.5, 0.2)),
            .jaw = tall(swinging(frames, 2, 1, 0.1, 0.2)),
            .leftArm = arm,
            .rightArm = arm,
            .leftFoot = foot,
            .rightFoot = foot,
            .ears = turn(swinging(frames, 2, 0, 13, 0.45)),
            .tail = turn(swinging(frames, 4, 0, 12)),
            .shadow = wide(shrinking) + tall(shrinking),
            .eyes = {{1, "joy"}},
            .mouth = {{1, "laugh"}}};
}

// It ends on a smile: the child is to try again.
Acting sad() {
    // Two shares from which most parts are scaled: `droop` is held from 7 to 32, and `shaking`
    // ends on 32, so the head is still before it lifts.
    const Keyframes droop{{1, 0}, {7, 1}, {32, 1}, {43, 0}};
    const Keyframes shaking{{4, 0}, {8, -1}, {14, 1}, {20, -1}, {26, 0.8}, {32, 0}};
    const Motion shrug = turn({{1, armAtRest}, {8, 14}, {26, 14}, {35, 58}, {46, armAtRest}});
    // The gaze goes against the shaking head, so the eyes seem to stay on the child. 3 across and
    // 1.5 down make about 3.4, within the 4.3 that an eye has room for.
    return {.frames = 45,
            .torso = squashing({{1, 1}, {7, 0.96}, {30, 0.96}, {37, 1.02}, {46, 1}}) +
                     turn(times(shaking, 1.5)),
            .face = across(times(shaking, 7)) + down(times(droop, 3)),
            .gaze = across(times(shaking, -3)) + down(times(droop, 1.5)),
            .leftArm = shrug,
            .rightArm = shrug,
            .ears = turn(times(droop, -20)),
            .tail = turn(times(droop, 14)),
            .eyes = {{1, "open"}, {2, "sorry"}, {34, "shut"}, {37, "half"}, {38, "open"}},
            .mouth = {{1, "grin"}, {2, "pout"}, {35, "grin"}, {42, "smile"}}};
}

Acting openMouth() {
    constexpr int frames = 30;
    const Motion arm = turn(swinging(frames, 2, 60, 10, 0.1));
    // A motion with a single keyframe is a pose held for the whole act: face lifted by 3, irises
    // lowered by 2. The body swings between 1.01 and 1.04 and so stays a little stretched.
    return {.frames = frames,
            .torso = squashing(swinging(frames, 2, 1.025, 0.015)),
            .face = down({{1, -3}}),
            .gaze = down({{1, 2}}),
            .jaw = tall(swinging(frames, 2, 1, 0.05)),
            .leftArm = arm,
            .rightArm = arm,
            .ears = turn(swinging(frames, 2, 7, 4, 0.2)),
            .tail = turn(swinging(frames, 3, 0, 11)),
            .mouth = {{1, "gape"}}};
}

Acting chew() {
    const Keyframes bites{{1, 0}, {5, 1}, {9, 0}, {13, 1}, {17, 0}, {21, 1}, {25, 0}};
    // Takes the jaw to the other side at each bite: -1 on frame 5, 1 on 13, -1 on 21.
    const Keyframes grinding{{1, 0}, {5, -1}, {13, 1}, {21, -1}, {25, 0}};
    Keyframes heights = times(bites, -0.06);
    // `squashing` wants factors about 1, not offsets about 0, so a full bite of -0.06 becomes a
    // height of 0.94.
    for (Keyframe& key : heights) key.value += 1;
    // The gulp after the last bite. These frames must stay later than 25, where the bites end.
    heights.insert(heights.end(), {{29, 1.07}, {33, 0.93}, {37, 1.02}, {43, 1}});
    const Motion patting =
        turn({{1, armAtRest}, {24, 42}, {31, -24}, {34, -10}, {37, -24}, {43, armAtRest}});
    return {.frames = 42,
            .torso = squashing(heights),
            .face = down(times(bites, 1.5)),
            .jaw = down(times(bites, 4)) + across(times(grinding, 3)) + turn(times(grinding, -7)),
            .leftArm = patting,
            .rightArm = patting,
            .ears = turn(times(bites, -9)) + wobble(29, 43, 10),
            .tail = turn(swinging(42, 3, 0, 9)),
            .eyes = {{1, "joy"}},
            .mouth = {{1, "munch"}, {27, "grin"}}};
}

// A foot swings forward through the air in the first half of a stride, and is pushed back after.
Motion stride(int frames, double lag) {
    Keyframes lift = swinging(frames, 1, 0, -11, lag);
    // Cuts off the half of the wave that would push the foot into the ground, so it is in the air
    // for half of the stride and flat for the other.
    for (Keyframe& key : lift) key.value = std::min(key.value, 0.0);
    // The quarter lag makes the foot start at 13 and reach -13 halfway. That is forwards, because
    // `addFeet` hangs a walker's feet on the mirrored side, where minus x points right on the
    // screen. The foot tips by as many degrees as it is lifted, so it lands flat.
    return across(swinging(frames, 1, 0, -13, lag + 0.25)) + down(lift) + turn(times(lift, -1));
}

Acting walk() {
    constexpr int frames = 24;
    // The feet are half a stride apart, and the body bobs twice, once for each step. Both arms
    // have the same angles, but the right one is mirrored, so on the screen one swings forward as
    // the other swings back.
    return {.frames = frames,
            .torso = down(swinging(frames, 2, -2, -2.5, 0.25)) + turn(swinging(frames, 1, 2, 2.5)),
            .face = across({{1, 7}}) + down(swinging(frames, 2, 0, -1, 0.4)),
            .gaze = across({{1, 4}}),
            .leftArm = turn(swinging(frames, 1, armAtRest, 22, 0.25)),
            .rightArm = turn(swinging(frames, 1, armAtRest, 22, 0.25)),
            .leftFoot = stride(frames, 0),
            .rightFoot = stride(frames, 0.5),
            .ears = turn(swinging(frames, 2, 0, 6, 0.5)),
            .tail = turn(swinging(frames, 2, 0, 7, 0.5))};
}

// The rig aims the arms, since how far they must turn depends on the build.
Acting hold() {
    Acting act = breathing(90, 2);
    act.leftArm = act.rightArm = {};
    // Glances down at what it holds from 45 to 60, and the blink at 61 covers the way back up.
    act.gaze = down({{40, 0}, {45, 4}, {60, 4}, {65, 0}});
    blinkAt(act, 61);
    return act;
}

Acting holdUp() {
    Acting act = breathing(90, 2);
    // Two swings over 90 frames keep the raised arm in time with the two breaths.
    act.rightArm = turn(swinging(90, 2, 118, 5, 0.1));
    act.gaze = across({{36, 0}, {41, 4}, {60, 4}, {65, 0}});
    act.face = act.face + across({{37, 0}, {46, 3}, {60, 3}, {70, 0}});
    act.mouth = {{1, "laugh"}};
    blinkAt(act, 61);
    return act;
}

// Whatever it holds in its right hand is before its mouth from frame 8 to 22; the puff is at 17.
Acting blow() {
    constexpr int frames = 30;
    // In across the belly, which holds the ring of a wand 50 long just beside the mouth.
    constexpr double toTheMouth = -32;
    const Keyframes raised{{1, 0}, {8, 1, Ease::backOut}, {22, 1}, {31, 0}};
    Acting act = breathing(frames, 1);
    // Below 0 the arm turns inwards, across the body. Its frames match those of `raised`, so hand,
    // face and gaze arrive together on 8 and leave together on 22.
    act.rightArm =
        turn({{1, armAtRest}, {8, toTheMouth, Ease::backOut}, {22, toTheMouth}, {31, armAtRest}});
    // Fills up to 1.05 on 14 and drops to 0.95 on 17, the puff. Jaw, face and ears turn on the
    // same frame, so move them together.
    act.torso =
        squashing({{1, 1}, {8, 1}, {14, 1.05}, {17, 0.95, Ease::quadOut}, {21, 1.01}, {31, 1}});
    act.face = across(times(raised, 3)) + down({{1, 0}, {14, -3}, {17, 1}, {22, 0}});
    act.gaze = across(times(raised, 4.3));
    act.jaw = wide({{1, 1}, {12, 1.12}, {17, 0.9}, {22, 1}});
    act.ears = turn({{1, 0}, {14, 8}, {17, -6, Ease::quadOut}, {24, 0}});
    act.tail = turn(swinging(frames, 2, 0, 8));
    act.eyes = {{1, "open"}, {13, "half"}, {19, "joy"}, {26, "open"}};
    act.mouth = {{1, "smile"}, {8, "oh"}, {21, "laugh"}};
    return act;
}

}  // namespace

Keyframes times(Keyframes keys, double factor) {
    // `keys` is a copy, so the caller's curve can be scaled again for another part. Frames and
    // eases stay as they are.
    for (Keyframe& key : keys) key.value *= factor;
    return keys;
}

Acting actingOf(Act act) {
    // In the order of `Act`.
    constexpr std::array acts{idle,      blink, peek, wave, cheer,  sad,
                              openMouth, chew,  walk, hold, holdUp, blow};
    // Builds a fresh `Acting` on each call, which the caller may change. If `Act` grows and the
    // table does not, `at` throws instead of calling something beyond the end.
    return acts.at(static_cast<std::size_t>(act))();
}

}  // namespace vombu::art
