#pragma once

#include "common/GameDocClass.hpp"
#include "downloads/DownloadDataDocClass.hpp"
#include "shell/Layer.hpp"
#include "shell/menu/MenuFile.hpp"

namespace vombu::shell {

// The game that is open, if one is: its controller, its clip and its home button.
class GameLaunch {
public:
    struct Listener {
        Action homeTapped;
        // The game cannot go on. The reason is reported and the game is torn down by then.
        Action failed;
    };

    GameLaunch(Stage& stage, const Screen& screen, GameRegistry games,
               downloads::DownloadDataDocClass& downloadManager, Listener listener);

    // Makes the controller, which starts once its clip has loaded. A game that the registry does
    // not know is reported, and gives false.
    bool open(const std::string& className, const MenuItem& item);
    // Tears the game down. Safe from within any of the game's own callbacks.
    void unloadCurrentSWF();

private:
    void loadClip(const MenuItem& item);
    std::string packHolding(const MenuItem& item) const;
    void start(const Clip& root);
    void fail();

    Stage& stage;
    const Screen& screen;
    const GameRegistry games;
    downloads::DownloadDataDocClass& downloadManager;
    Listener listener;

    Layer layer;
    std::shared_ptr<GameDocClass> gameCls;
};

}  // namespace vombu::shell
