#include <algorithm>
#include <map>

#include "bake/studio/Studio.hpp"
#include "kit/Effects.hpp"
#include "kit/Interface.hpp"
#include "kit/Monsters.hpp"
#include "kit/Motions.hpp"
#include "kit/Placeholders.hpp"
#include "kit/Scenery.hpp"
#include "kit/Thumbnail.hpp"

namespace vombu::art::recipes {
namespace {

const std::string folder = "games/colouring/";

// In the order of their numbers. Each is the word that is spoken, and names a drawing in things/.
const std::vector<std::string> groundThings = {
    "ball",     "cow", "tree", "carrot", "corn",      "truck", "flower",  "hen", "dog",
    "bus",      "cup", "boat", "fish",   "santa hat", "cake",  "house",   "car", "shirt",
    "lollipop", "hat", "bird", "apple",  "pear",      "shoes", "umbrella"};
const std::vector<std::string> flyingThings = {"kite", "balloon", "star", "sun", "hot air balloon"};

// Paints 1 to 9.
const std::string paints[] = {"FFFC00", "F5433E", "3598F4", "52C74E", "FF7400",
                              "A06AF0", "FF9CCB", "B97A46", "A6E4FF"};
constexpr int paintCount = std::size(paints);

// A thing's drawing is this wide, and stands this far below its origin. Where the bus stops on a
// 4:3 screen there are 480 between it and the edge.
constexpr double thingWidth = 440, thingFoot = 420;
constexpr double objectHeight = 0.95 * screenHeight;
constexpr Point sunsFace{62, 190};

constexpr Size tileSize{560, 0.2 * screenHeight};
constexpr int tileCount = 5;  // enough to span a backdrop while one is being moved to the back

Art digit(int number) {
    return drawing(folder + "digit", {{"number", std::to_string(number)}});
}

Colour paint(int number) {
    constexpr int hexadecimal = 16;
    return {static_cast<std::uint32_t>(std::stoul(paints[number - 1], nullptr, hexadecimal))};
}

// A region may be a ring, or lie in pieces, so its box is the place to touch it: around a numeral.
Art region(const std::string& thing, int number, Point numeralAt) {
    constexpr double finger = 0.11 * screenHeight;
    const Art part =
        Art().box({numeralAt.x - finger / 2, numeralAt.y - finger / 2, finger, finger});
    part.add(drawing(folder + "region", {{"thing", thing}, {"number", std::to_string(number)}}))
        .sharpness(0.5);
    return part;
}

// Adds a thing's regions, lines and numerals. The paints up to `paintedUpTo` are already on it.
// The lines cover the edges of all else, which can therefore be baked small.
Art withThing(const Art& object, const Studio& studio, std::string name, Point origin = {},
              int paintedUpTo = 0) {
    std::ranges::replace(name, ' ', '-');
    std::map<int, Art> numerals, regions;
    const std::string file = folder + "things/" + name;
    for (const auto& [text, position] : studio.letteringOf(file)) {
        const int number = std::stoi(text);
        numerals.try_emplace(number).first->second.add(digit(number)).at(position);
        regions.try_emplace(number, region(name, number, position));
    }
    for (const auto& [number, part] : regions) {
        object.add("o" + std::to_string(number), part)
            .at(origin)
            .tinted(number <= paintedUpTo ? paint(number) : white);
    }
    const Parameters which{{"thing", name}};
    object.add(drawing(folder + "lines#shading", which)).at(origin).sharpness(0.15).decoration();
    object.add(drawing(folder + "lines#ink", which)).at(origin).sharpness(0.7).decoration();
    for (const auto& [number, all] : numerals) {
        if (number <= paintedUpTo) continue;
        object.add("n" + std::to_string(number), all).at(origin).decoration();
    }
    return object;
}

// Its origin is put just above the palette, and it stands across the road from there, so that the
// bus passes in front of it.
Art groundObject(const Studio& studio, const std::string& name) {
    constexpr double farVerge = 86;
    const Art object = Art().box({-thingWidth / 2, -objectHeight, thingWidth, objectHeight});
    object.add(drawing(folder + "shadow")).at(4, -farVerge).decoration();
    withThing(object, studio, name, {0, -thingFoot - farVerge});
    addPlaceholders(object, {"sparkle"});
    return object;
}

// Its origin is at its top.
Art flyingObject(const Studio& studio, const std::string& name) {
    const Art object = Art().box({-thingWidth / 2, 0, thingWidth, objectHeight});
    withThing(object, studio, name);
    addPlaceholders(object, {"sparkle"});
    if (name == "sun") object.add("yz", Art()).at(sunsFace);
    return object;
}

void addObjects(const Art& root, const Studio& studio) {
    constexpr double offRight = 1100;  // beyond the backdrop, by more than half a thing
    for (int number = 1; const std::string& name : groundThings) {
        root.add("grobj" + std::to_string(number++), groundObject(studio, name)).at(offRight, 240);
    }
    for (int number = 1; const std::string& name : flyingThings) {
        root.add("flyobj" + std::to_string(number++), flyingObject(studio, name))
            .at(offRight, -288);
    }
}

Art sheetOfThings(const Studio& studio, int paintedUpTo) {
    constexpr int columns = 6, rows = 5;
    const Rect page{0, 0, columns * thingWidth, rows * thingWidth};
    const Art sheet = Art().box(page);
    sheet.add(rectangle(page, blue.pale));
    for (int index = 0; const auto& names : {groundThings, flyingThings}) {
        for (const std::string& name : names) {
            const int column = index % columns, row = index++ / columns;
            sheet.add(withThing(Art(), studio, name, {}, paintedUpTo))
                .at((column + 0.5) * thingWidth, row * thingWidth + 10);
        }
    }
    return sheet;
}

// The game moves the skies, hills and road along at their own paces, and sends each tile that has
// passed round to the back.
void addSkies(const Art& root) {
    constexpr Size skySize{800, 0.8 * screenHeight};
    constexpr Point cloudsAt[] = {{-120, -90}, {40, 10}, {-60, -130}, {90, -40}};
    for (int number = 1; const Point at : cloudsAt) {
        const Art sky = Art().box(Rect::centred(skySize.width, skySize.height));
        sky.add(places::cloud("#dcebfb")).at(at).scaled(number % 2 == 0 ? -0.9 : 1.1, 1);
        sky.add(places::cloud("#dcebfb")).at(at.x + 330, -90 - at.y).scaled(0.55);
        sky.add(places::bird("#6b6190", 22 + number)).at(at.x - 210, -60).scaled(0.7);
        root.add("bg" + std::to_string(number++), sky).decoration();
    }
}

Art tile() {
    return Art().box(Rect::centred(tileSize.width, tileSize.height));
}

void addHills(const Art& root, const places::Scene& place) {
    for (int number = 1; number <= tileCount; ++number) {
        const std::string name = "hill" + std::to_string(number);
        const Art hill = tile();
        hill.add(place.part(name)).sharpness(0.7);
        root.add(name, hill).at(0, 64).decoration();
    }
}

void addRoad(const Art& root, const places::Scene& place) {
    constexpr int verges = 3;
    for (int number = 1; number <= tileCount; ++number) {
        const Art ground = tile();
        ground.add(place.part("road"));
        ground.add(place.part("verge" + std::to_string(number % verges + 1)));
        root.add("ground" + std::to_string(number), ground).at(0, 192).decoration();
    }
}

void addCountryside(const Art& root, const places::Scene& place) {
    root.add("bg", place.art());
    addSkies(root);
    addHills(root, place);
    addRoad(root, place);
}

Art busPart(const std::string& id) {
    return drawing(folder + "bus#" + id);
}

Art painter(Act act) {
    return monster(Species::momo, act,
                   {.head = Gear{drawing(folder + "painter#beret")},
                    .rightHand = Gear{drawing(folder + "painter#brush")},
                    .shadow = false});
}

// On the top deck: riding on frame 1, and celebrating on frame 2.
Art topDeckPainter() {
    constexpr int victoryFrames = 80;
    const Art victory(victoryFrames);
    victory.add(starBurst(30)).at(0, -130).height(300);
    victory.add(sparkles(40)).at(0, -130).height(280).from(30);
    victory.add(painter(Act::cheer));

    const Art both = Art(2).startsStopped();
    both.add(painter(Act::holdUp)).on(1);
    both.add("victory", victory.restsAtEnd()).on(2);
    return both;
}

// It jumps and toots when played; the horn sounds at the label.
Art busParts() {
    constexpr int frames = 22, toot = 3;
    const Keyframes jump{{1, 0},   {3, 5}, {8, -16, Ease::quadOut}, {13, 4, Ease::quadIn},
                         {17, -2}, {21, 0}};
    const Art parts = Art(frames).label("stop", toot).startsStopped();
    parts.add(looping(busPart("cargo"), 16, floating, 1.5)).y(jump);
    parts.add("bibo", topDeckPainter())
        .at(4, -90)
        .scaled(0.82)
        .y(jump)
        .y({{6, 0}, {11, -14}, {16, 0}});
    parts.add(looping(busPart("body"), 16, floating, 0.8)).y(jump);
    parts.add(busPart("toot"))
        .during(toot, frames - 1)
        .y(jump)
        .with(popIn(toot, 9) + fadeOut(15, frames - 1));
    return parts;
}

Art bus() {
    constexpr double drop = 38;  // from the middle of its box down to that of its drawing
    constexpr Point axle{88, 53 + drop};
    const Art whole = Art().box(Rect::centred(320, 0.4 * screenHeight));
    whole.add(busPart("shadow-on-road")).at(0, drop).decoration();
    whole.add("busParts", busParts()).at(0, drop);
    whole.add("tyre1", busPart("wheel")).at(-axle.x, axle.y);
    whole.add("tyre2", busPart("wheel")).at(axle);
    return whole;
}

// The game fits it to the screen's width; this is that of the widest screen, 20:9.
constexpr double paletteWidth = 1422;
constexpr double potScale = 0.87;
// A swatch has its origin at its rim, where the hand hides no numeral.
constexpr double rimHeight = 18;

Art pot(int number) {
    const Art labelled;
    labelled.add(drawing(folder + "palette#pot", {{"paint", "#" + paints[number - 1]}}))
        .scaled(potScale);
    labelled.add(digit(number)).at(0, 10 * potScale).scaled(0.7);
    return labelled;
}

// The chosen pot springs up, with a brush in it.
Art swatch(int number) {
    constexpr int frames = 10;
    const Art chosen(frames);
    chosen.add(drawing(folder + "palette#halo")).scaled(potScale);
    chosen.add(drawing(folder + "painter#brush")).at(22, -42).turned(200).scaled(0.5);
    chosen.add(pot(number));
    const Art rising(frames);
    rising.add(chosen)
        .y({{1, 0}, {frames, -8, Ease::backOut}})
        .scale({{1, 1}, {frames, 1.08, Ease::backOut}});

    constexpr Rect fingerRoom{-46, rimHeight - 44, 92, 76};
    const Art both = Art(2).startsStopped().box(fingerRoom);
    both.add(pot(number)).at(0, rimHeight).on(1);
    both.add(rising.restsAtEnd()).at(0, rimHeight).on(2);
    both.add(hitArea(fingerRoom));
    return both;
}

// Swatch 1 comes last, because the game begins by showing the last one as chosen.
Art palette() {
    constexpr double spacing = 93;
    const Art shelf = Art().box(Rect::centred(860, 64));
    shelf.add(drawing(folder + "palette#shelf")).sharpness(0.6);
    for (int number = paintCount; number >= 1; --number) {
        shelf.add("c_" + std::to_string(number) + "_x" + paints[number - 1], swatch(number))
            .at(spacing * (number - (paintCount + 1) / 2.0), -rimHeight);
    }
    return shelf;
}

// It reaches down from above, since there is no room for it below the pots.
Art hintHand() {
    const Art turned = Art().box(Rect::centred(100, 100));
    turned.add(tappingHand()).scaled(1, -1);
    return turned;
}

// The game stops it one frame before its end, where nothing of it may be left.
Art sparkle() {
    constexpr int frames = 48;
    const Art all = Art(frames).startsStopped().box(backdropBox);
    all.add(starShower(frames - 3)).during(2, frames - 2);
    return all;
}

Art finale() {
    return underConfetti(Art(finaleFrames).box(Rect::centred(1600, 1.2 * screenHeight)));
}

// The clip carries these, but the game never shows them.
void addUnusedScreens(const Art& root) {
    const Art loadingScreen = Art().box(backdropBox);
    loadingScreen.add("loading", Art());
    root.add("loadingScreen", loadingScreen).hidden();
    addScreenPlaceholders(root, {"homeScreen"});
    root.add("frwrd", Art().box(effectBox)).hidden();
}

Art portrait(const Studio& studio, const places::Scene& place) {
    const Art picture;
    picture.add(place.art());
    picture.add(place.part("hill2")).at(60, 130).scaled(1.3);
    picture.add(place.part("road")).at(0, 260).scaled(1.3);
    picture.add(withThing(Art(), studio, "hot air balloon", {}, 2)).at(150, -300).scaled(0.86);
    picture.add(bus()).at(-85, 140).scaled(1.3);
    return picture;
}

// The game's own sounds, and the name of each thing.
std::vector<std::string> sounds() {
    std::vector<std::string> names{"Bg9",        "BusEngine",  "BusStop",
                                   "OnColoring", "colorclick", "color by number_Zarrow"};
    for (const auto& things : {groundThings, flyingThings}) {
        for (const std::string& name : things) names.push_back(name + "_Zarrow");
    }
    return names;
}

}  // namespace

// A bus of monster painters drives through farmland, past thirty things to colour.
void PreK_ColorByNumber(Studio& studio) {
    const places::Scene place("country-road");
    const Art root;
    addCountryside(root, place);
    addObjects(root, studio);
    root.add("bus", bus()).at(-250, 90);
    root.add("pallet", palette()).at(0, 250).width(paletteWidth);
    root.add("handDrag", hintHand()).height(0.1 * screenHeight).hidden().decoration();
    addUnusedScreens(root);
    root.add("sparkle", sparkle()).decoration();
    root.add("confity", finale()).hidden().decoration();

    studio.game({.name = "PreK_ColorByNumber",
                 .clip = root,
                 .thumbnail = thumbnail("Color by Number", portrait(studio, place), purple),
                 .sounds = sounds()});
    studio.sheet("things-blank", sheetOfThings(studio, 0));
    studio.sheet("things-coloured", sheetOfThings(studio, paintCount));
}

}  // namespace vombu::art::recipes
