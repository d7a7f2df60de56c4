#include "kit/games/Train.hpp"

#include <cmath>

#include "kit/Effects.hpp"
#include "kit/Interface.hpp"
#include "kit/Motions.hpp"
#include "kit/Numerals.hpp"
#include "kit/Thumbnail.hpp"

namespace vombu::art::train {
namespace {

// The zoom fills the screen's width with x from -0.45 to 0.2 of this box: both coaches and the cab.
// The train itself is shorter than its box, so that all of it fits a 4:3 screen.
constexpr Rect trainBox{-475, -320, 950, 0.5 * screenHeight};
// The rail lies this far above the train's origin, which keeps the captions clear of the tray.
constexpr double railLift = 20;
constexpr double landscapeRail = 120;

// The game zooms the landscape by the width of its box. At this width, the rail ends the zoom under
// the wheels on any screen.
constexpr double landscapeScale = 1.01;
constexpr double landscapeZoomShare =
    (0.418 * trainBox.height - railLift) / (landscapeScale * (0.03 * screenHeight + landscapeRail));
constexpr double landscapeWidth =
    0.65 * trainBox.width / (0.6 * landscapeScale * landscapeZoomShare);

// How far each is zoomed on a 16:9 screen.
constexpr double trainZoom = screenHeight * 16 / 9 / (0.65 * trainBox.width);
constexpr double landscapeZoom = trainZoom * landscapeZoomShare / landscapeScale;

// Along the train, with the rail at y = 0.
constexpr double coachX[] = {-302, -62};
constexpr Point driverAt{124, -86};
constexpr Point funnelTop{328, -240};
// In a coach. No piece is wide enough to lie on both coaches' zones, or reaches one from the tray.
constexpr Rect dropZone{-82, -250, 164, 180};
constexpr Rect captionPlate{-78, -76, 156, 28};

// In the tray, whose origin is the middle of its bottom edge.
constexpr Point piecePlaces[] = {{-198, -66}, {-66, -66}, {66, -66}, {198, -66}};
// Points that lie on coach1 and on coach2, on any screen.
constexpr Point hintTargets[] = {{-320, -330}, {136, -330}};

constexpr int turnFrames = 24;

std::string spokenName(const Picture& picture) {
    return picture.word + "_Zarrow";
}

// The pieces of a category are o1 and o3, or o2 and o4.
int pieceNumber(const Theme& theme, int category, int which) {
    return (category == theme.oddCategory ? 1 : 2) + 2 * which;
}

Art wheel(const Hue& hue, double radius) {
    const Art turning(turnFrames);
    turning.add(drawing("games/train/wheel", hue)).height(2 * radius).with(spin(1, turnFrames + 1));
    return turning;
}

// It carries the rod to the wheel ahead of it, so that the two start and stop together.
Art wheelWithRod(const Hue& hue, double radius) {
    const auto crank = [=](double lead) {
        return sampled(1, turnFrames + 1,
                       [=](double t) { return radius / 2 * std::cos(toRadians(360 * t + lead)); });
    };
    const Art turning = wheel(hue, radius);
    turning.add(drawing("games/train/rod")).x(crank(90)).y(crank(0));
    return turning;
}

// Puffs leave the funnel one after another, swell, and trail back over the train.
Art smoke() {
    constexpr int frames = 40, puffs = 5;
    const Art rising(frames);
    rising.add(drawing("games/train/puff"))
        .x({{1, 0}, {frames, -210, Ease::quadIn}})
        .y({{1, 0}, {frames, -96, Ease::quadOut}})
        .scale({{1, 0.3}, {frames, 1.3, Ease::quadOut}})
        .alpha({{frames / 2, 1}, {frames, 0}});
    const Art trail(frames);
    for (int puff = 0; puff < puffs; ++puff) {
        trail.add(rising).startingAt(1 + puff * frames / puffs);
    }
    return trail;
}

Art driver(Species species, const Hue& cap) {
    const Outfit aboard{.head = Gear{drawing("games/train/cap", cap)}, .shadow = false};
    const int cheering = 2 * framesOf(Act::cheer);
    const Art dance(cheering);
    dance.add(monster(species, Act::cheer, aboard));

    const Art moods = Art(2).startsStopped().label("MonAnim", 2);
    moods.add(monster(species, Act::idle, aboard)).on(1);
    moods.add("MonAnim", dance).on(2);
    return moods;
}

void addEngine(const Art& train, const Theme& theme) {
    const Parameters trim{{"trim", std::string(theme.trim.name)}};
    train.add("smoke", smoke()).at(funnelTop).sharpness(1 / trainZoom);
    train.add(drawing("games/train/engine#behind", theme.engine, trim));
    train.add("monster", driver(theme.driver, theme.engine)).at(driverAt).scaled(0.57);
    train.add(drawing("games/train/engine#cabSide", theme.engine, trim));
    train.add("t1", wheel(theme.trim, 42)).at(122, -42);
    train.add("t3", wheel(theme.trim, 30)).at(322, -30);
    train.add("t2", wheelWithRod(theme.trim, 30)).at(248, -30);
}

// A frame for each picture, labelled with its spoken file.
Art pictureFrames(const Pictures& pictures, double height) {
    const Art frames = Art(static_cast<int>(pictures.size())).startsStopped();
    for (int frame = 1; const Picture& picture : pictures) {
        frames.label(spokenName(picture), frame);
        frames.add(sticker(picture.drawing)).height(height).on(frame++);
    }
    return frames;
}

// Two seats for each of the category's pieces.
Art slots(const Theme& theme, int category) {
    constexpr double seatWidth = 54;
    constexpr int rideFrames = 70;
    const Art seats(rideFrames);
    for (int seat = 0; seat < 4; ++seat) {
        const int which = seat % 2, score = 1 + seat / 2;
        const Pictures& pictures = theme.loads.at(category - 1).category.pieces.at(which);
        seats
            .add("o" + std::to_string(pieceNumber(theme, category, which)) + "_" +
                     std::to_string(score),
                 pictureFrames(pictures, seatWidth + 2))
            .at((seat - 1.5) * seatWidth, -118)
            .with(floating(1, rideFrames + 1, seat % 2 == 0 ? 1.2 : -1.2));
    }
    return seats;
}

Art emptyCoach(const Load& load) {
    return drawing("games/train/coach",
                   {{"build", load.coach}, {"habitat", load.category.habitat}});
}

Art coach(const Theme& theme, int number) {
    const Art looks = Art(2).startsStopped();
    for (int category = 1; category <= 2; ++category) {
        looks.add(emptyCoach(theme.loads.at(category - 1))).on(category);
        looks.add("BG", slots(theme, category)).on(category);
    }
    const std::string digit = std::to_string(number);
    const Art whole;
    whole.add("bg", looks);
    whole.add("tyre1", wheel(theme.trim, 23)).at(-66, -23);
    whole.add("tyre2", wheel(theme.trim, 23)).at(66, -23);
    whole.add("hittest" + digit, hitArea(dropZone));
    whole.add("burst" + digit, starBurst()).at(0, -122).height(125);
    return whole;
}

Art wholeTrain(const Theme& theme) {
    const Art parts;
    addEngine(parts, theme);
    parts.add("coach1", coach(theme, 1)).at(coachX[0], 0);
    parts.add("coach2", coach(theme, 2)).at(coachX[1], 0);
    parts.add("txt2", textField("", inkText(20), captionPlate)).at(coachX[0], 0);
    parts.add("txt1", textField("", inkText(20), captionPlate)).at(coachX[1], 0);

    const Art train = Art().box(trainBox);
    train.add("trainIn", parts).at(0, -railLift);
    return train;
}

// To coach1 it takes o1, and to coach2 o3, the nearer of the two.
Art hintHand(int coachNumber) {
    return draggingHand(piecePlaces[2 * (coachNumber - 1)], hintTargets[coachNumber - 1]);
}

Art tray(const Theme& theme) {
    const Art set;
    for (int category = 1; category <= 2; ++category) {
        for (int which = 0;
             const Pictures& pictures : theme.loads.at(category - 1).category.pieces) {
            const int number = pieceNumber(theme, category, which++);
            const Art piece = pictureFrames(pictures, 106).box(Rect::centred(100, 100));
            piece.add(hitArea(Rect::centred(128, 120)));
            set.add("o" + std::to_string(number), piece).at(piecePlaces[number - 1]).onePiece();
        }
    }
    const Art whole = Art().box({-280, -128, 560, 0.2 * screenHeight});
    whole.add(drawing("games/train/tray", theme.engine));
    whole.add("set1", set);
    whole.add("draghand", hintHand(theme.dragHandCoach));
    whole.add("hand_mc1", hintHand(3 - theme.dragHandCoach));
    return whole;
}

Art victoryPopup() {
    const Art star = drawing("effects/bits#star", yellow);
    const Art popup = Art().box(backdropBox);
    for (int number = 1; number <= 3; ++number) {
        popup.add("star" + std::to_string(number), states({star, Art()})).at(90 * (number - 2), 0);
    }
    return popup;
}

Art scene(const Theme& theme) {
    const Art bg = Art().box(Rect::centred(landscapeWidth, screenHeight));
    bg.add(theme.landscape);

    const Art root;
    root.add("bg", bg).sharpness(landscapeZoom);
    root.add("train", wholeTrain(theme))
        .at(0, 0.22 * screenHeight)
        .sharpness(trainZoom)
        .decoration();
    root.add("pallete", tray(theme)).at(0, screenHeight / 2);
    root.add("confity", confetti().startsStopped()).hidden();
    root.add("victoryPopup", victoryPopup()).hidden();
    return root;
}

std::vector<std::string> sounds(const Theme& theme) {
    std::vector<std::string> names{"Bg11", "sort them all_Zarrow"};
    for (const Load& load : theme.loads) {
        for (const Pictures& piece : load.category.pieces) {
            for (const Picture& picture : piece) names.push_back(spokenName(picture));
        }
    }
    return names;
}

// The engine, under one big picture of each category.
Art portrait(const Theme& theme) {
    constexpr double rail = 282, scale = 1.4;
    const Art engine;
    addEngine(engine, theme);

    const Art picture;
    picture.add(theme.landscape).scaled(scale).at(0, rail - scale * landscapeRail);
    picture.add(engine).at(-305, rail).scaled(1.3);
    picture.add(sticker(theme.loads[0].emblem)).at(-150, -176).height(270).turned(-6);
    picture.add(sticker(theme.loads[1].emblem)).at(150, -176).height(270).turned(6);
    return picture;
}

}  // namespace

Game game(const Theme& theme) {
    return {.name = theme.name,
            .clip = scene(theme),
            .thumbnail = thumbnail(theme.title, portrait(theme), theme.engine),
            .sounds = sounds(theme)};
}

}  // namespace vombu::art::train
