#include <cmath>
#include <numbers>

#include "bake/studio/Studio.hpp"
#include "kit/Effects.hpp"
#include "kit/Interface.hpp"
#include "kit/Motions.hpp"
#include "kit/Places.hpp"
#include "kit/Scenery.hpp"
#include "kit/Thumbnail.hpp"

namespace vombu::art::recipes {
namespace {

// The six colours of a segment and of a piece, on frames 2 to 7, each with a mark of its own so
// that a pattern reads by shape as well as by colour.
struct Look {
    const Hue& hue;
    const char* mark;
};
const Look looks[] = {{red, "circle"},    {orange, "triangle"}, {yellow, "star"},
                      {green, "diamond"}, {blue, "square"},     {purple, "heart"}};
constexpr int blankFrame = 8;

// The game sets the snake 0.3 of the screen high and the tray 0.2.
constexpr double snakeHeight = 0.3 * screenHeight, trayHeight = 0.2 * screenHeight;
constexpr Rect snakeBox{-392, -snakeHeight / 2, 784, snakeHeight};
constexpr Rect trayBox{-210, -trayHeight / 2, 420, trayHeight};

// Position 1 is next to the tail, so each pattern reads from left to right.
constexpr double firstSegmentX = -242, segmentSpacing = 86, segmentY = 14;
constexpr double pieceX = 100;

// Where the head stands in the snake.
constexpr Point headAt{firstSegmentX + 5 * segmentSpacing + 66, segmentY + 4};
constexpr double headScale = 0.9;

// One wave runs along the body in a loop of this many frames.
constexpr int slitherFrames = 24;

Art segmentLook(const Look& look) {
    return drawing("games/snake/segment", look.hue, {{"mark", look.mark}});
}

// Frame 1 is never shown; the game sets a colour before the first draw.
Art colourLooks(int frames, const Rect& hit) {
    const Art looking = Art(frames).startsStopped();
    looking.add(hitArea(hit));
    looking.add(segmentLook(looks[0])).on(1);
    for (int frame = 2; const Look& look : looks) looking.add(segmentLook(look)).on(frame++);
    return looking;
}

Art segment() {
    const Art frames = colourLooks(blankFrame, Rect::centred(104, 112));
    frames.add(drawing("games/snake/gap")).on(blankFrame);
    return frames;
}

Keyframes wave(double phase, double amount) {
    return sampled(1, slitherFrames, [=](double share) {
        return amount * std::sin(2 * std::numbers::pi * (share + phase));
    });
}

Art face() {
    const Art head(96);
    head.add(drawing("games/snake/head#tongue"))
        .scaleX({{1, 0}, {60, 0}, {64, 1, Ease::quadOut}, {72, 1}, {76, 0, Ease::quadIn}});
    head.add(drawing("games/snake/head#head"));
    head.add(drawing("games/snake/head#eyes")).during(1, 88);
    head.add(drawing("games/snake/head#eyes")).from(92);
    head.add(drawing("games/snake/head#blink")).during(89, 91);
    return head;
}

// The body's own timeline is its slither: a wave that runs from the tail to the head. Each segment
// stays one instance throughout, so the colour the game gives it holds while it moves.
// Each segment starts on the frame given for its position; the game recolours them anyway.
using Colouring = std::array<int, 6>;
constexpr Colouring uncoloured{1, 1, 1, 1, 1, 1};

Art snake(const Colouring& frames = uncoloured) {
    const Art body = Art(slitherFrames).box(snakeBox);
    body.add(drawing("games/snake/tail"))
        .at(firstSegmentX - 36, segmentY)
        .y(wave(0, 8))
        .rotation(wave(0.1, 6));
    for (int position = 1; position <= 6; ++position) {
        const double phase = -position / 7.0;
        body.add("part" + std::to_string(position), segment())
            .startingAt(frames[position - 1])
            .at(firstSegmentX + (position - 1) * segmentSpacing, segmentY)
            .y(wave(phase, 12));
    }
    body.add(face()).at(headAt).scaled(headScale).y(wave(-1, 6)).rotation(wave(-0.9, 3));
    return body;
}

Art piece() {
    return colourLooks(blankFrame - 1, Rect::centred(120, 120));
}

// A sandstone slab on which the two pieces wait.
Art tray() {
    const Art slab = Art().box(trayBox);
    slab.add(drawing("games/snake/slab"));
    slab.add("Answ1", piece()).at(-pieceX, -4);
    slab.add("Answ2", piece()).at(pieceX, -4);
    return slab;
}

Art oasis() {
    const places::Scene scene("oasis");
    scene.add(places::cloud("#d8f0fc")).at(-40, -226).scaled(0.55);
    scene.add(places::bird("#8ca4c0", 360)).at(220, -190).scaled(0.6);
    scene.add(places::bird("#8ca4c0", 410)).at(300, -160).scaled(0.45);
    scene.add(places::butterfly(orange, 300)).at(560, -60).scaled(0.6);
    return scene.art();
}

// Stars fall while the snake beams. The game shows this 1.1 of the screen high over its middle,
// and the snake rests a sixth of the screen above that middle, so the beaming face lands on its
// head.
Art victory() {
    constexpr int frames = 50;
    const Art show = Art(frames).box(backdropBox).startsStopped();
    const Art beaming;
    beaming.add(drawing("games/snake/head#head"));
    beaming.add(drawing("games/snake/head#joy"));
    show.add(beaming)
        .during(2, frames - 1)
        .at(headAt.x / 1.1, (headAt.y - screenHeight / 6) / 1.1)
        .scaled(headScale / 1.1)
        .turned(wave(-0.9, 3).front().value);
    show.add(starShower(frames));
    return show;
}

// The whole snake, coiled up and beaming, for the end.
Art happySnake() {
    const Art show = Art(finaleFrames).box(backdropBox);
    show.add(snake({2, 3, 4, 5, 6, 7}))
        .at(0, -60)
        .scaled(1.2)
        .with(hop(10, 40, 60) + hop(60, 90, 60));
    return show;
}

// The child lifts the missing yellow star up to the gap.
Art portrait() {
    const Art picture;
    picture.add(places::still("oasis")).at(60, 0);
    picture.add(still(snake({6, 4, 6, 8, 6, 4}))).at(0, -70).scaled(0.8);
    picture.add(drawing("games/snake/slab")).at(0, 230);
    picture.add(segmentLook(looks[2])).at(14, 70).scaled(1.05);
    picture.add(hand()).at(30, 100).height(140);
    return picture;
}

}  // namespace

// A snake slithers along a desert dune with a segment missing; the pieces wait on a slab below.
void PreK_PatternSnake(Studio& studio) {
    const Art clip;
    clip.add("bg", oasis());
    clip.add("container", snake());
    clip.add("Anscontainer", tray());
    clip.add("hand1", hand()).hidden();
    clip.add("victoryAnimation", victory()).hidden();
    clip.add("ani2", underConfetti(happySnake())).hidden();

    studio.game({.name = "PreK_PatternSnake",
                 .clip = clip,
                 .thumbnail = thumbnail("Pattern Snake", portrait(), green),
                 .sounds = {"Bg23", "complete the pattern_Zarrow"}});
}

}  // namespace vombu::art::recipes
