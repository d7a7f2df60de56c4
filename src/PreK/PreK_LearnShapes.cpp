#include <array>
#include <span>

#include "PreK/BurstRoundsGame.hpp"
#include "common/Clips.hpp"

namespace vombu::PreK {
namespace {

// By the number of the item, which always shows the same shape.
constexpr std::array<std::string_view, 10> shapeWords{
    "square", "triangle", "rectangle", "circle", "oval",
    "square", "triangle", "rectangle", "circle", "oval"};
constexpr int kinds = 5;

}  // namespace

// Shapes rise into two rows, dealt to new places each round; each says its name as it pops.
class PreK_LearnShapes final : public BurstRoundsGame {
public:
    explicit PreK_LearnShapes(Stage& stage)
        : BurstRoundsGame(stage, {.prefix = "Balloon_",
                                  .itemStep = 0.02,
                                  .rowStart = 0.1,
                                  .topRow = 0.3,
                                  .hintAcross = 1.0 / 3,
                                  .hintUp = 0,
                                  .instruction = "pop the shapes",
                                  .bgLoop = 5,
                                  .sinkTime = 1s,
                                  .nextRoundDelay = 1000ms,
                                  .roundCheer = "Sfx/SfxWindChime1",
                                  .praiseAfterBurst = 200ms}) {}

private:
    void loadOwnSounds() override {
        loadSounds({effectFile(rules.roundCheer)});
        for (std::string_view word : std::span(shapeWords).first(kinds)) {
            loadSounds({spokenFile(musicFile, word)});
        }
    }

    double rowSpan(int count) const override {
        return count == 4 || count == 6 || count == 8 ? 0.75 : 0.85;
    }

    void resetItem(const Clip& item) override {
        item.gotoAndStop(1);
        item["Ball"].gotoAndPlay(1);
    }

    void orderPlaces() override { ShuffleArray(BalloonArray); }

    // The items rest at the size they are drawn at, which is their scale 1.
    void size(const Clip& item, double factor) const override { item.setScale(factor); }

    Clip burstingClip(const Clip& item) const override { return item; }
    void burst(const Clip& item, int) override { item.gotoAndPlay(1); }
    Channel playTapSound() override { return playEffect("other sounds/BalloonBurst2"); }

    // At rest the idle loops; a pop says the shape and then keeps showing its last frame.
    bool pollItem(const Clip& item) override {
        if (item.currentFrame() == 1) {
            const Clip idle = item["Ball"];
            if (idle.atLastFrame()) idle.gotoAndPlay(1);
            return false;
        }
        if (item.currentFrame() == spokenFrame) ShapeSoundEffect(item);
        if (!item.atLastFrame()) return false;
        item.stop();
        return true;
    }

    void ShapeSoundEffect(const Clip& item) {
        say(entryFor(shapeWords, numberAfter(item.name(), rules.prefix), item.name()));
    }

    void putAway(const Clip& item) override {
        item.gotoAndStop(1);
        BurstRoundsGame::putAway(item);
    }
};

VOMBU_GAME(PreK_LearnShapes)

}  // namespace vombu::PreK
