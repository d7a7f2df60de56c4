#include <cmath>
#include <numbers>

#include "bake/studio/Studio.hpp"
#include "kit/Motions.hpp"
#include "kit/Numerals.hpp"
#include "kit/Places.hpp"
#include "kit/Shapes.hpp"
#include "kit/Thumbnail.hpp"
#include "kit/games/Surprise.hpp"

namespace vombu::art::recipes {
namespace {

constexpr int highestNumber = 10;
// The game makes a surprise three screens high by this box, so it is shown at the size it is drawn.
const Rect surpriseBox = Rect::centred(600, 3 * screenHeight);
constexpr double numeralHeight = 250;

constexpr Hue hues[highestNumber] = {red,  orange, yellow, green,  blue,
                                     teal, purple, pink,   orange, red};
// The tricks at "stop", which go with its sound: a rocket, a boing, a whistle, magic. None turns
// a numeral far enough to look like another.
constexpr surprise::Trick tricks[highestNumber] = {
    surprise::swoop, surprise::bounce, surprise::laugh, surprise::beat,  surprise::bounce,
    surprise::beat,  surprise::dance,  surprise::beat,  surprise::swoop, surprise::bounce};

constexpr surprise::EggLook eggs[] = {
    {blue, "speckles"}, {green, "speckles"}, {orange, "zigzag"}, {yellow, "speckles"}};

// Around the numeral, as many stars as it says, one after another.
void addStars(const Art& shown, int number) {
    constexpr double across = 270, down = 200, lift = -80;
    for (int star = 0; star < number; ++star) {
        // Round from the top, clockwise.
        const double angle = 2 * std::numbers::pi * star / number - std::numbers::pi / 2;
        const int first = surprise::moments.second + 2 * star;
        shown.add(shape(Shape::star, yellow))
            .at(across * std::cos(angle), lift + down * std::sin(angle))
            .height(84)
            .during(first, surprise::moments.frames - 1)
            .with(popIn(first, first + 6) +
                  popOut(surprise::moments.leaving, surprise::moments.frames - 1));
    }
}

Art hatched(int number) {
    using surprise::moments;
    const Art figure;
    figure.add(numeral(number, hues[number - 1])).height(numeralHeight);
    const Art shown = surprise::surprise(figure, surpriseBox, "effect", {},
                                         tricks[number - 1](moments.first, moments.leaving - 2));
    addStars(shown, number);
    return shown;
}

Art portrait() {
    const Art picture;
    picture.add(places::still("treetop")).at(0, -60).scaled(1.15);
    picture.add(drawing("games/surprise/egg#bottom", blue, {{"pattern", "speckles"}}))
        .at(0, 190)
        .scaled(1.1);
    picture.add(numeral(5, purple)).at(0, -30).height(300).turned(-6);
    for (const auto& [x, y] : {std::pair{-220.0, -80.0},
                               {200.0, -150.0},
                               {230.0, 40.0},
                               {-200.0, 90.0},
                               {10.0, -250.0}}) {
        picture.add(shape(Shape::star, yellow)).at(x, y).height(70);
    }
    return picture;
}

}  // namespace

// Speckled eggs drop into a nest at the top of a tree and hatch the numbers one to ten.
void PreK_SurpriseNumbers(Studio& studio) {
    std::vector<std::pair<int, Art>> surprises;
    for (int number = 1; number <= highestNumber; ++number)
        surprises.emplace_back(number, hatched(number));
    const Art clip = surprise::clip(places::treetop(), eggs, surprises,
                                    {Species::lulu, Species::tok, Species::ollie});

    studio.game({.name = "PreK_SurpriseNumbers",
                 .clip = clip,
                 .thumbnail = thumbnail("Surprise Numbers", portrait(), blue),
                 .sounds = {"Bg16", "tap the egg_Zarrow"}});
}

}  // namespace vombu::art::recipes
