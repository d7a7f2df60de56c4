#pragma once

#include <string_view>

namespace vombu::shell {

// Hears how the app is used. It never throws: a failure here is no concern of the child's.
class Analytics {
public:
    virtual ~Analytics() = default;

    virtual void startSession(std::string_view applicationKey) = 0;
    // `action` is the value of the parameter "Action"; empty for an event without parameters.
    virtual void logEvent(std::string_view name, std::string_view action) = 0;
};

}  // namespace vombu::shell
