/*
 * Fades each picture in and starts its game only once the fade is over. When the picture is to be
 * admired, praise and a victory animation start together, and the picture slides away after its
 * own `done` clip has played out, closing when the slide ends.
 */
#include "PreK/DotToDotGame.hpp"
#include "common/Clips.hpp"

namespace vombu::PreK {

// Each dinosaur fades in, earns a word of praise, and leaves to one side.
class PreK_JoinTheDots_Dinos final : public DotToDotGame {
public:
    explicit PreK_JoinTheDots_Dinos(Stage& stage)
        : DotToDotGame(stage, {.pictureMark = "q",
                               .loop = 2,
                               .backdropHeight = 1.01,
                               .saysOneAt = Pointer::release}) {}

private:
    static constexpr double pictureHeight = 0.84;  // of the screen
    static constexpr auto fadeTime = 1s;
    static constexpr auto slideTime = 1s;

    void bringOnPicture() override {
        layOutOverlay(_mainMc["gameover"]);
        fillScreen(currentMc, pictureHeight);
        currentMc.setAlpha(0);
        picture.tween(currentMc, fadeTime).alpha(1).then([this] { playGameNow(); });
    }

    // The victory clip only stops itself at its end; the slide waits for `done` alone, whichever
    // of the two is longer.
    void admirePicture() override {
        const Clip victory = _mainMc["victoryAnimation"];
        victory.show();
        victory.gotoAndPlay(1);
        scope.atLastFrame(victory, [victory] { victory.stop(); });
        praise(rewardSndArray);
        picture.atLastFrame(currentMc["done"], [this] { slideOff(); });
    }

    // Odd pictures leave to the right and even ones to the left. On a screen 1000 wide, a picture
    // 600 wide heads for x 1600 if it is number 3, or -1600 if number 4.
    void slideOff() {
        playEffect("whistle/Whistle18");
        const double away = _width + currentMc.width();
        picture.tween(currentMc, slideTime)
            .x(numberOf(currentMc) % 2 == 1 ? away : -away)
            .then([this] { closePicture(); });
    }
};

VOMBU_GAME(PreK_JoinTheDots_Dinos)

}  // namespace vombu::PreK
