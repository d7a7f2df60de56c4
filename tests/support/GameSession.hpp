#pragma once

#include "common/GameDocClass.hpp"
#include "runtime/Scope.hpp"
#include "support/Built.hpp"
#include "support/Player.hpp"

namespace vombu::test {

// The names of the registry's games: "PreK_HiddenNumbers".
std::vector<std::string> allGames();

// Of every game there is a picture at each of these, on each shape of screen.
inline constexpr const char* moments[] = {"start", "play", "celebration"};
std::string shotName(const std::string& game, const Shape& shape, const std::string& moment);

struct Conditions {
    Size size{1280, 720};
    std::uint64_t seed = 1;
    Device::System device = Device::System::desktop;
    bool soundsLoad = true;
    bool clipLoads = true;  // if not, the game is made but never gets its clip
};

// One game on its real baked clip, opened and torn down as the shell does it.
// If it comes in a pack, storage holds that pack and nothing else.
class GameSession {
public:
    explicit GameSession(const std::string& name, const Conditions& conditions = {});

    // As the back key does.
    void leave();
    bool tornDown() const { return game == nullptr; }
    bool finished() const { return child.timesSent(individualContentOver) > 0; }
    Clip operator[](std::string_view path) const { return root[path]; }

    TemporaryFolder storage;
    offscreen::Offscreen screen;
    Player child{screen};
    Clip root, home;

private:
    Scope shell{screen.stage()};
    std::unique_ptr<GameDocClass> game;
};

}  // namespace vombu::test
