#include "bake/studio/Studio.hpp"
#include "kit/Interface.hpp"
#include "kit/Placeholders.hpp"
#include "kit/Places.hpp"
#include "kit/Thumbnail.hpp"
#include "kit/games/FlowerSorting.hpp"

namespace vombu::art::recipes {
namespace {

// Three colours that the palette has no name for.
constexpr Hue lightBlue{"light blue", {0xe0f6ff}, {0xa6e1ff}, {0x4fbdf0}, {0x2a8cc2}};
constexpr Hue lightGreen{"light green", {0xedfbd8}, {0xc4f08e}, {0x8bd64e}, {0x4f9a2c}};
constexpr Hue darkBlue{"dark blue", {0xc9d3ff}, {0x6c84ee}, {0x2b3db4}, {0x1a257c}};

// In the order of the game's kinds, as it names them.
const Hue* const colours[] = {&lightBlue, &purple, &pink,     &lightGreen,
                              &yellow,    &red,    &darkBlue, &orange};

// The game makes a butterfly 0.15 of the screen high.
const Rect butterflyBox = Rect::centred(120, 0.15 * screenHeight);
constexpr double drawnScale = 0.8;  // of the drawing, whose wings span 160 by 120

// Both wings and the body, the wings opening and closing by these shares of their span.
Art butterfly(const Hue& hue, int frames, const Keyframes& opening, const Keyframes& lift) {
    const Art clip(frames);
    const Art wing = drawing("games/flowers/butterfly#wing", hue);
    clip.add(wing).scaleX(opening).y(lift).decoration();
    clip.add(wing).mirrored().scaleX(opening).y(lift).decoration();
    clip.add(drawing("games/flowers/butterfly#body", hue)).y(lift);
    return clip;
}

// Quick beats, the body bobbing with each.
Art flying(const Hue& hue) {
    constexpr int beat = 6;
    return butterfly(hue, beat, {{1, 1}, {beat / 2 + 1, 0.22}, {beat + 1, 1}},
                     {{1, 0}, {beat / 2 + 1, -5}, {beat + 1, 0}});
}

// Wings spread in the sun, folded up now and then, and spread again.
Art resting(const Hue& hue) {
    constexpr int frames = 96;
    return butterfly(hue, frames,
                     {{1, 1}, {40, 1}, {52, 0.12}, {64, 0.12}, {78, 1}, {frames + 1, 1}},
                     {{1, 0}, {frames + 1, 0}});
}

// `a` shows colour n on frame n, and holds `b`: flying on frame 1, resting on frame 2.
Art butterflyThing() {
    const Art wings = Art(std::size(colours)).startsStopped();
    for (int frame = 1; const Hue* hue : colours) {
        wings.add("b", states({flying(*hue), resting(*hue)})).on(frame++);
    }
    const Art clip = Art().box(butterflyBox);
    clip.add(hitArea(Rect::centred(150, 120)));
    clip.add("a", wings).scaled(drawnScale);
    return clip;
}

std::vector<Art> flowerLooks() {
    std::vector<Art> looks;
    for (const Hue* hue : colours) {
        looks.push_back(flowers::flower(*hue, hue == &yellow ? "#f08a24" : "#ffd34d"));
    }
    return looks;
}

// A pink butterfly rests on the pink flower; a yellow one is on its way to the yellow.
Art portrait() {
    const Art picture;
    picture.add(places::still("butterfly-house"));
    picture.add(flowers::flower(pink)).at(-130, 330);
    picture.add(flowers::flower(yellow, "#f08a24")).at(150, 350).scaled(0.9);
    picture.add(resting(pink)).at(-120, 40).scaled(0.9).turned(-6);
    picture.add(flying(yellow)).at(40, -170).scaled(1.1).turned(12);
    picture.add(flying(lightBlue)).at(-220, -210).scaled(0.8).turned(-14);
    picture.add(hand()).at(70, -130).height(110);
    return picture;
}

}  // namespace

// Butterflies of eight colours flutter about a glasshouse, and each is taken to the flower of its
// colour, where it rests.
void PreK_SortTheButterflies(Studio& studio) {
    const Art clip;
    clip.add("activity_mc", flowers::activity(places::butterflyHouse(), flowerLooks()));
    // Four layers that never move, so that a sorted butterfly, which the game puts fifth from the
    // back, always rests in front of the scene and the confetti and behind the leaves.
    addPlaceholders(clip, {"cover"});
    clip.add("confetti", flowers::confetti()).hidden().decoration();
    addPlaceholders(clip, {"landings"});
    flowers::addThings(clip, butterflyThing);
    clip.add("sparkle", flowers::sparkle()).decoration();
    clip.add("leafAni", flowers::leaves()).decoration();

    std::vector<std::string> sounds{"Bg1", "drag the butterflies to the correct flower_Zarrow"};
    for (const Hue* hue : colours) sounds.push_back(std::string(hue->name) + "_Zarrow");
    studio.game({.name = "PreK_SortTheButterflies",
                 .clip = clip,
                 .thumbnail = thumbnail("Sort the Butterflies", portrait(), purple),
                 .sounds = sounds});
}

}  // namespace vombu::art::recipes
