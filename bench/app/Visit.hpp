#pragma once

#include <map>

#include "platform/Settings.hpp"
#include "runtime/Time.hpp"

// One run of the app in a real window. Each takes a process of its own.
namespace vombu::bench {

// By name; times are in milliseconds and memory in megabytes. Less is always better.
using Figures = std::map<std::string, std::vector<double>>;

// Through the intro to the menu, and a while at rest there; then down the page and up, into a game
// and home again. `launch` is the steady clock's time when the process was started.
Figures visitMenu(const platform::Settings& settings, Millis launch);

// Skips the intro, taps the item's thumbnail and plays it at random to its end.
Figures visitItem(const platform::Settings& settings, const std::string& name);

}  // namespace vombu::bench
