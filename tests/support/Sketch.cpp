/*
 * Turns art written in a test into a clip file by way of the real bake, and gives it a stage to
 * stand on. sketch() writes the drawings to a temporary folder, bakes the planned clip into a
 * cache and decodes the result, which show() then puts on the stage. The folder has to last only
 * until the clip is decoded.
 */
#include "support/Sketch.hpp"

#include <cstdlib>

#include "bake/art/ClipPlan.hpp"

namespace vombu::test {
namespace {

std::shared_ptr<const ClipFile> baked(const art::Art& root, const bake::Drawings& drawings,
                                      const bake::Cache& cache) {
    const bake::ClipPlan plan = planClip("sketch", root, drawings);
    bakeClips({plan}, cache);
    // The cache files a baked clip under its plan's digest, which is how it is found again here.
    return decodeClipFile(bake::readFile(cache.file(plan.digest)));
}

}  // namespace

void writeDrawings(const fs::path& folder, const Svgs& svgs) {
    bake::writeFile(folder / "shared.svg", "<svg><defs/></svg>");
    for (const auto& [name, svg] : svgs) {
        bake::writeFile(
            folder / (name + ".svg"),
            svg.starts_with("<svg") ? svg : "<svg viewBox='0 0 100 100'>" + svg + "</svg>");
    }
}

std::shared_ptr<const ClipFile> sketch(const art::Art& root, const Svgs& svgs) {
    const TemporaryFolder folder;
    writeDrawings(folder.path(), svgs);
    // The cache lies inside the temporary folder, so each sketch is baked afresh, while
    // sketchFromAssets() uses one cache for all its calls.
    return baked(root, {folder.path(), {}}, bake::Cache(folder / "cache"));
}

std::shared_ptr<const ClipFile> sketchFromAssets(const art::Art& root) {
    return baked(root, {VOMBU_DRAWINGS, VOMBU_NOTO}, bake::Cache(VOMBU_CACHE));
}

void writeSketch(const fs::path& file, const art::Art& root, const Svgs& svgs) {
    bake::writeFile(file, encodeClipFile(*sketch(root, svgs)));
}

std::string tone(Millis length, int hertz) {
    const TemporaryFolder folder;
    const std::string command = "cd '" + folder.path().string() +
                                "' && sox -n -r 44100 -b 16 a.wav synth " +
                                std::to_string(length / 1s) + " sine " + std::to_string(hertz) +
                                " vol 0.4 && lame --quiet -b 96 a.wav a.mp3";
    // The && passes on a failure of either program, so a missing sox or lame ends here, with the
    // command in the message.
    if (std::system(command.c_str()) != 0) throw std::runtime_error("failed: " + command);
    return bake::readFile(folder / "a.mp3");
}

// assets and storage are declared before screen, which takes their paths here, so they exist
// before it and outlast it.
EmptyStage::EmptyStage(Size size, Device::System device)
    : screen({.size = size,
              .device = device,
              .assets = assets.path(),
              .storage = storage.path(),
              .font = fontFile()}) {}

Clip EmptyStage::show(const art::Art& root, const Svgs& svgs) {
    Clip clip = stage.instantiate(sketch(root, svgs));
    stage.root().addChild(clip);
    return clip;
}

}  // namespace vombu::test
