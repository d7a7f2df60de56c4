/*
 * Builds the start-up settings: defaults are filled in first, then CLI11 overwrites those that an
 * option or its environment variable names. The options are bound straight to the fields of one
 * Settings object, so that object has to stay in place until parsing is over. Checks run as part
 * of parsing, and readSettings turns a parse error into an exit status.
 */
#include "platform/Settings.hpp"

#include <CLI/CLI.hpp>
#include <random>

#include "platform/Installation.hpp"
#include "platform/graphics/Font.hpp"

namespace vombu::platform {
namespace {

namespace fs = std::filesystem;

constexpr int minScreenSide = 120;
constexpr int maxScreenSide = 8192;

std::string environment(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

// XDG_DATA_HOME counts only if it is absolute, so an unset, empty or relative one falls back on
// .local/share in the home folder.
fs::path userDataFolder() {
    const fs::path chosen = environment("XDG_DATA_HOME");
    return (chosen.is_absolute() ? chosen : fs::path(environment("HOME")) / ".local/share") /
           "vombu";
}

Size parseSize(const std::string& text) {
    std::istringstream in(text);
    int width = 0, height = 0;
    char between = 0;
    // The text must end right after the height, so "1280x720p" is refused, as is a side outside
    // 120 to 8192.
    if (!(in >> width >> between >> height) || !in.eof() || between != 'x' ||
        std::min(width, height) < minScreenSide || std::max(width, height) > maxScreenSide) {
        throw CLI::ValidationError("--size",
                                   "'" + text + "' is not a screen size such as 1280x720");
    }
    // The app lays itself out in landscape, and would run off the side of an upright screen.
    const auto [shorter, longer] = std::minmax(width, height);
    // The longer side becomes the width: 720x1280 gives a screen of 1280 by 720.
    return {static_cast<double>(longer), static_cast<double>(shorter)};
}

std::string checkAddress(const std::string& url) {
    // To CLI11 an empty string means that the value passes; other text is the complaint to show.
    const bool web = url.starts_with("http://") || url.starts_with("https://");
    return web ? "" : "'" + url + "' is not an http or https address";
}

template <class Choice>
void addChoice(CLI::App& app, const std::string& name, Choice& choice,
               const std::map<std::string, Choice>& choices, const std::string& description) {
    // This runs during parsing, after addChoice has returned, so it holds its own copy of the map
    // but a reference to the setting. IsMember has turned unknown words away by then, so at()
    // finds its key.
    const auto choose = [&choice, choices](const std::string& word) { choice = choices.at(word); };
    app.add_option_function<std::string>(name, choose, description)->check(CLI::IsMember(choices));
}

void addOptions(CLI::App& app, Settings& to) {
    using System = Device::System;
    app.add_option_function<std::string>(
           "--size", [&to](const std::string& text) { to.size = parseSize(text); },
           "The screen; the app fills the display without it")
        ->type_name("WxH");
    addChoice(app, "--device", to.device,
              {{"desktop", System::desktop}, {"android", System::android}, {"ios", System::ios}},
              "The device the app believes it is on");
    addChoice(
        app, "--renderer", to.renderer,
        {{"auto", Drawing::automatic}, {"gpu", Drawing::gpu}, {"software", Drawing::software}},
        "What draws the window");
    app.add_option("--storage", to.storage, "Private storage")->type_name("DIR");
    app.add_option("--assets", to.assets, "The app folder")->type_name("DIR");
    app.add_option("--content-server", to.contentServer, "Where packs come from")
        ->check(checkAddress)
        ->type_name("URL");
    app.add_option("--cloud-bucket", to.cloudBucket, "Where packs come from otherwise")
        ->check(checkAddress)
        ->type_name("URL");
    app.add_option("--probe-sites", to.probeSites,
                   "Three sites that show whether the network is up")
        ->delimiter(',')
        ->expected(3)
        ->check(checkAddress)
        ->type_name("URL");
    app.add_option("--seed", to.seed, "Seeds the random generator");

    // Comes after the options are added, so that it reaches them all: --content-server can also be
    // given as VOMBU_CONTENT_SERVER.
    for (CLI::Option* option : app.get_options()) {
        if (option == app.get_help_ptr()) continue;
        std::string variable = "VOMBU_" + option->get_single_name();
        for (char& letter : variable) letter = letter == '-' ? '_' : std::toupper(letter);
        option->envname(variable);
    }
}

}  // namespace

std::variant<Settings, int> readSettings(const std::string& description, int argc, char** argv) {
    Settings settings{.storage = userDataFolder(),
                      .assets = besideProgram("assets"),
                      .seed = std::random_device()(),
                      // Never an option, since anyone can read a command line.
                      .analyticsKey = environment("VOMBU_ANALYTICS_KEY")};
    CLI::App app(description);
    addOptions(app, settings);
    try {
        app.parse(argc, argv);
        // Thrown inside the try block so that a missing app folder ends the way a bad option does.
        // The font file stands for the whole folder.
        if (std::error_code failure; !fs::exists(settings.assets / Font::path, failure)) {
            throw CLI::FileError("There is no app folder at " + settings.assets.string() +
                                 "; build it with ./run, or name it with --assets.");
        }
    } catch (const CLI::ParseError& error) {
        // CLI11 throws for --help as well; exit() prints the text and returns 0 for that.
        return app.exit(error);
    }
    return settings;
}

}  // namespace vombu::platform
