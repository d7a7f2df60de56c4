/*
 * Collects samples of the whole kit on one tall page. Four functions build lists of art and pass
 * them to Page::addRow, which stacks the rows downwards, so the order of the calls is the order on
 * the page. A row places a thing by its origin, so art drawn about some other point goes through
 * centred first, and the effects are frozen with still.
 */
#include "bake/studio/Studio.hpp"
#include "kit/Effects.hpp"
#include "kit/Interface.hpp"
#include "kit/Monsters.hpp"
#include "kit/Numerals.hpp"
#include "kit/Places.hpp"
#include "kit/Props.hpp"
#include "kit/Shapes.hpp"
#include "kit/Wipes.hpp"

namespace vombu::art::recipes {
namespace {

constexpr double pageWidth = 2000;
constexpr double gap = 12;

// Rows of things, each spread evenly across the page.
class Page {
public:
    // Each thing sits in the middle of an equal cell and is given a gap less than the cell's
    // width. Four things get cells of 497: the first runs from 12 to 497 and the last ends at
    // 1988, so the margins equal the gaps. An empty list adds only blank height.
    void addRow(double height, const std::vector<Art>& things) {
        const double cell = (pageWidth - gap) / things.size();
        for (double x = (gap + cell) / 2; const Art& thing : things) {
            art.add(thing).at(x, top + height / 2).height(height).width(cell - gap);
            x += cell;
        }
        top += height + gap;
        // Set again after each row, so the art has the right bounds whenever the caller stops
        // adding.
        art.box({0, 0, pageWidth, top});
    }

    const Art art;

private:
    double top = gap;
};

// Moves the art so that the middle of box falls on the origin, where addRow needs it. The box
// {-40, -30, 150, 165} has its middle at 35, 52.5, so its art moves by -35, -52.5.
Art centred(const Art& art, const Rect& box) {
    const Art holder = Art().box(Rect::centred(box.width, box.height));
    holder.add(art).at(Point{} - box.centre());
    return holder;
}

// The order of adding is the order of drawing, so upper covers under.
Art over(const Art& under, const Art& upper) {
    const Art both;
    both.add(under);
    both.add(upper);
    return both;
}

// The mask is laid after the shift, so it counts on backdropBox being centred on the origin
// itself.
Art screenOf(const Art& art) {
    return centred(art, backdropBox).mask(backdropBox);
}

void addCast(Page& page) {
    std::vector<Art> resting, acting;
    for (const Species species : allSpecies) {
        resting.push_back(centred(monster(species), monsterBox));
    }
    const Act acts[] = {Act::blink, Act::peek,      Act::wave, Act::cheer,
                        Act::sad,   Act::openMouth, Act::chew, Act::walk};
    for (std::size_t index = 0; const Act act : acts) {
        // The index into hues is not wrapped here, so there must be a hue for each of the eight
        // acts. The species do wrap, and start from the fourth.
        const Art actor = monster(allSpecies[(index + 3) % allSpecies.size()], hues[index], act);
        // Three tenths of the way through, when the act is under way: frame 12 of 40.
        acting.push_back(centred(still(actor, framesOf(act) * 3 / 10), monsterBox));
        ++index;
    }
    page.addRow(250, resting);
    page.addRow(200, acting);
}

void addLessons(Page& page) {
    std::vector<Art> numerals, shapes;
    for (int number = 0; number <= 20; ++number) {
        numerals.push_back(numeral(number, hues[number % hues.size()]));
    }
    for (const Shape kind : allShapes) {
        // The length of the list is the counter, so the hues run on from the smiling shapes into
        // the plain ones.
        shapes.push_back(smilingShape(kind, hues[shapes.size() % hues.size()]));
    }
    for (const Shape kind : allShapes) {
        shapes.push_back(shape(kind, hues[shapes.size() % hues.size()]));
    }
    page.addRow(80, numerals);
    page.addRow(90, shapes);
}

void addProps(Page& page) {
    const Art five;
    five.add(countingPattern(5, dot(green))).height(130);
    std::vector<Art> props{cardBack(blue), over(card(red), numeral(5, red)),
                           over(card(green), five), over(numeral(8, orange), bubble())};
    for (const Print print : allPrints) {
        // The props already in the list count too, so the balloons do not begin again at the first
        // hue.
        props.push_back(balloonWithoutString(hues[props.size() % hues.size()], print));
    }
    for (const Art& effect : {starBurst(), sparkles(), balloonPop(red), bubblePop(), smokePuff()}) {
        props.push_back(centred(still(effect, effect.frames() * 2 / 5), effectBox.grown(20)));
    }
    page.addRow(130, props);

    std::vector<Art> controls;
    controls.reserve(std::size(allIcons));
    for (const Icon icon : allIcons) controls.push_back(roundButton(icon));
    controls.insert(
        controls.end(),
        {pillButton(Icon::tick, "OK"), over(panel(260, 160, purple), questionMark(purple)),
         tickMark(), crossMark(), centred(still(tappingHand(), 14), {-40, -30, 150, 165})});
    page.addRow(100, controls);
}

void addScreens(Page& page) {
    constexpr double quarter = 194;
    page.addRow(quarter, {screenOf(over(places::castle(), still(confetti(), 50))),
                          screenOf(places::garden()), screenOf(places::reef()),
                          screenOf(over(places::funfair(), still(risingBalloons(), 55)))});
    page.addRow(quarter, {screenOf(places::jungle()),
                          screenOf(over(places::space(), still(starShower(), 20))),
                          screenOf(places::beach()), screenOf(places::snow())});
    std::vector<Art> wipes;
    wipes.reserve(allWipes.size());
    for (const Wipe kind : allWipes) wipes.push_back(screenOf(still(wipe(kind), 30)));
    page.addRow(quarter, wipes);
}

}  // namespace

// The whole kit on one page; docs/kit.jpg is a picture of it.
void kit(Studio& studio) {
    Page page;
    addCast(page);
    addLessons(page);
    addProps(page);
    addScreens(page);
    studio.sheet("kit", page.art);
}

}  // namespace vombu::art::recipes
