/*
 * Drives a staged pack through opening, unpacking, moving in and tidying up. The steps go through
 * inBackground, which starts a worker and polls it from the scope; the follow-up then starts the
 * next step. The frame thread and the worker thus take turns with `pack`, without a lock. An
 * exception in a step skips the rest, but the tidying still runs before the failure is reported.
 */
#include "downloads/PackInstall.hpp"

#include <limits>

#include "runtime/world/Device.hpp"
#include "runtime/world/Files.hpp"

namespace vombu::downloads {
namespace {

constexpr std::size_t entriesPerFrame = 32;
constexpr std::size_t allEntries = std::numeric_limits<std::size_t>::max();

// iOS unpacks a whole zip in one go, whatever its entries are.
bool unzipsNatively(const World& world) {
    return world.device.system() == Device::System::ios;
}

void tryToClearLeftovers(Files& files) {
    try {
        clearLeftovers(files);
    } catch (const WriteError&) {
        // They never count as a pack, and the next install or start tries again.
    }
}

}  // namespace

PackInstall::PackInstall(Stage& stage, const Services& services, Listener listener)
    : world(stage.world()), services(services), listener(std::move(listener)), scope(stage) {
    tryToClearLeftovers(world.files);
}

void PackInstall::start(const std::string& name, PackKind kind, std::string zip) {
    using enum StagedPack::Keep;
    pack.emplace(world.files, name, kind, unzipsNatively(world) ? everything : clipsSoundsAndXml);
    // The first lambda is mutable so that the zip, which may be 256 MiB, is moved into open and
    // not copied.
    inBackground(
        [this, zip = std::move(zip)]() mutable { pack->open(std::move(zip), services.openZip); },
        [this] {
            if (!unzipsNatively(world)) listener.zipRead();
            unpackMore();
        });
}

void PackInstall::unpackMore() {
    // Away from iOS, 70 entries take three steps of 32, 32 and 6.
    const std::size_t count = unzipsNatively(world) ? allEntries : entriesPerFrame;
    inBackground([this, count] { pack->unpack(count); },
                 [this] { pack->unzipDone() ? moveIn() : unpackMore(); });
}

void PackInstall::moveIn() {
    inBackground([this] { pack->moveIn(); }, [this] { tidyUp(listener.installed); });
}

void PackInstall::tidyUp(Action then) {
    inBackground(
        [this] {
            pack.reset();
            tryToClearLeftovers(world.files);
        },
        std::move(then));
}

void PackInstall::inBackground(Action work, Action then) {
    // get() has emptied the earlier future, so this assignment does not wait; replacing an
    // unfinished one would block until its work ends.
    step = std::async(std::launch::async, std::move(work));
    scope.when([this] { return step.wait_for(services.patience) == std::future_status::ready; },
               [this, then = std::move(then)] {
                   try {
                       step.get();
                   } catch (const std::exception& error) {
                       // The text is copied, since the exception is gone by the time the tidying
                       // has ended.
                       return tidyUp(std::bind_front(listener.failed, std::string(error.what())));
                   }
                   then();
               });
}

}  // namespace vombu::downloads
