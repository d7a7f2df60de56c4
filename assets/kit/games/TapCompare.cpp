#include "kit/games/TapCompare.hpp"

#include "kit/Effects.hpp"
#include "kit/Interface.hpp"
#include "kit/Numerals.hpp"
#include "kit/Placeholders.hpp"
#include "kit/Thumbnail.hpp"
#include "kit/Wipes.hpp"

namespace vombu::art::compare {
namespace {

const std::string parts = "games/compare/parts#";
const Rect headerBox = Rect::centred(640, 52);
constexpr Rect questionArea{-260, -22, 520, 44};
// The game stands the pair on the ground, 0.67 of the screen's height from the top.
constexpr double ground = 640.0 / 1.5 - 320;
// The game shows the clouds 0.7 of the screen high; they are drawn to cover it at that.
constexpr double cloudsShown = 0.7, cloudsCover = 0.94;
const Rect cloudsBox = Rect::centred(backdropBox.width * cloudsShown / cloudsCover,
                                     backdropBox.height* cloudsShown / cloudsCover);

constexpr Point offStage{-1000, -1000};
constexpr int cloudFrames = 24;

// The backdrop, and the pole between the two, whose width the game reads.
Art background(const Art& backdrop) {
    const Art bg = Art().box(backdropBox);
    bg.add(backdrop);
    bg.add("stand", drawing(parts + "pole")).at(0, ground).decoration();
    return bg;
}

// The bigger or smaller of the pair, the pictures as the child of this name.
Art holder(const std::string& name, const Art& pictures) {
    const Art held;
    held.add(name, pictures);
    return held;
}

// Closing over the scene on frame 1, opening on frame 2, each as the child `cloud`.
Art clouds() {
    const Art halves = Art(2).startsStopped().box(cloudsBox);
    halves.add("cloud", wipeCover(Wipe::clouds, cloudFrames).startsStopped()).on(1);
    halves.add("cloud", wipeUncover(Wipe::clouds, cloudFrames).startsStopped()).on(2);
    return halves;
}

Art answerStars() {
    constexpr int frames = 30;
    const Art stars = Art(frames).startsStopped().box(Rect::centred(320, 320));
    stars.add(starBurst(frames)).height(320);
    stars.add(sparkles(frames)).height(260);
    return stars;
}

}  // namespace

Art header(const std::string& words) {
    const Art ribbon = Art().box(headerBox);
    ribbon.add(drawing(parts + "header"));
    ribbon.add("ques", textField(words, inkText(32), questionArea));
    return ribbon;
}

Art portrait(const Art& place, const Art& bigger, const Art& smaller, const std::string& word) {
    const Art picture;
    picture.add(place);
    picture.add(drawing(parts + "pole")).at(0, ground);
    picture.add(bigger).at(-160, ground).scaled(1.1);
    picture.add(smaller).at(160, ground).scaled(1.1);
    picture.add(header("Tap on the " + word + " object")).at(0, -250).scaled(0.95);
    return picture;
}

Art scene(const Theme& theme) {
    const Art clip;
    clip.add("bg", background(theme.backdrop));
    clip.add("big", holder("big1", theme.bigger));
    clip.add("small", holder("small1", theme.smaller));
    clip.add("big_", hitArea(Rect::centred(100, 100)));
    clip.add("small_", hitArea(Rect::centred(100, 100)));
    clip.add("_header", header("")).decoration();
    clip.add("clouds", clouds()).hidden().decoration();
    clip.add("victoryAnimation", answerStars()).at(offStage).decoration();
    clip.add("confity", confetti(120).startsStopped());
    clip.add("tapHand", hand()).at(offStage);
    clip.add("starAnim", starBurst(24).startsStopped()).at(offStage);
    addScreenPlaceholders(clip, {"victoryPopup"});
    return clip;
}

void game(Studio& studio, const Theme& theme) {
    studio.game({.name = theme.name,
                 .clip = scene(theme),
                 .thumbnail = thumbnail(theme.title, theme.portrait, theme.hue),
                 .sounds = {"Bg16", "tap on the " + theme.word + " object_Zarrow",
                            "tap on the shorter object_Zarrow"}});
}

}  // namespace vombu::art::compare
