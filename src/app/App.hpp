#pragma once

#include "platform/Settings.hpp"
#include "runtime/Stage.hpp"

namespace vombu {

// The whole app on a stage, with or without a window around it.
class App {
public:
    App(Stage& stage, const platform::Settings& settings);
};

}  // namespace vombu
