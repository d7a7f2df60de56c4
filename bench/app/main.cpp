// Prints the app's figures as Markdown. It needs a display: see tools/scripts/measure.sh.

#include <CLI/CLI.hpp>
#include <iomanip>
#include <iostream>
#include <nlohmann/json.hpp>
#include <numeric>

#include "Usage.hpp"
#include "Visit.hpp"
#include "platform/Owned.hpp"
#include "shell/menu/MenuFile.hpp"
#include "support/Built.hpp"

namespace vombu::bench {
namespace {

namespace fs = std::filesystem;

// Both the name that `visit` tells apart from an item's and a word that the filter can match.
const std::string menuName = "menu";

struct Options {
    std::string size = "1280x720";
    std::string filter;
    int runs = 1;
};

std::string outputOf(const std::string& command) {
    platform::Owned<FILE, pclose> pipe(popen(command.c_str(), "r"));
    std::string output;
    // An int, so that a byte of 0xFF is not taken for EOF.
    for (int byte = 0; (byte = std::fgetc(pipe.get())) != EOF;) output += static_cast<char>(byte);
    // Released first, so that the pipe is closed just once and its exit status can be read here.
    // If reading throws, the owner closes it.
    if (pclose(pipe.release()) != 0) throw std::runtime_error("failed: " + command);
    return output;
}

// Every run plays the same frames, so the least of each figure leaves out what else the machine
// was doing.
Figures measure(const Options& options, const std::string& name, const std::string& pack = {}) {
    Figures best;
    for (int run = 0; run < options.runs; ++run) {
        // New for each run, so that nothing one run has stored changes the next.
        const test::TemporaryFolder storage;
        if (!pack.empty()) test::installPack(pack, storage.path());
        std::ostringstream command;
        // With `exec` the app takes the shell's place. Without std::fixed a launch time of
        // 123456789 ms would be written as 1.23457e+08, which is 211 ms off.
        command << "exec " << test::program("bench-app") << " --visit " << name << ' ' << std::fixed
                << Millis(Clock::now().time_since_epoch()).count() << " --seed 1 --size "
                << options.size << " --renderer software --storage " << storage.path();
        const Figures figures = nlohmann::json::parse(outputOf(command.str()));
        if (run == 0) best = figures;
        for (auto& [figure, values] : best) {
            // Value by value: frames of 12 and 30 ms in one run and 15 and 20 in another give 12
            // and 20. The result may thus match no single run. It relies on the runs having
            // equally many frames.
            std::ranges::transform(values, figures.at(figure), values.begin(), std::ranges::min);
        }
    }
    return best;
}

// How much more memory this program takes than the app, before either has done anything.
double harnessWeight() {
    const auto megabytes = [](const std::string& program) {
        std::ostringstream command;
        // `env` finds the time program rather than the shell's keyword of that name. The order of
        // the redirections matters: stderr, where the figure is written, goes to the pipe first,
        // and only then is the help text on stdout dropped.
        command << "env time --format %M " << test::program(program) << " --help 2>&1 >/dev/null";
        return std::stod(outputOf(command.str())) / 1024;
    };
    // Measurements vary a little, and a negative weight would add to the figures it is taken from.
    return std::max(0.0, megabytes("bench-app") - megabytes("vombu"));
}

// Needs at least one value.
double mean(const std::vector<double>& values) {
    return std::reduce(values.begin(), values.end()) / values.size();
}

// Relies on printReport having set std::cout to one fixed decimal. Each row is flushed, so it
// shows as soon as its item is measured.
void printRow(const auto&... cells) {
    ((std::cout << "| " << cells << ' '), ...) << '|' << std::endl;
}

double megabytesIn(const fs::path& folder) {
    double bytes = 0;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file()) bytes += entry.file_size();
    }
    // Decimal megabytes, as for the packs, while memory is given in units of 1024 x 1024.
    return bytes / 1e6;
}

void printMenu(const Options& options, double harness) {
    const Figures app = measure(options, menuName);
    printRow("the app", options.size);
    printRow("---", "--:");
    printRow("first picture, ms", app.at("firstPicture")[0]);
    printRow("first menu, ms", app.at("firstMenu")[0]);
    printRow("menu on return, ms", app.at("menuAgain")[0]);
    printRow("scrolling, mean frame, ms", mean(app.at("frames")));
    printRow("scrolling, worst frame, ms", std::ranges::max(app.at("frames")));
    printRow("download panel, first frame, ms", app.at("downloadPanel")[0]);
    printRow("at rest with music, % of a core", app.at("cpuAtRest")[0]);
    printRow("menu at rest, MiB", app.at("memoryAtRest")[0] - harness);
    printRow("peak until then, MiB", app.at("peakMemory")[0] - harness);
    printRow("app folder, MB", megabytesIn(test::appFolder()));
    std::cout << '\n';
}

void printItem(const Options& options, const shell::MenuItem& item, double harness) {
    const std::string& pack = item.downloadname;
    const Figures play = measure(options, item.openfile, pack);
    const std::vector<double>& frames = play.at("frames");
    // The first of equals. It is printed counting from 1, so frames of 12, 40 and 15 ms give "2 of
    // 3".
    const auto worst = std::ranges::max_element(frames);
    // An item without a pack to download has its clip in the app's own folder.
    const fs::path file = pack.empty() ? test::appFolder() / "freegames" / (item.openfile + ".clip")
                                       : test::packFile(pack);
    printRow(item.openfile, play.at("open")[0], mean(frames), *worst,
             std::ranges::max(play.at("framesOnCpu")),
             std::to_string(worst - frames.begin() + 1) + " of " + std::to_string(frames.size()),
             play.at("cpu")[0], play.at("peakMemory")[0] - harness, fs::file_size(file) / 1e6);
}

void printReport(const Options& options) {
    const auto wanted = [&](const std::string& name) {
        // An empty filter is found in every name, so by default everything is measured.
        return name.find(options.filter) != std::string::npos;
    };
    const double harness = harnessWeight();
    std::cout << std::fixed << std::setprecision(1) << "Memory is given without the " << harness
              << " MiB that this program adds to the app.\n\n";
    if (wanted(menuName)) printMenu(options, harness);

    printRow(options.size, "open, ms", "mean frame, ms", "worst frame, ms", "worst on CPU, ms",
             "worst is frame", "% of a core", "peak MiB", "pack or clip, MB");
    printRow("---", "--:", "--:", "--:", "--:", "--:", "--:", "--:", "--:");
    const std::string xml = bake::readFile(test::appFolder() / "mainbuttons.xml");
    for (const shell::MenuItem& item : shell::MenuFile::parse(xml, "PreK").items) {
        if (!item.clickDisabled() && wanted(item.openfile)) printItem(options, item, harness);
    }
}

// What `measure` starts: --visit NAME LAUNCH, and then the app's own options.
void visit(int argc, char** argv) {
    const std::string name = argv[2];
    const Millis launch(std::stod(argv[3]));
    // The launch time lands at index 0 of what is passed on, where a program's name would be.
    const auto settings = get<platform::Settings>(platform::readSettings({}, argc - 3, argv + 3));
    // `measure` parses all of stdout as JSON, so a visit must print nothing else there.
    std::cout << nlohmann::json(name == menuName ? visitMenu(settings, launch)
                                                 : visitItem(settings, name));
}

}  // namespace
}  // namespace vombu::bench

int main(int argc, char** argv) try {
    using namespace vombu::bench;
    // Handled before CLI11 sees the arguments, as it knows none of a visit's options.
    if (argc > 3 && std::string_view(argv[1]) == "--visit") return visit(argc, argv), EXIT_SUCCESS;

    Options options;
    CLI::App app("Measures the app, and every game and rhyme in it");
    app.add_option("--size", options.size, "The screen")->type_name("WxH");
    app.add_option("--runs", options.runs, "Take the best of so many")->check(CLI::PositiveNumber);
    app.add_option("filter", options.filter, "Part of a game's name, or \"menu\"");
    CLI11_PARSE(app, argc, argv);
    printReport(options);
} catch (const std::exception& error) {
    // In a visit, this goes past the pipe to the terminal, and the failing exit status makes
    // outputOf throw in the program that started it, which ends the whole report.
    std::cerr << "bench-app: " << error.what() << '\n';
    return EXIT_FAILURE;
}
