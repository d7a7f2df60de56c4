#pragma once

#include <future>
#include <optional>

#include "downloads/Services.hpp"
#include "downloads/StagedPack.hpp"
#include "runtime/Scope.hpp"

namespace vombu::downloads {

// Takes a zip through the steps of a StagedPack, at most one step a frame. Each runs on another
// thread, since a large entry or a slow disk would hold the picture up.
class PackInstall {
public:
    struct Listener {
        Action zipRead;  // not on iOS, whose unzip reports only its end
        // The two ends. The stored zip and the staging folder are gone by then.
        Action installed;
        Scope::Failed failed;
    };

    // Clears what a run that was killed has left behind.
    PackInstall(Stage& stage, const Services& services, Listener listener);

    void start(const std::string& name, PackKind kind, std::string zip);

private:
    void unpackMore();
    void moveIn();
    // `then` runs in a later frame; if the work throws, the install fails instead.
    void inBackground(Action work, Action then);
    void tidyUp(Action then);

    const World& world;
    const Services& services;
    Listener listener;
    std::optional<StagedPack> pack;
    std::future<void> step;  // waited for on destruction, while `pack` is still there
    Scope scope;
};

}  // namespace vombu::downloads
