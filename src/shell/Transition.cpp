#include "shell/Transition.hpp"

#include "common/Sounds.hpp"

namespace vombu::shell {
namespace {

constexpr int victoryFrame = 11;

}  // namespace

void Transition::play(const File& clip) {
    stage.stopAllSounds();
    layer.scope.onError([this] { finish(); });
    layer.scope.loadClip(clip, [this](const Clip& loaded) { show(loaded); });
}

void Transition::show(const Clip& clip) {
    const Clip bg = layer.show(clip)["bg"];
    screen.fillScreen(bg, 1);
    layer.scope.atFrame(bg, victoryFrame,
                        [this] { layer.scope.play(effectFile("zz_Games/victorySound")); });
    // A frame has room for one callback, and the victory frame may be the last.
    layer.scope.when([bg] { return bg.atLastFrame(); }, [this] { finish(); });
}

void Transition::finish() {
    drop();
    finished();
}

}  // namespace vombu::shell
