#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

namespace vombu {
class Scope;
}

namespace vombu::detail {

// Something that a scope has set going. The scope owns it; the stage only watches it, and holds on
// to it while it runs, which is what makes ending safe from inside its own callback.
struct Registration {
    virtual ~Registration() = default;

    bool live() const { return owner != nullptr; }
    // The caller must hold a shared_ptr to it.
    void end();
    // Undoes whatever reaches beyond the registration itself.
    virtual void cutShort() {}

    Scope* owner = nullptr;
};

template <class... Arguments>
struct Handler : Registration {
    std::function<void(Arguments...)> run;
};

// Registrations of one kind, in the order they were made.
template <class Kind>
class Roster {
public:
    void add(const std::shared_ptr<Kind>& registration) {
        std::erase_if(entries, [](const auto& entry) { return entry.expired(); });
        entries.push_back(registration);
    }

    // A copy, so that callbacks may add and end registrations meanwhile.
    std::vector<std::shared_ptr<Kind>> live() const {
        std::vector<std::shared_ptr<Kind>> found;
        for (const auto& entry : entries) {
            if (auto held = entry.lock(); held && held->live()) found.push_back(std::move(held));
        }
        return found;
    }

    // Leaves out those that `visit` adds, and those that it ends before their turn.
    template <class Visit>
    void forEach(Visit visit) const {
        for (const auto& registration : live()) {
            if (registration->live()) visit(*registration);
        }
    }

    template <class Test>
    void endIf(Test test) const {
        forEach([&](Kind& registration) {
            if (test(registration)) registration.end();
        });
    }

private:
    std::vector<std::weak_ptr<Kind>> entries;
};

}  // namespace vombu::detail
