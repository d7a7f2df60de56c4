#pragma once

#include "bake/studio/Studio.hpp"
#include "kit/Monsters.hpp"
#include "kit/games/TrainCategories.hpp"

// What the seven train games share.
namespace vombu::art::train {

struct Load {
    const Category& category;
    std::string coach;   // its build, from games/train/coaches
    std::string emblem;  // the drawing that stands for it in the menu
};

struct Theme {
    std::string name, title;
    // Its rail is at y = 120. The zoom shows x from -500 to 250 of it, above and below the coaches.
    Art landscape;
    Hue engine, trim;
    Species driver;
    std::array<Load, 2> loads;  // categories 1 and 2
    int oddCategory;            // of the pieces o1 and o3
    int dragHandCoach;          // the coach that takes them when the hint is `draghand`
};

Game game(const Theme& theme);

}  // namespace vombu::art::train
