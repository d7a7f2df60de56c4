#pragma once

#include <algorithm>
#include <charconv>
#include <optional>
#include <string>

#include "runtime/Clip.hpp"
#include "runtime/Errors.hpp"

// Small steps that many games take with their clips.
namespace vombu {

// From back to front.
inline std::vector<Clip> childrenStarting(const Clip& parent, std::string_view prefix) {
    std::vector<Clip> found = parent.children();
    std::erase_if(found, [=](const Clip& child) { return !child.name().starts_with(prefix); });
    return found;
}

// The first number in its name, which must have one: 12 for "obj12", 5 for "c_5_xFF7400".
inline int numberOf(const Clip& clip) {
    return std::stoi(clip.name().substr(clip.name().find_first_of("0123456789")));
}

// The number of one or two digits that follows `prefix` and ends the name: 10 for "jelly10".
inline std::optional<int> numberEnding(std::string_view name, std::string_view prefix) {
    const std::string_view digits = name.starts_with(prefix) ? name.substr(prefix.size()) : "";
    const bool wellFormed =
        !digits.empty() && digits.size() <= 2 &&
        std::ranges::all_of(digits, [](char c) { return c >= '0' && c <= '9'; });
    if (!wellFormed) return {};
    int number = 0;
    std::from_chars(digits.data(), digits.data() + digits.size(), number);
    return number;
}

// The same for a name that must have it. Art from a pack may be damaged, so a name of any other
// form is an error, as a missing child is.
inline int numberAfter(std::string_view name, std::string_view prefix) {
    if (const std::optional<int> number = numberEnding(name, prefix)) return *number;
    throw ClipError("\"" + std::string(name) + "\" is not \"" + std::string(prefix) +
                    "\" and a number");
}

// The entry of a table that starts at the one for 1, for a number read from the name of a clip.
template <class Table>
const auto& entryFor(const Table& table, int number, std::string_view name) {
    if (number < 1 || number > std::ssize(table)) {
        throw ClipError("\"" + std::string(name) + "\" has no number from 1 to " +
                        std::to_string(std::size(table)));
    }
    return table[number - 1];
}

// Just under the topmost of its siblings.
inline void raiseUnderTop(const Clip& child) {
    child.bringToFront();
    child.setDepth(child.depth() - 1);
}

inline void rewindAndHide(const Clip& clip) {
    clip.gotoAndStop(1);
    clip.hide();
}

}  // namespace vombu
