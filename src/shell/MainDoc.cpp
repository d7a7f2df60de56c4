/*
 * Drives the app from scene to scene. A moveTo() names the next scene, and the entry action that
 * defineScenes() gave it starts the part that plays it; that part calls back when done, and the
 * callback makes the next move. The chain of items turns on playOrder, which entry actions read
 * through current(), so it is set before the move into a game or rhyme. Device notices cut across
 * this and can send a game or a transition back to the menu.
 */
#include "shell/MainDoc.hpp"

#include "runtime/Errors.hpp"
#include "runtime/SceneTimeline.hpp"
#include "runtime/world/Device.hpp"
#include "runtime/world/Journal.hpp"
#include "shell/ClipFiles.hpp"

namespace vombu::shell {
namespace {

// Names the section of the menu file, and prefixes the names of the games' classes.
const std::string sectionName = "PreK";
const File menuFileSource = File::inApp("mainbuttons.xml");

}  // namespace

// Parts are built on references to members declared above them, so the declaration order matters.
// menuFile is still empty here and is filled by processBtnXML().
MainDoc::MainDoc(Stage& stage, Setup setup)
    : stage(stage),
      device(stage.world().device),
      _downloadContent(setup.downloadManager),
      analytics(setup.analytics),
      screen(stage),
      scope(stage),
      playOrder(menuFile,
                [this](const MenuItem& item) {
                    // Asked at each sort of the items, and just for those with a downloadname, so
                    // the answer follows what the device holds at that time.
                    return _downloadContent.checkingFileInDevice(item.downloadname, item.nooffiles);
                }),
      music(stage),
      intro(stage, screen, [this] { moveTo(scenes::readingMenu); }),
      mainMenu(stage, screen, menuFile, playOrder,
               {.open = [this](const MenuItem& item) { openItem(item); },
                .download = [this](const MenuItem& item) { packButtons.downloadsong(item); },
                .downloadAll = [this] { packButtons.downloadAllGeneralized(); }}),
      packButtons(stage, screen, _downloadContent, playOrder, [this] { rebuildMenu(); }),
      game(stage, screen, std::move(setup.games), _downloadContent,
           {.homeTapped = [this] { backFromGames(); }, .failed = [this] { moveTo(scenes::menu); }}),
      rhyme(stage, screen, _downloadContent,
            {.completed = [this] { moveTo(scenes::transition); },
             .left = [this] { moveTo(scenes::reloadMenu); }}),
      transition(stage, screen, [this] { openNextItem(); }) {
    defineScenes();
    setUpDevice();
    analytics.startSession(setup.analyticsKey);
    analytics.logEvent("App Opened", {});
    scope.on(individualContentOver, [this] { gotoNextGameFrame(); });
    // Comes last, because the splash's entry action must be defined before the scene is entered.
    moveTo(scenes::splash);
}

void MainDoc::defineScenes() {
    const auto define = [this](Scene scene, Action entryAction) {
        stage.scenes().define(std::string(scene.name), scene.frame, std::move(entryAction));
    };
    define(scenes::splash, [this] { intro.play(); });
    define(scenes::readingMenu, [this] { loadMainButtonXML(); });
    define(scenes::menu, [this] { showMenu(); });
    define(scenes::reloadMenu, [this] { moveTo(scenes::menu); });
    define(scenes::game, [this] { launchGame(); });
    define(scenes::rhyme, [this] { launchRhyme(); });
    define(scenes::transition,
           [this] { transition.play(menuClipFile(playOrder.current().transition)); });
}

void MainDoc::setUpDevice() {
    stage.setTouchInput(TouchInput::gestures);
    device.useAmbientAudio();
    device.keepRunningInBackground();
    if (!device.isArm()) return;
    scope.on(Notice::activate, [this] { activate(); });
    scope.on(Notice::deactivate, [this] { deactivate(); });
    scope.on(Notice::backKey, [this] { backKey(); });
    // Silenced and not stopped, so that a game which is waiting for a sound's end still goes on.
    scope.on(Notice::otherKey, [this] { stage.silenceAllSounds(); });
}

Scene MainDoc::currentScene() const {
    return {stage.scenes().scene(), stage.scenes().frame()};
}

void MainDoc::moveTo(Scene scene) {
    stage.scenes().moveTo(scene.name, scene.frame);
}

// The menu

void MainDoc::loadMainButtonXML() {
    stage.stopAllSounds();
    scope.loadText(
        menuFileSource, [this](const std::string& xml) { processBtnXML(xml); },
        [this](const std::string& reason) { quitWithError(reason); });
}

void MainDoc::processBtnXML(const std::string& xml) {
    try {
        // Assigned into the same object, so playOrder, which refers to it, sees the new items. If
        // parsing throws, the object keeps its former contents.
        menuFile = MenuFile::parse(xml, sectionName);
    } catch (const LoadError& error) {
        return quitWithError(menuFileSource.path + ": " + error.what());
    }
    moveTo(scenes::menu);
}

void MainDoc::quitWithError(const std::string& reason) {
    stage.world().journal.error(reason);
    hasFailed = true;
    device.quit();
}

void MainDoc::showMenu() {
    mainMenu.openingcategory();
    music.playInstrumental();
}

void MainDoc::rebuildMenu() {
    mainMenu.removeCategoryContent();
    moveTo(scenes::reloadMenu);
}

// The chain of items

void MainDoc::openItem(const MenuItem& item) {
    playOrder.startAt(item);
    moveTo(item.gotoscene);
}

void MainDoc::openNextItem() {
    playOrder.advance();
    moveTo(playOrder.current().gotoscene);
}

void MainDoc::launchGame() {
    music.removeInstrumental();
    stage.stopAllSounds();
    const MenuItem& item = playOrder.current();
    // An openfile of "Farm" is looked up as "PreK.Farm". If there is no such game, the menu comes
    // back and no opening event is logged.
    if (!game.open(sectionName + "." + item.openfile, item)) return moveTo(scenes::menu);
    logGameEvent("Game Opened");
    // A tapped game logs both events, one reached through the chain just the first.
    if (!playOrder.chained()) logGameEvent("Game Opened by Icon");
}

void MainDoc::launchRhyme() {
    music.removeInstrumental();
    rhyme.open(playOrder.current().openfile);
}

void MainDoc::backFromGames() {
    game.unloadCurrentSWF();
    logGameEvent("Back Button Tapped from Game");
    moveTo(scenes::menu);
}

void MainDoc::gotoNextGameFrame() {
    logGameEvent("Game Completed");
    game.unloadCurrentSWF();
    // playOrder still stands at the finished item, so the transition takes that item's clip;
    // openNextItem() advances when the transition ends.
    moveTo(scenes::transition);
}

void MainDoc::logGameEvent(std::string_view name) {
    analytics.logEvent(name, playOrder.current().openfile);
}

// The device

void MainDoc::activate() {
    const Scene scene = currentScene();
    // The game is matched by name alone, which takes in the transition too, as both are
    // "LoadGames" and differ by frame. In a rhyme or the splash, for instance, the device is kept
    // awake.
    const bool maySleep = scene == scenes::menu || scene.name == scenes::game.name;
    device.setIdleMode(maySleep ? Device::IdleMode::normal : Device::IdleMode::keepAwake);
    if (device.hasImmersiveMode()) device.enterImmersiveMode();
    music.resumeIfCut();
}

void MainDoc::deactivate() {
    returnToMenu();
    stage.stopAllSounds();
    // The scene is read again because returnToMenu() may have changed it. cut() drops the channel
    // that stopAllSounds() leaves held, and so lets activate() start the tune anew.
    if (currentScene() == scenes::menu) music.cut();
    if (currentScene() == scenes::splash) device.quit();
}

void MainDoc::backKey() {
    if (_downloadContent.downstarted() || _downloadContent._MainProgress()) return;
    const Scene scene = currentScene();
    scene == scenes::menu || scene == scenes::splash ? device.quit() : returnToMenu();
}

// From a game or a transition; every other scene stays.
void MainDoc::returnToMenu() {
    if (currentScene() == scenes::game) {
        backFromGames();
    } else if (currentScene() == scenes::transition) {
        // finish() would also call finished and so open the next item; drop() ends the transition
        // without that.
        transition.drop();
        moveTo(scenes::menu);
    }
}

}  // namespace vombu::shell
