#pragma once

#include <map>
#include <memory>
#include <string>

#include "runtime/Stage.hpp"

namespace vombu {

// The stage event with which a game ends. The shell tears the game down before it returns.
constexpr std::string_view individualContentOver = "individualContentOver";

// What the shell knows of a game. A game is made with the stage, before its clip has loaded.
class GameDocClass {
public:
    virtual ~GameDocClass() = default;

    // Lays the clip out and starts play. Both are on the stage already.
    virtual void setHome(const Clip& root, const Clip& homeButton) = 0;
    // Called exactly once, at any moment, even before setHome. Nothing of the game runs after it.
    virtual void removeAllStuff() = 0;
};

using GameFactory = std::unique_ptr<GameDocClass> (*)(Stage& stage);
// By full name: "PreK.PreK_HiddenNumbers".
using GameRegistry = std::map<std::string, GameFactory>;

}  // namespace vombu
