#include <cmath>

#include "bake/studio/Studio.hpp"
#include "kit/Interface.hpp"
#include "kit/Monsters.hpp"
#include "kit/Motions.hpp"
#include "kit/SvgBox.hpp"

namespace vombu::art::recipes {
namespace {

// The panel is scaled to cover the screen, or for an alert to the screen's width. With this box it
// is between 0.66 and 1.11 of its size, and nothing above -576 or beyond 426 is sure to be seen.
constexpr Rect panelBox{-640, -screenHeight, 1280, screenHeight};
constexpr Rect track{-220, -22, 440, 44};
constexpr Point barPlace{0, -300};
constexpr int stripeSpacing = 44;  // of the rainbow in the bar
constexpr double hillStripWidth = 320;

Art picture(const std::string& name) {
    return drawing("shell/download/" + name);
}

Art parachute(const Hue& canopy, const Hue& paper) {
    constexpr int frames = 120;
    const Art drifting(frames);
    // Each cycle closes on the frame after the last, which is the first again.
    drifting.add(drawing("shell/download/parachute", canopy, {{"paper", std::string(paper.name)}}))
        .with(sway(1, frames + 1, 5) + floating(1, frames + 1, 10));
    return drifting;
}

// The trimmings pop in one after another, which also spreads their decoding over several frames.
Art arriving(const Art& art, int frame) {
    constexpr int popFrames = 8;
    const Art entrance(frame + popFrames);
    entrance.add(art).from(frame).with(popIn(frame, frame + popFrames));
    return entrance.restsAtEnd();
}

// They keep clear of the board on the widest screen, and two are still seen on the narrowest.
Art cover() {
    const Art sky;
    // Soft scenery, baked smaller and in strips that are decoded side by side, so that the frame
    // that first shows it is not late.
    const auto strips = static_cast<int>(std::ceil(backdropBox.width / hillStripWidth));
    for (int number = 0; number < strips; ++number) {
        const Rect strip{backdropBox.x + number * hillStripWidth, backdropBox.y, hillStripWidth,
                         screenHeight};
        sky.add(drawing("shell/download/hills", Parameters{{"strip", svgBox(strip)}}))
            .sharpness(0.75);
    }
    const Art airship = drawing("shell/download/airship", red);
    sky.add(arriving(looping(airship, 150, floating, 8), 8)).at(-370, -70).scaled(0.72);
    sky.add(arriving(parachute(orange, blue), 10)).at(368, -140).scaled(0.62);
    sky.add(arriving(parachute(pink, green), 14)).at(-500, -130).scaled(0.52);
    sky.add(arriving(parachute(teal, red), 18)).at(516, -176).scaled(0.46);
    return sky.box(backdropBox);
}

Art barPart(const Art& look) {
    const Art part;
    part.add(look);
    return part.box(track);
}

Art flowingRainbow() {
    constexpr int frames = 22;
    const Art rainbow(frames);
    rainbow.add(picture("bar#fill"));
    rainbow.add(picture("bar#stripes")).x({{1, 0}, {frames + 1, stripeSpacing, Ease::linear}});
    return rainbow.mask(track).box(track);
}

// Its hit area is a fingertip high even where the panel is smallest.
Art button(Icon icon, const std::string& word, double width) {
    const Art button;
    button.add(hitArea(Rect::centred(width + 20, 124)));
    button.add(pillButton(icon, word, width));
    return button;
}

void addTexts(const Art& panel) {
    const TextFormat message{.size = 40, .colour = ink};
    panel.add("downloadingText1", textField("", message, {-236, -452, 472, 116}));
    panel.add("downloadingText2", textField("", message, {-236, -330, 472, 58}));
    const TextFormat percent{.size = 38, .colour = purple.deep, .align = Align::left};
    panel.add("pertext", textField("0%", percent, {-220, -268, 130, 56}));
    const TextFormat size{.size = 30, .colour = purple.deep, .align = Align::right};
    panel.add("sizetext", textField("", size, {90, -268, 130, 56}));
}

void addBar(const Art& panel) {
    panel.add("procBg", barPart(picture("bar#track"))).at(barPlace);
    panel.add("mainProcBar", flowingRainbow()).at(barPlace);
    // It grows rightwards from its origin.
    panel.add("procBar", rectangle({0, track.y, track.width, track.height}, white))
        .at(barPlace + Point{track.x, 0});
    panel.add("proBorder", picture("bar#border")).at(barPlace);
}

Art panel() {
    const Art panel;
    // In parts, and the large plain one baked smaller, for the same reason as the hills.
    panel.add(picture("board#legs"));
    panel.add(picture("board#notice")).sharpness(0.7);
    panel.add(picture("board#roof"));
    panel.add(picture("board#parcels"));
    panel.add(arriving(monster(Species::vombu, Act::idle), 4)).at(-316, -24).scaled(0.94);
    panel.add(arriving(monster(Species::zib, Act::wave), 6)).at(308, -24).scaled(0.96);
    addTexts(panel);
    addBar(panel);
    panel.add("OkBtn", button(Icon::tick, "OK", 230)).at(0, -262).onePiece();
    panel.add("cancelBtn", button(Icon::cross, "Cancel", 280)).at(0, -170).scaled(0.8).onePiece();
    return panel.box(panelBox);
}

}  // namespace

void downloadPanel(Studio& studio) {
    studio.librarySymbol("cover", cover());
    studio.librarySymbol("MainProcBar", panel());
}

}  // namespace vombu::art::recipes
