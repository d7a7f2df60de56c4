#include "PreK/PeekabooGame.hpp"

namespace vombu::PreK {

// Five shapes. The places pop in, and a tap elsewhere does not disturb a peek.
class PreK_PeekabooShapes final : public PeekabooGame {
public:
    explicit PreK_PeekabooShapes(Stage& stage)
        : PeekabooGame(stage, {.musicFile = downloadSounds,
                               .instruction = "find the hidden shapes",
                               .layouts = {1, 1, 2, 2, 3},
                               .popInTime = 500ms,
                               .roundDelay = 400ms,
                               .foundItem = "monster"}) {}

private:
    static constexpr std::string_view themeAry[] = {"diamond", "heart", "square", "triangle",
                                                    "circle"};

    // Each of the first frames of `monster` holds a whole peek with that shape. From the last
    // shape's frame on, `monster` is the peek itself.
    Clip startPeek(const Clip& monster) override {
        const bool lastShape = frame == std::ssize(themeAry);
        (lastShape ? monster["obj1"] : monster).gotoAndStop(frame);
        const Clip playing = lastShape ? monster : monster["obj1"];
        playing.play();
        return playing;
    }

    Channel sayItem() override { return say(themeAry[frame - 1]); }

    void goToNextRound() override { startLevel(); }
};

VOMBU_GAME(PreK_PeekabooShapes)

}  // namespace vombu::PreK
