/*
 * Loops one menu track at a time, with the held channel and the cut flag deciding whether a
 * request to play starts anything.
 */
#include "shell/MenuMusic.hpp"

#include <array>
#include <utility>

namespace vombu::shell {
namespace {

constexpr std::array instuSoundArr{"option3", "option3", "option3"};

}  // namespace

MenuMusic::MenuMusic(Stage& stage) : scope(stage), rpAS(stage.random(), instuSoundArr.size() - 1) {}

void MenuMusic::playInstrumental() {
    if (channel || wasCut) return;
    const std::string track = instuSoundArr.at(rpAS.getNum());
    channel = scope.loop(File::inApp("Instrumental") / (track + ".mp3"));
}

void MenuMusic::removeInstrumental() {
    if (channel) channel->stop();
    channel.reset();
    wasCut = false;
}

void MenuMusic::cut() {
    removeInstrumental();
    // Set after removeInstrumental(), which clears it.
    wasCut = true;
}

void MenuMusic::resumeIfCut() {
    // The flag is cleared before playing, because playInstrumental() returns at once while it is
    // set.
    if (std::exchange(wasCut, false)) playInstrumental();
}

}  // namespace vombu::shell
