#pragma once

#include "shell/Analytics.hpp"
#include "shell/GameLaunch.hpp"
#include "shell/Intro.hpp"
#include "shell/MenuMusic.hpp"
#include "shell/PackButtons.hpp"
#include "shell/RhymeLaunch.hpp"
#include "shell/Transition.hpp"
#include "shell/menu/Menu.hpp"

namespace vombu::shell {

// The app's one document. It decides which scene follows which, and leaves what happens within a
// scene to the part that plays it:
//
//     splash -> readingMenu -> menu -> game -> transition -> game -> ...
//                               ^-------'----------'   Home, the back key, the background
//
// A rhyme takes the place of a game, but only Home leaves it.
class MainDoc {
public:
    struct Setup {
        GameRegistry games;
        downloads::DownloadDataDocClass& downloadManager;
        Analytics& analytics;
        std::string analyticsKey;
    };

    // Starts the splash.
    MainDoc(Stage& stage, Setup setup);
    MainDoc(const MainDoc&) = delete;
    MainDoc& operator=(const MainDoc&) = delete;

    // The app has quit because it cannot run, and has reported why.
    bool failed() const { return hasFailed; }
    Menu& menu() { return mainMenu; }

private:
    void defineScenes();
    void setUpDevice();
    Scene currentScene() const;
    void moveTo(Scene scene);

    void loadMainButtonXML();
    void processBtnXML(const std::string& xml);
    void quitWithError(const std::string& reason);
    void showMenu();
    void rebuildMenu();

    void openItem(const MenuItem& item);
    void openNextItem();
    void launchGame();
    void launchRhyme();
    void backFromGames();
    void gotoNextGameFrame();
    void logGameEvent(std::string_view name);

    void activate();
    void deactivate();
    void backKey();
    void returnToMenu();

    Stage& stage;
    Device& device;
    downloads::DownloadDataDocClass& _downloadContent;
    Analytics& analytics;
    const Screen screen;
    Scope scope;

    MenuFile menuFile;
    PlayOrder playOrder;
    MenuMusic music;
    Intro intro;
    Menu mainMenu;
    PackButtons packButtons;
    GameLaunch game;
    RhymeLaunch rhyme;
    Transition transition;
    bool hasFailed = false;
};

}  // namespace vombu::shell
