// "Five Balloons": Pip floats from friend to friend and gives each a balloon, until none is left.

#include <algorithm>
#include <cmath>
#include <numbers>

#include "bake/studio/Studio.hpp"
#include "kit/Effects.hpp"
#include "kit/Monsters.hpp"
#include "kit/Motions.hpp"
#include "kit/Numerals.hpp"
#include "kit/Props.hpp"
#include "kit/Scenery.hpp"
#include "kit/Storybook.hpp"
#include "kit/Thumbnail.hpp"

namespace vombu::art::recipes {
namespace {

using namespace storybook;

constexpr double pipScale = 1.1;
constexpr Point pipsFeet{-190, 236};
// Already includes pipScale: cover() enlarges this offset by `scale` alone, but Pip by `scale` and
// pipScale. Change pipScale and this must be measured anew.
constexpr Point handFromFeet{100, -114};
const Point pipsHand = pipsFeet + handFromFeet;
// The height of the string prop before scaling. tethered() lifts the balloon by it, so the two
// must agree, or the knot would leave the string.
constexpr double stringLength = 170;
constexpr double degreesApart = 23;
// The kept balloons are counted this many frames apart. The last of them, and the total, come one
// beat before the end of the verse.
constexpr int countingBeat = 19;

// What one visit needs to know. `bunch` holds at least the balloon that is given, and `given` is
// an index into it, from 0; `to` is a place on the page, not an offset from Pip's hand.
struct Gift {
    std::vector<Hue> bunch;  // as Pip arrives with it, from the left
    std::size_t given;
    int frame;
    Point to;               // where the string ends up
    double stringLeft = 1;  // the share of it that is not wound up there

    int received() const { return frame + 40; }
    int kept() const { return static_cast<int>(bunch.size()) - 1; }
};

int landsAt(const Cues& cues) {
    return cues.line(1) - 2;
}

// When what is left of the bunch has been counted.
int totalAt(const Cues& cues) {
    return cues.endOfLine(4) - countingBeat;
}

Art pip(Act act) {
    return monster(Species::pip, act, {.shadow = false});
}

// Fans the bunch out evenly about the vertical: five balloons stand at -46, -23, 0, 23 and 46
// degrees, a single one at 0. `count` must be at least 1, as count - 1 is unsigned and would wrap
// round.
double angleInBunch(std::size_t place, std::size_t count) {
    return degreesApart * (static_cast<double>(place) - static_cast<double>(count - 1) / 2);
}

// With its origin at the end of its string. `face` is whatever shows on the balloon.
Art tethered(const Hue& hue, const Art& face = Art(), int frames = 1,
             const Keyframes& string = {{1, 1}}) {
    // The balloon has to rise and sink with the end of its string, so the shares of the string are
    // turned into heights at the same frames: 1 becomes -170, and 0.8 becomes -136.
    Keyframes rise = string;
    for (Keyframe& key : rise) key.value *= -stringLength;
    const Art knotted;
    knotted.add(balloonWithoutString(hue)).height(100).at(0, -51);
    knotted.add(face).at(0, -54).decoration();

    const Art whole(frames);
    whole.add(prop("string")).scaleY(string).decoration();
    whole.add(knotted).y(rise);
    return whole.restsAtEnd();
}

// Down from the sky at the start, and off again at the end while there is a balloon to lift him.
Motion flight(const Cues& cues, bool leaves) {
    // He lands from {-260, -300} and leaves towards {260, -620}, both measured from where he
    // stands. Pip and the kept balloons get the same motion, so the strings stay in his hand; the
    // given balloon gets the landing alone and stays behind.
    const int takesOff = cues.endOfLine(4) + 10;
    const Motion landing = slideIn(1, landsAt(cues), {-260, -300}, Ease::quadOut);
    if (!leaves) return landing;
    return landing + Motion{{{Property::x, {{takesOff, 0}, {takesOff + 34, 260, Ease::quadIn}}},
                             {Property::y, {{takesOff, 0}, {takesOff + 34, -620, Ease::quadIn}}}}};
}

Child addBalloon(const Page& page, const Hue& hue, const Art& look, std::size_t place) {
    // The sway is put inside the figure, so that the rotation and flight set by the callers work
    // on top of it. Periods of 70, 79, 88 frames and so on keep the balloons out of step.
    const Art swaying = looping(look, 70 + 9 * static_cast<int>(place), sway, 2);
    return page.figure(std::string(hue.name), swaying, {"boing/Boing7", Answer::squashes})
        .at(pipsHand);
}

// The numerals come up a beat apart, and the last on the word for it.
Art countedFace(const Cues& cues, int number, int count, const Hue& hue) {
    // Counts back from the last numeral: with four balloons kept, they come up 57, 38, 19 and 0
    // frames before totalAt. The numeral is turned against the lean of its balloon, and so stands
    // upright.
    const int frame = totalAt(cues) - countingBeat * (count - number);
    const Art face(cues.frames());
    face.add(whiteNumeral(number, hue))
        .height(56)
        .turned(-angleInBunch(number - 1, count))
        .from(frame)
        .with(popIn(frame, frame + 8));
    return face.restsAtEnd();
}

Child addGivenBalloon(const Page& page, const Cues& cues, const Gift& gift) {
    const Hue& hue = gift.bunch[gift.given];
    const double before = angleInBunch(gift.given, gift.bunch.size());
    const int received = gift.received();
    // The gift starts from Pip's hand at {-90, 122}, so its way is an offset from there: {296, 4}
    // on the farm. After 20 frames it is 20 above the hand, or 20 above half the climb if the way
    // leads up: at night way.y is -162, and it passes through -101.
    const Point way = gift.to - pipsHand;
    const Art look =
        tethered(hue, Art(), cues.frames(), {{gift.frame, 1}, {received, gift.stringLeft}});
    return addBalloon(page, hue, look, gift.given)
        .with(flight(cues, false))
        .x({{gift.frame, 0}, {received, way.x}})
        .y({{gift.frame, 0}, {gift.frame + 20, std::min(way.y / 2, 0.0) - 20}, {received, way.y}})
        .rotation({{gift.frame, before}, {gift.frame + 24, 14}, {received + 10, 0}});
}

// It closes the gap in the bunch, is counted, and leaves with Pip.
Child addKeptBalloon(const Page& page, const Cues& cues, const Gift& gift, std::size_t place) {
    const Hue& hue = gift.bunch[place];
    const std::size_t count = gift.bunch.size(), left = count - 1;
    // Balloons to the right of the gift move down one place. In the snow the middle one of three
    // is given: place 2 becomes place 1 and turns from 23 to 11.5 degrees, while place 0 goes from
    // -23 to -11.5.
    const std::size_t newPlace = place - (place > gift.given ? 1 : 0);
    const Art face = countedFace(cues, static_cast<int>(newPlace) + 1, static_cast<int>(left), hue);
    return addBalloon(page, hue, tethered(hue, face), place)
        .with(flight(cues, true))
        .rotation({{gift.frame + 14, angleInBunch(place, count)},
                   {gift.received(), angleInBunch(newPlace, left)}});
}

// It fades in as Pip lands, and out as he leaves, if a balloon is left to lift him.
void addPipsShadow(const Page& page, const Cues& cues, const Gift& gift) {
    const Child shadow = page.shadow(pipsFeet, 170).with(fadeIn(1, landsAt(cues)));
    if (gift.kept() > 0) shadow.with(fadeOut(totalAt(cues) + 30, totalAt(cues) + 44));
}

// In the order of the bunch.
std::vector<Child> addBunch(const Page& page, const Cues& cues, const Gift& gift) {
    std::vector<Child> balloons;
    for (std::size_t place = 0; place < gift.bunch.size(); ++place) {
        balloons.push_back(place == gift.given ? addGivenBalloon(page, cues, gift)
                                               : addKeptBalloon(page, cues, gift, place));
    }
    return balloons;
}

// He holds up the bunch; once he has given the last balloon, he waves and cheers instead.
void addPip(const Page& page, const Cues& cues, const Gift& gift) {
    const bool leaves = gift.kept() > 0;
    const Art look = leaves ? pip(Act::holdUp)
                            : inTurn(cues, {{1, pip(Act::holdUp)},
                                            {gift.received(), pip(Act::wave)},
                                            {totalAt(cues), pip(Act::cheer)}});
    page.figure("pip", look, {"laugh/Giggle", Answer::squashes})
        .at(pipsFeet)
        .scaled(pipScale)
        .with(flight(cues, leaves));
}

// How many balloons Pip has, before the gift and after it.
void addTally(const Page& page, const Cues& cues, const Gift& gift) {
    constexpr Point tally{-362, 40};
    constexpr double height = 104;
    // Between the gift and the end of the count neither numeral is shown, which leaves time to
    // count along. After the last balloon the second numeral is 0.
    page.show(numeral(gift.kept() + 1, orange), cues.line(1), gift.frame).at(tally).height(height);
    page.show(numeral(gift.kept(), orange), totalAt(cues), cues.frames()).at(tally).height(height);
}

// Pip lands, gives a friend one balloon of his bunch, and counts the rest; the balloons come back
// in the order of the bunch.
std::vector<Child> addPipsVisit(const Page& page, const Cues& cues, const Gift& gift) {
    addPipsShadow(page, cues, gift);
    std::vector<Child> balloons = addBunch(page, cues, gift);
    addPip(page, cues, gift);
    page.add(sparkles()).at(gift.to).from(gift.received());
    addTally(page, cues, gift);
    return balloons;
}

// The first hop starts 2 frames before the gift arrives, and the second follows straight on. Pass
// the frame on which the gift sets off, since the 40 frames of its way are allowed for here.
Motion delighted(int frame) {
    return hop(frame + 38, frame + 56, 16) + hop(frame + 56, frame + 74, 16);
}

Art farm(const Cues& cues) {
    const Page page("balloons/farm", cues);
    const int given = cues.line(3);
    page.extra("sun_LOOP", beamingSun()).at(356, -128).scaled(0.85);
    page.extra("cottage_OS", soundSpot({-560, 20, 150, 116}, "house/Doorbell"));
    page.animal("pig", 96, {50, 214}, "animals/Oink")
        .with(hop(cues.line(2), cues.line(2) + 20, 20));
    page.animal("front-facing-baby-chick", 62, {-350, 236}, "birds/Tweet")
        .with(onEach({20, 40, 60}, [](int at) { return hop(at, at + 16, 18); }));
    page.animal("cow", 200, {280, 240}, "animals/Moo").with(delighted(given));

    const auto balloons =
        addPipsVisit(page, cues, {{red, green, pink, blue, yellow}, 0, given, {206, 126}});
    // The words run in step with the bunch, so there must be as many of them, in the same order;
    // "gold" goes with the yellow balloon.
    for (auto balloon = balloons.begin();
         const char* word : {"Red", "green", "pink", "blue", "gold"}) {
        const int at = cues.word(2, word);
        (balloon++)->scale({{at - 2, 1}, {at + 4, 1.14}, {at + 16, 1}});
    }
    return page.finished();
}

Art shore(const Cues& cues) {
    const Page page("balloons/shore", cues);
    const int given = cues.line(3);
    // A runner turns back where its parent's x is 0, so this parent stands at the left edge.
    const Art sky;
    sky.add("gull_TAP_RUNN", answering(birdie(blue, true), {"birds/Tweet", Answer::wobbles}))
        .at(1400, 0)
        .scaled(0.8);
    page.extra("sky_INNER", sky).at(pageBox.x, -200);

    page.figure("whale", whale(104), {"water/Splash"}).at(350, 84);
    page.animal("flamingo", 136, {70, 206}, "birds/Quack");
    constexpr Point crabsFeet{250, 240};
    const Art crab = looping(standing("crab", 124), 20, sway, 3);
    const Motion scuttle = slideIn(cues.line(2), given, {400, 0}, Ease::quadOut);
    // The shadow shares the scuttle but not the hops, and so stays on the ground.
    page.shadow(crabsFeet, 130).with(scuttle);
    page.figure("crab", crab, {"animals/Claws"}).at(crabsFeet).with(scuttle + delighted(given));

    const auto balloons =
        addPipsVisit(page, cues, {{green, pink, blue, yellow}, 0, given, {226, 140}});
    // Each balloon starts 4 frames after the one before. Three full sine waves swing the size
    // between 0.92 and 1.08 and end at 1, so nothing jumps when the samples run out.
    for (int lag = 0; const Child& balloon : balloons) {
        const int first = cues.line(2) + (lag += 4);
        balloon.scale(sampled(first, first + 57, [](double t) {
            return 1 - 0.08 * std::sin(6 * std::numbers::pi * t);
        }));
    }
    return page.finished();
}

Art snow(const Cues& cues) {
    const Page page("balloons/snow", cues);
    const int given = cues.word(3, "one"), gust = cues.line(2);
    page.animal("seal", 96, {50, 216}, "animals/Seal");
    page.animal("rabbit", 80, {-356, 238}, "boing/Boing1")
        .mirrored()
        .with(hop(gust, gust + 22, 30));
    const Motion waddle =
        slideIn(gust, cues.line(3) + 10, {110, -60}, Ease::linear) + popIn(gust - 8, gust + 4);
    constexpr Point penguinsFeet{256, 240};
    page.shadow(penguinsFeet, 120).with(waddle);
    page.figure("penguin", looping(standing("penguin", 150), 22, sway, 4), {"birds/Quack"})
        .at(penguinsFeet)
        .with(waddle + hop(given + 38, given + 56, 16));

    for (const Child& balloon :
         addPipsVisit(page, cues, {{pink, blue, yellow}, 1, given, {222, 160}})) {
        balloon.rotation(
            {{gust, 0}, {gust + 20, 20}, {gust + 36, 8}, {gust + 54, 22}, {gust + 80, 0}});
    }
    constexpr int flakes = 9, fallFrames = 150;
    const Art falling(fallFrames);
    falling.add(drawing("scenery/snowflake"))
        .scaled(1.3)
        .with(slideIn(1, fallFrames, {-180, -480}, Ease::linear) + fadeIn(1, 10) +
              fadeOut(fallFrames - 15, fallFrames));
    for (int flake = 0; flake < flakes; ++flake) {
        // Multiplication and remainder go from left to right, so the starts are 1, 68, 135, 52,
        // 119, 36, 103, 20 and 87: spread over the 150 frames, and no two alike.
        page.add(falling).at(-400 + 115 * flake, 200).startingAt(1 + flake * 67 % fallFrames);
    }
    return page.finished();
}

Art wood(const Cues& cues) {
    const Page page("balloons/wood", cues);
    // The leaves have gone by found + 10 and the balloon sets off at found + 14, so the monkey is
    // in full sight before it is given anything.
    const int asked = cues.line(2), found = cues.line(3) - 8;
    page.add(places::butterfly(orange, 200)).at(90, 40);
    page.animal("parrot", 100, {-356, 238}, "birds/Quack").mirrored();
    page.shadow({60, 228}, 100);
    page.figure("frog", looping(prop("frog"), 40, breathe, 0.04), {"animals/Ribbit"})
        .at(60, 228)
        .scaled(0.85);
    // Its tail gives it away.
    page.figure("monkey", looping(standing("monkey", 140), 44, breathe, 0.03), {"animals/Monkey"})
        .at(262, 82)
        .y({{asked + 30, 0}, {asked + 40, -44}, {asked + 52, -44}, {asked + 60, 0}})
        .with(delighted(found + 14));
    page.add(page.part("leaves"))
        .during(1, found + 10)
        .with(wobble(asked, asked + 26, 6) + popOut(found, found + 10));
    page.show(questionMark(purple), asked, found).at(150, -70).height(76);
    addPipsVisit(page, cues, {{pink, yellow}, 0, found + 14, {196, 76}, 0.8});
    return page.finished();
}

Art moonWith(const Page& page, const std::string& eyes) {
    const Art moon;
    moon.add(page.part("moon"));
    moon.add(drawing("props/face#smile")).scaled(1.15);
    moon.add(drawing("props/face#" + eyes)).scaled(1.15);
    return moon;
}

Art night(const Cues& cues) {
    const Page page("balloons/night", cues);
    // The balloon arrives 40 frames after "starry", on the frame where the moon starts to wobble,
    // with its string wound up to 0.22 of its length, about 37. It is the last one, so Pip stays
    // on the ground.
    const int released = cues.word(2, "starry");
    addTwinkles(
        page,
        {{-380, -130}, {-230, -170}, {20, -150}, {60, 10}, {420, -160}, {-100, -270}, {330, -260}});
    const Art moon =
        inTurn(cues, {{1, moonWith(page, "shut")}, {cues.line(3), moonWith(page, "eyes")}});
    page.figure("moon", moon, {"Sfx/SfxWindChime4", Answer::wobbles})
        .at(270, -80)
        .with(wobble(released + 40, released + 76, 12));
    page.figure("owl", looping(standing("owl", 100), 64, breathe, 0.03), {"birds/Hoot"})
        .at(348, 188);
    page.animal("hedgehog", 84, {110, 240}, "animals/Squeak");
    addPipsVisit(page, cues, {{yellow}, 0, released, {148, -40}, 0.22});
    page.add(starShower()).from(cues.word(4, "none") + 24);
    return page.finished();
}

Art cover() {
    constexpr double scale = 1.42;
    constexpr Point feet{-130, 300};
    const Art picture;
    picture.add(drawing("rhymes/balloons/farm#picture")).scaled(1.2);
    for (std::size_t place = 0; const Hue& hue : {red, green, pink, blue, yellow}) {
        picture.add(tethered(hue))
            .at(feet + handFromFeet * scale)
            .scaled(scale)
            .turned(angleInBunch(place++, 5));
    }
    picture.add(monster(Species::pip, Act::holdUp)).at(feet).scaled(scale * pipScale);
    return picture;
}

}  // namespace

void nr1_thumb2(Studio& studio) {
    // Each scene writes out its own bunch, which must be what the scene before has left: red goes
    // first, then green, blue and pink, and yellow at night. The scenes therefore cannot change
    // places without new bunches.
    studio.rhyme({.name = "nr1_thumb2",
                  .thumbnail = thumbnail("Five Balloons", cover()),
                  .scenes = {farm, shore, snow, wood, night},
                  .lyricsStrip = lyricsStrip("#2f82d4")});
}

}  // namespace vombu::art::recipes
