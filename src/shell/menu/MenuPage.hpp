#pragma once

#include "shell/menu/MenuFile.hpp"

namespace vombu::shell {

// Everything of the menu that scrolls, loaded and laid out. It listens to nothing.
struct MenuPage {
    // A clip that cannot be loaded is reported and left out.
    static MenuPage build(Stage& stage, const Screen& screen, const MenuFile& file);

    Clip clip;
    std::vector<Clip> thumbnails;  // one for each item; an empty handle for one left out
    double end = 0;                // the y at which scrolling stops
};

}  // namespace vombu::shell
