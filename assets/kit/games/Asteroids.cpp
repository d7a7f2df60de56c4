/*
 * Builds a game clip in which rocks fly over a backdrop laid in strips, with a piloted craft, its
 * beam and a board of words. `scene` passes the parts of one theme to the helpers and stacks what
 * they return from back to front under fixed names. The rocks, the beam, the blast, the victory
 * and the confetti start hidden. The looks of the flying rock and of the bursting one both follow
 * the order of `theme.rocks`, so a place in that list means the same rock in both.
 */
#include "kit/games/Asteroids.hpp"
#include "kit/Placeholders.hpp"

#include "kit/Effects.hpp"
#include "kit/Motions.hpp"
#include "kit/Numerals.hpp"

namespace vombu::art::asteroids {
namespace {

const Rect rockBox = Rect::centred(160, 160);
// It reaches back over the wake, because a rock moves on between a slow press and its release,
// but no further than the box's width: a rock that has passed is left that far beyond the edge.
constexpr Rect fingerRoom{-96, -92, 96 + 160, 184};

// The box keeps the plain width, by which `scene` spaces the strips, while the picture inside runs
// slightly over each joint.
Art strip(const Art& backdrop) {
    constexpr double overlap = 1.002;  // leaves no hairline between two strips
    const Art whole = Art().box(backdropBox);
    whole.add(backdrop).scaled(overlap, 1);
    return whole;
}

Art asteroid(const std::vector<Rock>& rocks) {
    constexpr int frames = 48;
    // Ends one frame past the last, like the wake's keys, whose value on frame 49 is that of frame
    // 1, so the loop closes without a jump. Wake and rock share the motion and stay together.
    const Motion bobbing = floating(1, frames + 1, 5);
    std::vector<Art> looks;
    for (const Rock& look : rocks) {
        const Art flying(frames);
        flying.add(drawing("games/asteroids/trails#wake", look.hue))
            .scaleX({{1, 1}, {13, 0.9}, {25, 1}, {37, 0.9}, {frames + 1, 1}})
            .with(bobbing);
        flying.add(rock(look)).with(bobbing);
        looks.push_back(flying);
    }
    const Art mark = Art(14).restsAtEnd();
    mark.add(crossMark()).scaled(1.15).with(shake(1, 14, 14));

    const Art whole = Art().box(rockBox);
    whole.add(hitArea(fingerRoom));
    whole.add("num", states(looks));
    whole.add("wrongAnim", mark).hidden();
    return whole;
}

// The game stretches it to the target, and undoes the stretch for the "shape" of each bead.
Art beam(const Theme& theme) {
    constexpr int frames = 16, beads = 9;
    constexpr double length = 400, thickness = 0.01 * screenHeight;
    const Art flash = Art(frames).startsStopped();
    flash.add(drawing("games/asteroids/trails#ray", theme.hue))
        .during(1, 9)
        .scaleY({{1, 1}, {3, 1.2}, {9, 0.1, Ease::quadIn}});
    // The beads stand 40 apart, from 400 * 1.5 / 10 = 60 to 400 * 9.5 / 10 = 380. The last has
    // shrunk to nothing on frame 8 + 8 = 16, where the flash ends, so more beads would need more
    // frames. The theme must give at least one, or the remainder divides by zero.
    for (int index = 0; index < beads; ++index) {
        const Art shape, bead;
        shape.add(theme.beads[index % theme.beads.size()]).width(52);
        bead.add("shape", shape);
        const double side = index % 2 == 0 ? 1 : -1;
        flash.add("bead", bead)
            .at(length * (index + 1.5) / (beads + 1), 0)
            .scaled(0.6 + 0.05 * index)
            .y({{1, 4 * side}, {frames, 24 * side, Ease::quadOut}})
            .scale({{1, 0.6}, {4, 1, Ease::quadOut}, {8 + index, 0, Ease::quadIn}});
    }
    // Starts at x 0, so a stretch lengthens the beam away from its origin.
    const Art light = Art().box({0, -thickness / 2, length, thickness});
    light.add("lig", flash);
    return light;
}

Art blast(const Theme& theme) {
    constexpr double size = 0.15 * screenHeight;
    std::vector<Art> looks;
    looks.reserve(theme.rocks.size());
    for (const Rock& look : theme.rocks) looks.push_back(rock(look));
    // This goes into the theme's own art, not a copy, so a second call with the same theme would
    // add a second "num".
    theme.blast.add("num", states(looks)).height(1.15 * size).with(popOut(1, 6));
    return theme.blast.startsStopped().box(Rect::centred(size, size));
}

// Its origin is the middle of its top edge.
Art board(const Theme& theme) {
    constexpr double width = 620, height = 0.15 * screenHeight;
    const Art words;
    // The words run from -108 to 300, inside the board's edge at 310. An example 180 wide about
    // -222 ends at -132, clear of them.
    words.add("q_text", textField("", whiteText(35, purple), {-108, 17, 408, 56}));
    const Art whole = Art().box({-width / 2, 0, width, height});
    whole.add(drawing("games/asteroids/console", theme.hue));
    whole.add("example", theme.example).at(-222, 56);
    whole.add("que", words);
    return whole;
}

}  // namespace

Art rock(const Rock& look) {
    return drawing("games/asteroids/rock", look.hue, {{"shape", look.shape}, {"skin", look.skin}});
}

Art craft(const std::string& name, Species pilot) {
    constexpr int frames = 60;
    // It overhangs its box, and sits low in it to keep its canopy out of the upper lane.
    constexpr double size = 1.25;
    constexpr Point middle{16, 36};
    // Every layer takes this same motion, or the pilot would slip about between the back and the
    // front.
    const Motion hover = floating(1, frames + 1, 6);
    const Art whole = Art(frames).box(Rect::centred(240, 0.17 * screenHeight));
    const Art exhaust(10);
    exhaust.add(drawing(name + "#exhaust")).with(pulse(1, 11, 0.12));
    whole.add(exhaust).at(middle).scaled(size).with(hover);
    whole.add(drawing(name + "#back")).at(middle).scaled(size).with(hover);
    // The pilot is sized by height, not by `scaled`, so its offset and height are multiplied by
    // `size` here: 106 becomes 132.5.
    whole.add("pilot", host(pilot, {.shadow = false}))
        .at(middle + Point{3, -2} * size)
        .height(106 * size)
        .with(hover);
    whole.add(drawing(name + "#front")).at(middle).scaled(size).with(hover);
    return whole;
}

Art scene(const Theme& theme) {
    const Art root, backdrop = strip(theme.backdrop), flying = asteroid(theme.rocks);
    for (int index = 0; index < 3; ++index) {
        root.add("bg" + std::to_string(index + 1), backdrop).at(index * backdropBox.width, 0);
    }
    // All ten share one art, and pass behind the beam and the craft, which are added later.
    for (int number = 1; number <= 10; ++number) {
        root.add("star" + std::to_string(number), flying).hidden().onePiece();
    }
    root.add("light", beam(theme)).hidden().decoration();
    root.add("rocket", craft(theme.craft, theme.pilot)).at(-240, 0).decoration();
    root.add("question", board(theme)).at(0, -314).decoration();
    root.add("victoryAnimation", theme.victory.box(backdropBox).startsStopped())
        .hidden()
        .decoration();
    root.add("blast", blast(theme)).hidden().decoration();
    root.add("confity", confetti(100).startsStopped()).hidden();
    addScreenPlaceholders(root, {"wrong", "victoryPopup"});
    return root;
}

}  // namespace vombu::art::asteroids
