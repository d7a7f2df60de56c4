/*
 * Builds a miniature app out of grey rectangles, a generated menu file and one tone, all written
 * to temporary folders, and drives the real shell through it. The constructor writes the assets,
 * so a test can still alter them until start() loads the library and creates the download manager
 * and then the document that refers to it. After that the helpers tap, tick frames and read the
 * state back from the scene and the screen's log. Downloads never leave the process: PackServer
 * answers with a pack's name and OneClipZip turns that name into an archive. The toy games note
 * what is asked of them in one list shared by the whole process.
 */
#include "SmallApp.hpp"

#include <algorithm>
#include <sstream>

#include "common/Sounds.hpp"
#include "runtime/SceneTimeline.hpp"

namespace vombu::test {
namespace {

using art::Art;
using Parts = std::vector<std::pair<std::string, Art>>;

// The area is relative to the clip's own origin: {-50, 0, 100, 123} runs from x = -50 to 50, so
// the origin is the middle of the top edge.
Art block(const Rect& area, int frames = 1) {
    const Art block(frames);
    block.add(art::rectangle(area, {0x808080}));
    return block;
}

Art holding(const Parts& parts) {
    const Art holder;
    for (const auto& [name, part] : parts) holder.add(name, part);
    return holder;
}

Art thumbnail() {
    // SmallApp::thumbnails() looks for the page's children by this part's name, and open() taps
    // what it finds.
    const Art btn = block({-50, 0, 100, 123}, 2);
    btn.add("clickdisabled", block({-50, 0, 10, 10}));
    return holding({{"btn", btn}});
}

Art gameClip() {
    // The two parts must not overlap, or a tap meant for one could land on the other: `goal` spans
    // x = 300 to 350 and `trap` 400 to 450.
    return holding({{"goal", block({300, 300, 50, 50})}, {"trap", block({400, 300, 50, 50})}});
}

Art downloadPanel() {
    // The origin is the middle of the bottom edge. The two buttons span x = -100 to -20 and 100 to
    // 180, below the texts and bars, so each can be tapped.
    const Art panel = block({-500, -600, 1000, 600});
    for (const char* name : {"downloadingText1", "downloadingText2", "sizetext", "pertext"}) {
        panel.add(name, art::textField("", {}, {-200, -500, 400, 50}));
    }
    for (const char* name : {"procBg", "proBorder", "mainProcBar", "procBar"}) {
        panel.add(name, block({-200, -400, 400, 20}));
    }
    panel.add("OkBtn", block({-100, -200, 80, 80}));
    panel.add("cancelBtn", block({100, -200, 80, 80}));
    return panel;
}

class ToyGame final : public GameDocClass {
public:
    explicit ToyGame(Stage& stage) : stage(stage), scope(stage) {
        gameCalls().emplace_back("made");
    }

    void setHome(const Clip& root, const Clip& /*homeButton*/) override {
        gameCalls().emplace_back("setHome");
        scope.on(root["goal"], Pointer::click, [this] {
            // Should a listener tear the game down during this dispatch, the next line still uses
            // a member. Whoever owns the game therefore has to put off destroying it until this
            // handler has returned.
            stage.dispatch(individualContentOver);
            scope.clear();  // the game must still exist here
        });
        // gameClip() has no part of this name, and that is what makes the handler throw.
        scope.on(root["trap"], Pointer::click, [root] { root["nothing"].show(); });
    }

    void removeAllStuff() override {
        gameCalls().emplace_back("removeAllStuff");
        stage.stopAllSounds();
        scope.cancel();
    }

    static std::unique_ptr<GameDocClass> make(Stage& stage) {
        return std::make_unique<ToyGame>(stage);
    }

private:
    Stage& stage;
    Scope scope;
};

// Gives the same report however often it is asked, so a transfer that starts out as running stays
// so for ever and only its user can give it up.
struct Answer final : Transfer {
    explicit Answer(Report given) : given(std::move(given)) {}
    Report report(Millis /*patience*/) override { return given; }

    Report given;
};

// The "zip" that the server sends is just the pack's name.
struct OneClipZip final : ZipReader {
    // The bytes are the body that PackServer sent, so a pack "Two_Purchase" yields the single
    // entry "Two_Purchase/SWF/a.clip", the same layout that storeGame() writes.
    explicit OneClipZip(std::string pack) : only{{std::move(pack) + "/SWF/a.clip", 1, true}} {}
    const std::vector<Entry>& entries() const override { return only; }
    std::string unpack(std::size_t /*index*/) override { return "x"; }

    static std::unique_ptr<ZipReader> open(std::string bytes) {
        return std::make_unique<OneClipZip>(std::move(bytes));
    }

    std::vector<Entry> only;
};

}  // namespace

// The list outlives each SmallApp, so the constructor empties it.
Strings& gameCalls() {
    static Strings calls;
    return calls;
}

// The strings of a button go into the XML unescaped, so they must not hold quotes, ampersands or
// angle brackets.
std::string menuXml(const Bands& bands) {
    std::ostringstream xml;
    xml << "<MAINBUTTONS><SectionPreK><category btnswf='header.clip' scroll='vertical'>";
    for (std::size_t band = 0; band < bands.size(); ++band) {
        xml << "<subpanel background='bg.clip' bgscale='scalingwidth-1' logo='logo.clip'"
               " logoscale='scalingwidth-0.32'>";
        // Counts the buttons so far in each row of this band, starting from 0. Three buttons in
        // one row get the columns 0.15, 0.325 and 0.5, and the next band starts again at 0.15.
        std::map<int, int> placedInRow;
        for (const Button& button : bands[band]) {
            xml << "<button scale='scalingwidth-0.15' gotoscene='" << button.gotoscene
                << "' belowlogo='" << band << "' row='" << button.row << "' column='"
                << 0.15 + 0.175 * placedInRow[button.row]++ << "' openfile='" << button.openfile
                << "' downloadname='" << button.downloadname << "' inappunlockswf='"
                << (button.downloadname.empty() ? "free" : "") << "' transition='"
                << button.transition << "'>" << button.thumbnail << "</button>";
        }
        xml << "</subpanel>";
    }
    return xml.str() + "</category></SectionPreK></MAINBUTTONS>";
}

// The ending of the address alone decides the answer: .php fails, .zip delivers a pack, and
// anything else, such as a probe site, completes with an empty body.
std::unique_ptr<Transfer> PackServer::get(const std::string& url, std::size_t /*maxBytes*/) {
    using State = Transfer::State;
    // With no selector to name a mirror, each kind of pack comes from its own folder of the bucket.
    if (url.ends_with(".php")) return std::make_unique<Answer>(Transfer::Report{State::failed});
    if (!url.ends_with(".zip")) return std::make_unique<Answer>(Transfer::Report{State::complete});

    zipsAskedFor.push_back(url.substr(std::size("http://bucket")));
    const std::string pack = fs::path(url).stem();
    // Packs are stalled by their bare name, without folder or ending. The list is read at each
    // request, so a test can change it between two downloads.
    const State state = std::ranges::count(stalledOn, pack) ? State::running : State::complete;
    return std::make_unique<Answer>(Transfer::Report{.state = state, .body = pack});
}

// The folders are declared before `files` and `screen` because both need their paths here, and
// members are initialised in the order of their declaration.
SmallApp::SmallApp(const Bands& bands, Device::System device)
    : files(std::make_shared<MeasuredFiles>(assets.path(), storage.path())),
      screen({.size = {W, H}, .device = device, .font = fontFile(), .files = files}) {
    gameCalls().clear();
    bake::writeFile(assets / "mainbuttons.xml", menuXml(bands));
    // Made once and reused by all the apps of the process.
    static const std::string sound = tone(2s);
    bake::writeFile(assets / "Instrumental/option3.mp3", sound);
    bake::writeFile(assets / "CommonSounds/zz_Games/victorySound.mp3", sound);

    const Parts clips{
        {"mathintrovideo", holding({{"videoo", block(Rect::centred(200, 100), 30)},
                                    {"skip", block({-10, 0, 10, 10})}})},
        {"allswfs/header", holding({{"button", block({-600, 0, 1200, 100})}})},
        {"allswfs/bg", holding({{"bg", block({-50, 0, 100, 100})}})},
        {"allswfs/logo", holding({{"button", block({0, -20, 320, 40})}})},
        {"allswfs/thumb", thumbnail()},
        {"allswfs/transition", holding({{"bg", block(Rect::centred(20, 10), transitionFrames)}})},
        {"freegames/One", gameClip()},
        {"freegames/Two", gameClip()},
        {"freegames/Three", gameClip()}};
    for (const auto& [name, clip] : clips) writeSketch(assets / (name + ".clip"), clip);
    writeLibrary();
}

void SmallApp::writeLibrary(const Strings& without) const {
    ClipFile library =
        *sketch(holding({{"splashScreen", holding({{"wobmain", block(Rect::centred(30, 10), 10)}})},
                         {"loadingCover", block(Rect::centred(40, 10))},
                         {"main_indicator", block({0, 0, 20, 10}, 5)},
                         {"extraspace", block({0, 0, 11, 11})},
                         {"downloadAllNew", block({-30, 0, 30, 10})},
                         {"mask_mc", block({0, 0, 13, 13})},
                         {"btnHome", block({0, 0, 12, 12})},
                         {"cover", block(Rect::centred(50, 10))},
                         {"MainProcBar", downloadPanel()}}));
    // The last symbol is the outer holder, and its placements are the parts named above. Each
    // part's symbol gets that name as its library name; nested parts such as `wobmain` get none. A
    // name in `without` is still encoded but cannot be looked up, which is how a test takes a
    // symbol away.
    for (const Placement& named : library.symbols.back().placements) {
        if (std::ranges::count(without, named.name) > 0) continue;
        library.symbols[named.symbol].libraryName = named.name;
    }
    bake::writeFile(assets / "library.clip", encodeClipFile(library));
}

void SmallApp::storeGame(const std::string& pack, const std::string& game) const {
    writeSketch(storage.path() / swfPathString / pack / "SWF" / (game + ".clip"), gameClip());
}

void SmallApp::start() {
    stage.loadLibrary(File::inApp("library.clip"));
    // The document keeps using this manager, so it has to exist first, and start() is to be called
    // once per app.
    downloadManager.emplace(stage, downloads::Services{.http = server,
                                                       .openZip = OneClipZip::open,
                                                       .contentServer = "http://content",
                                                       .cloudBucket = "http://bucket",
                                                       .probeSites = Strings(3, "http://probe"),
                                                       .patience = 60s});
    document.emplace(stage, shell::MainDoc::Setup{.games = {{"PreK.One", ToyGame::make},
                                                            {"PreK.Two", ToyGame::make},
                                                            {"PreK.Three", ToyGame::make}},
                                                  .downloadManager = *downloadManager,
                                                  .analytics = analytics,
                                                  .analyticsKey = std::string(analyticsKey)});
}

void SmallApp::startAndReachMenu() {
    start();
    waitForMenu();
    // Drops the events of starting up, so that a test sees only those it causes itself.
    takeAnalytics();
}

void SmallApp::waitForMenu() {
    child.waitUntil([this] { return inMenu() && !child.see("MainProcBar"); });
}

void SmallApp::open(std::size_t index) {
    // Throws std::out_of_range if the page has fewer thumbnails.
    child.tap(thumbnails().at(index));
    screen.tick();
}

void SmallApp::finishGame() {
    child.tap(child.see("goal"));
    // The condition is checked before the first tick, so this relies on the tap having moved the
    // scene to its second frame already; otherwise the wait would end at once.
    child.waitUntil([this] { return scene() != "LoadGames:2"; });
    screen.tick();
}

std::string SmallApp::scene() const {
    // Only frame 2 is marked: "LoadGames" becomes "LoadGames:2" there.
    return stage.scenes().scene() + (stage.scenes().frame() == 2 ? ":2" : "");
}

Clip SmallApp::page() const {
    return child.see("extraspace").parent();
}

Strings SmallApp::takeAnalytics() {
    Strings events;
    // Removes the analytics alone, so that sounds and errors stay in the log for Player to find.
    std::erase_if(screen.log(), [&](const offscreen::Happening& entry) {
        if (entry.kind != offscreen::Happening::analytics) return false;
        events.push_back(entry.action.empty() ? entry.what : entry.what + ": " + entry.action);
        return true;
    });
    return events;
}

}  // namespace vombu::test
