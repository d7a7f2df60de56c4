#pragma once

#include "platform/DeviceProfile.hpp"
#include "platform/Settings.hpp"
#include "platform/graphics/Renderer.hpp"

namespace vombu::platform {

// The app's one window: what it shows, and the mouse, fingers and keys that come through it.
class Window {
public:
    // Throws if there is no display.
    Window(const Settings& settings, const Font& font);
    ~Window();

    // In the display's real pixels.
    Size size() const;
    // `icon` is a clip of one picture.
    void setIcon(const Clip& icon);

    // Hands on the input that has come since the last call. Closing the window quits.
    void deliverInput(Stage& stage, DeviceProfile& device);
    // Says whether anything had to be drawn.
    bool show(Stage& stage, const DeviceProfile& device);

private:
    struct Parts;
    std::unique_ptr<Parts> parts;
};

}  // namespace vombu::platform
