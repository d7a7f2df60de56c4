/*
 * Plays the part of the user: it drags and waits by ticking the screen's frames, and learns what
 * happened from the screen's log. Entries stay in that log until they are taken, so the counts
 * cover everything since the last removal of their kind.
 */
#include "support/Player.hpp"

#include <gtest/gtest.h>

#include <algorithm>

#include "offscreen/Pictures.hpp"
#include "support/Built.hpp"

namespace vombu::test {
namespace {

using offscreen::Happening;

std::string shortName(const std::string& path) {
    const std::string name = fs::path(path).stem();
    // Without the suffix rfind gives npos, and the whole name is kept.
    return name.substr(0, name.rfind("_Zarrow"));
}

}  // namespace

// Whatever a test has not taken by now counts as unexpected and fails it.
Player::~Player() {
    for (const auto& error : takeErrors()) ADD_FAILURE() << "error: " << error;
    for (const auto& path : takeMissingSounds()) ADD_FAILURE() << "missing sound: " << path;
}

void Player::drag(const Clip& piece, const Clip& target) {
    const Point grip = mustReach(piece);
    // The grip may be off the piece's centre, so the finger moves by the distance between the two
    // centres, which brings centre onto centre.
    drag(grip, grip + (target.stageBox().centre() - piece.stageBox().centre()));
}

void Player::drag(Point from, Point to, Frames duration) {
    stage().press(from);
    for (int step = 1; step <= duration.count(); ++step) {
        // Over 4 frames the finger goes a quarter of the way each time and is at `to` before the
        // release. The cast prevents an integer division, which would give 0 until the last step.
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
    // The condition is tested before the clock, so one that already holds costs no frame, and one
    // met just as time runs out still succeeds.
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

std::vector<std::string> Player::numbersHeard() const {
    std::vector<std::string> numbers = heard();
    // Keeps names made of digits alone: "12" stays, "option3" goes.
    std::erase_if(numbers, [](const std::string& sound) {
        return sound.find_first_not_of("0123456789") != std::string::npos;
    });
    return numbers;
}

std::vector<std::string> countingTo(int last) {
    std::vector<std::string> numbers;
    for (int number = 1; number <= last; ++number) numbers.push_back(std::to_string(number));
    return numbers;
}

int Player::timesHeard(std::string_view sound) const {
    return std::ranges::count(heard(), sound);
}

void Player::waitToHear(std::string_view sound) {
    try {
        // A sound already in the log ends the wait at once, so forgetSounds() has to come first
        // when a new one is meant.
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
    // The predicate collects each entry as it removes it; entries of other kinds stay.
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
