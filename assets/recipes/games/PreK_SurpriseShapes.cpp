/*
 * Turns one table of seven shapes into a hatching game. Each row becomes a smiling figure, which
 * surprise::surprise wraps with two tricks, and the result is paired with the row's number for
 * surprise::clip. The same table gives the shapes' sound names, so a new row brings its animation
 * and its sound name together. The portrait is built apart from the table and does not follow
 * changes to it.
 */
#include "bake/studio/Studio.hpp"
#include "kit/Places.hpp"
#include "kit/Shapes.hpp"
#include "kit/Thumbnail.hpp"
#include "kit/games/Surprise.hpp"

namespace vombu::art::recipes {
namespace {

// The game numbers its surprises with odd numbers, and makes each 0.85 of the screen high.
const Rect surpriseBox = Rect::centred(560, 0.85 * screenHeight);
constexpr double shapeHeight = 340;

// The last two fields stand in the order they play, second before first, so a row lists its "play"
// trick and then its "stop" trick. The heart munches at "play" and beats at "stop".
struct Hatching {
    int number;
    Shape kind;
    Hue hue;
    // The tricks that go with its two sounds: at "play", and at "stop".
    surprise::Trick second, first;
};
const Hatching hatchings[] = {{1, Shape::heart, red, surprise::munch, surprise::beat},
                              {3, Shape::circle, yellow, surprise::laugh, surprise::twirl},
                              {5, Shape::square, blue, surprise::munch, surprise::bounce},
                              {7, Shape::triangle, green, surprise::munch, surprise::swoop},
                              {9, Shape::star, orange, surprise::bounce, surprise::twirl},
                              {11, Shape::diamond, purple, surprise::beat, surprise::bounce},
                              {13, Shape::rectangle, pink, surprise::dance, surprise::bounce}};

constexpr surprise::EggLook eggs[] = {
    {pink, "zigzag"}, {teal, "dots"}, {yellow, "stars"}, {purple, "dots"}};

Art shapeOf(const Hatching& hatching) {
    const Art figure;
    figure.add(smilingShape(hatching.kind, hatching.hue)).height(shapeHeight);
    return figure;
}

Art hatched(const Hatching& hatching) {
    using surprise::moments;
    // Each trick is given a start and an end frame. The "play" trick ends four frames before
    // moments.first, where the "stop" trick starts, and that one ends two frames before
    // moments.leaving, so the two do not overlap.
    return surprise::surprise(shapeOf(hatching), surpriseBox, "play",
                              hatching.second(moments.second, moments.first - 4),
                              hatching.first(moments.first, moments.leaving - 2));
}

Art portrait() {
    const Art picture;
    picture.add(places::still("henhouse")).at(0, -40).scaled(1.1);
    picture.add(drawing("games/surprise/egg#bottom", teal, {{"pattern", "dots"}}))
        .at(-40, 170)
        .scaled(1.2);
    picture.add(laughingShape(Shape::star, orange)).at(-40, -40).height(300).turned(-8);
    picture.add(drawing("games/surprise/egg#top", teal, {{"pattern", "dots"}}))
        .at(170, -230)
        .scaled(0.8)
        .turned(30);
    picture.add(surprise::egg(pink, "zigzag")).at(210, 200).scaled(0.55).turned(8);
    return picture;
}

}  // namespace

// Big painted eggs drop into the straw of a henhouse and hatch shapes.
void PreK_SurpriseShapes(Studio& studio) {
    std::vector<std::pair<int, Art>> surprises;
    for (const Hatching& hatching : hatchings) {
        surprises.emplace_back(hatching.number, hatched(hatching));
    }
    const Art clip = surprise::clip(places::henhouse(), eggs, surprises,
                                    {Species::momo, Species::pip, Species::zib});

    std::vector<std::string> sounds{"Bg16", "tap the egg_Zarrow"};
    for (const Hatching& hatching : hatchings) sounds.push_back(nameOf(hatching.kind) + "_Zarrow");
    studio.game({.name = "PreK_SurpriseShapes",
                 .clip = clip,
                 .thumbnail = thumbnail("Surprise Shapes", portrait(), yellow),
                 .sounds = sounds});
}

}  // namespace vombu::art::recipes
