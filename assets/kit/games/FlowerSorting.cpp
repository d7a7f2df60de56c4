#include "kit/games/FlowerSorting.hpp"

#include "kit/Effects.hpp"
#include "kit/Motions.hpp"
#include "kit/Wipes.hpp"

namespace vombu::art::flowers {
namespace {

constexpr int swayFrames = 150;  // of a flower's loop
constexpr double signHeight = 84;
constexpr int thingCount = 6;
// About a bloom, 240 across. The two leave 210 between them, so that a shape let go between the
// flowers touches both only if it is the widest and right in the middle.
const Rect dropBox = Rect::centred(220, 230);

// The game sizes these by shares of the screen's height.
constexpr double sparkleShare = 0.4, confettiShare = 1.2, leavesShare = 1.6;

// A box this share of the screen high, about the origin.
Rect screenShare(double share) {
    return Rect::centred(backdropBox.width * share, screenHeight * share);
}

Art growing(const Hue& petals, const Art& bloom) {
    const Art look(swayFrames);
    look.add(drawing("games/flowers/flower#stem", petals))
        .rotation({{1, -1.5}, {swayFrames / 2, 1.5}, {swayFrames, -1.5}});
    look.add(bloom)
        .at(0, -bloomRise)
        .rotation({{1, 3}, {swayFrames / 2, -3}, {swayFrames, 3}})
        .x({{1, -4}, {swayFrames / 2, 4}, {swayFrames, -4}});
    return look;
}

}  // namespace

Art flower(const Hue& petals, const std::string& disc) {
    return growing(petals, drawing("games/flowers/flower#bloom", petals, {{"disc", disc}}));
}

Art signFlower(const Hue& petals, const Art& sign) {
    const Parameters plain{{"disc", "#fff6de"}, {"seeds", "none"}};
    const Art bloom;
    bloom.add(drawing("games/flowers/flower#bloom", petals, plain)).at(0, 0);
    bloom.add(sign).height(signHeight);
    return growing(petals, bloom);
}

Art activity(const Art& backdrop, const std::vector<Art>& looks) {
    const Art scene = Art().box(backdropBox);
    scene.add(backdrop);
    for (int index = 0; const Point foot : flowerFeet) {
        const std::string number = std::to_string(++index);
        scene.add("flower" + number, states(looks)).at(foot).decoration();
    }
    for (int index = 0; const Point foot : flowerFeet) {
        const std::string number = std::to_string(++index);
        scene.add("o" + number, Art().box(dropBox)).at(foot.x, foot.y - bloomRise).decoration();
    }
    return scene;
}

void addThings(const Art& clip, Art (*thing)()) {
    for (int number = 1; number <= thingCount; ++number) {
        clip.add("ButterFly" + std::to_string(number), thing()).at(-500, -500);
    }
}

Art sparkle() {
    constexpr int burstFrom = 6, burstFrames = 26, frames = burstFrom + burstFrames + 2;
    const double size = screenHeight * sparkleShare;
    const Art clip = Art(frames).startsStopped().box(Rect::centred(size, size));
    clip.add(starBurst(burstFrames)).height(size).from(burstFrom);
    clip.add(sparkles(burstFrames)).height(size * 0.8).from(burstFrom);
    return clip;
}

// These fill the screen at the size that the game gives their boxes, which is larger.

Art confetti() {
    return art::confetti(50).startsStopped().box(screenShare(confettiShare));
}

Art leaves() {
    return wipe(Wipe::leaves, 70).startsStopped().box(screenShare(leavesShare));
}

}  // namespace vombu::art::flowers
