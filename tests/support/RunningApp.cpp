/*
 * Runs the whole app on an offscreen screen for tests, and reaches the menu and a rhyme by taps.
 * choose() waits for the menu before it taps, and open() puts the pack in storage before it calls
 * choose(). After that, playOneFrame() moves the app on by one tick, with a tap on one of
 * figures() now and then.
 */
#include "support/RunningApp.hpp"

#include <algorithm>

#include "runtime/SceneTimeline.hpp"

namespace vombu::test {

shell::MenuFile shippedMenu() {
    return shell::MenuFile::parse(bake::readFile(appFolder() / "mainbuttons.xml"), "PreK");
}

// Tests are listed before anything is baked, so this reads the source.
std::vector<std::string> allRhymes() {
    const std::string xml = bake::readFile(fs::path(VOMBU_DRAWINGS) / "../mainbuttons.xml");
    std::vector<std::string> names;
    for (const shell::MenuItem& item : shell::MenuFile::parse(xml, "PreK").items) {
        if (item.gotoscene == shell::scenes::rhyme) names.push_back(item.openfile);
    }
    return names;
}

// screen takes the path of storage, and app takes the stage of screen, so these members must stay
// declared in that order.
RunningApp::RunningApp(Size size, const platform::Settings& settings)
    : screen({.size = size,
              .device = settings.device,
              .assets = appFolder(),
              .storage = storage.path()}),
      app(stage, settings, 30s) {}

void RunningApp::waitForMenu() {
    child.waitUntil([this] { return menu.built() && !child.see("MainProcBar"); });
}

void RunningApp::choose(const std::string& name) {
    waitForMenu();
    child.tap(menu.reveal(name));
}

long RunningApp::barePixels() {
    constexpr Colour loud{0xff00fe};
    const auto [width, height] = stage.size();
    const Clip behind = stage.makeRectangle({0, 0, width, height}, loud);
    stage.root().addChild(behind);
    behind.setDepth(0);
    // The mask drops the top byte, and only an exact match counts: a pixel where something half
    // transparent tints the colour is not bare.
    const long bare = std::ranges::count_if(screen.picture().pixels, [&](std::uint32_t pixel) {
        return (pixel & 0xffffff) == loud.rgb;
    });
    // Taken away again, so that later pictures and counts do not see it.
    behind.removeFromParent();
    return bare;
}

void RhymeSession::open(const std::string& name) {
    installPack(name + "_Purchase", storage.path());
    choose(name);
}

bool RhymeSession::playing() const {
    return stage.scenes().scene() == shell::scenes::rhyme.name;
}

std::vector<Clip> RhymeSession::figures() const {
    std::vector<Clip> found = child.listening();
    std::erase_if(found, [](const Clip& clip) { return !clip.listensFor(Pointer::tap); });
    return found;
}

void RhymeSession::playOneFrame() {
    constexpr double tapsPerFrame = 0.1;
    if (random.next() < tapsPerFrame) {
        const std::vector<Clip> all = figures();
        // An empty list has nothing to index, so it is dealt with first. With three figures, a
        // draw of 2.7 becomes index 2.
        const auto point =
            all.empty() ? std::nullopt : child.reach(all[random.between(0, all.size())]);
        if (point) child.tapAt(*point);
    }
    screen.tick();
}

}  // namespace vombu::test
