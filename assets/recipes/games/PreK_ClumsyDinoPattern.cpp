#include <cmath>
#include <numbers>

#include "bake/studio/Studio.hpp"
#include "kit/Effects.hpp"
#include "kit/Interface.hpp"
#include "kit/Motions.hpp"
#include "kit/Places.hpp"
#include "kit/Scenery.hpp"
#include "kit/Thumbnail.hpp"
#include "kit/Wipes.hpp"

namespace vombu::art::recipes {
namespace {

const Hue& dinoHue = green;

// The five colours of a tooth and of a tile, on frames 4 to 8, each with a mark of its own.
struct Look {
    const Hue& hue;
    const char* mark;
};
const Look looks[] = {
    {red, "circle"}, {yellow, "star"}, {green, "triangle"}, {blue, "square"}, {purple, "heart"}};
constexpr int firstColourFrame = 4, cleanFrame = 3, gapFrame = 9;

// Sizes that the game gives: the face 1.0 of the screen high, the tray 0.175, the cloud 0.38,
// and each brush and the hand 0.15.
constexpr Rect faceBox{-400, -320, 800, screenHeight};
constexpr Rect trayBox{-130, -112, 340, 112};
constexpr Rect cloudBox{0, -120, 310, 240};
constexpr Rect brushBox{-62, -48, 124, 96};
constexpr Rect toothBox{-36, -46, 72, 92};

// The teeth hang from the gum along a gentle arch, as children one after another.
constexpr int toothCount = 7;
constexpr double toothSpacing = 80, rowY = 52;
Point toothAt(int place) {
    const double x = (place - 3) * toothSpacing;
    return {x, 12 * (x / 240) * (x / 240)};
}

// In the scene of a crash: where the dino stands on the track, and the tree it walks into.
constexpr double groundY = 150, treeX = 236, contactX = 52, startX = -1050;

Art sidePart(const std::string& part) {
    return drawing("games/dino/side#" + part, dinoHue);
}

Art stain(const Look& look) {
    return drawing("games/dino/stain", look.hue, {{"mark", look.mark}});
}

Art colouredTooth(const Look& look) {
    const Art tooth;
    tooth.add(drawing("games/dino/tooth"));
    tooth.add(stain(look));
    return tooth;
}

// Frames 1 to 3 clean, 4 to 8 a colour over the clean tooth in the layer `n`, 9 the gap.
Art tooth() {
    const Art frames = Art(gapFrame).startsStopped().box(toothBox);
    frames.add(drawing("games/dino/tooth")).during(1, gapFrame - 1);
    for (int frame = firstColourFrame; const Look& look : looks) {
        frames.add("n", stain(look)).on(frame++);
    }
    frames.add(drawing("games/dino/socket")).on(gapFrame);
    frames.add("inner1", Art().box(Rect::centred(60, 84)));
    return frames;
}

// Frames 4 to 8: a tooth of that colour to pick up. The first three are never shown.
Art tile() {
    const Art frames = Art(gapFrame - 1).startsStopped().box(Rect::centred(88, 104));
    frames.add(hitArea(Rect::centred(88, 104)));
    frames.add(colouredTooth(looks[0])).during(1, firstColourFrame - 1).scaled(1.1);
    for (int frame = firstColourFrame; const Look& look : looks) {
        frames.add(colouredTooth(look)).on(frame++).scaled(1.1);
    }
    return frames;
}

// A star glints on the clean row, turning and swelling, with sparkles along the teeth.
Art star() {
    constexpr int frames = 30;
    const Art shine = Art(frames).startsStopped();
    shine.add(drawing("effects/flashes#rays", yellow))
        .scaled(0.9)
        .scale({{1, 0.6}, {14, 1.2}, {frames, 0.6}})
        .rotation({{1, 0}, {frames, 45, Ease::linear}});
    shine.add(drawing("effects/bits#star", yellow))
        .scaled(1.6)
        .scale({{1, 1}, {12, 1.35, Ease::backOut}, {frames, 1}});
    for (int place = 0; place < toothCount; place += 2) {
        shine.add(sparkles(frames)).at(toothAt(place).x, 120 - rowY).scaled(0.5);
    }
    return shine;
}

Art teethRow(const std::vector<int>& frames) {
    const Art row;
    for (int place = 0; place < toothCount; ++place) {
        row.add("Targetl" + std::to_string(place + 1), tooth())
            .startingAt(frames[place])
            .at(toothAt(place));
    }
    row.add("star", star()).at(250, -34).hidden().decoration();
    return row;
}

// The face blinks now and then, and looks down at its teeth.
Art face(const std::vector<int>& teeth, bool beaming = false) {
    constexpr int frames = 120;
    const Art head = Art(frames).box(faceBox);
    head.add(drawing("games/dino/face#head", dinoHue));
    head.add("panelTarget", teethRow(teeth)).at(0, rowY);
    if (beaming) {
        head.add(drawing("games/dino/face#joy", dinoHue));
        return head;
    }
    head.add(drawing("games/dino/face#eyes", dinoHue)).during(1, 110);
    head.add(drawing("games/dino/face#blink", dinoHue)).during(111, 115);
    head.add(drawing("games/dino/face#eyes", dinoHue)).from(116);
    return head;
}

Art tray() {
    const Art log = Art().box(trayBox);
    log.add("n", drawing("games/dino/tray"));
    log.add("tile1", tile());
    log.add("tile2", tile());
    return log;
}

// A brush and, on the brush the child holds, the box that cleans and its toothpaste froth.
Art brush(bool held) {
    const Art brush = Art().box(brushBox);
    brush.add(hitArea(brushBox));
    brush.add(drawing("games/dino/brush"));
    if (held) {
        brush.add("brushTip", Art().box({-62, -46, 56, 48}));
        const Art froth = Art(16).startsStopped().restsAtEnd();
        froth.add(drawing("games/dino/foam#big")).during(2, 15).with(popIn(2, 6) + fadeOut(11, 15));
        froth.add(drawing("games/dino/foam#small"))
            .during(3, 15)
            .with(popIn(3, 7) + drifting(7, 15, -12) + fadeOut(12, 15));
        brush.add("fogg", froth).at(-30, -30).decoration();
    } else {
        brush.add(twinkle(40)).at(-40, -40).scaled(0.6).decoration();
    }
    return brush;
}

// Taps the brush, glides with it to the teeth, scrubs there, and waits on its last frame.
Art hintHand() {
    constexpr int frames = 30;
    const Art tapping = Art(frames).restsAtEnd();
    tapping.add(hand())
        .scale({{1, 1}, {3, 0.85}, {5, 1}})
        .x({{1, 0}, {20, 0}, {22, -14}, {24, 14}, {26, -14}, {28, 14}, {frames, 0}})
        .rotation({{1, 0}, {20, 0}, {22, -8}, {24, 8}, {26, -8}, {28, 8}, {frames, 0}});
    return tapping;
}

// The dino dreams of a clean, happy tooth, and it bobs in the cloud as a brush sparkles.
Art dreamCloud() {
    constexpr int frames = 60;
    const Art dream = Art(frames).box(cloudBox);
    dream.add(drawing("games/dino/dream#cloud"));
    dream.add(drawing("games/dino/dream#tooth")).with(floating(1, frames, 5));
    dream.add(drawing("noto/toothbrush"))
        .at(232, 30)
        .scaled(0.5)
        .turned(-30)
        .x({{1, 0}, {8, -16}, {15, 0}, {22, -16}, {30, 0}, {frames, 0}});
    dream.add(twinkle(36)).at(120, -60).scaled(0.5);
    dream.add(twinkle(44)).at(236, -54).scaled(0.4);
    return dream;
}

// The figure from the side, on a timeline as long as the crash it is in.
struct Plan {
    int frames, hit, teeth;
    bool walks, sits;  // on foot; in a car, with its legs inside
};

// One step every `stride` frames, the legs swinging in turn.
Keyframes striding(int first, int last, int stride, double degrees) {
    return sampled(first, last, [=](double share) {
        return degrees * std::sin(2 * std::numbers::pi * share * (last - first) / stride);
    });
}

Art figure(const Plan& plan) {
    const Art dino(plan.frames);
    const int end = plan.frames;
    dino.add(sidePart("plates"));
    dino.add(sidePart("tail")).rotation(striding(1, end, 40, 6));
    // In the car its legs are out of sight until it is thrown out.
    const int legsFrom = plan.sits ? plan.hit : 1;
    const int stride = plan.walks ? 22 : 1000;
    dino.add(sidePart("backLeg")).from(legsFrom).rotation(striding(1, plan.hit, stride, -22));
    dino.add(sidePart("body"));
    dino.add(sidePart("frontLeg")).from(legsFrom).rotation(striding(1, plan.hit, stride, 22));
    // Arms out for the fun of the ride; a hand to the mouth when the teeth go.
    const double rideArm = plan.walks ? 0 : -40;
    dino.add(sidePart("arm"))
        .rotation({{1, rideArm},
                   {plan.hit, rideArm},
                   {plan.hit + 4, 20},
                   {plan.teeth, 10},
                   {plan.teeth + 6, -70, Ease::backOut},
                   {end, -70}});
    dino.add(sidePart("cheek"));
    // Eyes: watching the way (or a butterfly), dizzy after the bump, and aghast at the teeth.
    const int blinkAt = plan.hit / 2;
    dino.add(sidePart("look")).during(1, blinkAt - 1);
    dino.add(sidePart("blink")).during(blinkAt, blinkAt + 3);
    dino.add(sidePart("look")).during(blinkAt + 4, plan.hit - 1);
    dino.add(sidePart("spin"))
        .during(plan.hit, plan.teeth - 1)
        .rotation({{plan.hit, 0}, {plan.teeth - 1, 720, Ease::linear}});
    dino.add(sidePart("stare")).from(plan.teeth);
    dino.add(sidePart("grin")).during(1, plan.teeth - 1);
    dino.add(sidePart("gap")).from(plan.teeth);
    return dino;
}

Art teethFalling(const Plan& plan, Point mouth) {
    const Art falling(plan.frames);
    const double landX[] = {-40, 0, 40, 84, 124, 170, 214};  // on the track
    for (int tooth = 0; tooth < toothCount; ++tooth) {
        const int top = plan.teeth + 4 + tooth % 3, land = plan.teeth + 16 + tooth,
                  bounce = land + 5, rest = land + 10;
        const double dx = landX[tooth] - mouth.x, peak = -30 - 8 * (tooth % 3);
        const double floor = -mouth.y - 6;
        falling.add(sidePart("tooth"))
            .during(plan.teeth, plan.frames)
            .at(mouth)
            .scaled(1.6)
            .x({{plan.teeth, 0}, {land, dx * 0.8, Ease::linear}, {rest, dx, Ease::quadOut}})
            .y({{plan.teeth, 0},
                {top, peak, Ease::quadOut},
                {land, floor, Ease::quadIn},
                {bounce, floor - 14, Ease::quadOut},
                {rest, floor, Ease::quadIn}})
            .rotation({{plan.teeth, 0}, {rest, tooth % 2 == 0 ? 360.0 : -360.0}});
    }
    return falling;
}

// Dizzy stars go round the dino's head from the bump until the teeth fall.
Art dizzyStars(int first, int last, Point head) {
    const Art ring(last);
    for (int star = 0; star < 3; ++star) {
        const double phase = star / 3.0;
        const auto orbit = [=](double (*f)(double), double reach) {
            return sampled(first, last, [=](double share) {
                return reach * f(2 * std::numbers::pi * (share * 3 + phase));
            });
        };
        ring.add(drawing("effects/bits#star", star == 1 ? pink : yellow))
            .during(first, last)
            .at(head)
            .scaled(0.45)
            .x(orbit([](double a) { return std::cos(a); }, 56))
            .y(orbit([](double a) { return std::sin(a); }, 14));
    }
    return ring;
}

// The tree that the dino meets, shaking at the bump and dropping a few leaves.
Art bumpedTree(int frames, int hit) {
    const Art tree(frames);
    tree.add(drawing("scenery/oak", green))
        .scaled(1.6)
        .rotation({{1, 0}, {hit, 0}, {hit + 3, 5}, {hit + 8, -4}, {hit + 13, 2}, {hit + 18, 0}});
    for (int leaf = 0; leaf < 4; ++leaf) {
        tree.add(drawing("noto/leaf-fluttering-in-wind"))
            .during(hit + 2, frames)
            .at(-120 + 70 * leaf, -300 + 20 * (leaf % 2))
            .scaled(0.3)
            .y({{hit + 2, 0}, {frames, 290.0 + 10 * leaf, Ease::linear}})
            .x(striding(hit + 2, frames, 30 + 4 * leaf, 24))
            .alpha({{hit + 2, 1}, {frames - 10, 1}, {frames, 0}});
    }
    return tree;
}

enum class Ride { skateboard, toyCar, onFoot };

// Along the track, bump into the tree, and the teeth drop out.
Art crash(Ride ride) {
    const bool walks = ride == Ride::onFoot, sits = ride == Ride::toyCar;
    const Plan plan = walks ? Plan{175, 111, 139, true, false} : Plan{130, 66, 96, false, sits};
    const int end = plan.frames, hit = plan.hit;
    const Art scene = Art(end).restsAtEnd();
    scene.add(bumpedTree(end, hit)).at(treeX, 0);

    // Rolls or walks in, bounces back off the trunk, and sits down with a bump.
    const double lift = sits ? 14 : ride == Ride::skateboard ? -26 : 0;
    const Keyframes along{{1, startX},
                          {hit, contactX, Ease::linear},
                          {hit + 8, contactX - 70, Ease::quadOut},
                          {end, contactX - 80}};
    const Keyframes upAndDown{{1, lift},
                              {hit, lift},
                              {hit + 6, -90, Ease::quadOut},
                              {hit + 16, 8, Ease::quadIn},
                              {hit + 20, 0, Ease::quadOut},
                              {end, 0}};
    const Keyframes tipping{
        {1, 0},           {hit, walks ? 0.0 : -6.0}, {hit + 6, -22, Ease::quadOut}, {hit + 16, -8},
        {plan.teeth, -8}, {plan.teeth + 3, -3},      {plan.teeth + 6, -9},          {end, -6}};
    Keyframes bob =
        walks ? sampled(1, hit,
                        [hit](double share) {
                            return -6 * std::abs(std::sin(std::numbers::pi * share * hit / 11.0));
                        })
              : Keyframes{{1, 0}, {hit, 0}};
    const Art rider(end);
    rider.add(figure(plan)).y(bob);
    scene.add(rider).x(along).y(upAndDown).rotation(tipping).with(squashing({{1, 1},
                                                                             {hit, 1},
                                                                             {hit + 2, 0.86},
                                                                             {hit + 6, 1.06},
                                                                             {hit + 16, 1},
                                                                             {hit + 19, 0.9},
                                                                             {hit + 24, 1}}));

    // The ride goes on without its rider, back the way it came.
    if (ride == Ride::skateboard) {
        scene.add(drawing("noto/skateboard"))
            .at(0, -8)
            .scaled(1.5)
            .x({{1, startX},
                {hit, contactX, Ease::linear},
                {hit + 30, -640, Ease::quadOut},
                {end, -660}})
            .rotation({{1, 0}, {hit, 0}, {hit + 30, -540, Ease::quadOut}, {end, -540}})
            .y({{1, 0}, {hit, 0}, {hit + 10, -60, Ease::quadOut}, {hit + 20, 0, Ease::quadIn}});
    } else if (ride == Ride::toyCar) {
        scene.add(drawing("noto/racing-car"))
            .at(10, -50)
            .scaled(-2.7, 2.7)
            .x({{1, startX},
                {hit, contactX, Ease::linear},
                {hit + 24, -150, Ease::quadOut},
                {end, -160}})
            .rotation({{1, 0}, {hit, 0}, {hit + 3, -8}, {hit + 8, 4}, {hit + 14, 0}})
            .y(sampled(1, hit, [](double share) { return -3 * std::abs(std::sin(share * 40)); }));
    } else {
        // What it watched instead of the way: a butterfly that flutters on ahead.
        scene.add(places::butterfly(pink, 60))
            .at(0, -320)
            .scaled(1.8)
            .x({{1, startX + 220}, {hit, contactX + 160, Ease::linear}, {end, 700}})
            .y({{1, 0}, {hit, 0}, {end, -120}});
    }

    const Point head{contactX - 70 + 96, -270};
    scene.add(starBurst(20)).during(hit, hit + 19).at(treeX - 30, -200);
    scene.add(dizzyStars(hit + 4, plan.teeth + 20, head));
    scene.add(teethFalling(plan, {contactX - 80 + 126, -176}));
    scene.add(smokePuff(20)).during(hit + 18, hit + 37).at(contactX - 80, -10).scaled(0.8);
    return scene;
}

Art lagoon() {
    return places::Scene("fern-lagoon").art();
}

// Frame 2 of the clip: the lagoon, with the dino's three ways of coming along its track.
Art crashScene() {
    const Art scene = Art().box(backdropBox);
    scene.add(lagoon());
    scene.add("dinoHitArea", Art().box(Rect::centred(10, 10))).at(0, groundY).hidden();
    const Art dino = Art(3).startsStopped();
    int frame = 1;
    for (const Ride ride : {Ride::skateboard, Ride::toyCar, Ride::onFoot}) {
        dino.add("innerDino", crash(ride)).on(frame++);
    }
    scene.add("dino", dino).decoration();
    return scene;
}

// The dino, teeth shining, skips away along the track, and leaves blow across to the next round.
Art happyDino(int frames) {
    const Art dino(frames);
    for (const char* part :
         {"plates", "tail", "backLeg", "body", "frontLeg", "arm", "cheek", "beam", "smile"}) {
        dino.add(sidePart(part));
    }
    dino.add(twinkle(30)).at(130, -176).scaled(0.5).decoration();
    return dino;
}

Art playScene() {
    constexpr int frames = 80, skipEnd = 62;
    const Art scene = Art(frames).box(backdropBox).startsStopped();
    scene.add(lagoon());
    scene.add(happyDino(frames))
        .during(2, skipEnd)
        .at(0, groundY)
        .x({{2, -980}, {skipEnd, 980, Ease::linear}})
        .with(hop(2, 16, 50) + hop(16, 30, 50) + hop(30, 44, 50) + hop(44, 58, 50));
    scene.add(wipe(Wipe::leaves, 36)).during(frames - 35, frames);
    return scene;
}

std::vector<int> cleanRow() {
    return std::vector<int>(toothCount, cleanFrame);
}

// Two looks for the end, under confetti: the dino hopping for joy, or beaming with its clean
// teeth.
Art celebration(int look) {
    const Art show = Art(finaleFrames).box(backdropBox);
    if (look == 1) {
        show.add(happyDino(finaleFrames))
            .at(0, groundY)
            .scaled(1.5)
            .with(hop(10, 40, 90) + hop(45, 75, 90) + hop(80, 110, 90));
    } else {
        show.add(face(cleanRow(), true))
            .at(0, 20)
            .scaled(0.85)
            .with(squashAndStretch(10, 40, 0.08) + wobble(50, 100, 4));
    }
    return underConfetti(show);
}

Art victory() {
    const Art looks = Art(2).box(backdropBox).startsStopped();
    looks.add(lagoon());
    looks.add("confity", celebration(1)).on(1);
    looks.add("confity", celebration(2)).on(2);
    return looks;
}

// The dino, one tooth gone, and the child lifting the red one up into the gap.
Art portrait() {
    const Art picture;
    picture.add(places::still("fern-lagoon")).at(-60, 0);
    picture.add(still(face({5, 4, 5, gapFrame, 5, 4, 5}))).at(0, -30).scaled(0.82);
    picture.add(drawing("games/dino/tray")).at(-40, 300).scaled(1.2);
    picture.add(colouredTooth(looks[0])).at(10, 170).scaled(1.3);
    picture.add(hand()).at(24, 196).height(150);
    return picture;
}

}  // namespace

// A clumsy dino crashes into a tree by a fern lagoon, loses its teeth, and opens wide: the child
// puts the missing coloured tooth back into the pattern, then brushes the row clean.
void PreK_ClumsyDinoPattern(Studio& studio) {
    const Art clip = Art(3).startsStopped();
    clip.add("mainMovieClip", crashScene()).on(2);
    clip.add("mainMovieClip", playScene()).on(3);
    clip.add("dino",
             face({firstColourFrame, firstColourFrame + 1, firstColourFrame, firstColourFrame + 1,
                   firstColourFrame, firstColourFrame + 1, firstColourFrame}))
        .on(3);
    clip.add("panel", tray()).on(3);
    clip.add("imagePanel", dreamCloud()).on(3).decoration();
    clip.add("Animation", starShower(45).startsStopped()).on(3).hidden();
    clip.add("brush3", brush(false)).on(3).hidden();
    clip.add("brush", brush(true)).on(3).hidden();
    clip.add("tapHandBrush", hintHand()).on(3).hidden();
    clip.add("victory", victory()).on(3).hidden();

    studio.game({.name = "PreK_ClumsyDinoPattern",
                 .clip = clip,
                 .thumbnail = thumbnail("Clumsy Dino", portrait(), orange),
                 .sounds = {"Bg21", "skateboard", "toycar", "Walking4", "dinotreeimpact",
                            "teethfall", "wrong", "brushingsfx", "clumsydinoexit",
                            "fix dinos teeth", "Brushing Time!"}});
}

}  // namespace vombu::art::recipes
