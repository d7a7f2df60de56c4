/*
 * Measures the screen once, at construction, and sizes clips by shares of that measure. The
 * desktop takes the stage's size and other systems the device's resolution, except that Android's
 * full measure claims the screen first.
 */
#include "common/Screen.hpp"

#include <algorithm>

#include "runtime/world/Device.hpp"

namespace vombu {
namespace {

Size claimAndroidScreen(Device& device) {
    device.canHideSystemBars() ? device.hideSystemBars() : device.enterFullScreen();
    if (!device.hasImmersiveMode()) return device.screenResolution();
    device.enterImmersiveMode();
    return device.immersiveSize();
}

}  // namespace

void Screen::displaySettings(const Stage& stage, Measure measure) {
    Device& device = stage.world().device;
    Size size =
        device.system() == Device::System::desktop ? stage.size() : device.screenResolution();
    if (device.system() == Device::System::android && measure == Measure::full) {
        size = claimAndroidScreen(device);
    }
    // The longer side becomes the width, however the device is held: 640 by 1140 gives a `_width`
    // of 1140.
    _width = std::max(size.width, size.height);
    _height = std::min(size.width, size.height);
}

void Screen::scalingheight(const Clip& clip, double shareOfHeight) const {
    // A clip without height is left as it is, since the division below needs one. A clip 320 high,
    // given a share of 0.12 on a screen of 640, is scaled by 0.24.
    if (const double height = clip.height(); height > 0) {
        clip.scaleBy(shareOfHeight * _height / height);
    }
}

void Screen::scalingwidth(const Clip& clip, double shareOfWidth) const {
    if (const double width = clip.width(); width > 0) clip.scaleBy(shareOfWidth * _width / width);
}

void Screen::fillScreen(const Clip& clip, double shareOfHeight) const {
    scalingheight(clip, shareOfHeight);
    clip.setPosition(centre());
}

void Screen::layOutOverlay(const Clip& overlay, double shareOfHeight) const {
    // Rewound first, so that it is measured on the frame on which it will wait.
    overlay.gotoAndStop(1);
    fillScreen(overlay, shareOfHeight);
    overlay.hide();
}

}  // namespace vombu
