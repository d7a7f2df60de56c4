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

    // The app has quit because it cannot run.
    bool failed() { return app.document().failed(); }

    offscreen::Offscreen screen;

private:
    void carryOut(const std::string& verb, std::istream& arguments);
    bool hasQuit() const { return screen.device().state.quit; }
    void tick(long frames);
    void open(const std::string& name);
    void tickUntil(const std::function<bool()>& condition, const std::string& otherwise);

    App app;
};

}  // namespace vombu::drive
