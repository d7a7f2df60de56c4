#pragma once

#include <exception>
#include <utility>

#include "runtime/detail/Registration.hpp"
#include "runtime/world/Journal.hpp"

namespace vombu::detail {

// The edge of every callback: what a callback throws is reported and goes no further.
class ErrorTrap {
public:
    explicit ErrorTrap(Journal& journal) : journal(journal) {}

    template <class Callback, class... Arguments>
    void call(const Callback& callback, Arguments&&... arguments) {
        try {
            if (callback) callback(std::forward<Arguments>(arguments)...);
        } catch (const std::exception& error) {
            report(error.what());
        }
    }

    Roster<Handler<>> handlers;

private:
    void report(const char* message) {
        journal.error(message);
        if (std::exchange(recovering, true)) return;
        handlers.forEach([this](Handler<>& handler) { call(handler.run); });
        recovering = false;
    }

    Journal& journal;
    bool recovering = false;
};

}  // namespace vombu::detail
