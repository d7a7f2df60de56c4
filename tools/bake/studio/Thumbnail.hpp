#pragma once

#include "bake/art/Art.hpp"

namespace vombu::art {

// A tile of the menu, and the title that it shows.
struct Thumbnail {
    std::string title;  // also the pack's, as the download panel names it
    Art art;
};

}  // namespace vombu::art
