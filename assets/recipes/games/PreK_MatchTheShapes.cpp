/*
 * Builds a matching game of eight shape pairs and registers it with the studio. For each shape,
 * one function makes a hanging figure and a standing one, each with a calm, a glad and a sorry
 * look, and turns both into playing cards. The pairs, the theatre backdrop and the dressed-up
 * monsters then go into one shared pairs scene, which is registered along with a thumbnail and the
 * sounds.
 */
#include "bake/studio/Studio.hpp"
#include "kit/Motions.hpp"
#include "kit/Placeholders.hpp"
#include "kit/Places.hpp"
#include "kit/Scenery.hpp"
#include "kit/Shapes.hpp"
#include "kit/Thumbnail.hpp"
#include "kit/games/Pairs.hpp"

namespace vombu::art::recipes {
namespace {

constexpr double cardHeight = 0.24 * screenHeight;
constexpr double hangingSize = 1.28, standingSize = 1.2;  // of the card
constexpr Point feet{0, 94};

Art costume(const std::string& part) {
    return drawing("games/pairs/costume#" + part);
}

Art hanging(const Art& shape) {
    const Art prop;
    prop.add(shape).at(0, -8).height(hangingSize * cardHeight);
    return prop;
}

Art standing(const Art& shape) {
    const Art player;
    player.add(costume("legs")).at(0, -9);
    player.add(shape).at(0, -22).height(standingSize * cardHeight);
    return player;
}

// All that hang are golden and none that stands is, so only the shape tells a pair.
pairs::Pair shapePair(Shape kind, const Hue& hue) {
    // Both figures of a pair share this loop length, while neighbouring kinds differ by five
    // frames, so the pairs drift out of step with each other.
    const int frames = 64 + 5 * static_cast<int>(kind);
    const pairs::Figure above{
        .calm = looping(hanging(smilingShape(kind, yellow)), frames, floating, 4),
        .glad = hanging(laughingShape(kind, yellow)),
        .sorry = hanging(sorryShape(kind, yellow)),
        .support = costume("cord"),
        .overflow = hangingSize};
    const pairs::Figure below{
        .calm = standing(looping(smilingShape(kind, hue), frames, floating, 3)),
        .glad = standing(laughingShape(kind, hue)),
        .sorry = standing(sorryShape(kind, hue)),
        .anchor = feet,
        .support = costume("shade"),
        .overflow = standingSize};
    return {pairs::playingCard(above, cardHeight), pairs::playingCard(below, cardHeight)};
}

Art theatre() {
    const places::Scene scene("theatre");
    places::addStars(scene, {{-120, -130}, {116, -110}, {236, -196}, {-250, -190}, {420, -20}});
    scene.add(looping(scene.part("leftSeats"), 84, floating, 2));
    // The opposite sign and the different length keep the two sides from moving as one; 84 and 100
    // frames line up again only after 2100.
    scene.add(looping(scene.part("rightSeats"), 100, floating, -2));
    return scene.art();
}

Art portrait() {
    const Art picture;
    picture.add(places::still("theatre")).scaled(0.72, 1);
    picture.add(costume("cord")).at(-125, -60);
    picture.add(laughingShape(Shape::heart, yellow)).at(-125, -60).height(300).turned(-8);
    picture.add(costume("shade")).at(135, 110).scaled(1.55);
    // Shares its position and scale with the shade above, so change both together.
    picture.add(standing(smilingShape(Shape::heart, red))).at(135, 110).scaled(1.55);
    return picture;
}

}  // namespace

// Golden shapes hang over the stage of a theatre, and their partners tread the boards.
void PreK_MatchTheShapes(Studio& studio) {
    // Blue and purple each serve two shapes, but yellow must stay out, since every hanging shape
    // has it.
    const std::vector<pairs::Pair> players{
        shapePair(Shape::circle, blue),      shapePair(Shape::square, green),
        shapePair(Shape::rectangle, purple), shapePair(Shape::heart, red),
        shapePair(Shape::oval, pink),        shapePair(Shape::triangle, teal),
        shapePair(Shape::star, purple),      shapePair(Shape::diamond, blue)};
    const Outfit dressedUp{.head = Gear{drawing("games/pairs/hats#topper")}};
    const Art clip = pairs::scene({{theatre(), players}},
                                  {monster(Species::lulu, Act::cheer, dressedUp),
                                   monster(Species::vombu, Act::cheer, dressedUp)},
                                  host(Species::zib, dressedUp));
    addScreenPlaceholders(clip, {"levelcomplete"});
    studio.game({.name = "PreK_MatchTheShapes",
                 .clip = clip,
                 .thumbnail = thumbnail("Match the Shapes", portrait(), purple),
                 .sounds = {"Bg15", "match the pairs_Zarrow", "circle_Zarrow", "square_Zarrow",
                            "rectangle_Zarrow", "heart_Zarrow", "oval_Zarrow", "triangle_Zarrow",
                            "star_Zarrow", "diamond_Zarrow"}});
}

}  // namespace vombu::art::recipes
