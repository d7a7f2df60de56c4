#pragma once

#include <iosfwd>

#include "app/App.hpp"
#include "offscreen/Offscreen.hpp"

namespace vombu::drive {

// The whole app without a window, worked by lines of text. docs/driving.md lists the commands.
class Driver {
public:
    explicit Driver(const platform::Settings& settings);

    // Carries out one command and gives one line of JSON. A bad command is an error in its log.
    std::string answer(const std::string& command);

    offscreen::Offscreen screen;

private:
    void carryOut(const std::string& verb, std::istream& arguments);

    App app;
};

}  // namespace vombu::drive
