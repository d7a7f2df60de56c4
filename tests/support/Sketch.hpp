#pragma once

#include <map>

#include "bake/art/Art.hpp"
#include "offscreen/Offscreen.hpp"
#include "runtime/ClipFile.hpp"
#include "support/Built.hpp"

// Small clips for tests, written in the words of recipes and baked on the spot.
namespace vombu::test {

// What goes inside the <svg> of each drawing that the art names; its viewBox is 0 0 100 100
// unless it brings its own <svg>.
using Svgs = std::map<std::string, std::string>;

void writeDrawings(const fs::path& folder, const Svgs& svgs);
std::shared_ptr<const ClipFile> sketch(const art::Art& root, const Svgs& svgs = {});
// The same from the app's own drawings, for what the kit makes.
std::shared_ptr<const ClipFile> sketchFromAssets(const art::Art& root);
void writeSketch(const fs::path& file, const art::Art& root, const Svgs& svgs = {});

// An MP3 file of a sine wave.
std::string tone(Millis length, int hertz = 440);

// A stage with an empty app folder and empty storage of its own.
class EmptyStage {
public:
    explicit EmptyStage(Size size = {400, 300}, Device::System device = Device::System::desktop);

    // Puts it on the stage.
    Clip show(const art::Art& root, const Svgs& svgs = {});

    TemporaryFolder assets, storage;
    offscreen::Offscreen screen;
    Stage& stage = screen.stage();
};

}  // namespace vombu::test
