#include "PreK/SplatGame.hpp"

namespace vombu::PreK {
namespace {

// By the jelly's number.
constexpr std::string_view soundArray[] = {"circle", "square", "rectangle", "diamond",
                                           "heart",  "oval",   "triangle",  "star"};
constexpr Colour markColours[] = {{0xFF4600}, {0xFF0000}, {0xFF7000}, {0x00FF00},
                                  {0xFF00C4}, {0x00FF00}, {0xE702FF}, {0xFF156E}};
static_assert(std::size(soundArray) == std::size(markColours));

}  // namespace

// Jellies of eight shapes drop all the time, a random one every 1.2 seconds, and fifteen splats
// win.
class PreK_SplatTheShapes final : public SplatGame {
public:
    explicit PreK_SplatTheShapes(Stage& stage)
        : SplatGame(stage, {.prompt = "splat the shapes",
                            .jellyHeight = 0.55,
                            .markColours = markColours,
                            .splatsToWin = 15,
                            .fadeStep = 0.02,
                            .fadesAsTheFirstMarkRests = false,
                            .reportDelay = 2000ms}) {}

private:
    static constexpr auto launchPeriod = 1200ms;
    // A jelly starts up to 1/N of its width either side of its lane's middle, by these N: the
    // first lane reaches further left, and the last hardly right at all.
    static constexpr double reach = 3, firstLaneReach = 1.8, lastLaneReach = 15;

    void begin() override {
        SplatGame::begin();
        tmr.start();
    }

    void setLanes() override {
        const int lane = drawLane();
        if (freePool.empty()) return;

        const Clip jelly = freePool[getRandom(0, static_cast<int>(freePool.size()) - 1)];
        const double w = jelly.width();
        const double centre = laneCentre(lane);
        const double left = centre - w / (lane == 1 ? firstLaneReach : reach);
        const double right = centre + w / (lane == laneCount - 1 ? lastLaneReach : reach);
        launch(jelly, {randomBetween(left, right), -jelly.height()});
        makeTappable(jelly);
    }

    // Those that reach well below the screen go back to wait, far above it.
    void fall(const Clip& jelly) override {
        const double stageHeight = _stage.size().height;
        if (jelly.y() >= 1.5 * stageHeight) {
            jelly.setY(-2 * stageHeight);
            return fallOut(jelly);
        }
        jelly.moveBy({0, fallStep()});
    }

    Channel sayName(int number) override { return say(soundArray[number - 1]); }

    void afterSplat(Channel name) override {
        if (!won()) return;
        tmr.stop();
        endAfter(name);
    }

    Timer tmr{scope, launchPeriod, Timer::repeating, [this] { setLanes(); }};
};

VOMBU_GAME(PreK_SplatTheShapes)

}  // namespace vombu::PreK
