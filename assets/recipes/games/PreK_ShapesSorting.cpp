#include "bake/studio/Studio.hpp"
#include "kit/Interface.hpp"
#include "kit/Places.hpp"
#include "kit/Shapes.hpp"
#include "kit/Thumbnail.hpp"
#include "kit/games/FlowerSorting.hpp"

namespace vombu::art::recipes {
namespace {

// In the order of the game's kinds, each in a colour of its own, with the box of its own outline
// and the share of the screen's height that the game gives it.
struct Kind {
    Shape shape;
    const Hue& hue;
    Rect outline;
    double share;
};
const Kind kinds[] = {
    {Shape::diamond, purple, {-73, -100, 146, 200}, 0.25},
    {Shape::oval, teal, {-100, -67, 200, 134}, 0.22},
    {Shape::square, blue, {-85, -85, 170, 170}, 0.22},
    {Shape::rectangle, orange, {-100, -58, 200, 116}, 0.14},
    {Shape::circle, red, {-93, -93, 186, 186}, 0.22},
    {Shape::triangle, green, {-100, -89, 200, 176}, 0.22},
    {Shape::star, yellow, {-98, -95, 196, 188}, 0.22},
};

// One beat of the wings: down, up and down again, with the body lifted a little on each.
constexpr int beatFrames = 8;

// A shape with a face that flies on two shining wings, which beat behind its upper corners.
Art flyer(const Kind& kind) {
    const Art clip = Art(beatFrames).box(kind.outline);
    const Rect& box = kind.outline;
    const Point joint{0.22 * box.width, box.y + 0.3 * box.height};
    const double reach = 0.55 + 0.25 * box.height / 200;
    for (const int side : {-1, 1}) {
        clip.add(drawing("games/flowers/wing"))
            .at(side * joint.x, joint.y)
            .scaled(side * -reach, reach)
            .rotation({{1, 12}, {beatFrames / 2 + 1, -20}, {beatFrames + 1, 12}})
            .decoration();
    }
    clip.add(hitArea(Rect::centred(box.width + 30, box.height + 30)));
    clip.add(smilingShape(kind.shape, kind.hue))
        .y({{1, 0}, {beatFrames / 2 + 1, -4}, {beatFrames + 1, 0}});
    return clip;
}

// Frame n is kind n, at the height the game gives it.
Art flyingShape() {
    const Art clip = Art(std::size(kinds)).startsStopped();
    for (int frame = 1; const Kind& kind : kinds) {
        clip.add(flyer(kind)).height(kind.share * screenHeight).on(frame++);
    }
    return clip;
}

std::vector<Art> flowerLooks() {
    std::vector<Art> looks;
    for (const Kind& kind : kinds)
        looks.push_back(flowers::signFlower(kind.hue, shape(kind.shape, kind.hue)));
    return looks;
}

// A star flies down to its flower, past a triangle that is still looking for its own.
Art portrait() {
    const Art picture;
    picture.add(places::still("topiary-garden"));
    picture.add(flowers::signFlower(yellow, shape(Shape::star, yellow))).at(-120, 300);
    picture.add(flowers::signFlower(green, shape(Shape::triangle, green))).at(150, 330).scaled(0.9);
    picture.add(flyer(kinds[6])).at(-40, -170).height(130).turned(-8);
    picture.add(flyer(kinds[5])).at(200, -120).height(110).turned(10);
    picture.add(hand()).at(-10, -120).height(110);
    return picture;
}

}  // namespace

// Winged shapes flit about a clipped garden, and each is taken to the flower that shows it.
void PreK_ShapesSorting(Studio& studio) {
    const Art clip;
    clip.add("activity_mc", flowers::activity(places::topiaryGarden(), flowerLooks()));
    flowers::addThings(clip, flyingShape);
    clip.add("sparkle", flowers::sparkle()).decoration();
    clip.add("confetti", flowers::confetti()).hidden().decoration();
    clip.add("leafAni", flowers::leaves()).decoration();

    std::vector<std::string> sounds{"Bg1", "drag the shapes to the correct flower_Zarrow"};
    for (const Kind& kind : kinds) sounds.push_back(nameOf(kind.shape) + "_Zarrow");
    studio.game({.name = "PreK_ShapesSorting",
                 .clip = clip,
                 .thumbnail = thumbnail("Shapes Sorting", portrait(), green),
                 .sounds = sounds});
}

}  // namespace vombu::art::recipes
