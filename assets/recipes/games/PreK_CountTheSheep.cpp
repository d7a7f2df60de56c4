#include <cmath>
#include <numbers>

#include "bake/studio/Studio.hpp"
#include "kit/Effects.hpp"
#include "kit/Interface.hpp"
#include "kit/Motions.hpp"
#include "kit/Numerals.hpp"
#include "kit/Places.hpp"
#include "kit/Props.hpp"
#include "kit/Thumbnail.hpp"

namespace vombu::art::recipes {
namespace {

using std::numbers::pi;

// Each sheep has wool, a face and a collar of its own, so that no two look alike.
struct Fleece {
    std::string wool, shade, face, collar;
};
const Fleece fleeces[] = {{"#fffaf0", "#e6dcf2", "#6e5a86", "#e8343f"},
                          {"#fff4e0", "#f0d8c0", "#8a6450", "#2477e0"},
                          {"#fbf8ff", "#dcd8f0", "#4e4a6e", "#f7bf1b"},
                          {"#fff0f4", "#f4d4e0", "#7a5a70", "#35a84a"}};

// Where the sheep stands while it waits, in the meadow's units: on the track, before the stile.
constexpr Point standing{-200, 200};
// The jump clears the stile and comes down this far along the track.
constexpr double jumpLength = 400;
// A sheep comes in from beyond the left edge of the widest screen.
constexpr double walkInFrom = -1000;

// Frames of the sheep's timelines.
constexpr int stride = 14;  // two steps
constexpr int walkInFrames = 54;
constexpr int stoppingFrames = 12;
constexpr int poseFrames = 60;
constexpr int jumpFrames = 36;
constexpr int takeOff = 7, landing = 28;
constexpr int flightFrames = 40;

Keyframes wave(int frames, double amount, double phase = 0) {
    return sampled(1, frames + 1,
                   [=](double t) { return amount * std::sin(2 * pi * (t + phase)); });
}

Motion turning(Keyframes degrees) {
    return {{{Property::rotation, std::move(degrees)}}};
}

// What each part of a sheep does over one timeline. Legs "a" are the near back and far front
// ones, which swing together, and "b" the others.
struct Gait {
    int frames;
    Motion whole{}, head{}, legsA{}, legsB{}, tail{}, shadow{};
    std::string eyes = "open", mouth = "smile";
    // While these frames last, the sheep shows its joy.
    int joyFrom = 1, joyTo = 0;
    std::vector<int> blinks{};
};

Art part(const Fleece& fleece, const std::string& id, const std::string& eyes = "open",
         const std::string& mouth = "smile") {
    return drawing("games/sheep/sheep#" + id, {{"wool", fleece.wool},
                                               {"shade", fleece.shade},
                                               {"face", fleece.face},
                                               {"collar", fleece.collar},
                                               {"eyes", eyes},
                                               {"mouth", mouth}});
}

// The head, blinking and rejoicing on the frames that the gait says: one child for each run of
// frames with the same face.
void addHead(const Art& rig, const Fleece& fleece, const Gait& gait) {
    using Face = std::pair<std::string, std::string>;  // eyes, mouth
    std::vector<Face> faces(gait.frames + 1, {gait.eyes, gait.mouth});
    for (int frame = gait.joyFrom; frame <= std::min(gait.joyTo, gait.frames); ++frame) {
        faces[frame] = {"joy", "laugh"};
    }
    for (const int blink : gait.blinks) {
        for (int frame = blink; frame <= std::min(blink + 2, gait.frames); ++frame) {
            faces[frame].first = "shut";
        }
    }
    for (int first = 1; first <= gait.frames;) {
        int last = first;
        while (last < gait.frames && faces[last + 1] == faces[first]) ++last;
        rig.add(part(fleece, "head", faces[first].first, faces[first].second))
            .during(first, last)
            .with(gait.head);
        first = last + 1;
    }
}

Art sheepFigure(const Fleece& fleece, const Gait& gait) {
    const Art rig(gait.frames);
    rig.add(part(fleece, "farBackLeg")).with(gait.legsB);
    rig.add(part(fleece, "farFrontLeg")).with(gait.legsA);
    rig.add(part(fleece, "tail")).with(gait.tail);
    rig.add(part(fleece, "wool"));
    rig.add(part(fleece, "nearBackLeg")).with(gait.legsA);
    rig.add(part(fleece, "nearFrontLeg")).with(gait.legsB);
    addHead(rig, fleece, gait);

    const Art figure(gait.frames);
    figure.add(part(fleece, "shadow")).with(gait.shadow);
    figure.add(rig).with(gait.whole);
    return figure;
}

// Two steps on the spot, with a bob at each.
Art walking(const Fleece& fleece) {
    return sheepFigure(
        fleece, {.frames = stride,
                 .whole = {{{Property::y, sampled(1, stride + 1,
                                                  [](double t) {
                                                      return -4 * std::abs(std::sin(2 * pi * t));
                                                  })}}},
                 .head = turning(wave(stride, 3, 0.25)),
                 .legsA = turning(wave(stride, 24)),
                 .legsB = turning(wave(stride, -24)),
                 .tail = turning(wave(stride, 12))});
}

// Steadily, until it slows to a halt; the balloon keeps pace.
const Keyframes walkInPath = {
    {1, walkInFrom}, {walkInFrames - 10, -70, Ease::linear}, {walkInFrames, 0, Ease::quadOut}};

// It walks in along the track and slows to a halt where it will wait.
Art walkingIn(const Fleece& fleece) {
    const Art in = Art(walkInFrames).restsAtEnd();
    in.add(walking(fleece)).x(walkInPath);
    return in;
}

Art stopping(const Fleece& fleece) {
    const Art stop = Art(stoppingFrames).restsAtEnd();
    stop.add(sheepFigure(fleece, {.frames = stoppingFrames,
                                  .whole = squashAndStretch(1, stoppingFrames, 0.1),
                                  .head = turning({{1, 0}, {5, -8}, {stoppingFrames, 0}}),
                                  .legsA = turning({{1, 14}, {6, 0}}),
                                  .legsB = turning({{1, -14}, {6, 0}}),
                                  .tail = turning({{1, 0}, {6, 16}, {stoppingFrames, 0}})}));
    return stop;
}

// Three ways of waiting, each breathing and blinking: looking out, cocking its head, and a
// little bounce of glee.
std::vector<Gait> poses() {
    const Motion breathing = breathe(1, poseFrames + 1, 0.035);
    const Motion wagging = turning(wave(poseFrames, 14));
    return {
        {.frames = poseFrames,
         .whole = breathing,
         .head = turning(wave(poseFrames, 4)),
         .tail = turning(wave(poseFrames / 2, 16)),
         .blinks = {22}},
        {.frames = poseFrames,
         .whole = breathing,
         .head = turning({{1, 0}, {12, -14, Ease::backOut}, {44, -14}, {poseFrames, 0}}),
         .tail = wagging,
         .eyes = "open",
         .mouth = "grin",
         .blinks = {50}},
        {.frames = poseFrames,
         .whole = hop(1, 20, 18) + breathe(20, poseFrames + 1, 0.03),
         .head = turning({{1, 0}, {8, 6}, {20, 0}}),
         .legsA = turning({{6, 0}, {10, 16}, {16, 0}}),
         .legsB = turning({{6, 0}, {10, -16}, {16, 0}}),
         .tail = turning(wave(poseFrames / 3, 18)),
         .joyFrom = 4,
         .joyTo = 26,
         .blinks = {44}},
    };
}

Art posing(const Fleece& fleece, const Gait& gait) {
    return sheepFigure(fleece, gait);
}

// It crouches, leaps over the stile with a bleat, legs stretched, and lands with a squash.
Art jumping(const Fleece& fleece) {
    const Keyframes along = {{1, 0}, {takeOff - 1, 0}, {landing, jumpLength, Ease::sineInOut}};
    const Motion leap =
        Motion{{{Property::x, along},
                {Property::y,
                 {{1, 0},
                  {takeOff - 1, 6},
                  {(takeOff + landing) / 2, -190, Ease::quadOut},
                  {landing, 0, Ease::quadIn}}},
                {Property::rotation,
                 {{takeOff - 1, 0}, {takeOff + 5, -14}, {landing - 4, 12}, {landing, 0}}}}} +
        squashing({{1, 1},
                   {takeOff - 1, 0.8},
                   {takeOff + 3, 1.12},
                   {landing - 2, 1},
                   {landing + 1, 0.82},
                   {jumpFrames, 1, Ease::backOut}});
    const Keyframes shrinking = {{takeOff - 1, 1}, {(takeOff + landing) / 2, 0.55}, {landing, 1}};
    const Motion shadow{
        {{Property::x, along}, {Property::scaleX, shrinking}, {Property::scaleY, shrinking}}};
    const Art jump = Art(jumpFrames).restsAtEnd().label("sheepSound", takeOff);
    jump.add(sheepFigure(
        fleece,
        {.frames = jumpFrames,
         .whole = leap,
         .head = turning({{takeOff - 1, 0}, {takeOff + 4, -10}, {landing, 6}, {jumpFrames, 0}}),
         .legsA = turning({{takeOff - 1, 0}, {takeOff + 4, 40}, {landing - 4, 40}, {landing, 0}}),
         .legsB = turning({{takeOff - 1, 0}, {takeOff + 4, -40}, {landing - 4, -40}, {landing, 0}}),
         .tail = turning({{takeOff - 1, 0}, {takeOff + 4, 30}, {landing, 0}}),
         .shadow = shadow,
         .joyFrom = takeOff,
         .joyTo = landing + 4}));
    return jump;
}

// Frame 1 walking in, 2 stopping, 3 to 5 waiting with the hand, 6 jumping, 7 walking away.
Art sheep(const Fleece& fleece) {
    const Art clip = Art(7).startsStopped();
    clip.add("lookInside", walkingIn(fleece)).on(1);
    clip.add("stopSheep", stopping(fleece)).on(2);
    for (int frame = 3; const Gait& gait : poses()) clip.add(posing(fleece, gait)).on(frame++);
    clip.add("tapHand", tappingHand()).during(3, 5).at(-30, -62).decoration();
    clip.add("jumpingAnim", jumping(fleece)).on(6);
    clip.add("walk2", walking(fleece)).on(7).at(jumpLength, 0);
    return clip;
}

// The numeral of each number, with as many dots under it, at the size the game grows it to (0.8).
Art number(int count) {
    const Art look;
    look.add(whiteNumeral(count, red)).height(150).at(0, -34);
    for (int index = 0; index < count; ++index) {
        constexpr int inARow = 5;
        constexpr double spacing = 30;
        const int row = index / inARow, column = index % inARow;
        const int inThisRow = std::min(inARow, count - row * inARow);
        look.add(dot(yellow))
            .width(24)
            .at((column - (inThisRow - 1) / 2.0) * spacing, 66 + row * spacing);
    }
    return look;
}

constexpr double numberScale = 0.8;

Art numbers() {
    std::vector<Art> looks;
    for (int count = 1; count <= 10; ++count) looks.push_back(number(count));
    return states(looks);
}

// The balloon is tied to the sheep's back, and sways about the knot there.
constexpr Point tether{20, -112};
constexpr double balloonScale = 1.3;
constexpr double knotDrop = 88 + 110;  // from the skin's middle to the string's end, as drawn

// `loon_move`, which holds `loon_move1`, which holds the balloon and `num`.
Art tethered(const Hue& hue) {
    constexpr int period = 90;
    const Art balloonAndNumber;
    balloonAndNumber.add(balloon(hue)).scaled(balloonScale).at(0, -knotDrop * balloonScale);
    balloonAndNumber.add("num", numbers()).scaled(0.3).at(0, -knotDrop * balloonScale);
    const Art swaying(period);
    swaying.add("loon_move1", balloonAndNumber)
        .with(sway(1, period + 1, 5) + floating(1, period + 1, 4));
    return swaying;
}

Art ball(const Hue& hue) {
    // Frame 1: it comes in with the sheep, as far and as fast.
    const Art coming = Art(walkInFrames).startsStopped().restsAtEnd();
    coming.add("loon_move", tethered(hue)).at(tether).x(walkInPath);
    // Frame 2: let go, it sails up and away.
    const Art loose;
    loose.add("loon_move", tethered(hue)).at(tether);
    const Art flying = Art(flightFrames).startsStopped().restsAtEnd();
    flying.add("loon", loose)
        .x({{1, 0}, {flightFrames, 160}})
        .y({{1, 0}, {6, 20, Ease::quadOut}, {flightFrames, -760, Ease::quadIn}})
        .rotation({{1, 0}, {14, -8}, {28, 8}, {flightFrames, 0}});

    const Art clip = Art(2).startsStopped();
    clip.add("loon", coming).on(1).decoration();
    clip.add("flying", flying).on(2).decoration();
    return clip;
}

// Sheep of every fleece skip along the foot of the screen, and a big 10 swells over them.
Art finale() {
    const Art show = Art(finaleFrames).box(backdropBox);
    const Art ten;
    ten.add(numeral(10, orange)).height(220);
    show.add(ten)
        .from(6)
        .at(0, -90)
        .with(fadeIn(6, 14) + slideIn(6, 20, {0, 160}) + wobble(20, 40, 6))
        .decoration();
    for (int index = 0; index < 5; ++index) {
        const Fleece& fleece = fleeces[index % std::size(fleeces)];
        Gait glee = poses()[2];
        glee.frames = 30;
        glee.whole = hop(1, 30, 34);
        glee.joyFrom = 1;
        glee.joyTo = 30;
        glee.blinks = {};
        show.add(sheepFigure(fleece, glee))
            .from(2)
            .at(-300 + 150 * index, 210 - 12 * (index % 2))
            .scaled(0.62)
            .startingAt(1 + 6 * index)
            .decoration();
    }
    return underConfetti(show);
}

const Hue balloonHues[] = {red, blue, purple};

Art meadow() {
    const Art scene = Art(2).box(backdropBox);
    scene.add("bg", places::pasture()).decoration();
    for (int index = 1; const Hue& hue : balloonHues) {
        scene.add("ball" + std::to_string(index++), ball(hue)).at(standing);
    }
    for (int index = 1; const Fleece& fleece : fleeces) {
        scene.add("sheep" + std::to_string(index++), sheep(fleece)).at(standing);
    }
    return scene.startsStopped();
}

Art portrait() {
    constexpr int shownCount = 3;
    const Art numbered;
    numbered.add(balloon(red)).scaled(balloonScale);
    numbered.add(number(shownCount)).scaled(numberScale);

    const Art picture;
    picture.add(places::still("pasture"));
    picture.add(numbered).at(-170, -120).turned(-8);
    picture.add(still(jumping(fleeces[0]), 15)).at(-190, 280).scaled(1.15);
    return picture;
}

}  // namespace

// Ten sheep, each with a numbered balloon, jump the stile of an evening pasture to be counted.
void PreK_CountTheSheep(Studio& studio) {
    const Art clip;
    clip.add("sheepOnGreenary", meadow());
    clip.add("confity", finale()).decoration();
    studio.game({.name = "PreK_CountTheSheep",
                 .clip = clip,
                 .thumbnail = thumbnail("Count the Sheep", portrait(), orange),
                 .sounds = {"Bg1", "SheepBleat1"}});
}

}  // namespace vombu::art::recipes
