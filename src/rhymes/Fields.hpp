#pragma once

#include <limits>
#include <string>
#include <string_view>
#include <vector>

// Lyrics, instance names and frame labels all carry their data as fields of text.
namespace vombu::rhymes {

// Every comparison with it is false, so nothing that waits for it ever happens.
constexpr double noNumber = std::numeric_limits<double>::quiet_NaN();

// Empty fields count, the last one too.
std::vector<std::string> split(std::string_view text, char separator);

// A finite decimal number, or `noNumber`. A blank field is 0.
double numberIn(std::string_view field);

}  // namespace vombu::rhymes
