/*
 * The command line of the baking tool. With no subcommand it bakes everything, unless a stamp
 * shows that neither the inputs nor the outputs have changed; with `look` it draws one symbol.
 * When there is work to do, both first run the recipes to fill a Studio. A std::exception on
 * either path ends as one line on stderr and a failing exit code.
 */
#include <CLI/CLI.hpp>
#include <iostream>

#include "bake/Look.hpp"
#include "bake/art/Drawings.hpp"
#include "bake/support/Fingerprint.hpp"

using namespace vombu;

namespace {

art::Studio studioWithOrders(const bake::Folders& folders) {
    art::Studio studio(folders.sources);
    art::runRecipes(studio);
    return studio;
}

void bakeEverything(const bake::Folders& folders) {
    // Running every recipe takes a second, which starting the app should not have to wait for.
    const bake::fs::path stamp = folders.output / "baked.stamp";
    const bake::fs::path icon = folders.output / "vombu.svg";
    // The tool's own executable counts as a source, so a changed tool bakes anew.
    const bake::Digest sources =
        bake::fingerprintOf({"/proc/self/exe", folders.sources, folders.noto, folders.font});
    // Reads the output afresh at each call: once to compare it with the stamp, and once after
    // baking to write a new one. An output that was edited or deleted thus brings on a bake even
    // if no source changed.
    const auto state = [&] {
        return sources +
               bake::fingerprintOf({folders.output / "assets", folders.output / "site", icon});
    };
    if (exists(stamp) && bake::readFile(stamp) == state()) return;

    const bake::Report report = bake::bakeAll(studioWithOrders(folders), folders);
    // A desktop wants the icon as one SVG file.
    bake::writeFile(
        icon, bake::Drawings(folders.sources / "drawings", folders.noto).get({"shell/icon"})->svg);
    // Last, because the state covers the icon and the other output; if anything above throws, the
    // stamp is not renewed.
    bake::writeFile(stamp, state());
    std::cout << "Baked " << report.clipsBaked << " clips; wrote " << report.filesWritten << " of "
              << report.files << " files.\n";
}

}  // namespace

int main(int argc, char** argv) {
    const bake::Folders folders{.sources = VOMBU_SOURCES,
                                .noto = VOMBU_NOTO,
                                .font = VOMBU_FONT,
                                .cache = VOMBU_CACHE,
                                .output = VOMBU_OUTPUT};
    bake::Look request;
    CLI::App app("Makes the app folder and the packs from the sources in assets/");
    CLI::App* look = app.add_subcommand("look", "Draws one symbol as a picture or a filmstrip");
    look->add_option("clip", request.clip, "A game, a sheet, or a clip file's path")->required();
    look->add_option("file", request.file, "The PNG file to write")->required();
    look->add_option("--child", request.child, "A symbol inside it, such as right1:3.monster");
    look->add_option("--ticks", request.ticks, "How long to play it")
        ->check(CLI::NonNegativeNumber);
    look->add_option("--film", request.cells, "Make a filmstrip of this many pictures")
        ->check(CLI::Range(2, 100));
    look->add_option("--width", request.width, "In pixels")->check(CLI::Range(200, 8000));
    // Returns from main by itself if the arguments are wrong or ask for help.
    CLI11_PARSE(app, argc, argv);

    try {
        if (look->parsed()) {
            bake::look(studioWithOrders(folders), folders, request);
        } else {
            bakeEverything(folders);
        }
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        std::cerr << "vombu-bake: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
