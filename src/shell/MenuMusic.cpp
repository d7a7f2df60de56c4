#include "shell/MenuMusic.hpp"

#include <array>

namespace vombu::shell {
namespace {

constexpr std::array instuSoundArr{"option3", "option3", "option3"};

}  // namespace

MenuMusic::MenuMusic(Stage& stage) : scope(stage), rpAS(stage.random(), instuSoundArr.size() - 1) {}

void MenuMusic::playInstrumental() {
    if (channel) return;
    const std::string track = instuSoundArr.at(rpAS.getNum());
    channel = scope.loop(File::inApp("Instrumental") / (track + ".mp3"));
    wasCut = false;
}

void MenuMusic::removeInstrumental() {
    if (channel) channel->stop();
    channel.reset();
}

void MenuMusic::cut() {
    removeInstrumental();
    wasCut = true;
}

void MenuMusic::resumeIfCut() {
    if (wasCut) playInstrumental();
}

}  // namespace vombu::shell
