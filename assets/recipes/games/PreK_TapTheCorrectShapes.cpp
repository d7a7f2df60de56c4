/*
 * Builds a game of finding shapes among sea creatures and treasures. One stopped clip holds a look
 * on each frame, and every sea shows that clip in five named slots, beside a host. Over the seas
 * go a question board that drops in and out, the effects for right and wrong answers, and a cloud
 * of foam. The array of asked shapes drives the looks, the board's samples and the sound names, so
 * they stay in step when it changes.
 */
#include "bake/studio/Studio.hpp"
#include "kit/Effects.hpp"
#include "kit/Interface.hpp"
#include "kit/Monsters.hpp"
#include "kit/Motions.hpp"
#include "kit/Numerals.hpp"
#include "kit/Places.hpp"
#include "kit/Props.hpp"
#include "kit/Scenery.hpp"
#include "kit/Shapes.hpp"
#include "kit/Thumbnail.hpp"

namespace vombu::art::recipes {
namespace {

// In the order of the game's questions.
constexpr Shape asked[] = {Shape::rectangle, Shape::triangle, Shape::star,    Shape::heart,
                           Shape::oval,      Shape::circle,   Shape::diamond, Shape::square};
constexpr const char* shapeless[] = {"dolphin", "lobster", "seal", "shrimp"};
// A creature and a treasure of each shape, and the things of none.
constexpr int lookCount = 2 * std::size(asked) + std::size(shapeless);

constexpr double objectScale = 0.88;
constexpr Point slots[] = {{-284, -62}, {-8, -76}, {272, -66}, {-106, 146}, {200, 152}};

Art part(const std::string& id, const Hue& hue) {
    return drawing("games/sea-shapes/fins#" + id, hue);
}

// Its body is the exact shape; whatever makes it an animal is paler, and behind.
Art creature(Shape kind, const Hue& hue) {
    const Art animal;
    animal.add(looping(part(nameOf(kind), hue), 50, sway, 3));
    animal.add(smilingShape(kind, hue));
    return animal;
}

// It changes from turn to turn, so that no colour goes with a shape.
Hue coatOf(Shape kind, std::size_t turn) {
    // Two turns put a shape two coats apart: a kind of value 3 is red on turn 0 and, as 5 % 5 is
    // 0, orange on turn 1. Blue is left out, and samples() draws in blue, so the board's sample
    // never has a creature's colour.
    constexpr Hue coats[] = {orange, pink, purple, red, yellow};
    return coats[(static_cast<std::size_t>(kind) + 2 * turn) % std::size(coats)];
}

Art treasure(Shape kind) {
    return drawing("games/sea-shapes/treasures#" + nameOf(kind));
}

// It drifts on frame 1. Played, it leaps for joy and keeps a tick.
Art reacting(const Art& thing) {
    constexpr int frames = 28;
    const Art all = Art(frames).startsStopped();
    // The hit area is a layer of its own, so the tap target keeps its size while the thing leaps
    // and wobbles.
    all.add(hitArea(Rect::centred(200, 190)));
    all.add(looping(thing, 90, floating, 6))
        .scaled(objectScale)
        .scale({{1, 1}, {7, 1.22, Ease::quadOut}, {frames, 1}})
        .with(wobble(1, frames, 14));
    // The tick exists only from frame 8, just after the leap peaks on frame 7, so the waiting
    // thing on frame 1 shows none.
    all.add(roundButton(Icon::tick)).at(68, 66).height(60).from(8).with(popIn(8, 18));
    return all.restsAtEnd();
}

// Each of the looks, labelled with its name.
Art objects(std::size_t turn) {
    const Art all = Art(lookCount).startsStopped();
    int frame = 0;
    // The label and the child share one name, and frames count from 1. The shapes fill frames 1 to
    // 16 in pairs, and the visitors 17 to 20. The number of calls must equal lookCount, the clip's
    // length.
    const auto add = [&](const std::string& label, const Art& thing) {
        all.label(label, ++frame);
        all.add(label, reacting(thing)).on(frame);
    };
    for (const Shape kind : asked) {
        add(nameOf(kind) + "Creature", creature(kind, coatOf(kind, turn)));
        add(nameOf(kind) + "Treasure", treasure(kind));
    }
    for (const std::string name : shapeless) {
        add(name, drawing("games/sea-shapes/visitor", {{"animal", name}}));
    }
    return all;
}

Art bubbling(const std::string& place) {
    const places::Scene sea(place);
    addDrifters(sea, drawing("scenery/air-bubble"), {0, -300},
                {{-540, 120}, {-410, 140}, {-150, 60}, {60, 250}, {400, 230}, {550, 40}});
    return sea.art();
}

Art scene(const Art& place, std::size_t index) {
    const Art all = Art().box(backdropBox);
    all.add(place);
    all.add("host", host(Species::ollie)).at(-340, 302).height(156).decoration();
    // The first and third seas use turn 0 and the second and fourth turn 1, so the coats change
    // from each sea to the next.
    const Art things = objects(index % 2);
    for (int slot = 0; const Point position : slots) {
        all.add("shape" + std::to_string(++slot), things).at(position);
    }
    return all;
}

// A frame for each shape that is asked for, labelled with its name.
Art samples() {
    const Art all = Art(std::size(asked)).startsStopped();
    for (int frame = 1; const Shape kind : asked) {
        all.label(nameOf(kind), frame);
        all.add(shape(kind, blue)).on(frame++);
    }
    return all;
}

// The game hangs it one and a half heights above the screen.
Art question() {
    constexpr double width = 680, height = 96, lowered = 2.1 * height;
    constexpr int frames = 20, arrived = 8, leaving = 9;
    const Art board;
    board.add(panel(width, height, orange));
    // The text ends at x = 222, which leaves the right end of the panel for the sample at 292. The
    // sample is 116 high on a panel of 96, so it stands out a little above and below.
    board.add("txt", textField("Tap on all the Rectangles", inkText(42), {-308, -30, 530, 58}));
    board.add("sample", samples()).at(292, 2).height(116);

    const Art all = Art(frames).startsStopped().box(Rect::centred(width, height));
    // The board drops 2.1 * 96 = 201.6 by frame 8, has the same place on frame 9, and is back at 0
    // on frame 20. Frames 8 and 9 must keep the same height, or the board would jump between
    // arriving and leaving.
    all.add("board", board)
        .sharpness(1.25)
        .y({{1, 0},
            {arrived, lowered, Ease::backOut},
            {leaving, lowered},
            {frames, 0, Ease::backIn}});
    return all.restsAtEnd();
}

// Small pieces around a plain colour: four backdrops leave no memory for a picture of this size.
Art foam() {
    constexpr double reach = 340, tile = 320;
    const Art sheet;
    sheet.add(rectangle(Rect::centred(backdropBox.width, 2 * reach), Colour{0xb8ecf8}));
    const Art froth = drawing("games/sea-shapes/froth");
    for (int column = -2; column <= 2; ++column) {
        sheet.add(froth).at(column * tile, -reach);
        // The lower row is the same froth turned upside down, so both long edges of the plain
        // rectangle are fringed outwards.
        sheet.add(froth).at(column * tile, reach).scaled(1, -1);
    }
    for (int index = 0; index < 12; ++index) {
        // Even bubbles run along the upper part and odd ones along the lower, both drawing nearer
        // the middle to the right, in heights of 40, 62 and 84. Bubble 3 is at (-300, 226) and 40
        // high.
        sheet.add(bubble())
            .at(-660 + 120 * index, index % 2 == 0 ? -230 + 9 * index : 250 - 8 * index)
            .height(40 + 22 * (index % 3));
    }
    return sheet;
}

void addShoal(const Art& timeline) {
    for (int index = 0; const Shape kind : {Shape::oval, Shape::circle, Shape::diamond}) {
        // Each swimmer sets off 7 frames after the one before and takes 56 to cross from right to
        // left. They swim on frames 10 to 66, 17 to 73 and 24 to 80, at heights 0, -140 and 140,
        // so the last is gone before the cloud ends on frame 93.
        const int first = 10 + 7 * index, last = first + 56;
        timeline.add(creature(kind, coatOf(kind, 0)))
            .at(0, index == 0 ? 0 : 280 * index - 420)
            .scaled(objectScale)
            .during(first, last)
            .decoration()
            .x({{first, 920}, {last, -940, Ease::linear}})
            .with(floating(first, last, 30));
        ++index;
    }
}

// Foam rises over the scene, a shoal swims through it, and after frame 69 it rises away.
Art cloud() {
    constexpr int frames = 93, covered = 28, clearing = 69;
    constexpr double away = 790;
    const Art all = Art(frames).startsStopped().box(backdropBox);
    all.add(foam()).decoration().y(
        {{1, away}, {covered, 0, Ease::quadOut}, {clearing, 0}, {frames, -away, Ease::quadIn}});
    // The shoal is added after the foam so that it swims in front of it.
    addShoal(all);
    return all;
}

Art portrait() {
    const Art picture;
    picture.add(places::still("reef"));
    picture.add(creature(Shape::circle, orange)).at(-115, -135).scaled(1.45);
    picture.add(creature(Shape::triangle, pink)).at(170, -60).scaled(1.3);
    picture.add(creature(Shape::square, yellow)).at(-90, 150).scaled(1.15);
    picture.add(hand()).at(190, 40).scaled(1.6);
    return picture;
}

Art sheetOfObjects() {
    constexpr int columns = 5;
    constexpr Size spacing{260, 230};
    const Art sheet;
    for (int frame = 0; frame < lookCount; ++frame) {
        const int column = frame % columns, row = frame / columns;
        // Looks are counted from 0 here but frames from 1. Look 7, the heart's treasure, starts at
        // frame 8 and lands in column 2 of row 1, at (520, 230). Only turn 0 is laid out, so the
        // other coats are not on this sheet.
        sheet.add(objects(0))
            .startingAt(frame + 1)
            .at(spacing.width * column, spacing.height * row);
    }
    return sheet;
}

std::vector<std::string> sounds() {
    std::vector<std::string> names{"Bg7", "tap on all the_Zarrow"};
    for (const Shape kind : asked) {
        names.push_back(nameOf(kind) + "_Zarrow");
        // Each asked shape needs two sounds, its name and that name with an "s", so a new shape
        // needs both.
        names.push_back(nameOf(kind) + "s_Zarrow");
    }
    return names;
}

}  // namespace

// Creatures and treasures of every shape drift through four places under the sea.
void PreK_TapTheCorrectShapes(Studio& studio) {
    constexpr double offScreen = -5000;
    const Art seas[] = {places::reef(), bubbling("shipwreck"), bubbling("kelp-forest"),
                        bubbling("sea-palace")};
    const Art clip;
    for (std::size_t index = 0; index < std::size(seas); ++index) {
        // All the seas wait far above the screen, so none shows where the clip places it. The
        // names count from 1, while the index passed to scene() counts from 0.
        clip.add("bg" + std::to_string(index + 1), scene(seas[index], index)).at(0, offScreen);
    }
    clip.add("question", question()).decoration();
    clip.add("starAni", starBurst().startsStopped()).decoration();
    clip.add("wrong", briefly(crossMark(), 30).startsStopped()).height(128).hidden();
    clip.add("victory", starShower().startsStopped()).hidden();
    // It comes after the seas and the question so that the foam covers them, and before the final
    // cheer.
    clip.add("cloud", cloud()).hidden();
    clip.add("confity", cheerUnderConfetti(Art(finaleFrames))).hidden();

    studio.sheet("sea-shapes", sheetOfObjects());
    studio.game({.name = "PreK_TapTheCorrectShapes",
                 .clip = clip,
                 .thumbnail = thumbnail("Tap the Shapes", portrait(), teal),
                 .sounds = sounds()});
}

}  // namespace vombu::art::recipes
