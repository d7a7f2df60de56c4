/*
 * Plays the splash, then the intro video, and calls finished when the video reaches its last frame
 * or the skip button is clicked. One layer serves both stages and is cleared between them; an
 * error during the video ends the intro the same way.
 */
#include "shell/Intro.hpp"

#include "common/Sounds.hpp"
#include "runtime/Errors.hpp"
#include "runtime/world/Journal.hpp"
#include "shell/ClipFiles.hpp"

namespace vombu::shell {
namespace {

// Of the screen's height.
constexpr double videoHeight = 1.04;
constexpr double skipHeight = 0.08;

}  // namespace

void Intro::play() {
    try {
        showSplash();
    } catch (const ClipError& error) {
        stage.world().journal.error(error.what());
        loadVideo();
    }
}

void Intro::showSplash() {
    const Clip splash = layer.show(stage.make("splashScreen"));
    screen.fillScreen(splash, 1);
    layer.scope.atLastFrame(splash["wobmain"], [this] { loadVideo(); });
}

void Intro::loadVideo() {
    // Takes away the splash, including one that threw after its clip was already on the stage.
    layer.clear();
    layer.scope.onError([this] { finish(); });
    layer.scope.loadClip(clipFile(File::inApp("mathintrovideo")),
                         [this](const Clip& intro) { showVideo(intro); });
}

void Intro::showVideo(const Clip& intro) {
    layer.show(intro);
    const Clip video = intro["videoo"];
    screen.fillScreen(video, videoHeight);
    // A label on the video's timeline names the sound effect that starts at its frame.
    for (const Label& cue : video.labels()) {
        layer.scope.atFrame(video, cue.frame,
                            [this, sound = effectFile(cue.name)] { layer.scope.play(sound); });
    }
    layer.scope.atLastFrame(video, [this] { finish(); });

    const Clip skip = intro["skip"];
    screen.scalingheight(skip, skipHeight);
    skip.setPosition({screen._width, 0});
    layer.scope.on(skip, Pointer::click, [this] { finish(); });
}

void Intro::finish() {
    layer.clear();
    finished();
}

}  // namespace vombu::shell
