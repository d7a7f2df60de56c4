/*
 * Gives each name an empty child and hides it at once; the screen version also sets its box to
 * `backdropBox`.
 */
#include "kit/Placeholders.hpp"

namespace vombu::art {

void addPlaceholders(const Art& root, std::initializer_list<const char*> names) {
    for (const char* name : names) root.add(name, Art()).hidden();
}

void addScreenPlaceholders(const Art& root, std::initializer_list<const char*> names) {
    for (const char* name : names) root.add(name, Art().box(backdropBox)).hidden();
}

}  // namespace vombu::art
