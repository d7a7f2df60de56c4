#pragma once

#include "runtime/Geometry.hpp"

namespace vombu {

class Device {
public:
    enum class System { desktop, android, ios };
    enum class IdleMode { normal, keepAwake };

    virtual ~Device() = default;

    virtual System system() const = 0;
    // Phones and tablets are; only they have a back key and a background.
    virtual bool isArm() const = 0;
    // In pixels, as the system reports it: iOS gives the portrait figures.
    virtual Size screenResolution() const = 0;

    // Android's full-screen facility.
    virtual bool canHideSystemBars() const = 0;
    virtual void hideSystemBars() = 0;
    virtual void enterFullScreen() = 0;
    virtual bool hasImmersiveMode() const = 0;
    virtual Size immersiveSize() const = 0;
    virtual void enterImmersiveMode() = 0;

    virtual void setIdleMode(IdleMode mode) = 0;
    // The app's sound mixes with other apps' and obeys the mute switch.
    virtual void useAmbientAudio() = 0;
    virtual void keepRunningInBackground() = 0;
    virtual void quit() = 0;
};

}  // namespace vombu
