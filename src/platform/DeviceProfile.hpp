/*
 * Answers questions about the device from plain fields and writes each request into `state`
 * without acting on it, so quit ends nothing by itself. The constructor derives the fields from
 * the system and the screen, and the public ones may be changed afterwards to describe another
 * device.
 */
#pragma once

#include "runtime/world/Device.hpp"

namespace vombu::platform {

// A desktop computer that answers as the chosen kind of device would, and notes what was asked.
class DeviceProfile final : public Device {
public:
    struct State {
        bool systemBarsHidden = false;
        bool fullScreen = false;
        bool immersive = false;
        bool ambientAudio = false;
        bool runsInBackground = false;
        bool quit = false;
        IdleMode idleMode = IdleMode::normal;
    };

    // For iOS the sides are swapped: a screen of 1024 by 768 is reported as 768 by 1024.
    DeviceProfile(System system, Size screen)
        : resolution(system == System::ios ? Size{screen.height, screen.width} : screen),
          fullScreenFacility(system == System::android),
          kind(system) {
        // On other systems this stays empty, so hasImmersiveMode is false and immersiveSize gives
        // a default Size.
        if (system == System::android) immersiveScreen = screen;
    }

    System system() const override { return kind; }
    bool isArm() const override { return kind != System::desktop; }
    Size screenResolution() const override { return resolution; }
    bool canHideSystemBars() const override { return fullScreenFacility; }
    void hideSystemBars() override { state.systemBarsHidden = true; }
    void enterFullScreen() override { state.fullScreen = true; }
    bool hasImmersiveMode() const override { return immersiveScreen.has_value(); }
    Size immersiveSize() const override { return immersiveScreen.value_or(Size{}); }
    void enterImmersiveMode() override { state.immersive = true; }
    void setIdleMode(IdleMode mode) override { state.idleMode = mode; }
    void useAmbientAudio() override { state.ambientAudio = true; }
    void keepRunningInBackground() override { state.runsInBackground = true; }
    void quit() override { state.quit = true; }

    // These differ from one Android device to the next.
    Size resolution;
    bool fullScreenFacility;
    std::optional<Size> immersiveScreen;

    State state;

private:
    // Initialised after the fields above, so their initialisers must read the constructor's
    // parameter instead.
    System kind;
};

}  // namespace vombu::platform
