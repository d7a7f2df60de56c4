// "Shape Parade": a circle, a triangle, a square and a star arrive and have their corners counted.

#include <cmath>
#include <numbers>

#include "bake/studio/Studio.hpp"
#include "kit/Effects.hpp"
#include "kit/Monsters.hpp"
#include "kit/Motions.hpp"
#include "kit/Shapes.hpp"
#include "kit/Storybook.hpp"
#include "kit/Thumbnail.hpp"

namespace vombu::art::recipes {
namespace {

using namespace storybook;
using std::numbers::pi;

constexpr int beat = 15;  // frames
constexpr double heroScale = 1.3;
constexpr double badgeGap = 27;  // from its corner, which must stay in sight
// Looked up by number - 1, so there can be no more than five corners; the star uses all five.
const char* const numberWords[] = {"one", "two", "three", "four", "five"};

// Clockwise, as props/outlines has them.
using Corners = std::vector<Point>;
// Measured from the middle of the shape. traceSides joins each corner to the next, so their order
// matters as well as their places.
const Corners triangleCorners{{0, -78}, {89, 76}, {-89, 76}};
const Corners squareCorners{{-74, -74}, {74, -74}, {74, 74}, {-74, 74}};
// These are the outer tips alone, so a line from one to the next would not follow the outline;
// that is why counted() lights no sides for the star.
const Corners starPoints{{0, -84}, {87.5, -20.4}, {54.1, 82.4}, {-54.1, 82.4}, {-87.5, -20.4}};

std::vector<int> beats(int first, int count, int apart = beat) {
    std::vector<int> frames;
    frames.reserve(count);
    for (int each = 0; each < count; ++each) frames.push_back(first + each * apart);
    return frames;
}

// With no squash, which would make an oval of a circle.
Motion bounce(int first, int last, double height) {
    // It slows on the way up and speeds up on the way down, like a thrown ball. `last` must be at
    // least 2 past `first`, or the top would fall on the first frame.
    return {
        {{Property::y,
          {{first, 0}, {(first + last) / 2, -height, Ease::quadOut}, {last, 0, Ease::quadIn}}}}};
}

// Lights each side in turn during the second line.
void traceSides(const Art& hero, const Cues& cues, const Corners& corners) {
    constexpr double barLength = 150;
    for (std::size_t side = 0; side < corners.size(); ++side) {
        const Point way = corners[(side + 1) % corners.size()] - corners[side];
        const int first = cues.line(2) + beat * static_cast<int>(side), last = cues.endOfLine(2);
        hero.add(prop("bar"))
            .at(corners[side])
            .turned(toDegrees(std::atan2(way.y, way.x)))
            .scaled(std::hypot(way.x, way.y) / barLength, 1)
            .during(first, last)
            .scaleX({{first, 0.05}, {first + beat - 3, 1}})
            .with(fadeOut(last - 10, last));
    }
}

// The shape, which shows the number of each corner as it is sung.
Art counted(Shape kind, const Hue& hue, const Cues& cues, const Corners& corners) {
    const Art hero(cues.frames());
    hero.add(smilingShape(kind, hue));
    if (kind != Shape::star) traceSides(hero, cues, corners);
    for (int number = 1; const Point corner : corners) {
        // Looked up before the badge is made, since badge(number++, ...) moves the count on. The
        // badge is then pushed out by 27 along the line from the middle: the star's top at {0,
        // -84} gets its badge at {0, -111}. A corner at the origin would mean dividing by zero.
        const int sung = cues.word(3, numberWords[number - 1]);
        hero.add(badge(number++, kind == Shape::star ? blue : purple))
            .at(corner * (1 + badgeGap / std::hypot(corner.x, corner.y)))
            .scaled(0.8)
            .from(sung)
            .with(popIn(sung, sung + 8));
    }
    return hero.restsAtEnd();
}

// Waves at the newcomer, watches the counting, and cheers.
Art onlooker(Species species, const Cues& cues) {
    return inTurn(cues, {{1, monster(species, Act::wave)},
                         {1 + 2 * framesOf(Act::wave), monster(species)},
                         {cues.line(4), monster(species, Act::cheer)}});
}

Answer cheers(Species species) {
    return {.sound = "laugh/Giggle", .instead = monster(species, Act::cheer)};
}

Art rollingCircle(const Cues& cues) {
    constexpr double radius = 82;
    const int arrives = cues.endOfLine(1), searched = cues.line(3), none = cues.word(3, "not");
    const Art circle(cues.frames());
    // The turning matches the travel in street(). With a radius of 82 and a scale of 1.3, one turn
    // covers about 670, close to the 690 it rolls in, and the 60 degrees back go with 110 to the
    // left. Change the frames in both places. The rotation is on the shape alone, so the badge
    // with the 0 stays upright.
    circle.add(smilingShape(Shape::circle, red))
        .rotation({{1, -360},
                   {arrives, 0, Ease::quadOut},
                   {cues.line(2), 0},
                   {cues.word(2, "bouncing") - 4, 360},
                   {cues.line(4), 360},
                   {cues.line(4) + 40, 300},
                   {cues.endOfLine(4) + 20, 560, Ease::quadIn}});
    // A spark goes all the way round and meets no corner.
    circle.add(twinkle(20))
        .during(searched, none)
        .x(sampled(searched, none, [](double t) { return radius * std::sin(2 * pi * t); }))
        .y(sampled(searched, none, [](double t) { return -radius * std::cos(2 * pi * t); }));
    circle.add(badge(0, purple))
        .at(0, -122)
        .during(none, cues.line(4) + 20)
        .with(popIn(none, none + 8) + popOut(cues.line(4) + 12, cues.line(4) + 20));
    return circle.restsAtEnd();
}

// A tap on the drummer sets the bird off too.
void addDrummerAndBird(const Page& page) {
    // The bird's label repeats this name, so one string serves both and they cannot differ.
    const std::string drummer = "drummer_SYNC";
    const Outfit drum{.body = Gear{drawing("noto/drum"), 0.72, {0, -2}}};
    page.extra(drummer,
               answering(looping(monster(Species::zib, Act::hold, drum), beat, breathe, 0.03),
                         {"instruments/Drum"})
                   .label("SYNCPLAY", 8))
        .at(-330, 196)
        .scaled(0.95);
    page.extra("bird_TAP", answering(birdie(blue, false), {"birds/Tweet"}).label(drummer, 3))
        .at(232, -58)
        .scaled(0.8);
}

Art street(const Cues& cues) {
    const Page page("shapes/street", cues);
    page.extra("sun_LOOP", beamingSun()).at(0, -244).scaled(0.8);
    addDrummerAndBird(page);
    page.figure("lulu", onlooker(Species::lulu, cues), cheers(Species::lulu))
        .at(320, 196)
        .scaled(0.9);

    // Shared by the circle and its shadow; the bounces are added to the circle alone, so the
    // shadow stays on the road. They last 17 frames and start 17 apart, so one lands as the next
    // begins.
    const Motion rolling{{{Property::x,
                           {{1, -690},
                            {cues.endOfLine(1), 0, Ease::quadOut},
                            {cues.line(4), 0},
                            {cues.line(4) + 40, -110},
                            {cues.endOfLine(4) + 20, 380, Ease::quadIn}}}}};
    page.shadow({0, 236}, 220).with(rolling);
    page.figure("circle", rollingCircle(cues), {"boing/Boing1", Answer::wobbles})
        .at(0, 116)
        .scaled(heroScale)
        .with(rolling + onEach(beats(cues.word(2, "bouncing") - 2, 3, beat + 2),
                               [](int at) { return bounce(at, at + beat + 2, 70); }));
    return page.finished();
}

Art bay(const Cues& cues) {
    constexpr Point mooring{10, 224};
    const Page page("shapes/bay", cues);
    page.extra("sun_LOOP", beamingSun()).at(290, -120);
    page.figure("whale", whale(130), {"water/Splash"})
        .at(310, 176)
        .with(hop(cues.line(4), cues.line(4) + 30, 60));

    // Boat, mast and triangle ride on this one voyage, so the triangle stays on its mast. Here t
    // goes from 0 to 1, so sin(t * 58) makes a little over nine bobs, 5 up and 5 down.
    const Motion voyage =
        slideIn(1, cues.endOfLine(1), {720, 0}, Ease::quadOut) +
        Motion{{{Property::y,
                 sampled(1, cues.frames(), [](double t) { return 5 * std::sin(t * 58); })}}};
    const Art mast;
    // The mast reaches from y 184 up to 104, just behind the lower edge of the triangle: its
    // middle is at 8, and 76 * 1.3 below that is about 107. The boat is added later and covers the
    // foot.
    mast.add(rectangle({-5, -80, 10, 80}, {0xb47a50}));
    page.add(mast).at(mooring - Point{0, 40}).with(voyage);
    page.figure("boat", prop("boat", orange), {"water/Splash", Answer::squashes})
        .at(mooring)
        .mirrored()
        .with(voyage);
    page.figure("triangle", counted(Shape::triangle, green, cues, triangleCorners),
                {"xtra/Ding1", Answer::wobbles})
        .at(mooring - Point{0, 216})
        .scaled(heroScale)
        .with(voyage);
    page.figure("tok", onlooker(Species::tok, cues), cheers(Species::tok))
        .at(-335, 180)
        .scaled(0.9);
    return page.finished();
}

// `vehicle` on wheels at these places, which turn until the train has arrived.
Art onWheels(const Page& page, const Cues& cues, const std::string& vehicle,
             const std::vector<double>& axles) {
    const Art whole(cues.frames());
    whole.add(page.part(vehicle));
    for (const double x : axles) {
        // Four turns, with the same last frame and easing as the journey in railway(), so the
        // wheels slow down and stop together with the train.
        whole.add(page.part("wheel"))
            .at(x, -26)
            .rotation({{1, -1440}, {cues.endOfLine(1), 0, Ease::quadOut}});
    }
    return whole.restsAtEnd();
}

// Puffs a third of a puff apart, which rise from the funnel and drift back to `highest`.
void addSteam(const Page& page, Point highest, const Motion& journey) {
    constexpr int puffFrames = 45;
    const Art puff(puffFrames);
    puff.add(prop("steam"))
        .with(slideIn(1, puffFrames, {50, 110}, Ease::quadOut) + fadeOut(25, puffFrames))
        .scale({{1, 0.4}, {puffFrames, 1.5}});
    // A puff lasts 45 frames, so starts of 1, 16 and 31 leave equal gaps. The journey is added to
    // each, or the steam would stay behind while the engine rolls in.
    for (const int start : {1, 16, 31}) {
        page.add(puff).at(highest).startingAt(start).with(journey);
    }
}

Art railway(const Cues& cues) {
    constexpr Point wagon{-80, 232}, engine{220, 232};
    const Page page("shapes/railway", cues);
    page.extra("sun_LOOP", beamingSun()).at(-270, -120).scaled(0.9);
    page.animal("ewe", 90, {-310, 180}, "animals/Baa")
        .mirrored()
        .with(hop(cues.line(4), cues.line(4) + 20, 24));

    const std::vector clacks = beats(cues.word(2, "clicky"), 3);
    // Momo, wagon, engine, steam and square take this one journey, so the train holds together.
    // Each clack lifts it by 8 for 9 frames, and they come 15 frames apart, so it rests on the
    // rails in between.
    const Motion journey = slideIn(1, cues.endOfLine(1), {-660, 0}, Ease::quadOut) +
                           onEach(clacks, [](int at) { return bounce(at, at + 9, 8); });
    page.figure("momo", onlooker(Species::momo, cues), {"laugh/Giggle"})
        .at(engine + Point{-60, -84})
        .scaled(0.72)
        .with(journey);
    page.add(onWheels(page, cues, "wagon", {-80, 80})).at(wagon).with(journey);
    page.figure("engine", onWheels(page, cues, "engine", {-84, -4, 76}),
                {"vehicle/TrainHorn2", Answer::squashes})
        .at(engine)
        .with(journey);
    addSteam(page, engine + Point{40, -296}, journey);
    page.figure("square", counted(Shape::square, blue, cues, squareCorners),
                {"boing/Boing7", Answer::wobbles})
        .at(wagon - Point{0, 168})
        .scaled(heroScale)
        .with(journey);
    return page.finished();
}

void addEarlierShapes(const Page& page, const Cues& cues) {
    int arrives = cues.word(4, "see");
    // x is moved on before it is used, so the shapes stand at -125, 0 and 125. beat / 2 is a
    // whole-number division: they arrive 7 frames apart, and their later bounces keep that gap.
    for (double x = -250;
         const auto& [kind, hue] :
         {std::pair(Shape::circle, red), {Shape::triangle, green}, {Shape::square, blue}}) {
        page.figure(nameOf(kind), smilingShape(kind, hue), {"boing/Boing1", Answer::wobbles})
            .at(x += 125, 196)
            .scaled(0.55)
            .with(popIn(arrives, arrives + 10) +
                  onEach(beats(arrives + 40, 3, 2 * beat),
                         [](int at) { return bounce(at, at + 14, 26); }));
        arrives += beat / 2;
    }
}

Art rooftops(const Cues& cues) {
    const Page page("shapes/rooftops", cues);
    addTwinkles(page,
                {{-330, -110}, {-210, -30}, {220, -140}, {350, -60}, {-150, -250}, {140, -270}});
    const int makesRoom = cues.word(4, "hands");
    // The floating is inside the figure, so the slide and the scaling act on the star and its
    // badges together. On "hands" it shrinks to 0.78 and rises by 38, which leaves room for the
    // small shapes below.
    page.figure("star", looping(counted(Shape::star, yellow, cues, starPoints), 90, floating, 5),
                {"Sfx/SfxWindChime1", Answer::wobbles})
        .at(0, 2)
        .scaled(heroScale)
        .with(slideIn(1, cues.word(1, "lighting"), {320, -330}, Ease::quadOut))
        .scale({{1, 0.4}, {cues.word(1, "lighting"), 1}, {makesRoom, 1}, {makesRoom + 20, 0.78}})
        .y({{makesRoom, 0}, {makesRoom + 20, -38}});
    for (const int at : {cues.word(1, "night"), cues.word(2, "shining"), cues.word(2, "bright")}) {
        page.add(sparkles()).at(0, 2).scaled(1.5).from(at);
    }
    page.figure("ollie", onlooker(Species::ollie, cues), cheers(Species::ollie))
        .at(-325, 244)
        .scaled(0.9);
    page.figure("vombu", onlooker(Species::vombu, cues), cheers(Species::vombu))
        .at(320, 244)
        .scaled(0.9);
    addEarlierShapes(page, cues);
    page.add(confetti()).from(cues.word(4, "arrive"));
    return page.finished();
}

Art cover() {
    const Art picture;
    picture.add(drawing("rhymes/shapes/street#picture")).scaled(1.2);
    picture.add(smilingShape(Shape::star, yellow)).at(150, -150).scaled(1.45).turned(12);
    picture.add(smilingShape(Shape::triangle, green)).at(-140, -140).scaled(1.4).turned(-10);
    picture.add(smilingShape(Shape::circle, red)).at(-150, 160).scaled(1.45);
    picture.add(smilingShape(Shape::square, blue)).at(150, 166).scaled(1.4).turned(6);
    return picture;
}

}  // namespace

void nr1_thumb3(Studio& studio) {
    // The last scene brings back the shapes of the other three in the same colours. A shape or
    // colour changed in one of them must be changed in addEarlierShapes too, and rooftops has to
    // stay last.
    studio.rhyme({.name = "nr1_thumb3",
                  .thumbnail = thumbnail("Shape Parade", cover()),
                  .scenes = {street, bay, railway, rooftops},
                  .lyricsStrip = lyricsStrip("#128c8a")});
}

}  // namespace vombu::art::recipes
