#pragma once

#include "shell/menu/Menu.hpp"
#include "support/Player.hpp"

namespace vombu::test {

// Throws when the screen has gone dead, or when something has outlived its game.
class Watchdog {
public:
    Watchdog(Player& child, const shell::Menu& menu) : child(child), menu(menu) {}

    // After every frame.
    void watch();
    // Draws the screen.
    void look();

private:
    struct Census {
        std::size_t running, onStage;
    };

    bool offersAWayOn() const;
    void takeCensus();

    Player& child;
    const shell::Menu& menu;
    Millis lastAlive{};
    std::optional<Millis> blankSince;
    bool menuWasBuilt = false;
    std::optional<Census> firstMenu;
};

}  // namespace vombu::test
