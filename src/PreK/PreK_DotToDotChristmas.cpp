/*
 * Brings each picture on centred and starts its game at once. To admire it, plays the picture's
 * own name beside a victory animation, then checks its `done` clip on each frame: labels there set
 * off effects, and the last frame closes the picture. Name and effects come from the table row for
 * the picture's number.
 */
#include <array>

#include "PreK/DotToDotGame.hpp"
#include "common/Clips.hpp"

namespace vombu::PreK {
namespace {

struct PictureSounds {
    std::string_view name;
    // Effects for the frames of `done` that bear these labels.
    std::string_view obj = {};
    std::string_view obj1 = {};
};

constexpr std::string_view lowWhistle = "whistle/WhistleLowPitch8";

// By the picture's number.
constexpr auto pictureSounds = std::to_array<PictureSounds>({
    {"candle_Zarrow", "instruments/Bells2"},
    {"teddy bear_Zarrow", "boing/Boing7"},
    {"candle_Zarrow"},
    {"christmas ornament_Zarrow", "Sfx/SfxWindChime17"},
    {"gift_Zarrow"},
    {"santa hat_Zarrow", "boing/Boing1"},
    {"santa claus_Zarrow", "laugh/hohoho", lowWhistle},
    {"lantern_Zarrow", "Sfx/Sfx9"},
    {"pudding_Zarrow", "whistle/WhistleShort1", lowWhistle},
    {"santa coat_Zarrow"},
    {"star_Zarrow", "xtra/Ding1"},
    {"stocking_Zarrow", "instruments/Flute2"},
    {"christmas tree_Zarrow", {}, lowWhistle},
    {"sleigh", lowWhistle},
    {"candy cane_Zarrow", lowWhistle},
});

}  // namespace

// Each festive picture is named aloud, and has sounds of its own as it comes alive.
class PreK_DotToDotChristmas final : public DotToDotGame {
public:
    explicit PreK_DotToDotChristmas(Stage& stage)
        : DotToDotGame(stage, {.pictureMark = "mc_",
                               .loop = 8,
                               .backdropHeight = 1.2,
                               .saysOneAt = Pointer::press}) {}

private:
    static constexpr double pictureHeight = 0.8;  // of the screen

    // Scaling comes first, because the offset is half of the picture's size as scaled.
    void bringOnPicture() override {
        scalingheight(currentMc, pictureHeight);
        currentMc.setPosition(centre() - Point{currentMc.width(), currentMc.height()} * 0.5);
        playGameNow();
    }

    void admirePicture() override {
        playOnce(_mainMc["victoryAnimation"]);
        playOwn(sounds().name);
        picture.everyFrame([this] { mcEnterFrame(); });
    }

    // An empty sound keeps its label silent: picture 12 has only `obj1`, so `obj` plays nothing.
    // The end is tested last, so a label on the last frame still sounds before the picture closes.
    void mcEnterFrame() {
        const Clip done = currentMc["done"];
        if (done.frameLabel() == "obj" && !sounds().obj.empty()) playEffect(sounds().obj);
        if (done.frameLabel() == "obj1" && !sounds().obj1.empty()) playEffect(sounds().obj1);
        if (done.atLastFrame()) closePicture();
    }

    // Rows count from 0, so a number past 14 makes `at` throw: a new picture needs a row.
    const PictureSounds& sounds() const { return pictureSounds.at(numberOf(currentMc)); }
};

VOMBU_GAME(PreK_DotToDotChristmas)

}  // namespace vombu::PreK
