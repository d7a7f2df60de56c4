#pragma once

#include "common/GameDocClass.hpp"

namespace vombu::PreK {

// Every game of this folder. The build writes the list.
GameRegistry registry();

}  // namespace vombu::PreK
