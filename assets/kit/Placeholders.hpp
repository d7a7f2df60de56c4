#pragma once

#include <initializer_list>

#include "bake/art/Art.hpp"

// Children that a game looks up but never shows: each is empty and hidden, and needs no drawing.
namespace vombu::art {

void addPlaceholders(const Art& root, std::initializer_list<const char*> names);
// With the box of a backdrop, for a game that sizes them as it sizes a screen.
void addScreenPlaceholders(const Art& root, std::initializer_list<const char*> names);

}  // namespace vombu::art
