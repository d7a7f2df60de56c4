#include "bake/studio/Studio.hpp"
#include "kit/Places.hpp"
#include "kit/Thumbnail.hpp"
#include "kit/games/Feeding.hpp"

namespace vombu::art::recipes {
namespace {

struct Colour {
    const char* label;
    const Hue& hue;
    std::vector<std::string> foods;  // noto pictures, or sweets of the hue
};

// The kinds, 1 to 7, by the frame of a monster and the looks of a food: five foods of each.
const Colour colours[] = {
    {"green",
     green,
     {"noto/green-apple", "noto/broccoli", "noto/kiwi-fruit", "noto/cucumber", "noto/pea-pod"}},
    {"orange", orange, {"noto/tangerine", "noto/carrot", "noto/mango", "candy", "gumdrop"}},
    {"purple", purple, {"noto/grapes", "noto/eggplant", "candy", "gumdrop", "jelly"}},
    {"red",
     red,
     {"noto/red-apple", "noto/strawberry", "noto/cherries", "noto/tomato", "noto/hot-pepper"}},
    {"blue", blue, {"noto/blueberries", "candy", "gumdrop", "jelly", "cupcake"}},
    {"yellow",
     yellow,
     {"noto/banana", "noto/lemon", "noto/ear-of-corn", "noto/cheese-wedge", "noto/pineapple"}},
    {"pink", pink, {"candy", "gumdrop", "jelly", "cupcake", "lollipop"}},
};

constexpr int kindCount = static_cast<int>(std::size(colours)), looksEach = 5;

constexpr double foodSize = 150;  // drawn; the game shows it at 0.7 of that
const Rect foodBox = Rect::centred(160, 160);
constexpr double monsterSize = 250;

Art food(const Colour& colour, const std::string& kind) {
    if (kind.starts_with("noto/")) return drawing(kind);
    if (kind == "lollipop") {
        const Art lolly;
        lolly.add(drawing("scenery/lollipop", colour.hue)).at(0, 60).height(foodSize);
        return lolly;
    }
    return feeding::sweet(kind, colour.hue);
}

// Thirty-five looks, five of each colour in turn, each frame labelled with its colour.
Art foods() {
    const Art looks = Art(kindCount * looksEach).startsStopped().box(foodBox);
    for (int frame = 1; const Colour& colour : colours) {
        for (const std::string& kind : colour.foods) {
            looks.label(colour.label, frame);
            looks.add(food(colour, kind))
                .height(kind == "lollipop" ? foodSize : 0.88 * foodSize)
                .on(frame++);
        }
    }
    return looks;
}

// Frame k is the monster in colour k, for the kinds it can take; its states are its child `frm1`.
Art monster(Species species, int firstKind, int lastKind) {
    const Art kinds = Art(kindCount).startsStopped();
    for (int kind = firstKind; kind <= lastKind; ++kind) {
        kinds.add("frm1", feeding::states(species, colours[kind - 1].hue, monsterSize)).on(kind);
    }
    return kinds;
}

constexpr Species firstSpecies = Species::vombu, secondSpecies = Species::momo;
constexpr Point firstAt{-230, 150}, secondAt{230, 150};
constexpr Point foodPlaces[] = {{-300, -170}, {-100, -220}, {100, -220},
                                {300, -170},  {0, -20},     {0, 200}};

Art portrait() {
    const Art picture;
    picture.add(places::still("garden"));
    picture.add(feeding::begging(firstSpecies, green, monsterSize)).at(-150, 230);
    picture.add(feeding::begging(secondSpecies, pink, monsterSize)).at(150, 230);
    picture.add(drawing("noto/green-apple")).at(-170, -120).height(110);
    picture.add(feeding::sweet("cupcake", pink)).at(120, -150).height(110);
    picture.add(drawing("noto/broccoli")).at(0, -20).height(100);
    return picture;
}

}  // namespace

// In a summer garden, two hungry monsters come up to be fed the foods of their own colours.
void PreK_FeedByColor(Studio& studio) {
    const Art field = feeding::playField(monster(firstSpecies, 1, 3), firstAt,
                                         monster(secondSpecies, 4, 7), secondAt, foodPlaces, foods);
    const Art clip = feeding::gameClip(places::garden(), field);

    std::vector<std::string> sounds{"Bg10", "feed the monsters_Zarrow"};
    for (const Colour& colour : colours) sounds.push_back(std::string(colour.label) + "_Zarrow");
    studio.game({.name = "PreK_FeedByColor",
                 .clip = clip,
                 .thumbnail = thumbnail("Feed by Colour", portrait(), green),
                 .sounds = sounds});
}

}  // namespace vombu::art::recipes
