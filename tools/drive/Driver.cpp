/*
 * Works the app by text commands and reports in JSON. `answer` takes the verb off the line, lets
 * `carryOut` do the rest, and turns whatever that throws into an entry of the screen's log. It
 * then empties the log into the reply, so that errors and the app's own happenings come out
 * together in order. Time passes only through the commands that tick.
 */
#include "drive/Driver.hpp"

#include <iostream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "offscreen/Pictures.hpp"
#include "runtime/SceneTimeline.hpp"

namespace vombu::drive {
namespace {

using Json = nlohmann::ordered_json;
using offscreen::Happening;

constexpr Size defaultScreen{1280, 720};

constexpr std::pair<Pointer, const char*> pointerEvents[] = {{Pointer::press, "press"},
                                                             {Pointer::move, "move"},
                                                             {Pointer::release, "release"},
                                                             {Pointer::click, "click"},
                                                             {Pointer::tap, "tap"}};

// Calls itself for the clips below. An invisible clip is still listed, but with no children, so a
// missing child may only be hidden by its parent.
Json describe(const Clip& clip) {
    const Rect box = clip.stageBox();
    Json node{{"name", clip.name()},
              {"frame", clip.currentFrame()},
              {"frames", clip.totalFrames()},
              {"label", clip.frameLabel()},
              {"visible", clip.visible()},
              {"alpha", clip.alpha()},
              {"box", {box.x, box.y, box.width, box.height}},
              {"listens", Json::array()}};
    for (const auto& [event, name] : pointerEvents) {
        if (clip.listensFor(event)) node["listens"].push_back(name);
    }
    if (clip.isTextField()) node["text"] = clip.text();
    if (!clip.symbolName().empty()) node["symbol"] = clip.symbolName();
    node["children"] = Json::array();
    if (!clip.visible()) return node;
    for (const Clip& child : clip.childrenAndArtwork()) node["children"].push_back(describe(child));
    return node;
}

// The keys tell the kinds apart. Both sound kinds share a form, in which "found" is false for a
// missing one.
Json describe(const Happening& happening) {
    const auto& [frame, kind, what, action] = happening;
    switch (kind) {
        case Happening::sound:
        case Happening::missingSound:
            return {{"frame", frame}, {"sound", what}, {"found", kind == Happening::sound}};
        case Happening::analytics:
            if (action.empty()) return {{"frame", frame}, {"analytics", what}};
            return {{"frame", frame}, {"analytics", what}, {"action", action}};
        case Happening::event: return {{"frame", frame}, {"event", what}};
        case Happening::error: break;
    }
    return {{"frame", frame}, {"error", what}};
}

template <class Value>
Value next(std::istream& arguments) {
    Value value;
    if (!(arguments >> value)) throw std::invalid_argument("an argument is missing or malformed");
    return value;
}

Point nextPoint(std::istream& arguments) {
    // Braces evaluate from left to right, so x is sure to be read before y; the arguments of a
    // plain function call have no such order.
    return {next<double>(arguments), next<double>(arguments)};
}

// Takes everything that is left as one name, so it may contain spaces. From "  Red Fish \r" it
// returns "Red Fish"; a blank rest throws.
std::string restOfLine(std::istream& arguments) {
    std::string rest;
    if (!std::getline(arguments >> std::ws, rest)) throw std::invalid_argument("a name is missing");
    return rest.erase(rest.find_last_not_of(" \t\r") + 1);
}

Notice keyNamed(const std::string& name) {
    if (name != "back" && name != "other") throw std::invalid_argument("there is no such key");
    return name == "back" ? Notice::backKey : Notice::otherKey;
}

}  // namespace

// `screen` is declared before `app` in the class and so is made first, which matters because `app`
// is given its stage.
Driver::Driver(const platform::Settings& settings)
    : screen({.size = settings.size.value_or(defaultScreen),
              .device = settings.device,
              .seed = settings.seed,
              .assets = settings.assets,
              .storage = settings.storage}),
      app(screen.stage(), settings, Frames(1)) {}

void Driver::carryOut(const std::string& verb, std::istream& arguments) {
    Stage& stage = screen.stage();
    // `answer` adds the tree itself once this has returned, so the command works after the app has
    // quit too.
    if (verb == "tree") return;
    if (verb == "shot") return offscreen::savePng(screen.picture(), restOfLine(arguments));
    // An app that has quit can still be looked at, but nothing happens in it any more.
    if (hasQuit()) return;
    if (verb == "tick") return tick(next<long>(arguments));
    if (verb == "press") return stage.press(nextPoint(arguments));
    if (verb == "move") return stage.move(nextPoint(arguments));
    if (verb == "release") return stage.release(nextPoint(arguments));
    if (verb == "leave") return stage.leave();
    if (verb == "key") return stage.notify(keyNamed(next<std::string>(arguments)));
    if (verb == "deactivate") return stage.notify(Notice::deactivate);
    if (verb == "activate") return stage.notify(Notice::activate);
    if (verb == "open") return open(restOfLine(arguments));
    throw std::invalid_argument("there is no such command");
}

// Stops early if the app quits on the way. Zero or a negative number does nothing.
void Driver::tick(long frames) {
    for (; frames > 0 && !hasQuit(); --frames) screen.tick();
}

// Opens an item as a finger would: waits for the menu, brings the thumbnail into view, lets the
// page come to rest and taps its centre. A step that fails throws, and `answer` logs it.
void Driver::open(const std::string& name) {
    Stage& stage = screen.stage();
    shell::Menu& menu = app.document().menu();
    const auto in = [&](const shell::Scene& scene) { return stage.scenes().scene() == scene.name; };
    const auto menuIsComing = [&] {
        // The menu's scene can be current before the menu is built, and that still counts as
        // coming. Any scene not named here ends the wait, and the check after it decides.
        return in(shell::scenes::splash) || in(shell::scenes::readingMenu) ||
               (in(shell::scenes::menu) && !menu.built());
    };
    tickUntil([&] { return !menuIsComing(); }, "the menu does not come");
    if (!menu.built()) throw std::runtime_error("the menu is not showing");

    const Clip thumbnail = menu.reveal(name);
    if (!thumbnail) throw std::invalid_argument("the menu has no such item");
    // A page that was gliding takes no tap for a few frames yet.
    tickUntil([&] { return !menu.scrolling(); }, "the menu does not come to rest");
    const Point finger = thumbnail.stageBox().centre();
    // The tap goes to a point and not to a clip, so what lies at that point has to be part of the
    // thumbnail.
    if (!thumbnail.contains(stage.targetAt(finger))) {
        throw std::runtime_error("something covers its thumbnail");
    }
    stage.press(finger);
    stage.release(finger);
}

void Driver::tickUntil(const std::function<bool()>& condition, const std::string& otherwise) {
    // Counted in frames, not by the clock, so the limit is the same on a fast or a slow machine. A
    // condition that already holds costs no tick.
    constexpr Frames patience = 60s;
    for (Frames waited{}; !condition(); ++waited) {
        if (waited == patience || hasQuit()) throw std::runtime_error(otherwise);
        screen.tick();
    }
}

std::string Driver::answer(const std::string& command) {
    Stage& stage = screen.stage();
    std::istringstream words(command);
    std::string verb;
    words >> verb;
    try {
        carryOut(verb, words);
    } catch (const std::exception& error) {
        // The whole command goes in, so "jump" gives "jump: there is no such command".
        screen.log().push_back({stage.frame(), Happening::error, command + ": " + error.what()});
    }

    Json reply{{"frame", stage.frame()},
               {"scene", stage.scenes().scene()},
               {"quit", hasQuit()},
               {"log", Json::array()}};
    for (const Happening& happening : screen.log()) {
        reply["log"].push_back(describe(happening));
        if (happening.kind == Happening::error) {
            std::cerr << "vombu-drive: " << happening.what << '\n';
        }
    }
    // Each reply thus tells only what has happened since the one before.
    screen.log().clear();
    if (verb == "tree") reply["tree"] = describe(stage.root());
    // Without an indent the JSON stays on one line. Malformed UTF-8, as a command may contain, is
    // replaced; by default it would throw here, outside the try.
    return reply.dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace vombu::drive
