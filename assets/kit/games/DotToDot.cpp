#include "kit/games/DotToDot.hpp"

#include "kit/Effects.hpp"
#include "kit/Interface.hpp"
#include "kit/Motions.hpp"
#include "kit/Numerals.hpp"
#include "kit/Scenery.hpp"

namespace vombu::art::dots {
namespace {

using Stretch = Outline::Stretch;

constexpr double zoom = 2;  // from the units of a drawing to those of the screen
constexpr Point ground{0, 124};
constexpr double fingerRoom = 0.115 * screenHeight;
constexpr double lineReach = 5;  // from the middle of a line to beyond its edge

// Fifteen large pictures must fit in one pack, and soft shapes bear being enlarged.
constexpr double figureSharpness = 0.68, lineSharpness = 0.59, sketchSharpness = 0.5;

// The frames of `done`: the colours come, the line fades, and the picture dances three bars.
constexpr int colouring = 4, coloured = 12, awake = 20, bar = 32, danced = awake + 3 * bar;

Art part(const Picture& picture, const std::string& id, Parameters parameters = {}) {
    parameters.emplace_back("outline", picture.outline.path());
    return drawing("games/dots/" + picture.name + "#" + id, picture.hue, std::move(parameters));
}

// The picture asleep, in pale pencil, with its edge rubbed out.
void addSketch(const Art& timeline, const Picture& picture, int lastFrame) {
    const Parameters parameters{{"picture", picture.name}, {"outline", picture.outline.path()}};
    timeline.add(drawing("games/dots/parts/sketch", picture.hue, parameters))
        .scaled(zoom)
        .sharpness(sketchSharpness)
        .during(1, lastFrame)
        .decoration();
}

Art line(const Picture& picture, const Stretch& stretch) {
    const Art all;
    all.add(drawing("games/dots/parts/line", picture.hue, {{"path", stretch.path}}))
        .sharpness(lineSharpness);
    return all;
}

Art numberedDot(int number) {
    const Art dot = Art().box(Rect::centred(fingerRoom, fingerRoom));
    dot.add(hitArea(Rect::centred(fingerRoom, fingerRoom)));
    dot.add(drawing("games/dots/parts/marks#dot")).sharpness(1.4);
    dot.add(whiteNumeral(number, purple)).height(number < 10 ? 44 : 35).sharpness(1.4);
    return dot;
}

// A crayon goes along the stretch, and a window that grows after it uncovers the line.
// The dots at its ends get golden collars.
Art segment(const Picture& picture, const Stretch& stretch) {
    constexpr int drawn = 11, frames = 16;
    const Art all = Art(frames).startsStopped();
    const Art whole = line(picture, stretch);
    Keyframes xs, ys;
    Rect window;
    std::size_t passed = 0;
    for (int frame = 1; frame <= drawn; ++frame) {
        for (; passed * drawn < stretch.points.size() * frame; ++passed) {
            const auto [x, y] = stretch.points[passed];
            window = window.united(Rect{x, y, 0, 0}.grown(lineReach));
        }
        const Art soFar = Art().mask(window);
        soFar.add(whole);
        if (frame < drawn) all.add(soFar).scaled(zoom).on(frame);
        xs.push_back({frame, zoom * stretch.points[passed - 1].x});
        ys.push_back({frame, zoom * stretch.points[passed - 1].y});
    }
    all.add(whole).scaled(zoom).from(drawn);
    const Art collar = drawing("games/dots/parts/marks#collar");
    all.add(collar).at(stretch.dot() * zoom);
    all.add(collar).at(stretch.points.back() * zoom).with(popIn(1, drawn));
    all.add(drawing("games/dots/parts/marks#crayon", picture.hue)).during(1, drawn).x(xs).y(ys);
    return all;
}

// Gentler than the cast's hop, which would carry so tall a figure off the top of the screen.
Motion bounce(int first, int last, double height) {
    const int crouch = first + (last - first) / 5, top = (crouch + last) / 2;
    const Keyframes lift{{crouch, 0}, {top, -height, Ease::quadOut}, {last, 0, Ease::quadIn}};
    return Motion{{{Property::y, lift}}} +
           squashing({{first, 1}, {crouch, 0.92}, {top, 1.02}, {last, 1}});
}

// One bar, about the ground.
Motion stepsOf(Dance dance) {
    const int end = bar + 1, half = 1 + bar / 2;
    switch (dance) {
        case Dance::hop: return bounce(1, end - 8, 18) + sway(1, end, 2);
        case Dance::rock:
            return sway(1, end, 5) + breathe(1, half, 0.04) + breathe(half, end, 0.04);
        case Dance::stomp: return bounce(1, half, 9) + bounce(half, end, 9);
        case Dance::fly:
            return Motion{{{Property::y, {{1, 0}, {half, -14}, {end, 0}}}}} + sway(1, end, 3);
    }
    return {};
}

// Its parts follow the body a frame apart, since decoding them all in one frame would be felt.
Art restingFigure(const Picture& picture) {
    const Art all = Art(coloured).restsAtEnd();
    int frame = 1;
    const auto follow = [&](const std::string& id) {
        all.add(part(picture, id)).from(++frame).decoration();
    };
    for (const Limb& limb : picture.behind) follow(limb.id);
    all.add("body", part(picture, "body"));
    follow("face");
    for (const Limb& limb : picture.before) follow(limb.id);
    return all;
}

Art dancingFigure(const Picture& picture) {
    constexpr int laughs = bar * 2 / 3;
    const Art all(bar);
    const auto addLimbs = [&](const std::vector<Limb>& limbs) {
        for (const auto& [id, swing] : limbs) {
            all.add(part(picture, id)).rotation(places::swinging(bar, swing, 2));
        }
    };
    addLimbs(picture.behind);
    all.add(part(picture, "body"));
    all.add(part(picture, "face")).during(1, laughs - 1);
    all.add(part(picture, "face", {{"eyes", "joy"}, {"mouth", "laugh"}})).from(laughs);
    addLimbs(picture.before);
    return all;
}

Art dancer(const Picture& picture) {
    const Art standing;
    standing.add(dancingFigure(picture)).at(ground * -1);
    const Art all(bar);
    all.add(drawing("games/dots/parts/marks#shadow"));
    all.add(standing).with(stepsOf(picture.dance));
    return all;
}

void addCompanion(const Art& timeline, const Theme& theme, Act act) {
    timeline.add(monster(theme.companion, act, theme.outfit))
        .at(-346, 300)
        .height(128)
        .decoration();
}

Art comingAlive(const Picture& picture, const Theme& theme) {
    const Art done = Art(danced).startsStopped().restsAtEnd();
    done.label("obj", awake + bar / 2).label("obj1", awake + 2 * bar);
    addSketch(done, picture, coloured);
    done.add("still", restingFigure(picture))
        .scaled(zoom)
        .sharpness(figureSharpness)
        .during(colouring, awake - 1)
        .with(fadeIn(colouring - 1, coloured));
    for (const Stretch& stretch : picture.outline.stretches()) {
        done.add(line(picture, stretch))
            .scaled(zoom)
            .during(1, awake)
            .with(fadeOut(coloured, awake))
            .decoration();
    }
    const Child alive = done.add(dancer(picture)).at(ground * zoom).scaled(zoom).from(awake);
    alive.sharpness(figureSharpness);
    if (theme.exit == Exit::vanishes) alive.with(popOut(danced - 12, danced));
    addCompanion(done, theme, Act::cheer);
    return done;
}

// The last segment is shown for as long as there are dots to join, so the sketch goes with it.
Art givenSegment(const Picture& picture, const Theme& theme) {
    const Art given;
    addSketch(given, picture, 1);
    given.add(line(picture, picture.outline.stretches().back())).scaled(zoom);
    addCompanion(given, theme, Act::idle);
    return given;
}

Art puzzle(const Picture& picture, const Theme& theme, const std::vector<Art>& numberedDots) {
    const Point middle = theme.pictureBox.centre();
    const auto& stretches = picture.outline.stretches();
    const Art all = Art().box(theme.pictureBox);
    const auto addSegment = [&](std::size_t number, const Art& art) {
        all.add("tar" + std::to_string(number), art).at(middle).decoration();
    };
    addSegment(stretches.size(), givenSegment(picture, theme));

    const Art og;
    for (std::size_t number = 1; const Stretch& stretch : stretches) {
        if (number < stretches.size()) addSegment(number, segment(picture, stretch));
        og.add("btn" + std::to_string(number), numberedDots.at(number - 1))
            .at(stretch.dot() * zoom)
            .onePiece();
        ++number;
    }
    all.add("og", og).at(middle);
    all.add("done", comingAlive(picture, theme)).at(middle).hidden();
    return all;
}

// In a box so much bigger than itself that it just fills the screen at the size the game gives it.
Art fitted(const Art& layer, const Theme& theme) {
    const double spare = theme.backdropHeight / 1.01;
    return layer.box(Rect::centred(backdropBox.width * spare, backdropBox.height * spare));
}

Art finale(const Theme& theme) {
    const Art show(finaleFrames);
    const std::vector crowd{Species::lulu, theme.companion, Species::zib};
    show.add(cheeringCrowd(finaleFrames - 1, crowd, 720, theme.outfit)).from(2).sharpness(0.8);
    return underConfetti(show);
}

// It comes from the side, so that it hides no numeral and stays on the screen at the lowest dots.
Art hint() {
    const Art all = Art().box(Rect::centred(132, 132));
    all.add(tappingHand()).at(36, 10).turned(-55);
    return all;
}

}  // namespace

Art scene(const Theme& theme) {
    constexpr int mostDots = 10;  // the voice counts no further
    std::vector<Art> numberedDots;
    for (int number = 1; number <= mostDots; ++number) numberedDots.push_back(numberedDot(number));

    const Art root;
    root.add("bg", fitted(theme.backdrop, theme));
    root.add("victoryAnimation", fitted(starShower().startsStopped(), theme)).hidden();
    for (int number = theme.firstNumber; const Picture& picture : theme.pictures) {
        root.add(theme.pictureMark + std::to_string(number), puzzle(picture, theme, numberedDots))
            .at(theme.pictureBox.centre() * -1)
            .hidden();
        ++number;
    }
    root.add("stars", starBurst(18).startsStopped()).height(150).hidden().decoration();
    root.add("handmc", hint()).height(0.15 * screenHeight).hidden().decoration();
    root.add("conf", fitted(finale(theme), theme)).hidden().decoration();
    return root;
}

Art portrait(const Art& backdrop, const Picture& picture) {
    constexpr int shownDots = 5;
    constexpr double size = 1.85;
    const Art all;
    all.add(backdrop);
    all.add(still(restingFigure(picture), coloured)).scaled(size);
    const auto& stretches = picture.outline.stretches();
    for (int index = 0; index < shownDots - 1; ++index) {
        all.add(line(picture, stretches[index])).scaled(size);
    }
    for (int index = 0; index < shownDots; ++index) {
        all.add(numberedDot(index + 1)).at(stretches[index].dot() * size).scaled(1.3);
    }
    return all;
}

}  // namespace vombu::art::dots
