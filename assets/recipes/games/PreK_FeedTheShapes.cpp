#include "bake/studio/Studio.hpp"
#include "kit/Places.hpp"
#include "kit/Shapes.hpp"
#include "kit/Thumbnail.hpp"
#include "kit/games/Feeding.hpp"

namespace vombu::art::recipes {
namespace {

// The kinds, 1 to 10, by the frames of a badge and the looks of a food; each frame is labelled
// with its shape's name.
constexpr Shape kinds[] = {Shape::circle,  Shape::triangle,  Shape::square,   Shape::star,
                           Shape::heart,   Shape::rectangle, Shape::pentagon, Shape::oval,
                           Shape::hexagon, Shape::diamond};
constexpr int looksEach = 5;

const std::string foodsDrawing = "games/feed/shaped#";
constexpr double foodSize = 140;  // drawn; the game shows it at 0.9 of that
const Rect foodBox = Rect::centred(150, 150);
constexpr double monsterSize = 230;
constexpr double badgeScale = 0.42;  // of a shape, on the belly

// A cookie, a slice of cheese, a jelly, a sandwich and an iced biscuit, each cut in the shape. The
// jellies and the icing change colour from shape to shape, so that no colour means a shape.
std::vector<Art> looksOf(int kind) {
    const Parameters shaped{{"shape", nameOf(kinds[kind - 1])}};
    // No yellow, which is the cheese's.
    constexpr std::array fruity{red, green, blue, purple, pink, orange, teal};
    const Hue &jelly = fruity[(kind - 1) % fruity.size()],
              &icing = fruity[(kind + 2) % fruity.size()];
    const auto look = [&](const std::string& food, const Hue& hue) {
        return drawing(foodsDrawing + food, hue, shaped);
    };
    return {look("cookie", jelly), look("cheese", jelly), look("jelly", jelly),
            look("sandwich", jelly), look("biscuit", icing)};
}

// Fifty looks, five of each shape in turn; the food and the clip between stay on their frame.
Art food() {
    const Art looks = Art(std::size(kinds) * looksEach).startsStopped().box(foodBox);
    for (int frame = 1, kind = 1; kind <= std::ssize(kinds); ++kind) {
        for (const Art& look : looksOf(kind)) {
            looks.label(nameOf(kinds[kind - 1]), frame);
            looks.add(look).scaled(foodSize / 200).on(frame++);
        }
    }
    const Art holder = Art().startsStopped();
    holder.add("c1_1", looks);
    const Art whole = Art().startsStopped();
    whole.add("c11", holder);
    return whole;
}

// The badge shows kind k on frame k.
Art badge() {
    std::vector<Art> shapes;
    for (const Shape kind : kinds) shapes.push_back(shape(kind, pink));
    return states(shapes);
}

constexpr Species firstSpecies = Species::pip, secondSpecies = Species::tok;
constexpr Point firstAt{-235, 140}, secondAt{235, 140};
constexpr Point foodPlaces[] = {{-330, -160}, {-110, -205}, {110, -205}, {330, -160}};

Art monster(Species species, const std::string& badgeName) {
    return feeding::badgedStates({.species = species,
                                  .hue = hueOf(species),
                                  .height = monsterSize,
                                  .badge = badge(),
                                  .badgeScale = badgeScale,
                                  .badgeName = badgeName,
                                  .den = "bowl"});
}

Art portrait() {
    const Art picture;
    picture.add(places::still("bakery"));
    for (const auto& [species, x, kind] : {std::tuple{firstSpecies, -150.0, Shape::star},
                                           std::tuple{secondSpecies, 150.0, Shape::heart}}) {
        const double scale = monsterSize / monsterHeight;
        picture.add(feeding::begging(species, hueOf(species), monsterSize, "bowl")).at(x, 230);
        picture.add(shape(kind, pink))
            .at(Point{x, 230} + bellyOf(species) * scale)
            .scaled(badgeScale * scale);
    }
    picture.add(drawing(foodsDrawing + "cookie", pink, {{"shape", "star"}}))
        .at(-170, -130)
        .scaled(0.6);
    picture.add(drawing(foodsDrawing + "biscuit", blue, {{"shape", "heart"}}))
        .at(150, -150)
        .scaled(0.6);
    return picture;
}

}  // namespace

// In the monsters' bakery, two hungry monsters come up out of mixing bowls, each wearing a
// shape, to be fed the cookies, cheeses, jellies, sandwiches and biscuits cut in it.
void PreK_FeedTheShapes(Studio& studio) {
    // A haze of flour, so that the bakery's own food stays behind the food to be fed.
    const Art bakery;
    bakery.add(places::still("bakery"));
    bakery.add(rectangle(backdropBox, Colour{0xfff8ee})).faded(0.5);
    const Art field =
        feeding::playField(monster(firstSpecies, "m11_1"), firstAt, monster(secondSpecies, "m12_1"),
                           secondAt, foodPlaces, food);
    const Art clip = feeding::gameClip(bakery.flattened(backdropBox), field);

    std::vector<std::string> sounds{"Bg10", "feed the monsters_Zarrow"};
    for (const Shape kind : kinds) sounds.push_back(nameOf(kind) + "_Zarrow");
    studio.game({.name = "PreK_FeedTheShapes",
                 .clip = clip,
                 .thumbnail = thumbnail("Feed the Shapes", portrait(), yellow),
                 .sounds = sounds});
}

}  // namespace vombu::art::recipes
