#pragma once

#include <functional>

#include "offscreen/Offscreen.hpp"
#include "support/Hand.hpp"

namespace vombu::test {

struct Shape {
    const char* name;
    Size size;
};

// The screens that everything must suit.
inline constexpr Shape shapes[] = {
    {"4x3", {960, 720}}, {"16x9", {1280, 720}}, {"20x9", {1600, 720}}};

// A child in front of the screen, with one finger and two ears. What she cannot do (tap something
// covered, wait for ever) throws, and an error that the test has not taken fails it at the end.
// The numbers from 1 to `last`, as they are heard: {"1", "2", "3"}.
std::vector<std::string> countingTo(int last);

class Player : public Hand {
public:
    explicit Player(offscreen::Offscreen& screen) : Hand(screen.stage()), screen(screen) {}
    ~Player() override;

    // A few frames on the way. The piece's middle ends on the target's.
    void drag(const Clip& piece, const Clip& target);
    void drag(Point from, Point to, Frames duration = Frames(4));

    void wait(Millis duration);
    void waitUntil(const std::function<bool()>& condition, Millis patience = 60s);

    // Sounds go by their file's name, without ".mp3" or "_Zarrow": "UhohLady1", "7", "Bravo!".
    // These know what was played since she last forgot.
    std::vector<std::string> heard() const;
    // Only the spoken numbers among them: {"1", "2"}.
    std::vector<std::string> numbersHeard() const;
    int timesHeard(std::string_view sound) const;
    void waitToHear(std::string_view sound);
    void forgetSounds();

    int timesSent(std::string_view stageEvent) const;
    // Taking them says that the test expects them.
    std::vector<std::string> takeErrors() { return take(offscreen::Happening::error); }
    std::vector<std::string> takeMissingSounds() {
        return take(offscreen::Happening::missingSound);
    }

    // Writes build/shots/NAME.png.
    void takePicture(const std::string& name);

    offscreen::Offscreen& screen;

private:
    std::vector<std::string> take(offscreen::Happening::Kind kind);
};

}  // namespace vombu::test
