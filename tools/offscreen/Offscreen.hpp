#pragma once

#include <filesystem>

#include "platform/DeviceProfile.hpp"
#include "platform/graphics/Bitmap.hpp"
#include "runtime/Stage.hpp"
#include "runtime/world/Files.hpp"

namespace vombu::offscreen {

struct Happening {
    enum Kind { sound, missingSound, event, analytics, error };

    long frame = 0;
    Kind kind = event;
    std::string what;
    std::string action;  // of an analytics event
};

struct Setup {
    Size size{1280, 720};
    Device::System device = Device::System::desktop;
    std::uint64_t seed = 1;
    std::filesystem::path assets, storage;
    std::filesystem::path font;    // the app folder's if empty
    std::shared_ptr<Files> files;  // those of `assets` and `storage` if none
};

// A real stage with no window and no speaker, on the frame clock.
class Offscreen {
public:
    explicit Offscreen(const Setup& setup);
    ~Offscreen();

    Stage& stage() const;
    platform::DeviceProfile& device() const;
    // All that has happened, until somebody clears it.
    std::vector<Happening>& log() const;

    // As fast as it can.
    void tick(long frames = 1);
    // The screen as the app's own renderer draws it now.
    const platform::Bitmap& picture();

private:
    struct Parts;
    std::unique_ptr<Parts> parts;
};

}  // namespace vombu::offscreen
