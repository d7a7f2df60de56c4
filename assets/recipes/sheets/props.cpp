/*
 * Draws three sheets of the things that games are built from: numerals, shapes, and props with
 * controls. Each sheet has its own function, which sets things at fixed places in rows and steps
 * through the hues so that neighbours can be told apart. Where one thing is shown on another,
 * holding puts them together.
 */
#include "kit/Props.hpp"
#include "bake/studio/Studio.hpp"
#include "kit/Interface.hpp"
#include "kit/Numerals.hpp"
#include "kit/Shapes.hpp"

namespace vombu::art::recipes {
namespace {

// Only the thing is resized. Both keep the same origin, so they are centred on each other only if
// each is drawn about its own middle.
Art holding(const Art& holder, const Art& thing, double height) {
    const Art both;
    both.add(holder);
    both.add(thing).height(height);
    return both;
}

Art numeralSheet() {
    const Art sheet;
    for (int number = 0; number <= 10; ++number) {
        const double x = 150.0 * number;
        sheet.add(numeral(number, hueNumber(number))).at(x, 0);
        // The second row goes on from the first: 0 has 11 under it and 9 has 20. Nothing is left
        // for the eleventh column, so the question mark fills it.
        sheet.add(number < 10 ? numeral(number + 11, hueNumber(number + 3)) : questionMark(purple))
            .at(x, 150)
            .height(104);
        // Zero has no pattern to count, so its place in the card row stays free for the card back
        // added after the loop.
        if (number == 0) continue;
        const Art pattern = countingPattern(number, dot(hueNumber(number)));
        sheet.add(holding(card(hueNumber(number)), pattern, 116)).at(x, 320).width(136);
    }
    sheet.add(cardBack(blue)).at(0, 320).width(136);
    sheet.add(tenFrame(7, drawing("noto/strawberry"))).at(150, 520);
    sheet.add(tickMark()).at(470, 520);
    sheet.add(crossMark()).at(600, 520);
    sheet.add(textField("1469", whiteText(100, blue), Rect::centred(280, 140))).at(850, 520);
    sheet.add(textField("1469", colouredText(100, red), Rect::centred(280, 140))).at(1130, 520);
    sheet.add(textField("1469", inkText(100), Rect::centred(280, 140))).at(1410, 520);
    return sheet;
}

Art shapeSheet() {
    const Art sheet;
    for (int index = 0; const Shape kind : allShapes) {
        const double x = 215.0 * index;
        sheet.add(shape(kind, hueNumber(index))).at(x, 0);
        sheet.add(smilingShape(kind, hueNumber(index + 4))).at(x, 220);
        // The index moves on in the last use of it, so all three versions of a shape share a
        // column. A new line that needs the index must go above this one.
        sheet.add(shapeSlot(kind, hueNumber(index++))).at(x, 440);
    }
    return sheet;
}

Art propSheet() {
    const Art sheet;
    for (int index = 0; const Print print : allPrints) {
        // Not wrapped, so hues must have at least as many entries as allPrints.
        const Hue& hue = hues[index];
        sheet.add(holding(balloon(hue, print), whiteNumeral(index + 4, hue), 90))
            .at(170.0 * index, 0);
        ++index;
    }
    sheet.add(holding(bubble(), numeral(3, orange), 100)).at(1200, 0);
    sheet.add(bubble(pink)).at(1330, 100).height(100);
    // This row grows with allIcons, while the pill buttons to its right have fixed places, so a
    // new icon comes closer to them.
    for (double x = 0; const Icon icon : allIcons) {
        sheet.add(roundButton(icon)).at(x, 280);
        x += 120;
    }
    sheet.add(pillButton(Icon::tick, "OK", 220)).at(820, 280);
    sheet.add(pillButton(Icon::download, "Download all", 380)).at(1150, 280);
    sheet.add(holding(panel(300, 160, purple), numeral(12, yellow), 104)).at(100, 450);
    sheet.add(holding(card(teal), smilingShape(Shape::heart, red), 120)).at(380, 450);
    sheet.add(tappingHand()).at(560, 400).startingAt(20);
    sheet.add(draggingHand({}, {300, 0})).at(800, 400).startingAt(16);
    return sheet;
}

}  // namespace

void props(Studio& studio) {
    studio.sheet("numerals", numeralSheet());
    studio.sheet("shapes", shapeSheet());
    studio.sheet("props", propSheet());
}

}  // namespace vombu::art::recipes
