#pragma once

#include "runtime/Scope.hpp"

namespace vombu::rhymes {

// Plays the sounds that frame labels name: "PS_6_Cheerkids1" is that file in the sixth folder of
// the sound library. They overlap freely.
class TapSoundClass {
public:
    explicit TapSoundClass(Scope& owner) : _soundChannelArr(owner) {}

    // A label that names no sound of the library is silent.
    void loadAndPlaySound(std::string_view label);
    void muteAll() { _soundChannelArr.clear(); }
    // For good: nothing plays afterwards.
    void removeAllSoundInstance() { _soundChannelArr.cancel(); }

private:
    Scope _soundChannelArr;  // holds each play until it ends
};

}  // namespace vombu::rhymes
