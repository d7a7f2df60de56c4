#include "bake/studio/Studio.hpp"
#include "kit/Interface.hpp"
#include "kit/Numerals.hpp"
#include "kit/Placeholders.hpp"
#include "kit/Places.hpp"
#include "kit/Thumbnail.hpp"
#include "kit/games/Splat.hpp"

namespace vombu::art::recipes {
namespace {

constexpr int highestNumber = 10;
// By the number, near the colour of the mark it leaves.
constexpr Hue hues[highestNumber] = {yellow, blue, pink, green, purple,
                                     orange, teal, red,  pink,  green};

// The game makes a jelly 0.23 of the screen high; it is about as wide.
const Rect jellyBox = Rect::centred(156, 0.23 * screenHeight);
constexpr double numeralHeight = 96;

Art jelly(int number) {
    const Hue& hue = hues[number - 1];
    const Art face;
    face.add(drawing("games/splat/gumdrop", hue)).height(jellyBox.height);
    face.add(whiteNumeral(number, hue)).at(0, 6).height(numeralHeight);
    return splat::jelly(face, jellyBox);
}

// A jar of jellies on a little shelf in the corner, with its origin at its top right.
Art jar() {
    const Art corner = Art().box({-110, 0, 110, 120});
    corner.add(drawing("games/splat/jar")).at(-55, 60);
    return corner;
}

// It taps just below and to the right of the middle of the jelly it is put on, clear of the
// numeral.
Art pointingHand() {
    const Art holder;
    holder.add(tappingHand()).at(34, 40);
    return holder;
}

Art portrait() {
    const Art picture;
    picture.add(places::still("park"));
    picture.add(drawing("games/splat/splat")).at(150, 190).height(240).tinted({0x006BFF});
    picture.add(jelly(3)).at(-170, -150).scaled(1.6).turned(-10);
    picture.add(jelly(7)).at(180, -40).scaled(1.9).turned(8);
    picture.add(jelly(1)).at(-90, 120).scaled(2.2);
    picture.add(hand()).at(-70, 150).scaled(1.5).turned(-15);
    return picture;
}

}  // namespace

// The numbers rain down, one after another, over an autumn park.
void PreK_SplatTheNumbers(Studio& studio) {
    const Art clip;
    clip.add("bg", places::park());
    for (int number = 1; number <= highestNumber; ++number) {
        clip.add("jelly" + std::to_string(number), jelly(number));
    }
    splat::addMarks(clip);
    clip.add("back", jar()).decoration();
    clip.add("tapHand", pointingHand()).height(0.2 * screenHeight).decoration();
    addPlaceholders(clip, {"homeBg", "loadingScreen"});
    clip.add("victoryAnimation", splat::victory({Species::zib, Species::vombu, Species::ollie}))
        .decoration();

    studio.game({.name = "PreK_SplatTheNumbers",
                 .clip = clip,
                 .thumbnail = thumbnail("Splat the Numbers", portrait(), orange),
                 .sounds = {"Bg7", "splat the numbers_Zarrow"}});
}

}  // namespace vombu::art::recipes
