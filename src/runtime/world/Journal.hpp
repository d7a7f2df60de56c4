#pragma once

#include <string_view>

namespace vombu {

// Hears what the app does. The app proper prints errors and warnings; the driver reports more.
class Journal {
public:
    virtual ~Journal() = default;

    virtual void error(std::string_view message) = 0;
    // Something outside the app went wrong, and the app has dealt with it.
    virtual void warning(std::string_view /*message*/) {}
    // A sound was started, or could not be loaded.
    virtual void sound(std::string_view /*path*/, bool /*found*/) {}
    virtual void event(std::string_view /*name*/) {}
    virtual void analytics(std::string_view /*name*/, std::string_view /*action*/) {}
};

}  // namespace vombu
