#include "support/Player.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "offscreen/Pictures.hpp"
#include "support/Built.hpp"

namespace vombu::test {
namespace {

using offscreen::Happening;

void collectShown(const Clip& clip, const std::function<bool(const Clip&)>& wanted,
                  std::vector<Clip>& found) {
    if (!clip.visible()) return;
    if (wanted(clip)) found.push_back(clip);
    for (const Clip& child : clip.childrenAndArtwork()) collectShown(child, wanted, found);
}

std::string shortName(const std::string& path) {
    const std::string name = fs::path(path).stem();
    return name.substr(0, name.rfind("_Zarrow"));
}

}  // namespace

Player::~Player() {
    for (const auto& error : takeErrors()) ADD_FAILURE() << "error: " << error;
    for (const auto& path : takeMissingSounds()) ADD_FAILURE() << "missing sound: " << path;
}

std::optional<Point> Player::reach(const Clip& clip) const {
    const auto [width, height] = stage().size();
    const Rect box = clip.stageBox().intersected({0, 0, width, height});
    if (box.empty()) return std::nullopt;
    // A sunflower's spiral covers the box evenly from the middle outwards.
    constexpr int tries = 300;
    constexpr double goldenAngle = 2.39996;
    for (int index = 0; index < tries; ++index) {
        const double radius = std::sqrt(0.5 * index / tries);
        const Point point = box.centre() + Point{box.width * std::cos(index * goldenAngle),
                                                 box.height * std::sin(index * goldenAngle)} *
                                               radius;
        if (clip.contains(stage().targetAt(point))) return point;
    }
    return std::nullopt;
}

Point Player::mustReach(const Clip& clip) const {
    const auto point = reach(clip);
    if (!point) throw std::runtime_error("no finger can reach " + clip.path());
    return *point;
}

std::vector<Clip> Player::listening() const {
    std::vector<Clip> found;
    collectShown(
        stage().root(),
        [](const Clip& clip) {
            return clip.listensFor(Pointer::press) || clip.listensFor(Pointer::click) ||
                   clip.listensFor(Pointer::tap);
        },
        found);
    return found;
}

Clip Player::see(std::string_view name) const {
    std::vector<Clip> found;
    collectShown(
        stage().root(),
        [&](const Clip& clip) { return clip.name() == name || clip.symbolName() == name; }, found);
    return found.empty() ? Clip() : found.front();
}

void Player::tapAt(Point point) {
    stage().press(point);
    stage().release(point);
}

void Player::drag(const Clip& piece, const Clip& target) {
    const Point grip = mustReach(piece);
    drag(grip, grip + (target.stageBox().centre() - piece.stageBox().centre()));
}

void Player::drag(Point from, Point to, Frames duration) {
    stage().press(from);
    for (int step = 1; step <= duration.count(); ++step) {
        stage().move(from + (to - from) * (static_cast<double>(step) / duration.count()));
        screen.tick();
    }
    stage().release(to);
}

void Player::wait(Millis duration) {
    const Millis end = stage().now() + duration;
    while (!hasCome(end, stage().now())) screen.tick();
}

void Player::waitUntil(const std::function<bool()>& condition, Millis patience) {
    const Millis end = stage().now() + patience;
    while (!condition()) {
        if (hasCome(end, stage().now())) {
            throw std::runtime_error("still waiting at frame " + std::to_string(stage().frame()));
        }
        screen.tick();
    }
}

std::vector<std::string> Player::heard() const {
    std::vector<std::string> names;
    for (const Happening& entry : screen.log()) {
        if (entry.kind == Happening::sound) names.push_back(shortName(entry.what));
    }
    return names;
}

int Player::timesHeard(std::string_view sound) const {
    return std::ranges::count(heard(), sound);
}

void Player::waitToHear(std::string_view sound) {
    try {
        waitUntil([&] { return timesHeard(sound) > 0; });
    } catch (const std::runtime_error& error) {
        throw std::runtime_error(error.what() + (" to hear " + std::string(sound)));
    }
}

void Player::forgetSounds() {
    take(Happening::sound);
}

int Player::timesSent(std::string_view stageEvent) const {
    return std::ranges::count_if(screen.log(), [&](const Happening& entry) {
        return entry.kind == Happening::event && entry.what == stageEvent;
    });
}

std::vector<std::string> Player::take(Happening::Kind kind) {
    std::vector<std::string> taken;
    std::erase_if(screen.log(), [&](const Happening& entry) {
        if (entry.kind == kind) taken.push_back(entry.what);
        return entry.kind == kind;
    });
    return taken;
}

void Player::takePicture(const std::string& name) {
    offscreen::savePng(screen.picture(), shotsFolder() / (name + ".png"));
}

}  // namespace vombu::test
