#include <cmath>
#include <numbers>

#include "bake/studio/Studio.hpp"
#include "kit/Effects.hpp"
#include "kit/Monsters.hpp"
#include "kit/Motions.hpp"
#include "kit/Placeholders.hpp"
#include "kit/Places.hpp"
#include "kit/Props.hpp"
#include "kit/Shapes.hpp"
#include "kit/Thumbnail.hpp"

namespace vombu::art::recipes {
namespace {

using std::numbers::pi;

struct Look {
    Hue balloon, shape;
    Shape kind;
    Print print;
};
// By the number of the balloon, which says its shape to the game. The prints keep to the edge and
// have no motif, so that nothing but the shape can be taken for one.
constexpr Look looks[] = {
    {red, yellow, Shape::circle, Print::plain},   {blue, orange, Shape::oval, Print::zigzag},
    {purple, teal, Shape::diamond, Print::plain}, {yellow, blue, Shape::triangle, Print::zigzag},
    {green, yellow, Shape::star, Print::plain},   {orange, purple, Shape::square, Print::zigzag},
    {pink, red, Shape::heart, Print::plain}};
constexpr int balloonsOfEachShape = 2;

// The game makes a balloon 0.3 of the screen high, string and all, and keeps its middle within
// the middle half of a third of the screen. So that one at the edge of the left lane still shows
// whole at 4:3, the box is at most 0.22 of the screen's height wide.
const Rect balloonBox = Rect::centred(130, 0.3 * screenHeight);
// The kit's balloon, scaled into the box, above its string.
constexpr double skinScale = 0.82;
constexpr Point skinCentre{0, -26};
// Where the string hangs from: the foot of the knot, 94 below the skin's middle.
constexpr double knotY = skinCentre.y + 94 * skinScale;
constexpr double stringLength = 110;  // as drawn
// On the skin, which is 176 high: as big as it can be, and still inside it.
constexpr double shapeHeight = 104;

// Each balloon bobs and rocks at its own pace, so that no two move in step.
Art bobbing(const Look& look, int period) {
    const Art string = Art(period);
    string.add(drawing("props/string"))
        .scaled(0.8, (balloonBox.bottom() - knotY - 2) / stringLength)
        .rotation(sampled(1, period + 1, [](double t) { return 9 * std::sin(2 * pi * t); }))
        .decoration();

    const Art skin;
    skin.add(balloonWithoutString(look.balloon, look.print));
    skin.add(shape(look.kind, look.shape)).height(shapeHeight);

    const Art balloon(period);
    balloon.add(string).at(0, knotY);
    balloon.add(skin).at(skinCentre).scaled(skinScale);
    const Art whole(period);
    whole.add(balloon).with(floating(1, period + 1, 4) + sway(1, period + 1, 3));
    return whole;
}

// Little copies of the shape fly off, spinning, and fade.
void addShapeBits(const Art& burst, const Look& look) {
    constexpr int bits = 7;
    const int last = burst.frames() - 1;
    const Art bit = shape(look.kind, look.shape);
    for (int index = 0; index < bits; ++index) {
        const double angle = 2 * pi * (index + 0.3) / bits;
        const double reach = index % 2 == 0 ? 120 : 95;
        burst.add(bit)
            .during(2, last)
            .scaled(index % 2 == 0 ? 0.22 : 0.16)
            .x({{2, 0}, {last, reach * std::cos(angle), Ease::strongOut}})
            .y({{2, 0}, {last, reach * std::sin(angle) + 30, Ease::strongOut}})
            .rotation({{2, 0}, {last, index % 2 == 0 ? 200.0 : -160.0}})
            .alpha({{2, 1}, {last * 2 / 3, 1}, {last, 0, Ease::quadIn}})
            .decoration();
    }
}

// The skin bursts in its own colour and the shape it carried swells and fades, so that what is
// named is the last thing seen. Glints rather than stars, which would be another shape. The shape
// still takes a tap, so that a second one lands on the bursting balloon, which lets it pass.
Art burst(const Look& look) {
    constexpr int frames = 22;
    const Art pop = Art(frames).startsStopped().restsAtEnd();
    pop.add(balloonPop(look.balloon, frames)).height(200 * skinScale);
    pop.add(sparkles(frames)).height(220 * skinScale);
    addShapeBits(pop, look);
    pop.add(shape(look.kind, look.shape))
        .during(1, frames - 1)
        .height(shapeHeight * skinScale)
        .scale(
            {{1, 1}, {5, 1.35, Ease::backOut}, {frames - 7, 1.3}, {frames - 1, 0.2, Ease::quadIn}})
        .alpha({{frames - 7, 1}, {frames - 1, 0}});
    return pop;
}

Art balloon(const Look& look, int period) {
    const Art clip = Art(2).startsStopped().box(balloonBox).label("bub", 1).label("blast", 2);
    clip.add("bub", bobbing(look, period)).on(1);
    clip.add("blast", burst(look)).at(skinCentre).on(2);
    return clip;
}

// Balloons of every shape sail up together, in a loose crowd across the whole width.
void addRisingBalloons(const Art& show) {
    constexpr int count = 11;
    const int last = show.frames() - 1;
    for (int index = 0; index < count; ++index) {
        const Look& look = looks[index * 3 % std::size(looks)];
        const double x = -680 + 1360.0 * index / (count - 1) + (index % 2 == 0 ? 18 : -18);
        const double startY = 430 + 110 * (index * 5 % 4);
        show.add(bobbing(look, 40 + 3 * index))
            .from(2)
            .at(x, startY)
            .scaled(0.8 + 0.05 * (index % 4))
            .y({{2, 0}, {last, -880.0 - 40 * (index % 3), Ease::linear}})
            .decoration();
    }
}

// The children cheer as the balloons fly away and confetti falls, for as long as the game shows
// it.
Art victory() {
    constexpr int frames = 58;
    const Art show = Art(frames).startsStopped().box(backdropBox);
    addRisingBalloons(show);
    show.add(confetti(frames - 1)).from(2);
    show.add(cheeringCrowd(frames - 1, {Species::zib, Species::momo, Species::lulu}, 860)).from(2);
    return show;
}

Art portrait() {
    const Art picture;
    picture.add(places::still("rooftops"));
    picture.add(balloon(looks[4], 60)).at(-170, -150).scaled(1.5).turned(-10);
    picture.add(balloon(looks[0], 60)).at(150, -110).scaled(1.9).turned(8);
    picture.add(balloon(looks[2], 60)).at(-150, 150).scaled(1.3).turned(4);
    picture.add(burst(looks[6])).at(0, 40).scaled(1.2).startingAt(7);
    picture.add(monster(Species::vombu, purple, Act::cheer)).at(200, 320).scaled(1.3);
    return picture;
}

}  // namespace

// Balloons of seven shapes rise over the rooftops of a town, to be popped.
void PreK_PopTheShapesBalloons(Studio& studio) {
    const Art clip;
    clip.add("bg", places::rooftops());
    for (int copy = 0; copy < balloonsOfEachShape; ++copy) {
        for (int number = 1; const Look& look : looks) {
            const int period = 54 + 5 * number + 9 * copy;
            clip.add("bub" + std::to_string(number++), balloon(look, period));
        }
    }
    addPlaceholders(clip, {"homeBg", "loadingScreen"});
    clip.add("victoryAnimation", victory()).decoration();

    std::vector<std::string> sounds{"Bg5"};
    for (const Look& look : looks) sounds.push_back(nameOf(look.kind) + "_Zarrow");
    studio.game({.name = "PreK_PopTheShapesBalloons",
                 .clip = clip,
                 .thumbnail = thumbnail("Pop the Shapes Balloons", portrait(), blue),
                 .sounds = sounds});
}

}  // namespace vombu::art::recipes
