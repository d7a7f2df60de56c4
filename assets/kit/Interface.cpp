/*
 * Puts buttons, panels and hand hints together from drawings and text. An `Icon` goes through
 * `lookOf` to get its drawing name and hue, and pills and panels go through `framed`, which passes
 * their size to the drawing as parameters. The hints are loops in which the ripples are added
 * before the hand, so that the hand stays in front, and the frames of both come from the same
 * `down` and `up`.
 */
#include "kit/Interface.hpp"

#include "kit/Motions.hpp"
#include "kit/Numerals.hpp"
#include "kit/SvgBox.hpp"

namespace vombu::art {
namespace {

struct IconLook {
    const char* name;
    Hue hue;
};

// The icon's number is the index and is not checked, so a new icon needs its row here at the same
// place.
IconLook lookOf(Icon icon) {
    // In the order of `Icon`.
    constexpr IconLook looks[] = {{"home", orange}, {"tick", green}, {"cross", red},
                                  {"skip", purple}, {"play", green}, {"download", blue}};
    return looks[static_cast<int>(icon)];
}

// A drawing that is built outwards, by `rim`, from a rectangle of any size.
Art framed(const std::string& name, const Hue& hue, const Rect& box, double rim) {
    // The view reaches beyond the box so that the shadow is not cut off, while the box itself
    // stays as asked.
    constexpr double shadowRoom = 16;
    // The drawing adds the rim again. A pill of 280 by 100 with a rim of 20 has a core of 240 by
    // 60 from (-120, -30). Both sides must be more than twice the rim.
    const Rect core = box.grown(-rim);
    return drawing(name, hue,
                   {{"view", svgBox(box.grown(shadowRoom))},
                    {"box", svgBox(box)},
                    {"x", std::to_string(core.x)},
                    {"y", std::to_string(core.y)},
                    {"width", std::to_string(core.width)},
                    {"height", std::to_string(core.height)}});
}

// The hand hovers, is down from the one frame to the other, and hovers again.
Motion pressing(int down, int up) {
    constexpr int travelFrames = 7;
    // Pressed, the fingertip is on the origin; hovering, it is 8 right and 16 below it. The
    // keyframes reach 7 frames beyond both ends, so `down` should be 8 or more for the first to
    // fall inside the clip.
    const auto between = [&](double hovering, double pressed) {
        return Keyframes{{down - travelFrames, hovering},
                         {down, pressed, Ease::quadIn},
                         {up, pressed},
                         {up + travelFrames, hovering}};
    };
    return {{{Property::x, between(8, 0)},
             {Property::y, between(16, 0)},
             {Property::scaleX, between(1, 0.92)},
             {Property::scaleY, between(1, 0.88)}}};
}

void addRipple(const Art& hint, Point place, int first, int last) {
    // The scale track works on top of the height, so the ring grows from 16.5 to 110 high.
    hint.add(drawing("effects/flashes#ripple", yellow))
        .at(place)
        .height(110)
        .during(first, last)
        .scale({{first, 0.15}, {last, 1, Ease::quadOut}})
        .alpha({{first, 1}, {last, 0, Ease::quadIn}})
        .decoration();
}

}  // namespace

Art roundButton(Icon icon) {
    return roundButton(icon, lookOf(icon).hue);
}

Art roundButton(Icon icon, const Hue& hue) {
    return drawing("interface/round-button", hue, {{"icon", lookOf(icon).name}});
}

Art pillButton(Icon icon, const std::string& words, double width) {
    constexpr double iconRoom = 92, endRoom = 30;
    const auto [name, hue] = lookOf(icon);
    const Art button;
    button.add(pill(width, hue));
    button.add(drawing("interface/icon", hue, {{"icon", name}}))
        .at(56 - width / 2, -2)
        .scaled(0.85);
    // The words fill what the icon leaves. At a width of 280 they run from -48 to 110, which is 30
    // short of the right edge, so a width must be well over 122.
    button.add(textField(words, whiteText(44, hue),
                         {iconRoom - width / 2, -36, width - iconRoom - endRoom, 68}));
    return button;
}

Art pill(double width, const Hue& hue) {
    return framed("interface/pill", hue, Rect::centred(width, 100), 20);
}

Art homeButton() {
    constexpr double side = 0.12 * screenHeight;
    constexpr Rect box{0, 0, side, side};
    const Art button;
    // Covers the whole square, so that a press beside the round drawing counts too.
    button.add(hitArea(box));
    button.add(roundButton(Icon::home)).at(box.centre()).height(side);
    return button.box(box);
}

Art panel(double width, double height, const Hue& hue) {
    return framed("interface/panel", hue, Rect::centred(width, height), 18);
}

Art hand() {
    const Art hint;
    hint.add(drawing("interface/hand")).decoration();
    return hint;
}

Art tappingHand(int frames) {
    const int down = frames / 3;
    const Art hint(frames);
    // With 36 frames the finger is down from 12 to 16, and the ripples run from 12 to 27 and from
    // 18 to 36, so the second sets out while the first is fading.
    addRipple(hint, {}, down, frames * 3 / 4);
    addRipple(hint, {}, frames / 2, frames);
    hint.add(hand()).with(pressing(down, down + frames / 8));
    // A fixed box keeps the ripples and the hovering from changing the size of the hint.
    return hint.box(handBox);
}

Art draggingHand(Point from, Point to, int frames) {
    constexpr int down = 12, restFrames = 4, fadeFrames = 6;
    // With 66 frames the hand presses on 12, slides from 16 to 50 and lifts from 54. The slide
    // needs more than 32 frames in all, or its keyframes would be out of order.
    const int up = frames - down;
    const Point way = to - from;
    const Art hint(frames);
    addRipple(hint, from, down, 2 * down);
    addRipple(hint, to, up - restFrames, frames - restFrames);
    // The slide is added to the small x and y moves of the press, both counted from `from`. The
    // hand has faded out when the loop jumps back to the start.
    hint.add(hand())
        .at(from)
        .with(pressing(down, up) + fadeIn(1, fadeFrames) + fadeOut(frames - fadeFrames, frames))
        .x({{down + restFrames, 0}, {up - restFrames, way.x}})
        .y({{down + restFrames, 0}, {up - restFrames, way.y}});
    return hint.box(Matrix::translation(from)(handBox));
}

}  // namespace vombu::art
