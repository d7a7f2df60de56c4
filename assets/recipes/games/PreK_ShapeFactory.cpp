#include "bake/studio/Studio.hpp"
#include "kit/Motions.hpp"
#include "kit/Places.hpp"
#include "kit/Shapes.hpp"
#include "kit/games/BeltScene.hpp"

namespace vombu::art::recipes {
namespace {

// The shapes in the order of their words, each in a colour of its own.
const std::vector<std::pair<Shape, Hue>> shapes{
    {Shape::circle, red},      {Shape::triangle, orange}, {Shape::square, blue},
    {Shape::heart, pink},      {Shape::diamond, purple},  {Shape::oval, teal},
    {Shape::rectangle, green}, {Shape::star, yellow}};

// The shapes all have the box of one, standing on the middle of its foot.
constexpr Rect shapeBox{-100, -200, 200, 200};

// A thing on the belt: one shape a frame in its child `objs`, each labelled with its name.
Art pressedShape() {
    const Art objs = Art(static_cast<int>(shapes.size())).startsStopped().box(shapeBox);
    for (int frame = 1; const auto& [kind, hue] : shapes) {
        objs.label(nameOf(kind), frame);
        objs.add(smilingShape(kind, hue)).at(0, -100).on(frame++);
    }
    const Art item = Art().box(shapeBox);
    // The shapes hover just over the belt, fresh from the press.
    item.add(drawing("games/factory/shadow"));
    item.add("objs", objs);
    return item;
}

// The press over the belt, whose head stamps as the shapes come out from under it.
Art press() {
    const std::string file = "games/factory/press#";
    const Art front = Art().box(backdropBox);
    front.add(drawing(file + "frame"));
    front.add(looping(drawing(file + "head"), 60, floating, 5));
    return front;
}

}  // namespace

// A shape works' belt brings two shapes at a time, for the boxes of their names.
void PreK_ShapeFactory(Studio& studio) {
    std::vector<std::string> words;
    for (const auto& [kind, hue] : shapes) words.push_back(nameOf(kind));
    belt::Theme theme{.name = "PreK_ShapeFactory",
                      .title = "Shape Factory",
                      .backdrop = places::shapeFactory(),
                      .frame = orange,
                      .monster = Species::tok,
                      .monsterHue = blue,
                      .big = pressedShape(),
                      .small = pressedShape(),
                      .loop = 1,
                      .words = words,
                      .foreground = press(),
                      .handTakesPointer = true};
    const auto standing = [](Shape kind, const Hue& hue) {
        const Art one;
        one.add(shape(kind, hue)).at(0, -100).scaled(0.96);
        return one;
    };
    theme.portrait =
        belt::portrait(theme, places::still("shape-factory"), standing(Shape::star, yellow),
                       standing(Shape::heart, pink), "STAR");
    belt::game(studio, theme);
}

}  // namespace vombu::art::recipes
