#pragma once

#include <array>

#include "bake/art/Art.hpp"

// What the train games sort. To see it all: vombu-bake look train-pictures out.png
namespace vombu::art::train {

struct Picture {
    std::string word;     // as it is spoken
    std::string drawing;  // 128 square
};
using Pictures = std::vector<Picture>;

// Every picture belongs to its category beyond argument, whichever other it is set against.
struct Category {
    std::string name;
    std::string habitat;             // the view in its coach, from games/train/habitats
    std::array<Pictures, 2> pieces;  // what each of its two tray pieces can show
};

extern const Category airways, roadways, summer, winter, woodlandAnimals, landAnimals, birds,
    waterAnimals, fruits, vegetables, farmAnimals, wildAnimals;

// The drawing with a white edge, 136 square.
Art sticker(const std::string& picture);

}  // namespace vombu::art::train
