// The real program in a real window, on an X server of its own.

#include <X11/XWDFile.h>
#include <arpa/inet.h>
#include <gmock/gmock.h>
#include <sys/wait.h>

#include <cmath>
#include <csignal>
#include <cstring>
#include <thread>

#include "drive/Driver.hpp"
#include "support/Built.hpp"
#include "support/Player.hpp"

namespace vombu::test {
namespace {

using platform::Bitmap;
using testing::HasSubstr;

// A shell command that runs until it ends or this goes.
class Process {
public:
    // The shell prints its own process id and then becomes the command through exec, which keeps
    // that id. A signal sent to the id therefore reaches the command itself and not a shell around
    // it. The "e" in the mode closes the pipe in programs started later.
    explicit Process(const std::string& command)
        : output(popen(("echo $$; exec " + command).c_str(), "re")) {
        // The id is the first line of output, so it has to be taken before a caller reads the
        // command's own first line.
        id = std::stoi(readLine());
    }
    ~Process() {
        if (output) terminate();
    }

    // Blocks until a line comes. At the end of the output it gives an empty string, and a line of
    // 200 characters or more comes in pieces.
    std::string readLine() const {
        char line[200] = {};
        return std::fgets(line, sizeof line, output) ? std::string(line, std::strcspn(line, "\n"))
                                                     : "";
    }

    // Gives its wait status.
    int terminate() {
        // The signal goes first because pclose waits for the command to end. Clearing output keeps
        // the destructor from signalling and closing a second time.
        kill(id, SIGTERM);
        return pclose(std::exchange(output, nullptr));
    }

private:
    std::FILE* output;
    pid_t id;
};

// The share of pixels that are about the same in the X server's screen file and in the picture.
double likeness(const std::string& xwd, const Bitmap& picture) {
    // This is the limit for the three colour bytes together: differences of 8, 8 and 8 still count
    // as alike, 9, 8 and 8 do not.
    constexpr int tolerance = 24;
    XWDFileHeader header;
    std::memcpy(&header, xwd.data(), sizeof header);
    // The header's numbers are big-endian, whatever the machine. The pixels come after the header
    // and the colour table, so both sizes are skipped.
    const char* shown =
        xwd.data() + ntohl(header.header_size) + ntohl(header.ncolors) * sz_XWDColor;
    double alike = 0;
    for (const std::uint32_t pixel : picture.pixels) {
        int difference = 0;
        for (const int byte : {0, 1, 2}) {
            difference += std::abs(static_cast<std::uint8_t>(shown[byte]) -
                                   static_cast<std::uint8_t>(pixel >> 8 * byte));
        }
        alike += difference <= tolerance;
        // Both sides advance four bytes per pixel and the fourth is ignored. This relies on the
        // screen having the picture's size, 32 bits per pixel and no padding between rows.
        shown += sizeof pixel;
    }
    return alike / picture.pixels.size();
}

// Tests the condition before the first sleep, then every 100 ms, so it gives up after at least two
// minutes (1200 times 100 ms).
bool eventually(const std::function<bool()>& condition) {
    for (int tries = 0; tries < 1200; ++tries, std::this_thread::sleep_for(100ms)) {
        if (condition()) return true;
    }
    return false;
}

using RealWindow = testing::TestWithParam<std::string>;

TEST_P(RealWindow, ShowsTheMenuOpensAGameAtAClickAndQuitsWhenAsked) {
    const TemporaryFolder folder;
    // A second copy of the app runs inside the test at the same size as the X screen. It supplies
    // the picture to expect and the place to click, as the real process shows only its pixels.
    drive::Driver twin({.size = Size{640, 360}, .storage = folder.path(), .assets = appFolder()});
    Player child(twin.screen);
    child.waitUntil([&] { return !!child.see("main_indicator"); });
    const Bitmap menu = twin.screen.picture();
    const Point thumbnail = child.see("btn").stageBox().centre();

    // With -displayfd 1 the server picks a free display and writes its number to standard output,
    // where readLine() below waits for it. With -fbdir it keeps the screen in the file
    // Xvfb_screen0, in XWD format. As the server is declared before the app, it is also destroyed
    // after it.
    Process server("Xvfb -displayfd 1 -screen 0 640x360x24 -nocursor -noreset -fbdir " +
                   folder.path().string());
    const std::string onDisplay =
        "env -u SDL_VIDEODRIVER -u WAYLAND_DISPLAY DISPLAY=:" + server.readLine() + " ";
    // The OpenGL emulator never frees some of what it takes.
    Process app(onDisplay + "ASAN_OPTIONS=detect_leaks=0 SDL_AUDIODRIVER=none '" +
                program("vombu").string() + "' --renderer " + GetParam() + " --storage " +
                folder.path().string() + " 2>" + (folder / "errors").string());
    // The file changes as the screen does, so each call reads it anew.
    const auto menuShown = [&] { return likeness(bake::readFile(folder / "Xvfb_screen0"), menu); };
    ASSERT_TRUE(eventually([&] { return menuShown() > 0.96; })) << menuShown();

    const std::string click = onDisplay + "xdotool mousemove " +
                              std::to_string(std::lround(thumbnail.x)) + " " +
                              std::to_string(std::lround(thumbnail.y)) + " click 1";
    ASSERT_EQ(std::system(click.c_str()), 0);
    // The click has worked once less than half of the screen still looks like the menu.
    EXPECT_TRUE(eventually([&] { return menuShown() < 0.5; }));

    // The signal arrives as the same event as closing the window does.
    EXPECT_EQ(app.terminate(), 0);
    // Read only after terminate() has waited for the app, so the text is complete. It must be this
    // one line: the sound driver is switched off above, and nothing else may be reported.
    EXPECT_EQ(bake::readFile(folder / "errors"),
              "vombu: there is no sound device; playing on in silence\n");
}

INSTANTIATE_TEST_SUITE_P(, RealWindow, testing::Values("software", "gpu"),
                         [](const auto& renderer) { return renderer.param; });

// SDL's file device stands in for a sound card, and takes the samples at the same pace.
TEST(RealSpeaker, PlaysTheIntroAndThenTheMenuMusicAloudWithoutClipping) {
    // 44100 frames of two 16-bit channels make 176400 bytes, so the test waits for 12 times that,
    // 2116800 bytes.
    constexpr int bytesPerSecond = 44100 * 2 * sizeof(std::int16_t);
    constexpr int seconds = 12;  // the splash, the intro, and the menu for a few seconds
    const TemporaryFolder folder;
    const fs::path heard = folder / "heard.raw";
    Process server("Xvfb -displayfd 1 -screen 0 640x360x24 -nocursor -noreset");
    Process app("env -u SDL_VIDEODRIVER -u WAYLAND_DISPLAY DISPLAY=:" + server.readLine() +
                " SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE=" + heard.string() +
                " ASAN_OPTIONS=detect_leaks=0 '" + program("vombu").string() +
                "' --size 640x360 --storage " + folder.path().string() + " 2>" +
                (folder / "errors").string());
    ASSERT_TRUE(eventually(
        [&] { return fs::exists(heard) && fs::file_size(heard) >= seconds * bytesPerSecond; }));
    EXPECT_EQ(app.terminate(), 0);
    EXPECT_EQ(bake::readFile(folder / "errors"), "");

    const std::string raw = bake::readFile(heard);
    // The file may have grown beyond the 12 seconds by the time the app ends; only that much is
    // copied and measured.
    std::vector<std::int16_t> samples(seconds * bytesPerSecond / sizeof(std::int16_t));
    std::memcpy(samples.data(), raw.data(), samples.size() * sizeof(std::int16_t));
    // The root mean square of one second over both channels, as a share of full scale. The 0.01 it
    // is held against below is 40 dB under full scale.
    const auto loudness = [&](int second) {
        const std::size_t perSecond = samples.size() / seconds;
        double sum = 0;
        for (std::size_t at = second * perSecond; at < (second + 1) * perSecond; ++at) {
            sum += std::pow(samples[at] / 32768.0, 2);
        }
        return std::sqrt(sum / perSecond);
    };
    // Once the intro has begun, something is heard in every second: its song, then the music.
    std::vector<bool> audible;
    audible.reserve(seconds);
    for (int second = 0; second < seconds; ++second) audible.push_back(loudness(second) > 0.01);
    // If no second is audible this is the end, 12 places on, and the limit of 3 below fails.
    const auto begun = std::ranges::find(audible, true);
    EXPECT_LE(begun - audible.begin(), 3);
    EXPECT_TRUE(std::all_of(begun, audible.end(), std::identity()));
    EXPECT_LT(std::ranges::max(samples, {}, [](std::int16_t sample) { return std::abs(sample); }),
              32000);
}

TEST(Programs, SayWhyTheyCannotStart) {
    const std::pair<const char*, const char*> cases[] = {
        {"", "no display"},
        {"--assets /nowhere", "no app folder at /nowhere"},
        {"--size 12x", "not a screen size"},
        {"--device toaster", "toaster"},
        {"--content-server file:///etc", "not an http"},
        {"--loud", "--loud"}};
    const TemporaryFolder folder;
    for (const auto& [options, complaint] : cases) {
        // The empty environment leaves the program without a display, so a wrong option has to be
        // named even where no window could open. The options stay unquoted for the shell to split,
        // and each run overwrites the errors of the one before.
        const std::string command = "env -i '" + program("vombu").string() + "' " + options +
                                    " 2>" + (folder / "errors").string();
        const int status = std::system(command.c_str());
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) != 0) << options;
        EXPECT_THAT(bake::readFile(folder / "errors"), HasSubstr(complaint));
    }
}

}  // namespace
}  // namespace vombu::test
