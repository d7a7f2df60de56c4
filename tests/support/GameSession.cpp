/*
 * Opens a single game without the shell, taking over the shell's part: it makes the game, loads
 * its clip, adds a home button and hands both over with setHome(). The end of the game, a
 * deactivation and the home button all lead to leave(), which tears the game down once.
 */
#include "support/GameSession.hpp"

#include "PreK/Registry.hpp"
#include "common/Screen.hpp"
#include "common/Sounds.hpp"
#include "platform/DiskFiles.hpp"
#include "runtime/ClipFile.hpp"
#include "runtime/Errors.hpp"

namespace vombu::test {
namespace {

constexpr std::string_view section = "PreK.";

struct FilesWithoutSounds final : platform::DiskFiles {
    using DiskFiles::DiskFiles;

    std::string read(const File& file, std::size_t maxBytes) const override {
        if (file.path.ends_with(".mp3")) throw LoadError(file.path + ": withheld");
        return DiskFiles::read(file, maxBytes);
    }
};

// A game whose clip is in the app's own folder is used from there and leaves storage empty; any
// other has its pack unpacked into storage first.
File installGame(const std::string& name, const fs::path& storage) {
    const std::string clip = name + std::string(clipExtension);
    if (exists(appFolder() / "freegames" / clip)) return File::inApp("freegames") / clip;
    installPack(name + "_Purchase", storage);
    return File::inStorage(swfPathString) / (name + "_Purchase/SWF") / clip;
}

}  // namespace

std::vector<std::string> allGames() {
    std::vector<std::string> names;
    // Cuts off the five characters of "PreK.", which the constructor puts back to look the game
    // up.
    for (const auto& [name, make] : PreK::registry()) names.push_back(name.substr(section.size()));
    return names;
}

std::string shotName(const std::string& game, const Shape& shape, const std::string& moment) {
    return game + "/" + moment + "-" + shape.name;
}

GameSession::GameSession(const std::string& name, const Conditions& conditions)
    : screen({.size = conditions.size,
              .device = conditions.device,
              .seed = conditions.seed,
              .assets = appFolder(),
              .storage = storage.path(),
              .files = conditions.soundsLoad
                           ? nullptr
                           : std::make_shared<FilesWithoutSounds>(appFolder(), storage.path())}) {
    Stage& stage = screen.stage();
    stage.loadLibrary(File::inApp("library.clip"));
    shell.on(individualContentOver, [this] { leave(); });
    shell.on(Notice::deactivate, [this] { leave(); });
    game = PreK::registry().at(std::string(section) + name)(stage);
    // The listeners above are already in place, so a game without its clip can still be left.
    // `root` and `home` stay empty handles.
    if (!conditions.clipLoads) return;

    root = stage.loadClip(installGame(name, storage.path()));
    home = stage.make("btnHome");
    stage.root().addChild(root);
    stage.root().addChild(home);
    Screen(stage).scalingheight(home, 0.12);
    shell.on(home, Pointer::click, [this] { leave(); });
    game->setHome(root, home);
}

// The clip stays on the stage, so that a test can see what the game still does to it.
void GameSession::leave() {
    if (tornDown()) return;
    // Cancelled first, so that nothing the game sends while it is being removed leads back here.
    shell.cancel();
    game->removeAllStuff();
    // The game may be in the middle of its own handler, having just sent its end, so the stage
    // takes it over instead of it being destroyed here. The move leaves `game` null, which is what
    // tornDown() tests.
    screen.stage().retire(std::move(game));
}

}  // namespace vombu::test
