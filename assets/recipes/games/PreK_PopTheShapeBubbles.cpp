#include "bake/studio/Studio.hpp"
#include "kit/Effects.hpp"
#include "kit/Monsters.hpp"
#include "kit/Motions.hpp"
#include "kit/Props.hpp"
#include "kit/Shapes.hpp"
#include "kit/Thumbnail.hpp"
#include "kit/games/Walk.hpp"

namespace vombu::art::recipes {
namespace {

// Frame n of every bubble shows the n-th of these.
constexpr Shape taught[] = {Shape::circle, Shape::square, Shape::rectangle, Shape::triangle,
                            Shape::oval};
constexpr Hue shapeHues[] = {red, blue, green, orange, purple};
constexpr Hue filmHues[] = {pink, teal, blue, yellow, purple};

constexpr int poolSize = 10;
constexpr int groupSize = 14;  // bubbles in each flock of the infinite power

// Of its bubble, on frame 1 of `inbub`; its pop plays on the frames after.
constexpr double shapeShare = 0.56;
constexpr int popFrames = 14;

// The game makes a pool or power bubble 0.25 of the screen high; the big one grows to 0.46 at a
// scale of 3.45 screens of 768, so it is drawn at 102.4 and sharper; the huge one is 0.65 of the
// screen wide and the flocks 0.95.
constexpr double poolAcross = 0.25 * screenHeight, bigAcross = 102.4, bigGrowth = 3.5;
constexpr double hugeAcross = 740, flockWidth = 1100, flockHeight = 560, flockAcross = 130;

// Bubbles of every size show the same drawings, and each is baked for the largest size it is shown
// at. So the huge bubble, which only rises past, is baked no sharper than the big one grows, and
// the pop, a flash of half a second, at a third of the sharpness of its bubble.
constexpr double hugeSharpness = 0.5, popSharpness = 0.35;

enum class Mark { none, bolt, many, grow };

struct Look {
    Shape shape;
    Hue shape_hue, film;
    Mark mark = Mark::none;
};

Look lookOf(int frame, Mark mark = Mark::none) {
    const auto index = static_cast<std::size_t>(frame - 1);
    return {taught[index], shapeHues[index], mark == Mark::none ? filmHues[index] : yellow, mark};
}

// The bubble as it floats, a shape inside a film, 160 across.
Art face(const Look& look) {
    const Art whole;
    whole.add(shape(look.shape, look.shape_hue)).height(shapeShare * 160);
    whole.add(bubble(look.film)).width(160);
    if (look.mark != Mark::none) {
        const char* id = look.mark == Mark::bolt   ? "bolt"
                         : look.mark == Mark::many ? "many"
                                                   : "grow";
        whole.add(drawing(std::string("games/bubbles/badges#") + id)).at(50, -50).height(56);
        whole.add(twinkle(36)).at(-46, 48).scaled(0.7);
    }
    return whole;
}

// Frame 1: whole, shimmering in `ininbub`. Frames 2 to the last: it pops, and the shape leaps
// out of it and is gone.
Art inbub(const Look& look, double across) {
    const double scale = across / 160;
    const Art clip =
        Art(popFrames + 1).startsStopped().restsAtEnd().box(Rect::centred(across, across));
    clip.add("ininbub", looping(face(look), 48, breathe, 0.04)).scaled(scale).on(1);
    // It keeps hold of a finger that presses just behind it as it drifts by.
    clip.add(hitArea({-0.5 * across, -0.5 * across, 1.3 * across, across})).on(1);
    clip.add(shape(look.shape, look.shape_hue))
        .height(shapeShare * across)
        .from(2)
        .with(popOut(2, popFrames));
    clip.add(bubblePop(popFrames, look.film)).height(1.6 * across).from(2).sharpness(popSharpness);
    return clip;
}

// Frames 1 to 5, the five shapes.
Art shapeBubble(double across, Mark mark = Mark::none, double sharpness = 1) {
    const Art clip = Art(5).startsStopped().box(Rect::centred(across, across));
    for (int frame = 1; frame <= 5; ++frame) {
        clip.add("inbub", inbub(lookOf(frame, mark), across)).sharpness(sharpness).on(frame);
    }
    return clip;
}

// The huge power's bubble glitters as it rises.
Art hugeBubble() {
    const Art clip = shapeBubble(hugeAcross, Mark::none, hugeSharpness);
    for (const Point place : {Point{-300, -220}, Point{280, -260}, Point{320, 200}}) {
        clip.add(twinkle(40)).at(place).scaled(1.6).decoration();
    }
    return clip;
}

// A screen-wide flock, all of one shape, with its origin in its middle.
Art flock(int frame) {
    const Art group = Art().box(Rect::centred(flockWidth, flockHeight));
    for (int index = 0; index < groupSize; ++index) {
        const int column = index % 7, row = index / 7;
        const double x = -3 * 150 + column * 150 + (row == 1 ? 60 : -20);
        const double y = row == 0 ? -140 + (column % 2) * 60 : 130 - (column % 2) * 50;
        const Art one = Art().box(Rect::centred(flockAcross, flockAcross));
        // The pool's own bubble, which makes the flocks no more to store.
        one.add("inbub", inbub(lookOf(frame), poolAcross)).scaled(flockAcross / poolAcross);
        group.add("theone_infinite" + std::to_string(index + 1), one).at(x, y);
    }
    return group;
}

// Frame 1: it walks on the spot. Frames 2 to 31: it blows through its wand, held at its mouth,
// and a few little bubbles spill out of the wand's ring as the big one goes.
Art walker() {
    constexpr Species species = Species::momo;
    const Rect box = Rect::centred(180, 220);
    const int blowFrames = framesOf(Act::blow);
    const Art holder = Art(1 + blowFrames).startsStopped().box(box);
    const Point feet{0, box.bottom()};
    holder.add(monster(species, Act::walk)).at(feet).on(1);
    const Outfit outfit{.rightHand = Gear{drawing("games/bubbles/wand"), 1.1, {0, 6}}};
    holder.add(monster(species, Act::blow, outfit)).at(feet).from(2);
    for (int index = 0; index < 4; ++index) {
        const int first = 18 + index, last = first + 9;
        holder.add(bubble(filmHues[index]))
            .at(72, 24)
            .width(18 + 6 * index)
            .during(first, last)
            .with(popIn(first, first + 3) + fadeOut(last - 3, last))
            .x({{first, 0}, {last, 60.0 + 20 * index, Ease::quadOut}})
            .y({{first, 0}, {last, -30.0 * (index % 2 ? 1 : -1), Ease::sineInOut}})
            .decoration();
    }
    return holder;
}

// The curtain is a gradient, baked coarse and stretched, under a sharp hem and one soap bubble
// placed eight times: far less to hold than a picture of the whole screen.
Art loadingPanel() {
    constexpr struct {
        Point at;
        double scale;
    } soaps[] = {{{-620, -200}, 1.4}, {{-520, 150}, 0.8}, {{-330, -240}, 0.6}, {{360, -230}, 1.1},
                 {{560, 120}, 1.6},   {{250, 210}, 0.7},  {{-200, 230}, 1},    {{700, -120}, 0.7}};
    const std::string file = "games/bubbles/loading#";
    const Art panel = Art().box(backdropBox);
    panel.add(drawing(file + "curtain-fill")).sharpness(0.15);
    panel.add(drawing(file + "hem"));
    for (const auto& soap : soaps) panel.add(drawing(file + "soap")).at(soap.at).scaled(soap.scale);
    panel.add("loadtext", drawing(file + "title"));
    return panel;
}

// Bubbles of every shape rise through a shower of stars.
Art roundWon() {
    constexpr int frames = 60;
    const Art show = Art(frames).startsStopped().box(backdropBox);
    show.add(starShower(frames - 2)).from(2);
    for (int index = 0; index < 10; ++index) {
        const int frame = 1 + index % 5;
        const double x = -600 + 130 * index;
        const int first = 2 + 3 * (index % 4);
        show.add(face(lookOf(frame)))
            .at(x, 380)
            .width(90 + 20 * (index % 3))
            .during(first, frames - 1)
            .y({{first, 0}, {frames - 1, -820.0 - 40 * (index % 3), Ease::quadIn}})
            .with(sway(first, frames - 1, 8))
            .decoration();
    }
    return show;
}

// The five shapes, smiling, hop in a row under the confetti.
Art gameWon() {
    const Art show = Art(finaleFrames).box(backdropBox);
    for (int index = 0; index < 5; ++index) {
        const int first = 4 + 5 * index;
        show.add(laughingShape(taught[index], shapeHues[index]))
            .at(-340 + 170 * index, 20)
            .height(140)
            .from(first)
            .with(popIn(first, first + 10) + hop(first + 20, first + 40, 40) +
                  hop(first + 60, first + 80, 40));
    }
    show.add(cheeringCrowd(finaleFrames - 1, {Species::lulu, Species::zib, Species::pip}, 900))
        .from(2);
    return underConfetti(show);
}

Art portrait(const walk::Scenery& scenery) {
    const Art picture;
    picture.add(still(scenery.far));
    picture.add(still(scenery.tiles[0])).at(-950, -320);
    picture.add(face(lookOf(4))).at(-130, -160).scaled(1.3);
    picture.add(face(lookOf(2))).at(170, -190).scaled(1.1);
    picture.add(face(lookOf(3, Mark::bolt))).at(240, 20).scaled(1.1);
    picture.add(face(lookOf(1))).at(20, -20).scaled(0.8);
    picture.add(still(walker(), 0)).at(-250, 120).scaled(1.6);
    return picture;
}

}  // namespace

// A monster walks along a seaside promenade blowing soap bubbles of one shape after another.
void PreK_PopTheShapeBubbles(Studio& studio) {
    const walk::Scenery scenery = walk::scenery("seaside");
    const Art clip = Art(2).startsStopped();
    walk::addScenery(clip, scenery);
    clip.add("character", walker());
    for (int number = 1; number <= poolSize; ++number) {
        clip.add("bubble" + std::to_string(number), shapeBubble(poolAcross)).hidden();
    }
    clip.add("power_speed", shapeBubble(poolAcross, Mark::bolt)).hidden();
    clip.add("power_infinite", shapeBubble(poolAcross, Mark::many)).hidden();
    clip.add("power_huge", shapeBubble(0.33 * screenHeight, Mark::grow)).hidden();
    clip.add("big", shapeBubble(bigAcross, Mark::none, bigGrowth)).hidden();
    clip.add("execute_huge", hugeBubble()).hidden();
    for (int frame = 1; frame <= 5; ++frame) {
        clip.add("execute_infinite_" + std::to_string(frame), flock(frame));
    }
    clip.add("victoryAnimation", roundWon()).hidden().decoration();
    clip.add("victoryAnimationEnd", gameWon()).hidden().decoration();
    clip.add("loadscr", loadingPanel()).decoration();

    std::vector<std::string> sounds{"Bg5", "pop the bubbles_Zarrow"};
    for (const Shape kind : taught) sounds.push_back(nameOf(kind) + "_Zarrow");
    studio.game({.name = "PreK_PopTheShapeBubbles",
                 .clip = clip,
                 .thumbnail = thumbnail("Pop the Shape Bubbles", portrait(scenery), teal),
                 .sounds = sounds});
}

}  // namespace vombu::art::recipes
