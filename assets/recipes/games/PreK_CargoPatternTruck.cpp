#include "bake/studio/Studio.hpp"
#include "kit/Effects.hpp"
#include "kit/Motions.hpp"
#include "kit/Places.hpp"
#include "kit/Scenery.hpp"
#include "kit/Thumbnail.hpp"

namespace vombu::art::recipes {
namespace {

// The ten kinds of cargo, in the order of the frames. Each has a shape of its own, so that the
// pattern can be read by its outline as well as by its colour.
const std::string cargo[] = {"red-apple",  "banana", "carrot",       "pineapple",    "watermelon",
                             "teddy-bear", "teapot", "wrapped-gift", "potted-plant", "sunflower"};

constexpr std::string_view truckArt = "games/truck/truck";
// The truck's box: it is laid out by this, and no wider than a 4:3 screen once it is 0.55 of the
// screen's height, so that it is out of sight before it comes in and after it has gone.
constexpr Rect truckBox{-390, -176, 780, 352};
constexpr Point wheels[] = {{-268, 118}, {170, 118}, {290, 118}};
constexpr Point exhaust{396, 96};

// Along the deck, two families taking turns: red, blue, red, blue, red, blue.
constexpr int placeCount = 6;
constexpr double firstPlaceX = -100, placeStep = 88, placeY = 0;
constexpr double cargoHeight = 84;
const Rect placeBox = Rect::centred(86, 86);

// The tray's box, the middle of its bottom edge at its origin, as the game lays it out.
constexpr Rect trayBox{-230, -0.18 * screenHeight, 460, 0.18 * screenHeight};
constexpr Point piecePlaces[] = {{-80, -56}, {80, -56}};

constexpr int driveFrames = 16;  // one turn of a wheel
constexpr int parkedFrames = 90;

Art part(std::string_view id) {
    return drawing(std::string(truckArt) + "#" + std::string(id));
}

Art kinds(double height) {
    const Art frames = Art(static_cast<int>(std::size(cargo))).startsStopped();
    for (int frame = 1; const std::string& kind : cargo) {
        frames.add(drawing("noto/" + kind)).height(height).on(frame++);
    }
    return frames;
}

// Rolling, with a grin and a puff of exhaust now and then; or parked, smiling and blinking.
Art looks() {
    const Art driving(driveFrames * 2);
    for (const Point wheel : wheels) {
        driving.add(part("wheel")).at(wheel).with(spin(1, driveFrames + 1, -1));
    }
    driving.add(part("eyes"));
    driving.add(part("grin"));
    driving.add(smokePuff(driveFrames * 2)).at(exhaust).height(90);

    const Art parked(parkedFrames);
    for (const Point wheel : wheels) parked.add(part("wheel")).at(wheel);
    parked.add(part("eyes")).during(1, parkedFrames - 6);
    parked.add(part("blink")).from(parkedFrames - 5);
    parked.add(part("smile"));

    const Art both = Art(2).startsStopped();
    both.add("driving", driving).on(1);
    both.add("parked", parked).on(2);
    return both;
}

Art place(const std::string& family) {
    const Art looks = Art(2).startsStopped().box(placeBox);
    looks.add(family, kinds(cargoHeight)).on(1);
    looks.add(part("gap")).on(2);
    return looks;
}

Art load() {
    const Art pattern;
    for (int index = 0; index < placeCount; ++index) {
        const std::string family = index % 2 == 0 ? "red" : "blue";
        pattern.add(family + std::to_string(index / 2 + 1), place(family))
            .at(firstPlaceX + index * placeStep, placeY);
    }
    return pattern;
}

Art truck() {
    const Art whole = Art().box(truckBox);
    whole.add(part("body"));
    whole.add("changeFrame", looks());
    whole.add("pattern", load());
    return whole;
}

Art tray() {
    const Art whole = Art().box(trayBox);
    whole.add(part("tray"));
    for (int index = 0; const std::string family : {"red", "blue"}) {
        const Art piece = kinds(96).box(Rect::centred(96, 96));
        piece.add(hitArea(Rect::centred(130, 110)));
        whole.add(family, piece).at(piecePlaces[index++]).onePiece();
    }
    return whole;
}

Art street() {
    const places::Scene scene("market-road");
    scene.add(places::cloud("#d4ecf8")).at(-120, -268).scaled(0.5);
    scene.add(places::bird("#6a6494", 500)).at(330, -150).scaled(0.8);
    scene.add(places::butterfly(yellow, 320)).at(-520, 230).scaled(0.6);
    return scene.art();
}

// The truck at the kerb with one place still to fill, and its missing piece on the tray.
Art portrait() {
    const Art shown = Art().box(truckBox);
    shown.add(part("body"));
    for (const Point wheel : wheels) shown.add(part("wheel")).at(wheel);
    shown.add(part("eyes"));
    shown.add(part("smile"));
    for (int index = 0; index < placeCount; ++index) {
        const Point at{firstPlaceX + index * placeStep, placeY};
        if (index == placeCount - 1) {
            shown.add(part("gap")).at(at);
        } else {
            shown.add(drawing("noto/" + cargo[index % 2 * 3])).height(cargoHeight).at(at);
        }
    }
    const Art picture;
    picture.add(places::still("market-road")).scaled(1.4).at(60, -40);
    picture.add(shown).scaled(0.8).at(0, -30);
    picture.add(part("tray")).at(0, 330);
    picture.add(drawing("noto/" + cargo[3])).height(150).at(0, 250).turned(-8);
    return picture;
}

}  // namespace

// A truck of cargo laid out as a pattern, on a village road on market day.
void PreK_CargoPatternTruck(Studio& studio) {
    const Art clip;
    clip.add("bg", street());
    clip.add("truck", truck()).decoration();
    clip.add("option", tray()).at(0, screenHeight);
    clip.add("star", starBurst().startsStopped()).height(0.3 * screenHeight).decoration();
    clip.add("confity", confetti().startsStopped()).hidden();
    studio.game({.name = "PreK_CargoPatternTruck",
                 .clip = clip,
                 .thumbnail = thumbnail("Cargo Patterns", portrait(), orange),
                 .sounds = {"Bg15", "complete the pattern_Zarrow"}});
}

}  // namespace vombu::art::recipes
