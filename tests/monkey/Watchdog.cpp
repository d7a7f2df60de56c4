#include "Watchdog.hpp"

#include <algorithm>
#include <utility>

namespace vombu::test {
namespace {

// Longer than the splash, a transition or the unpacking of a pack, which offer nothing to touch.
constexpr Millis longestDeadTime = 20s;
constexpr Millis longestBlankTime = 3s;

}  // namespace

void Watchdog::watch() {
    const Stage& stage = child.stage();
    if (!std::exchange(menuWasBuilt, menu.built()) && menu.built()) takeCensus();
    if (stage.frame() % framesPerSecond != 0) return;
    if (blankSince) look();
    if (offersAWayOn()) lastAlive = stage.now();
    if (stage.now() - lastAlive > longestDeadTime) {
        throw std::runtime_error("dead screen: there is no way on");
    }
}

// In a game or a rhyme that is Home, and elsewhere any button that a finger can reach.
bool Watchdog::offersAWayOn() const {
    const Clip home = child.see("btnHome");
    return std::ranges::any_of(home ? std::vector{home} : child.listening(), [&](const Clip& clip) {
        return clip.listensFor(Pointer::click) && child.reach(clip);
    });
}

// Packs only ever take buttons away, so no fresh menu has more going on than the first.
void Watchdog::takeCensus() {
    const Stage& stage = child.stage();
    const Census now{stage.runningCount() - stage.soundCount(),
                     stage.root().childrenAndArtwork().size()};
    if (!firstMenu) firstMenu = now;
    if (now.running > firstMenu->running) throw std::runtime_error("leak: something still runs");
    if (now.onStage > firstMenu->onStage) throw std::runtime_error("leak: a clip is left behind");
}

void Watchdog::look() {
    const platform::Bitmap& picture = child.screen.picture();
    if (std::ranges::adjacent_find(picture.pixels, std::not_equal_to()) != picture.pixels.end()) {
        return blankSince.reset();
    }
    if (!blankSince) blankSince = child.stage().now();
    if (child.stage().now() - *blankSince > longestBlankTime) {
        throw std::runtime_error("dead screen: it is all one colour");
    }
}

}  // namespace vombu::test
