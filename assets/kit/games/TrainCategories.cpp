/*
 * Fills the tables from which the train games draw, label and voice their pieces. Each category
 * pairs two lists of pictures, and Train.cpp turns a list into one tray piece and two seats in
 * each coach, with a frame for each picture in list order. A picture's word, with a suffix,
 * becomes both its frame label and an entry in the game's sounds, while its path goes through
 * `sticker` to be drawn. A theme's loads refer to these constants without copying them, which
 * holds because they live as long as the program.
 */
#include "kit/games/TrainCategories.hpp"

namespace vombu::art::train {
namespace {

// The word doubles as the file name unless a name is given: noto("bus") draws noto/bus, but
// noto("car", "automobile") is spoken as "car" and draws noto/automobile.
Picture noto(const std::string& word, const std::string& name = {}) {
    return {word, "noto/" + (name.empty() ? word : name)};
}

Picture own(const std::string& word, const std::string& name) {
    return {word, "games/train/" + name};
}

}  // namespace

// The first two braces of the pieces open the std::array and the plain array inside it; the third
// opens the first piece's pictures.
const Category airways{
    "Airways",
    "sky",
    {{{noto("airplane"), own("hot air balloon", "hot-air-balloon"), noto("rocket")},
      {noto("helicopter"), own("airship", "airship"), noto("small plane", "small-airplane")}}}};

// The two lists may differ in length, as pictureFrames counts each for itself: here five frames
// for the first piece and four for the second.
const Category roadways{
    "Roadways",
    "road",
    {{{noto("car", "automobile"), noto("fire truck", "fire-engine"), noto("bicycle"), noto("taxi"),
       noto("police car", "police-car")},
      {noto("bus"), noto("truck", "delivery-truck"), noto("motorcycle"), noto("ambulance")}}}};

const Category summer{
    "Summer",
    "beach",
    {{{noto("sunglasses"), own("beach ball", "beach-ball"), noto("swimsuit", "one-piece-swimsuit"),
       noto("sun hat", "womans-hat")},
      {noto("swim shorts", "shorts"), noto("beach umbrella", "umbrella-on-ground"),
       noto("flip flop", "thong-sandal")}}}};

const Category winter{
    "Winter",
    "snow",
    {{{noto("snowman", "snowman-without-snow"), noto("scarf"), noto("sled"),
       own("mittens", "mittens")},
      {own("winter hat", "woolly-hat"), noto("snowflake"), noto("ice skate", "ice-skate")}}}};

// It has the name and habitat of landAnimals, and both hold a rabbit and a cat, so in one game
// those pictures would fit either category.
const Category woodlandAnimals{"Land Animals",
                               "meadow",
                               {{{noto("rabbit"), noto("deer"), noto("dog"), noto("chipmunk")},
                                 {noto("hedgehog"), noto("horse"), noto("cat"), noto("raccoon")}}}};

const Category landAnimals{"Land Animals",
                           "meadow",
                           {{{noto("giraffe"), noto("monkey"), noto("cat"), noto("kangaroo")},
                             {noto("camel"), noto("zebra"), noto("tiger"), noto("rabbit")}}}};

const Category birds{
    "Birds",
    "branch",
    {{{noto("parrot"), noto("eagle"), noto("blackbird", "black-bird"), noto("dove")},
      {noto("owl"), noto("bluebird", "bird"), noto("peacock")}}}};

const Category waterAnimals{"Water Animals",
                            "sea",
                            {{{noto("fish", "tropical-fish"), noto("whale", "spouting-whale"),
                               noto("jellyfish"), noto("squid")},
                              {noto("dolphin"), noto("octopus"), noto("shark"), noto("lobster")}}}};

const Category fruits{
    "Fruits",
    "orchard",
    {{{noto("apple", "red-apple"), noto("grapes"), noto("pineapple"), noto("pear"),
       noto("watermelon")},
      {noto("banana"), noto("strawberry"), noto("orange", "tangerine"), noto("cherries")}}}};

const Category vegetables{
    "Vegetables",
    "patch",
    {{{noto("carrot"), noto("potato"), noto("lettuce", "leafy-green"), noto("garlic")},
      {noto("broccoli"), noto("onion"), noto("beet", "root-vegetable"),
       noto("sweet potato", "roasted-sweet-potato")}}}};

const Category farmAnimals{
    "Farm Animals",
    "farm",
    {{{noto("cow"), noto("sheep", "ewe"), noto("rooster")},
      {noto("pig"), noto("horse"), noto("goat"), noto("chick", "baby-chick")}}}};

const Category wildAnimals{
    "Wild Animals",
    "savannah",
    {{{noto("lion"), noto("giraffe"), noto("gorilla"), noto("hippo", "hippopotamus")},
      {noto("elephant"), noto("tiger"), noto("zebra"), noto("rhino", "rhinoceros")}}}};

Art sticker(const std::string& picture) {
    // The path must include its folder, as `noto` and `own` give it; a theme's emblems come
    // through here too.
    return drawing("games/train/sticker", {{"picture", picture}});
}

}  // namespace vombu::art::train
