#include "bake/studio/Studio.hpp"
#include "kit/Effects.hpp"
#include "kit/Monsters.hpp"
#include "kit/Motions.hpp"
#include "kit/Numerals.hpp"
#include "kit/Placeholders.hpp"
#include "kit/Thumbnail.hpp"
#include "kit/games/Walk.hpp"

namespace vombu::art::recipes {
namespace {

// Of a fruit's timeline: it rests on the first frame, is eaten from the second, and is done three
// frames before its end. The bites come with the walker's.
constexpr int fruitFrames = 28, eatenFrame = fruitFrames - 3;
constexpr int bites[] = {6, 14, 22};
// How far down it has been eaten after each, in the fruit's 128 from its middle.
constexpr double eatenTo[] = {-30, 0, 28};

// The game makes a fruit 0.35 of the screen high.
const Rect fruitBox = Rect::centred(0.35 * screenHeight, 0.35 * screenHeight);
constexpr double fruitDrawn = 140;  // of the fruit itself, in its box
constexpr double inTheMouth = 0.7;  // of that, once it is in the mouth
// It keeps hold of a finger that presses where the fruit was a moment ago.
constexpr Rect fingerRoom{-90, -95, 202, 190};

// The walker, 0.3 of the screen high, has its origin at its top-left corner. The game finds its
// mouth at about a third of the way down and a quarter of the way across, so the monster stands
// towards the left of a box wider than itself.
constexpr Rect walkerBox{0, 0, 260, monsterHeight};
constexpr Point walkerFeet{58, 148};
constexpr Species walkerKind = Species::vombu;

// The game's name for each, of which none is part of another, and its drawing.
struct Fruit {
    const char* name;
    const char* drawing;
};
constexpr Fruit fruits[] = {
    {"bubble_apple", "red-apple"},   {"bubble_pear", "pear"},
    {"bubble_cherries", "cherries"}, {"bubble_strawberry", "strawberry"},
    {"bubble_banana", "banana"},     {"bubble_grapes", "grapes"},
    {"bubble_orange", "tangerine"},  {"bubble_peach", "peach"},
    {"bubble_lemon", "lemon"},       {"bubble_watermelon", "watermelon"},
    {"bubble_kiwi", "kiwi-fruit"},   {"bubble_mango", "mango"},
};

Art bitten(const std::string& fruit, int taken) {
    Parameters parameters{{"fruit", fruit}};
    if (taken > 0) parameters.emplace_back("eatenTo", std::to_string(eatenTo[taken - 1]));
    return drawing("games/fruit/bitten", parameters);
}

// Whole and swaying while it comes along; once tapped it is drawn into the mouth, three bites
// are taken out of it in time with the walker's, and the rest goes down in one.
Art fruitClip(const std::string& fruit) {
    const Art clip = Art(fruitFrames).startsStopped().box(fruitBox);
    clip.add(hitArea(fingerRoom)).on(1);
    const Art whole;
    whole.add(bitten(fruit, 0)).height(fruitDrawn);
    clip.add(looping(whole, 60, sway, 5)).on(1);

    // Its frames are the clip's, from the second on.
    const Art eaten(eatenFrame - 1);
    eaten.add(bitten(fruit, 0)).height(fruitDrawn).during(1, bites[0] - 2);
    for (int taken = 1; taken <= 3; ++taken) {
        const int from = bites[taken - 1] - 1;
        const int to = taken < 3 ? bites[taken] - 2 : eatenFrame - 1;
        eaten.add(bitten(fruit, taken))
            .height(fruitDrawn)
            .during(from, to)
            .with(squashAndStretch(from, from + 4, 0.12));
    }
    clip.add(eaten)
        .during(2, eatenFrame)
        .scale({{2, 1},
                {5, inTheMouth, Ease::quadOut},
                {bites[2], inTheMouth},
                {eatenFrame, 0.1, Ease::quadIn}});
    return clip;
}

// It walks on the spot towards the fruit that come, and chews while it holds the second frame.
Art walker() {
    const Art holder = Art(2).startsStopped().box(walkerBox);
    holder.add(monster(walkerKind, Act::walk, {.turnedRight = true})).at(walkerFeet).on(1);
    holder.add(monster(walkerKind, Act::chew, {.turnedRight = true})).at(walkerFeet).on(2);
    return holder;
}

Art portrait(const walk::Scenery& scenery) {
    const Art picture;
    picture.add(scenery.far);
    picture.add(scenery.tiles[0]).at(-800, -320);
    picture.add(fruitClip("pear")).at(-150, -170);
    picture.add(fruitClip("banana")).at(150, -190);
    picture.add(walk::number(2)).at(190, -60).scaled(1.6);
    picture.add(monster(walkerKind, Act::chew)).at(-60, 300).scaled(1.5);
    picture.add(bitten("red-apple", 1)).at(15, 150).height(140);
    return picture;
}

}  // namespace

// A monster walks through an orchard and eats the fruit that the child taps, counting them.
void PreK_FruitCounting(Studio& studio) {
    const walk::Scenery scenery = walk::scenery("orchard");
    const Art clip;
    walk::addScenery(clip, scenery);
    clip.add("character", walker());
    clip.add("oo", Art().box(Rect::centred(60, 60))).hidden();
    for (const Fruit& fruit : fruits) clip.add(fruit.name, fruitClip(fruit.drawing)).hidden();
    addPlaceholders(clip, {"many1"});
    walk::addNumbers(clip);
    clip.add("confettiFinal", walk::finale()).decoration();

    studio.game({.name = "PreK_FruitCounting",
                 .clip = clip,
                 .thumbnail = thumbnail("Fruit Counting", portrait(scenery), red),
                 .sounds = {"Bg18"}});
}

}  // namespace vombu::art::recipes
