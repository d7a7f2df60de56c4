/*
 * Sets up a stage with a silent speaker and a renderer that draws into memory. `Parts` owns all of
 * it and is also the stage's journal, so whatever the stage reports lands in `log`, stamped with
 * the current frame. The caller moves time on with `tick` and asks for pictures when it wants
 * them.
 */
#include "offscreen/Offscreen.hpp"

#include "platform/DiskFiles.hpp"
#include "platform/graphics/SoftwareRenderer.hpp"
#include "platform/sound/SilentSpeaker.hpp"
#include "runtime/world/Journal.hpp"

namespace vombu::offscreen {

using namespace platform;

struct Offscreen::Parts final : Journal {
    explicit Parts(const Setup& setup)
        : files(setup.files ? setup.files
                            : std::make_shared<DiskFiles>(setup.assets, setup.storage)),
          font(setup.font.empty() ? setup.assets / Font::path : setup.font),
          device(setup.device, setup.size),
          stage({*files, speaker, font, device, *this}, setup.size, setup.seed) {}

    void note(Happening::Kind kind, std::string_view what, std::string_view action = {}) {
        log.push_back({stage.frame(), kind, std::string(what), std::string(action)});
    }
    void error(std::string_view message) override { note(Happening::error, message); }
    void event(std::string_view name) override { note(Happening::event, name); }
    void sound(std::string_view path, bool found) override {
        note(found ? Happening::sound : Happening::missingSound, path);
    }
    void analytics(std::string_view name, std::string_view action) override {
        note(Happening::analytics, name, action);
    }

    std::vector<Happening> log;
    // The order matters: members are made from the top down, and `stage` is given the files,
    // speaker, font and device above it.
    std::shared_ptr<Files> files;
    SilentSpeaker speaker;
    Font font;
    DeviceProfile device;
    Stage stage;
    // From the first picture on.
    Bitmap frame;
    std::optional<SoftwareRenderer> renderer;
};

Offscreen::Offscreen(const Setup& setup) : parts(std::make_unique<Parts>(setup)) {}

// Defined here because the unique_ptr can only delete `Parts` where that type is complete.
Offscreen::~Offscreen() = default;

Stage& Offscreen::stage() const {
    return parts->stage;
}

DeviceProfile& Offscreen::device() const {
    return parts->device;
}

std::vector<Happening>& Offscreen::log() const {
    return parts->log;
}

void Offscreen::tick(long frames) {
    // Each tick is given the next frame number, so no real time enters.
    for (; frames > 0; --frames) stage().tick(Frames(stage().frame() + 1));
}

// The renderer is made for the first picture, so a run without pictures does without it. Later
// calls draw into the same bitmap, which changes what an earlier reference shows.
const Bitmap& Offscreen::picture() {
    Bitmap& frame = parts->frame;
    if (!parts->renderer) {
        frame = Bitmap(stage().size().width, stage().size().height);
        frame.opaque = true;
        parts->renderer.emplace(stage().size(), parts->font,
                                SoftwareRenderer::Output{[&frame] { return Canvas(frame); }});
    }
    parts->renderer->draw(stage());
    return frame;
}

}  // namespace vombu::offscreen
