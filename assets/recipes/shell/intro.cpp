#include "bake/studio/Studio.hpp"
#include "kit/Effects.hpp"
#include "kit/Interface.hpp"
#include "kit/Monsters.hpp"
#include "kit/Motions.hpp"
#include "kit/Numerals.hpp"
#include "kit/Props.hpp"

// Five monsters float down one by one, each on a balloon with the count so far, and hop for joy
// under the app's name. Each label names a sound of the library, which the shell plays there.
namespace vombu::art::recipes {
namespace {

struct Guest {
    Species species;
    Hue balloon;
};
constexpr Guest guests[] = {{Species::zib, red},
                            {Species::lulu, green},
                            {Species::vombu, orange},
                            {Species::pip, purple},
                            {Species::tok, pink}};

// In frames.
constexpr int beat = 20;  // from one arrival to the next
constexpr int descent = 26;
constexpr int finale = std::ssize(guests) * beat + 14;
constexpr int frames = finale + 66;

Art onBalloon(int number) {
    const Guest& guest = guests[number - 1];
    constexpr double stringEnd = 190;
    const Art held;
    held.add(balloon(guest.balloon)).at(0, -stringEnd);
    held.add(whiteNumeral(number, guest.balloon)).at(0, -stringEnd).height(104);
    return monster(guest.species, Act::holdUp, {.rightHand = Gear{held}, .shadow = false});
}

void addArrival(const Art& film, int number) {
    constexpr double size = 0.76;
    const Point spot{(number - 3) * 148.0 - 32, 258};
    const int start = 1 + (number - 1) * beat;
    const int landing = start + descent;
    const int joy = finale + 3 * number;

    film.label("zz_Games/" + std::to_string(number) + "_Zarrow", start + beat);
    film.add(drawing("shell/footing")).at(spot).from(start).with(popIn(start, landing));
    film.add(onBalloon(number))
        .at(spot)
        .scaled(size)
        .from(start)
        .y({{start, -590}, {landing, 0, Ease::quadOut}})
        .with(squashAndStretch(landing - 2, landing + 12, 0.14))
        .with(hop(joy, joy + 20, 36) + hop(joy + 21, joy + 41, 36));
}

Art film() {
    const Art film(frames);
    film.add(drawing("shell/hilltop"));
    film.add(confetti(frames - finale)).from(finale);
    // A balloon is on its holder's right, and no later guest may hide it.
    for (int number = std::size(guests); number > 0; --number) addArrival(film, number);
    film.add(drawing("shell/wordmark"))
        .at(0, -150)
        .width(720)
        .from(finale)
        .with(popIn(finale, finale + 14));
    return film.label("instruments/IntroTune", 2)
        .label("emotions/Cheerkids1", finale + 6)
        .box(backdropBox);
}

// Its origin goes in the screen's top right corner. It reaches beyond its small box.
Art skipButton() {
    constexpr double side = 0.08 * screenHeight;
    constexpr Rect reach{-88, 0, 88, 88};
    const Art button;
    button.add(hitArea(reach));
    button.add(roundButton(Icon::skip)).at(reach.centre()).height(62);
    return button.box({-side, 0, side, side});
}

}  // namespace

void intro(Studio& studio) {
    const Art clip;
    clip.add("videoo", film());
    clip.add("skip", skipButton()).at(backdropBox.right(), backdropBox.y);
    studio.clip("mathintrovideo", clip);
}

}  // namespace vombu::art::recipes
