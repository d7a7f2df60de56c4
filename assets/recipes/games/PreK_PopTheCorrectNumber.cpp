/*
 * Bakes a two-frame clip of numbered balloons, with the backdrop on both frames and everything
 * else on the second alone. balloonOfAnyLook wraps numberBalloon once for each look, one look to a
 * frame, and the entry function adds that same art under eight names. The sign, the burst and the
 * two celebrations come from functions of their own and join the clip by name. portrait calls
 * numberBalloon directly, with numbers of its own, for the thumbnail.
 */
#include "bake/studio/Studio.hpp"
#include "kit/Effects.hpp"
#include "kit/Monsters.hpp"
#include "kit/Motions.hpp"
#include "kit/Numerals.hpp"
#include "kit/Places.hpp"
#include "kit/Props.hpp"
#include "kit/Thumbnail.hpp"

namespace vombu::art::recipes {
namespace {

constexpr int balloonCount = 8;
// Left, top, width and height: it runs from -68 to 68 across, but its origin lies 78 below its top
// edge rather than in its middle.
constexpr Rect balloonBox{-68, -78, 136, 0.3 * screenHeight};
// Lower than two steps between resting heights, so that some height is always clear of a neighbour.
const Rect balloonRoom = Rect::centred(136, 124);

// The place of a look in the table is also its frame in balloonOfAnyLook, counted from 1, while
// portrait picks by index from 0. So looks[4], pink with bands, is frame 5, and a new order
// changes both.
struct Look {
    Hue hue;
    Print print;
};
// Warm hues, which stand out against the evening sky.
constexpr Look looks[] = {{red, Print::dots},    {orange, Print::zigzag}, {yellow, Print::stripes},
                          {green, Print::stars}, {pink, Print::bands},    {red, Print::stars},
                          {pink, Print::hearts}, {orange, Print::dots},   {yellow, Print::stars}};

// When it is played, the balloon shakes its head, lets its air out and whizzes off.
Art numberBalloon(const Look& look, int number) {
    // The shake ends on frame 20, just where the shrinking and the flight begin. All of it is over
    // by frame 36, the fade taking frames 33 to 36, which leaves two frames to spare before the
    // clip rests on 38.
    constexpr int frames = 38, leaks = 20, gone = frames - 2;
    const Keyframes shrinking{{leaks, 1}, {gone, 0.1, Ease::quadIn}};
    const Motion leaving = shake(1, leaks, 12) +
                           Motion{{{Property::scaleX, shrinking},
                                   {Property::scaleY, shrinking},
                                   {Property::x, {{leaks, 0}, {26, -16}, {31, 22}, {gone, -10}}},
                                   {Property::y, {{leaks, 0}, {gone, -130, Ease::quadIn}}}}} +
                           fadeOut(gone - 3, gone);

    const Art skin;
    skin.add(drawing("props/string")).at(0, 98).scaled(0.8, 0.45).decoration();
    skin.add(balloonWithoutString(look.hue, look.print)).scaled(1.09);

    const Art body = Art(frames).startsStopped().restsAtEnd();
    body.add(skin).with(leaving);
    // The number is a child apart from the skin, so it needs the same motion, or it would stay
    // behind when the balloon flies off.
    body.add("balloonText",
             textField(std::to_string(number), whiteText(124, look.hue), {-62, -87, 124, 156}))
        .with(leaving);
    body.add("hitObject", hitArea(balloonRoom)).decoration();
    return body;
}

Art balloonOfAnyLook() {
    const Art balloon = Art(std::size(looks)).startsStopped().box(balloonBox);
    for (int frame = 1; const Look& look : looks) {
        // A different length for each look, from 71 frames for the first to 127 for the ninth,
        // with the direction of the bob alternating too.
        const int period = 64 + 7 * frame;
        const Art bobbing = Art(period).startsStopped();
        bobbing.add("Inside2", numberBalloon(look, 1))
            .with(floating(1, period + 1, frame % 2 == 0 ? 5 : -5));
        // The increment has to stay in this last use of the counter, since the period and the bob
        // above are worked out from the same frame.
        balloon.add("Inside1", bobbing).on(frame++);
    }
    return balloon;
}

Outfit clownHat(const Hue& hue) {
    return {.head = Gear{drawing("games/funfair/party-hat", hue)}, .shadow = false};
}

// He presents the sign, jumps for joy and waves, over and over.
Art clown() {
    constexpr Act routine[] = {Act::holdUp, Act::cheer, Act::wave, Act::cheer};
    // The length of the show must be known before it is made, so the acts are added up first and
    // laid out in a second pass.
    int frames = 0;
    for (const Act act : routine) frames += framesOf(act);
    const Art show(frames);
    for (int first = 1; const Act act : routine) {
        // Acts follow without gap or overlap: if the first two took 30 and 20 frames, they would
        // hold frames 1 to 30 and 31 to 50.
        show.add(monster(Species::vombu, teal, act, clownHat(red)))
            .during(first, first + framesOf(act) - 1);
        first += framesOf(act);
    }
    return show;
}

// The clown swings on a trapeze beside the sign.
Art questionSign() {
    constexpr int swingFrames = 96;
    const Art act;
    // Trapeze and clown hang from the same point, 190 below the origin of the act, and swing as
    // one piece because the loop is put on their parent.
    act.add(drawing("games/funfair/trapeze")).at(0, 190);
    act.add(clown()).at(0, 190).scaled(0.56);

    const Art sign = Art().box(Rect::centred(220, 0.12 * screenHeight));
    sign.add(looping(act, swingFrames, sway, 7)).at(-208, -110);
    sign.add(drawing("games/funfair/marquee"));
    sign.add("queText", textField("1 ?", colouredText(84, purple), {-76, -46, 152, 106}));
    return sign;
}

// It reaches far beyond its box, which the game makes much smaller than a balloon.
Art blast() {
    constexpr int frames = 18;
    const Art burst = Art(frames).startsStopped().box(Rect::centred(64, 0.1 * screenHeight));
    burst.add(balloonPop(yellow, frames)).height(190);
    burst.add(starBurst(frames)).height(170);
    return burst;
}

// Fireworks may overlap, as each lasts 26 frames whatever the gap between starts. The show must be
// long enough for the last one, which ends on frame 27 + framesApart * (places - 1).
void addFireworks(const Art& show, const std::vector<Point>& places, int framesApart) {
    constexpr int frames = 26;
    const Art firework = starBurst(frames);
    for (int first = 2; const Point place : places) {
        show.add(firework).at(place).height(260).during(first, first + frames - 1);
        first += framesApart;
    }
}

Art victory() {
    constexpr int frames = 58;
    const Art show = Art(frames).startsStopped().box(backdropBox);
    // Five fireworks, 7 frames apart, start on frames 2, 9, 16, 23 and 30, and the last ends on
    // 55, inside the 58.
    addFireworks(show, {{-300, -110}, {280, -160}, {-20, -50}, {380, -10}, {-380, -20}}, 7);
    show.add(cheeringCrowd(frames, {Species::momo, Species::ollie, Species::lulu}, 780,
                           clownHat(purple)));
    return show;
}

Art finale() {
    constexpr int frames = 130;
    const Art cheer(frames);
    // Six, 18 apart: the last runs from frame 92 to 117 of the 130.
    addFireworks(cheer, {{-320, -90}, {300, -170}, {0, -40}, {360, -30}, {-240, -20}, {120, -120}},
                 18);
    cheer
        .add(cheeringCrowd(frames - 1, {Species::zib, Species::momo, Species::lulu, Species::ollie},
                           840, clownHat(purple)))
        .from(2);
    return cheerUnderConfetti(cheer);
}

Art portrait() {
    const Art picture;
    picture.add(places::still("funfair")).at(200, 0);
    picture.add(numberBalloon(looks[4], 7)).at(-185, -150).scaled(1.45).turned(-10);
    picture.add(monster(Species::vombu, teal, Act::cheer, clownHat(red))).at(-140, 350).scaled(1.6);
    picture.add(numberBalloon(looks[0], 4)).at(130, -90).scaled(2.1).turned(7);
    picture.add(numberBalloon(looks[2], 4)).at(205, 190).scaled(1.1).turned(12);
    return picture;
}

}  // namespace

// Numbered balloons rise into the evening sky over a funfair.
void PreK_PopTheCorrectNumber(Studio& studio) {
    constexpr int playFrame = 2;
    const Art clip = Art(playFrame).startsStopped();
    clip.add("bg", places::funfair());
    const Art balloon = balloonOfAnyLook();
    // Names count from 1 to balloonCount, and no balloon is given a position here.
    for (int index = 1; index <= balloonCount; ++index) {
        clip.add("Balloon" + std::to_string(index), balloon).on(playFrame);
    }
    clip.add("extra1", Art().box(balloonBox)).on(playFrame);
    clip.add("Problem", questionSign()).at(0, -256).on(playFrame).decoration();
    clip.add("blast", blast()).on(playFrame).decoration();
    clip.add("wrong", briefly(crossMark()).startsStopped())
        .height(0.15 * screenHeight)
        .on(playFrame)
        .decoration();
    clip.add("victoryAnimation", victory()).on(playFrame).decoration();
    clip.add("confity", finale()).on(playFrame).decoration();

    studio.game({.name = "PreK_PopTheCorrectNumber",
                 .delivery = Delivery::withApp,
                 .clip = clip,
                 .thumbnail = thumbnail("Pop the Correct Number", portrait(), purple),
                 .sounds = {"Bg4", "tap on the number_Zarrow"}});
}

}  // namespace vombu::art::recipes
