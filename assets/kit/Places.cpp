/*
 * Brings the backdrops to life. Each place opens a Scene by name, takes the movable pieces out of
 * it with part, wraps them in loops and adds them back, together with shared scenery such as
 * clouds, birds and flags, before it returns the scene's art. The loops run on timelines of their
 * own, with lengths that mostly differ within a place, so that the pieces do not move in step. The
 * helpers at the top make the loops that looping and wandering do not cover. They hide or close
 * the seam where a loop restarts, and new ones must do the same.
 */
#include "kit/Places.hpp"

#include <cmath>
#include <numbers>

#include "kit/Motions.hpp"
#include "kit/Scenery.hpp"

namespace vombu::art::places {
namespace {

constexpr double fullTurn = 2 * std::numbers::pi;

// The gondolas are not children of the turning wheel, which would tip them over. Their x and y
// follow a circle around `hub` instead, so they stay upright. Wheel and gondolas share one loop of
// 1200 frames, which keeps each gondola at its place on the rim.
Art bigWheel(const Art& wheel, Point hub) {
    constexpr int frames = 1200;
    constexpr double radius = 96;
    const Art ride(frames);
    ride.add(wheel).with(spin(1, frames + 1));
    for (double start = 0; const Hue& hue : hues) {
        // `start` is the gondola's share of the circle, and is copied here before the loop moves
        // it on. As y points down, a growing angle runs clockwise, the way spin turns the wheel.
        const auto angle = [=](double t) { return fullTurn * (start + t); };
        ride.add(drawing("scenery/gondola", hue))
            .at(hub)
            .x(sampled(1, frames + 1, [=](double t) { return radius * std::cos(angle(t)); }))
            .y(sampled(1, frames + 1, [=](double t) { return radius * std::sin(angle(t)); }));
        // Spaces the gondolas evenly, one for each hue, however many there are.
        start += 1.0 / hues.size();
    }
    return ride;
}

// A drop swells at a tap's mouth, falls this far and is gone, once in four seconds.
Art dripping(const Art& drop, double fall) {
    // The drop hangs still from 70 to 76, falls until 92 and fades from 88 to 96, across the
    // landing. From 96 to 120 nothing is seen, which covers its return to the tap at a fifth of
    // its size.
    constexpr int frames = 120, swollen = 70, letGo = 76, landed = 92, fade = 4;
    const Art drip(frames);
    drip.add(drop)
        .scale({{1, 0.2}, {swollen, 1}})
        .y({{1, 0}, {letGo, 0}, {landed, fall, Ease::quadIn}})
        .alpha({{1, 1}, {landed - fade, 1}, {landed + fade, 0}});
    return drip;
}

// Pennants that lift and drop a little, as if in a draught.
Art fluttering(const Art& bunting, int frames, double amount) {
    // Only the height changes, measured from the bunting's origin: an amount of 0.06 takes it from
    // 0.94 to 1.06. The sine closes on frame `frames` + 1, which is the first again.
    const Art loop(frames);
    loop.add(bunting).scaleY(
        sampled(1, frames + 1, [=](double t) { return 1 + amount * std::sin(fullTurn * t); }));
    return loop;
}

// Puffs that leave a chimney at `top`, swelling and fading as the breeze takes them.
void addSmoke(const Scene& scene, Point top) {
    // One loop serves all the puffs. It is transparent on its first and last frames, so the leap
    // back to the chimney does not show.
    constexpr int frames = 300;
    constexpr int puffs = 3;
    const Art rising(frames);
    rising.add(scene.part("puff"))
        .x({{1, 0}, {frames, 90, Ease::quadIn}})
        .y({{1, 0}, {frames, -180, Ease::linear}})
        .scale({{1, 0.35}, {frames, 1.5, Ease::quadOut}})
        .alpha({{1, 0}, {frames / 5, 0.9}, {frames, 0}});
    for (int puff = 0; puff < puffs; ++puff) {
        // Spreads the puffs evenly over the loop, starting them at frames 1, 101 and 201, so that
        // one is always on its way.
        scene.add(rising).at(top).startingAt(1 + puff * frames / puffs);
    }
}

// Seen from `first` to `last` of every `frames`, fading in and out: eyelids that blink, a light
// that someone puts on.
Art showing(const Art& art, int frames, int first, int last, int fade) {
    // The keys must stay in order: `first` after 1, at least two fades between `first` and `last`,
    // and `last` within `frames`. With 150, 136, 146 and 2 the art appears from 136 to 138, stays
    // until 144 and is gone at 146.
    const Art loop(frames);
    loop.add(art).alpha({{1, 0}, {first, 0}, {first + fade, 1}, {last - fade, 1}, {last, 0}});
    return loop;
}

// Falls slowly along `way` and fades, once in `frames`.
Art shooting(const Art& star, Point way, int frames) {
    // The star is seen only during the first 75 frames, so `frames` must be larger, and the rest
    // is the wait for the next one. The last alpha key holds it at 0 until then.
    constexpr int fall = 75, fade = 20;
    const Art loop(frames);
    loop.add(star)
        .x({{1, 0}, {fall, way.x, Ease::quadIn}})
        .y({{1, 0}, {fall, way.y, Ease::quadIn}})
        .alpha({{1, 0}, {fade, 1}, {fall - fade, 1}, {fall, 0}, {frames, 0}});
    return loop;
}

}  // namespace

Art garden() {
    const Scene scene("garden");
    scene.add(cloud("#dbf0fb")).at(-20, -270).scaled(0.5);
    scene.add(looping(scene.part("sails"), 360, spin, 1));
    scene.add(butterfly(orange, 330)).at(-490, 120).scaled(0.8);
    scene.add(butterfly(purple, 270)).at(300, -176).scaled(0.55);
    return scene.art();
}

// Flakes drift by a positive y, which is down; the bubbles of reef use a negative one to rise.
Art snow() {
    const Scene scene("snow");
    addStars(scene,
             {{-290, -290}, {-110, -270}, {40, -296}, {210, -284}, {400, -250}, {-620, -296}});
    addDrifters(scene, drawing("scenery/snowflake"), {0, 260},
                {{-520, -60}, {-400, -220}, {-150, -290}, {160, -250}, {410, -120}, {600, -30}});
    return scene.art();
}

Art castle() {
    const Scene scene("castle");
    scene.add(cloud("#e6e2fa")).at(290, -220).scaled(0.7);
    scene.add(bird("#a4a4d8", 420)).at(-150, -90).scaled(0.6);
    scene.add(wandering(drawing("scenery/hot-air-balloon", teal), 800, {24, 10}))
        .at(-480, -90)
        .scaled(0.5);
    scene.add(flag(yellow, 40)).at(30, -161).scaled(0.7);
    scene.add(flag(blue, 46)).at(-92, -65).scaled(0.55);
    scene.add(flag(blue, 36)).at(152, -65).scaled(0.55);
    scene.add(flag(red, 50)).at(-520, 27);
    scene.add(flag(purple, 44)).at(536, 36);
    return scene.art();
}

Art beach() {
    const Scene scene("beach");
    scene.add(cloud("#dcf0fa")).at(170, -250).scaled(0.7);
    // The boat rocks inside its own loop of 100 frames while the outer one carries it about in
    // 1200, so it rocks twelve times on each trip.
    scene.add(wandering(looping(scene.part("boat"), 100, sway, 4), 1200, {70, 0}));
    scene.add(wandering(scene.part("crab"), 240, {24, 0}));
    scene.add(bird("#ffffff", 400)).at(20, -270);
    scene.add(bird("#ffffff", 520)).at(430, -270).scaled(0.7);
    return scene.art();
}

Art funfair() {
    const Scene scene("funfair");
    // The second argument is the hub that the gondolas circle, and has to match the middle of the
    // wheel in the drawing.
    scene.add(bigWheel(scene.part("wheel"), {-304, 140}));
    addStars(scene, {{-190, -260}, {-60, -240}, {170, -286}, {520, -170}});
    scene.add(wandering(scene.part("airship"), 700, {22, 6}));
    return scene.art();
}

Art space() {
    const Scene scene("space");
    addStars(
        scene,
        {{-250, -200}, {230, -130}, {-390, 70}, {380, 90}, {-190, 20}, {40, -270}, {580, -110}});
    scene.add(wandering(scene.part("saucer"), 420, {30, 12}));
    return scene.art();
}

Art reef() {
    const Scene scene("reef");
    addDrifters(scene, drawing("scenery/air-bubble"), {0, -300},
                {{-450, 90}, {-390, 200}, {-340, 180}, {366, 230}, {400, 120}, {572, -10}});
    scene.add(wandering(drawing("noto/tropical-fish"), 360, {20, 8})).at(560, -170).scaled(0.42);
    // The scale is applied outside the loop and so shrinks the movement too: 30 becomes 12.6 up
    // and down.
    scene.add(looping(drawing("noto/jellyfish"), 180, floating, 30)).at(-530, -160).scaled(0.42);
    return scene.art();
}

Art jungle() {
    const Scene scene("jungle");
    addDrifters(scene, scene.part("streaks"), {0, 190}, {{312, -70}, {306, -70}, {318, -70}}, 45);
    scene.add(butterfly(blue, 330)).at(-360, 60).scaled(0.8);
    scene.add(butterfly(pink, 270)).at(500, 130).scaled(0.6);
    return scene.art();
}

Art treetop() {
    const Scene scene("treetop");
    scene.add(cloud("#ffc4d0")).at(-330, -200).scaled(0.6);
    scene.add(bird("#a47cc8", 460)).at(-140, -250).scaled(0.7);
    scene.add(bird("#a47cc8", 380)).at(-60, -226).scaled(0.5);
    scene.add(bird("#b68cd0", 520)).at(200, -180).scaled(0.55);
    // With 150 and 180 frames, the two sprigs are in step again only after 900.
    scene.add(looping(scene.part("leftSprig"), 150, sway, 5));
    scene.add(looping(scene.part("rightSprig"), 180, sway, 4));
    return scene.art();
}

Art bathroom() {
    const Scene scene("bathroom");
    addDrifters(scene, scene.part("suds"), {0, -220},
                {{-480, 110}, {-100, 100}, {190, 110}, {560, 100}}, 330);
    // Two loops are nested because bobbing and rocking have different lengths, 120 and 200 frames,
    // and looping takes one cycle at a time.
    scene.add(looping(looping(scene.part("duck"), 120, floating, 4), 200, sway, 4));
    scene.add(dripping(scene.part("drop"), 32));
    return scene.art();
}

Art party() {
    const Scene scene("party");
    scene.add(fluttering(scene.part("bunting"), 90, 0.06));
    scene.add(looping(scene.part("leftGlow"), 150, pulse, 0.12));
    scene.add(looping(scene.part("rightGlow"), 170, pulse, 0.12));
    // A loop of 26 frames is short enough to look like a flicker; breathe makes the flame thinner
    // as it grows taller.
    scene.add(looping(scene.part("flame"), 26, breathe, 0.1));
    scene.add(looping(scene.part("dog"), 140, sway, 3));
    return scene.art();
}

Art kitchen() {
    const Scene scene("kitchen");
    scene.add(bird("#8ea8dc", 480)).at(-100, -222).scaled(0.45);
    addDrifters(scene, scene.part("steam"), {0, -110}, {{272, 4}, {286, 0}, {278, 6}}, 180);
    scene.add(looping(scene.part("tail"), 120, sway, 8));
    scene.add(looping(scene.part("lamp"), 150, sway, 2.5));
    return scene.art();
}

Art park() {
    const Scene scene("park");
    scene.add(cloud("#e4e2f4")).at(-40, -250).scaled(0.6);
    scene.add(flag(red, 44)).at(-260, -218).scaled(0.6);
    scene.add(wandering(looping(scene.part("drake"), 90, floating, 2), 720, {40, 3}));
    scene.add(wandering(looping(scene.part("duck"), 100, floating, 2), 840, {34, 3}));
    // The leaf rocks by 30 degrees within its own loop, and that rocking leaf is what drifts down
    // and to the right.
    addDrifters(scene, looping(scene.part("fallingLeaf"), 90, sway, 30), {70, 260},
                {{-560, -230}, {-100, -270}, {330, -240}, {620, -180}}, 420);
    return scene.art();
}

Art rooftops() {
    const Scene scene("rooftops");
    scene.add(cloud("#d2ecfb")).at(-200, -262).scaled(0.5);
    scene.add(bird("#9890c8", 460)).at(-470, -200).scaled(0.7);
    scene.add(bird("#a49ed4", 380)).at(60, -130);
    scene.add(bird("#a49ed4", 420)).at(340, -190).scaled(0.8);
    scene.add(flag(teal, 44)).at(200, -226).scaled(0.9);
    addSmoke(scene, {-139, 74});
    scene.add(looping(scene.part("tail"), 150, sway, 8));
    // Each piece of washing swings 14 frames slower than the one before: 96, 110, 124 and 138. The
    // length must grow after it is used, or the first piece would start at 110.
    for (int frames = 96; const std::string piece : {"shirt", "dress", "leftSock", "rightSock"}) {
        scene.add(looping(scene.part(piece), frames, sway, 3));
        frames += 14;
    }
    return scene.art();
}

Art henhouse() {
    const Scene scene("henhouse");
    scene.add(looping(scene.part("lantern"), 150, sway, 5));
    constexpr int bob = 80;
    // Built by hand, since looping takes only one cycle and the hen both breathes and sways. The
    // two can be added because one changes the scale and the other the rotation, and both must end
    // at `bob` + 1 to close the loop.
    const Art roosting(bob);
    roosting.add(scene.part("hen")).with(breathe(1, bob + 1, 0.04) + sway(1, bob + 1, -3));
    scene.add(roosting);
    addDrifters(scene, scene.part("mote"), {60, 70},
                {{-250, -60}, {-180, 0}, {-120, 60}, {-60, 120}, {-200, -100}, {0, 160}}, 360);
    return scene.art();
}

Art pasture() {
    const Scene scene("pasture");
    scene.add(cloud("#f8c8b0")).at(-60, -262).scaled(0.45);
    scene.add(bird("#b48ca8", 440)).at(-220, -210).scaled(0.6);
    scene.add(bird("#b48ca8", 380)).at(-140, -236).scaled(0.45);
    scene.add(looping(scene.part("leftPoppies"), 130, sway, 4));
    scene.add(looping(scene.part("rightPoppies"), 150, sway, 4));
    return scene.art();
}

Art picnic() {
    const Scene scene("picnic");
    scene.add(cloud("#d4ecf8")).at(120, -280).scaled(0.4);
    // Slightly different lengths, 96 and 104, keep the two sides from fluttering as one.
    scene.add(fluttering(scene.part("leftBunting"), 96, 0.07));
    scene.add(fluttering(scene.part("rightBunting"), 104, 0.07));
    scene.add(butterfly(yellow, 310)).at(-330, 60).scaled(0.6);
    scene.add(butterfly(pink, 350)).at(560, -40).scaled(0.5);
    return scene.art();
}

Art festival() {
    const Scene scene("festival");
    // The trips take 1500, 1740, 1980, 2220 and 2460 frames, so the balloons drift apart. Each
    // bobs in a fifth of its own trip, which is 300 frames for the first; every length here
    // divides by 5 without a remainder.
    for (int frames = 1500; const std::string balloon : {"highBalloon", "farBalloon", "eastBalloon",
                                                         "westBalloon", "edgeBalloon"}) {
        scene.add(
            wandering(looping(scene.part(balloon), frames / 5, floating, 3), frames, {26, 5}));
        frames += 240;
    }
    scene.add(flag(red, 44)).at(40, -120).scaled(0.7);
    scene.add(flag(yellow, 50)).at(240, -118).scaled(0.7);
    scene.add(flag(blue, 40)).at(520, -120).scaled(0.7);
    scene.add(bird("#a4acd8", 460)).at(-130, -250).scaled(0.6);
    scene.add(bird("#b0b4dc", 540)).at(480, -270).scaled(0.5);
    return scene.art();
}

Art playground() {
    const Scene scene("playground");
    scene.add(cloud("#d8ecf4")).at(-330, -150).scaled(0.45);
    scene.add(looping(scene.part("swing"), 150, sway, 12));
    // The kite tilts in its inner loop, five times for each round of its wandering.
    scene.add(wandering(looping(scene.part("kite"), 120, sway, 5), 600, {20, 8}));
    scene.add(bird("#9ca4d4", 440)).at(260, -250).scaled(0.6);
    return scene.art();
}

Art observatory() {
    const Scene scene("observatory");
    addStars(scene,
             {{-520, -280}, {-250, -180}, {-60, -300}, {120, -130}, {500, -110}, {650, -290}});
    // The meteor falls to the left and down, and shows for 75 frames of every 330.
    scene.add(shooting(scene.part("meteor"), {-220, 80}, 330));
    scene.add(looping(scene.part("telescope"), 600, sway, 3));
    // A blink: the lids are fully drawn from 138 to 144 and away for the rest of the 150 frames.
    scene.add(showing(scene.part("lids"), 150, 136, 146, 2));
    // Comes on slowly from 100 to 115, and goes out from 385 to 400.
    scene.add(showing(scene.part("lamp"), 420, 100, 400, 15));
    return scene.art();
}

Art sweetshop() {
    const Scene scene("sweetshop");
    scene.add(looping(scene.part("bell"), 110, sway, 7));
    scene.add(looping(scene.part("tail"), 150, sway, 8));
    // The twinkle pulses in 60 frames, and 180 is three times that, so it is at the same point of
    // its pulse whenever it appears. The gleam below keeps to this as well, with 240. A length
    // that 60 does not divide would make each appearance differ.
    scene.add(showing(looping(scene.part("twinkle"), 60, pulse, 0.3), 180, 20, 80, 20));
    scene.add(showing(looping(scene.part("gleam"), 60, pulse, 0.3), 240, 120, 180, 20));
    return scene.art();
}

Art toyFactory() {
    const Scene scene("toy-factory");
    // Twelve teeth drive seven and five, so that each turns a whole number of teeth in a loop.
    constexpr int turn = 900;
    scene.add(looping(scene.part("bigCog"), turn, spin, 1));
    // The sign is negative because meshing cogs turn opposite ways. In one loop twelve teeth pass,
    // which is 12 / 7 of a turn here and 12 / 5 for the tiny cog. Neither is a whole turn, but
    // each ends with a tooth where a tooth was, so no jump is seen as long as the teeth look
    // alike.
    scene.add(looping(scene.part("smallCog"), turn, spin, -12.0 / 7));
    scene.add(looping(scene.part("tinyCog"), turn, spin, -12.0 / 5));
    scene.add(looping(scene.part("hook"), 210, sway, 2));
    scene.add(looping(scene.part("needle"), 70, sway, 6));
    scene.add(looping(scene.part("leftLamp"), 160, sway, 2.5));
    scene.add(looping(scene.part("rightLamp"), 180, sway, 2.5));
    // The two buntings and the two lamps have unequal lengths, so the left side does not mirror
    // the right.
    scene.add(fluttering(scene.part("leftBunting"), 100, 0.08));
    scene.add(fluttering(scene.part("rightBunting"), 110, 0.08));
    addSmoke(scene, {-311, -52});
    return scene.art();
}

Art craftRoom() {
    const Scene scene("craft-room");
    scene.add(looping(scene.part("firstPainting"), 130, sway, 3));
    scene.add(looping(scene.part("secondPainting"), 150, sway, 3));
    scene.add(looping(scene.part("flutter"), 110, sway, 5));
    scene.add(looping(scene.part("dangle"), 140, sway, 6));
    scene.add(looping(scene.part("mobile"), 200, sway, 5));
    return scene.art();
}

Art zooYard() {
    const Scene scene("zoo-yard");
    scene.add(looping(scene.part("giraffe"), 150, sway, 4));
    scene.add(looping(scene.part("pennants"), 90, sway, 8));
    return scene.art();
}

Art parcelRoom() {
    const Scene scene("parcel-room");
    // At 30 frames a second, the rate that dripping counts by, the hand goes round once a minute.
    scene.add(looping(scene.part("hand"), 1800, spin, 1));
    return scene.art();
}

Art shapeFactory() {
    const Scene scene("shape-factory");
    // Twelve teeth drive eight, which turns one and a half times to the other's one.
    constexpr int turn = 720;
    scene.add(looping(scene.part("bigCog"), turn, spin, 1));
    // Twelve teeth of the eight-toothed cog are a turn and a half, so it ends half a turn from
    // where it began, tooth on tooth. A different `turn` changes the speed but not the fit,
    // provided both cogs use it.
    scene.add(looping(scene.part("smallCog"), turn, spin, -12.0 / 8));
    // Lit fully from 20 to 50 of every 90 frames, with a fade of 10 on either side.
    scene.add(showing(scene.part("lamp"), 90, 10, 60, 10));
    return scene.art();
}

Art paintFactory() {
    const Scene scene("paint-factory");
    scene.add(looping(scene.part("paddle"), 150, sway, 12));
    // The drop falls 40 here and 32 in the bathroom; the time it takes is the same, so this one is
    // a little faster.
    scene.add(dripping(scene.part("drop"), 40));
    scene.add(looping(scene.part("wheel"), 600, spin, 1));
    return scene.art();
}

Art riverbank() {
    const Scene scene("riverbank");
    scene.add(cloud("#d8ecf8")).at(-420, -180).scaled(0.4);
    scene.add(bird("#8ca4d0", 420)).at(160, -230).scaled(0.6);
    // Duck and duckling have the same trip, 900 frames and the same reach, so the little one keeps
    // its distance. Only their bobbing differs, at 90 and 70 frames. Change the trip of one and
    // the other must follow.
    scene.add(wandering(looping(scene.part("duck"), 90, floating, 2), 900, {60, 3}));
    scene.add(wandering(looping(scene.part("duckling"), 70, floating, 2), 900, {60, 3}));
    scene.add(butterfly(yellow, 300)).at(-640, 40).scaled(0.6);
    scene.add(butterfly(pink, 340)).at(650, 20).scaled(0.55);
    return scene.art();
}

Art butterflyHouse() {
    const Scene scene("butterfly-house");
    scene.add(looping(scene.part("basket"), 240, sway, 4));
    scene.add(wandering(scene.part("fish"), 600, {90, 3})).at(640, 208);
    addDrifters(scene, scene.part("mote"), {60, 160},
                {{-560, -200}, {-300, -250}, {520, -220}, {660, -120}}, 360);
    return scene.art();
}

Art topiaryGarden() {
    const Scene scene("topiary-garden");
    const Art robin(96);
    // The swing is given the same 96 frames as the timeline it plays on; keep the two equal.
    robin.add(scene.part("robin")).rotation(swinging(96, 7, 2));
    scene.add(robin);
    addDrifters(scene, scene.part("drop"), {0, -34},
                {{-652, 30}, {-646, 32}, {-656, 34}, {-649, 31}}, 90);
    scene.add(cloud("#d6ecfa")).at(-20, -250).scaled(0.5);
    scene.add(butterfly(pink, 300)).at(-600, 190).scaled(0.6);
    scene.add(butterfly(yellow, 330)).at(600, 200).scaled(0.55);
    return scene.art();
}

// Only the drawing, with nothing added to move. `place` is the drawing's name, not the function's:
// "toy-factory" and not "toyFactory".
Art still(const std::string& place) {
    return drawing("places/" + place);
}

}  // namespace vombu::art::places
