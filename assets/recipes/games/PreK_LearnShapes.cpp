#include "bake/studio/Studio.hpp"
#include "kit/Effects.hpp"
#include "kit/Motions.hpp"
#include "kit/Places.hpp"
#include "kit/Props.hpp"
#include "kit/Shapes.hpp"
#include "kit/Thumbnail.hpp"
#include "kit/games/BurstRounds.hpp"

namespace vombu::art::recipes {
namespace {

struct Look {
    Shape kind;
    Hue hue;
};
// By the number of the item, which says its shape to the game: square, triangle, rectangle,
// circle and oval, twice over in other colours. No blue, which the sky would swallow.
const Look looks[] = {{Shape::square, red},      {Shape::triangle, purple},
                      {Shape::rectangle, green}, {Shape::circle, orange},
                      {Shape::oval, pink},       {Shape::square, teal},
                      {Shape::triangle, orange}, {Shape::rectangle, purple},
                      {Shape::circle, red},      {Shape::oval, green}};

// The game keeps the items at this size, 1.2 times it with four of them and 0.9 times it with
// ten, when they stand 0.227 of the screen's height apart at 4:3.
const Rect itemBox = Rect::centred(150, 150);
constexpr double bubbleSize = 150;
constexpr double shapeSize = 112;   // in the bubble
constexpr double poppedSize = 124;  // free of it, and a little proud
// It keeps hold of a finger that presses as the item rises away from it.
constexpr Rect fingerRoom{-85, -85, 170, 240};

// A smiling shape in a bubble, bobbing at a pace of its own; the game plays it again at its end.
Art ball(const Look& look, int period) {
    const Art inside;
    inside.add(smilingShape(look.kind, look.hue)).height(shapeSize);
    inside.add(bubble(look.hue)).height(bubbleSize);
    const Art bobbing = Art(period).restsAtEnd();
    bobbing.add(inside).with(floating(1, period, 5) + breathe(1, period, 0.03));
    return bobbing;
}

// The bubble pops and the shape, laughing, swells as its name is said on frame 6, then rests on a
// little cloud in a glow of its colour: so a popped one is plainly done, and still the lesson.
Art item(int number) {
    constexpr int frames = 20, popped = 2, named = 6;
    const Look& look = looks[number - 1];
    const Art clip = Art(frames).startsStopped().box(itemBox);
    clip.add(hitArea(fingerRoom)).on(1);
    clip.add("Ball", ball(look, 44 + 3 * number)).on(1);
    clip.add(drawing("games/learn-shapes/rest#halo", look.hue))
        .from(popped + 1)
        .height(poppedSize * 1.45)
        .alpha({{popped + 1, 0}, {named + 2, 1}})
        .scale({{popped + 1, 0.4}, {named + 2, 1, Ease::backOut}})
        .decoration();
    // Behind the shape, which stays clear while it is named.
    clip.add(bubblePop(frames - popped, look.hue)).from(popped).height(bubbleSize * 1.15);
    clip.add(sparkles(frames - popped)).from(popped).height(bubbleSize * 1.4);
    clip.add(drawing("games/learn-shapes/rest#cushion", look.hue))
        .from(named)
        .at(0, poppedSize / 2 - 6)
        .scaled(0.75)
        .with(popIn(named, named + 5))
        .decoration();
    clip.add(laughingShape(look.kind, look.hue))
        .from(popped)
        .height(poppedSize)
        .scale({{popped, shapeSize / poppedSize},
                {named, 1.2, Ease::backOut},
                {named + 5, 0.94},
                {named + 9, 1}})
        .y({{popped, 0}, {named, -14, Ease::quadOut}, {named + 5, 0, Ease::quadIn}});
    return clip;
}

// Bubbles drift up across the whole width while the monster cheers.
Art bubbleShowerOnce() {
    constexpr int frames = 60, count = 18;
    const Art shower(frames);
    for (int index = 0; index < count; ++index) {
        const double x = -700 + 1400.0 * index / (count - 1) + (index % 2 == 0 ? 25 : -25);
        const double startY = 380 + 70 * (index * 7 % 4);
        shower.add(bubble(looks[index % std::size(looks)].hue))
            .height(70 + 20 * (index * 3 % 5))
            .x({{1, x}, {frames, x + (index % 3 - 1) * 40.0}})
            .y({{1, startY}, {frames, startY - 900, Ease::linear}})
            .alpha({{1, 1}, {frames * 3 / 4, 1}, {frames, 0}})
            .decoration();
    }
    shower.add(sparkles(frames)).height(500).decoration();
    return burstRounds::onceFromTheStart(shower, frames);
}

Art portrait() {
    const Art picture;
    picture.add(places::still("playground")).scaled(1.1);
    picture.add(ball(looks[0], 60)).at(-135, -150).scaled(1.35);
    picture.add(ball(looks[1], 60)).at(140, -160).scaled(1.35);
    picture.add(ball(looks[4], 60)).at(-140, 110).scaled(1.25);
    picture.add(item(3)).at(120, 60).scaled(1.6).startingAt(20);
    picture.add(monster(Species::tok, blue, Act::cheer)).at(40, 330).scaled(0.9);
    return picture;
}

}  // namespace

// Shapes in bubbles come up to be popped; each one says its name as it pops, and stays to be seen.
void PreK_LearnShapes(Studio& studio) {
    const Art clip = burstRounds::scene({.backdrop = places::playground(),
                                         .prefix = "Balloon_",
                                         .item = item,
                                         .monster = burstRounds::fourMonsters({{
                                             {Species::momo, orange},
                                             {Species::pip, green},
                                             {Species::lulu, pink},
                                             {Species::tok, purple},
                                         }}),
                                         .roundEffect = bubbleShowerOnce()});
    studio.game({.name = "PreK_LearnShapes",
                 .clip = clip,
                 .thumbnail = thumbnail("Learn Shapes", portrait(), purple),
                 .sounds = {"Bg5", "pop the shapes_Zarrow", "square_Zarrow", "triangle_Zarrow",
                            "rectangle_Zarrow", "circle_Zarrow", "oval_Zarrow"}});
}

}  // namespace vombu::art::recipes
