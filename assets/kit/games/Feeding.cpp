#include "kit/games/Feeding.hpp"

#include "kit/Effects.hpp"
#include "kit/Motions.hpp"

namespace vombu::art::feeding {
namespace {

const std::string parts = "games/feed/feed#";

// Of a state's timeline.
constexpr int riseFrames = 24, sinkFrames = 24, cheerRuns = 2;
constexpr int biteFrame = 5, burpFrame = 34;

}  // namespace

Art states(Species species, const Hue& hue, double height) {
    const double scale = height / monsterHeight;
    const auto acting = [&](Act act, int frames) {
        const Art run(frames);
        run.add(monster(species, hue, act)).scaled(scale);
        return run;
    };
    // Above the ground only, so that it comes out of the burrow and goes back into it.
    const Rect aboveGround{-height, -1.4 * height, 2 * height, 1.4 * height};

    const Art rising = Art(riseFrames).mask(aboveGround);
    rising.add(acting(Act::idle, framesOf(Act::idle)))
        .y({{1, 1.05 * height}, {riseFrames - 6, -0.06 * height, Ease::backOut}, {riseFrames, 0}});
    const Art sinking = Art(sinkFrames).mask(aboveGround);
    sinking.add(acting(Act::idle, framesOf(Act::idle)))
        .y({{1, 0}, {4, -0.05 * height}, {sinkFrames - 3, 1.05 * height, Ease::quadIn}});

    // It chomps three times, squashing down on each bite, before it gulps.
    const Art eating(framesOf(Act::chew));
    eating.add(acting(Act::chew, framesOf(Act::chew)))
        .with(squashing({{1, 1},
                         {4, 0.9},
                         {7, 1.06},
                         {11, 0.9},
                         {14, 1.06},
                         {18, 0.9},
                         {21, 1.05},
                         {27, 1},
                         {30, 1.08},
                         {34, 0.96},
                         {38, 1}}));
    eating.label("eating", biteFrame).label("burp", burpFrame);
    const Art cheering(cheerRuns * framesOf(Act::cheer));
    cheering.add(acting(Act::cheer, framesOf(Act::cheer)));
    cheering.add(sparkles(framesOf(Act::cheer))).at(0, -0.6 * height).height(height).from(6);

    const Art clip = Art(6).startsStopped().box({-0.6 * height, -height, 1.2 * height, height});
    clip.add(drawing(parts + "burrowBack", green)).scaled(scale * 1.1).decoration();
    clip.add("up", rising).on(1);
    clip.add(acting(Act::openMouth, framesOf(Act::openMouth))).on(2);
    clip.add("eating", eating).on(3);
    clip.add("noAni", acting(Act::sad, framesOf(Act::sad))).on(4);
    clip.add("victory", cheering).on(5);
    clip.add("down", sinking).on(6);
    clip.add(drawing(parts + "burrowFront", green))
        .at(0, 4 * scale)
        .scaled(scale * 1.1)
        .decoration();
    clip.add("_hitArea", hitArea(Rect::centred(0.55 * height, 0.4 * height))).at(0, -0.52 * height);
    return clip;
}

Art begging(Species species, const Hue& hue, double height) {
    const double scale = height / monsterHeight;
    const Art shown;
    shown.add(drawing(parts + "burrowBack", green)).scaled(scale * 1.1);
    shown.add(still(monster(species, hue, Act::openMouth), 12)).scaled(scale);
    shown.add(drawing(parts + "burrowFront", green)).at(0, 4 * scale).scaled(scale * 1.1);
    return shown;
}

Art sweet(const std::string& kind, const Hue& hue) {
    return drawing(parts + kind, hue);
}

}  // namespace vombu::art::feeding
