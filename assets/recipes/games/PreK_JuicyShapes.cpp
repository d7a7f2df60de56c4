#include <algorithm>
#include <span>

#include "bake/studio/Studio.hpp"
#include "kit/Places.hpp"
#include "kit/Shapes.hpp"
#include "kit/SvgBox.hpp"
#include "kit/Thumbnail.hpp"
#include "kit/games/Feeding.hpp"
#include "kit/games/PuzzleFeed.hpp"

namespace vombu::art::recipes {
namespace {

const std::string parts = "games/juicy/parts#";

// A jelly of the shape, cut along these polygons, in the units of props/outlines (200 square about
// the middle). The cells reach past the shape, so that each keeps its edge.
struct Jelly {
    Shape shape;
    Hue hue;
    std::vector<std::vector<Point>> cells;
};

constexpr double far = 130;  // beyond every shape's edge

std::vector<Point> box(double left, double top, double right, double bottom) {
    return {{left, top}, {right, top}, {right, bottom}, {left, bottom}};
}

// Slot by slot, as the game names them: each cut so that no two of its pieces look alike.
const std::vector<Jelly>& jellies() {
    static const std::vector<Jelly> all = {
        {Shape::square,
         orange,
         {{{-far, -far}, {far, -far}, {0, 0}},
          {{far, -far}, {far, far}, {0, 0}},
          {{far, far}, {-far, far}, {0, 0}},
          {{-far, far}, {-far, -far}, {0, 0}}}},
        {Shape::heart,
         red,
         {box(-far, -far, 0, -8), box(0, -far, far, -8), box(-far, -8, far, far)}},
        {Shape::diamond,
         purple,
         {box(-far, -far, 0, 0), box(0, -far, far, 0), box(-far, 0, 0, far), box(0, 0, far, far)}},
        {Shape::diamond,
         green,
         {box(-far, -far, far, -34), box(-far, -34, far, 34), box(-far, 34, far, far)}},
        {Shape::triangle,
         pink,
         {box(-far, -far, far, -4), box(-far, -4, 4, far), box(4, -4, far, far)}},
        {Shape::rectangle,
         yellow,
         {{{-far, -far}, {-36, -far}, {-18, far}, {-far, far}},
          {{-36, -far}, {34, -far}, {52, far}, {-18, far}},
          {{34, -far}, {far, -far}, {far, far}, {52, far}}}},
        {Shape::rectangle,
         blue,
         {box(-far, -far, 12, 0), box(12, -far, far, 0), box(-far, 0, -28, far),
          box(-28, 0, far, far)}},
        {Shape::star, yellow, {box(-far, -far, far, 4), box(-far, 4, 0, far), box(0, 4, far, far)}},
        {Shape::square,
         red,
         {box(-far, -far, -22, far), box(-22, -far, far, 12), box(-22, 12, far, far)}},
        {Shape::circle,
         orange,
         {{{0, 6}, {0, -far}, {far, -far}, {far, 80}},
          {{0, 6}, {far, 80}, {far, far}, {-far, far}, {-far, 80}},
          {{0, 6}, {-far, 80}, {-far, -far}, {0, -far}}}},
        {Shape::heart,
         pink,
         {box(-far, -far, 0, 6), box(0, -far, far, 6), box(-far, 6, 0, far), box(0, 6, far, far)}},
        {Shape::star,
         green,
         {box(-far, -far, 0, -10), box(0, -far, far, -10), box(-far, -10, 0, far),
          box(0, -10, far, far)}},
    };
    return all;
}

// What each shape covers, its white edge included.
Rect extentOf(Shape shape) {
    constexpr double edge = 14;
    switch (shape) {
        case Shape::circle: return Rect::centred(164, 164).grown(edge);
        case Shape::square: return Rect::centred(148, 148).grown(edge);
        case Shape::rectangle: return Rect::centred(178, 94).grown(edge);
        case Shape::triangle: return Rect{-89, -78, 178, 154}.grown(edge);
        case Shape::heart: return Rect{-88, -76, 176, 158}.grown(edge);
        case Shape::star: return Rect{-87.5, -84, 175, 166.4}.grown(edge);
        case Shape::diamond: return Rect::centred(124, 178).grown(edge);
        default: throw std::invalid_argument("no jelly in the shape of a " + nameOf(shape));
    }
}

std::string path(const std::vector<Point>& corners) {
    std::string d = "M";
    for (const Point corner : corners)
        d += std::to_string(corner.x) + " " + std::to_string(corner.y) + "L";
    d.back() = 'Z';
    return d;
}

Rect bounds(const std::vector<Point>& corners) {
    const auto [left, right] = std::ranges::minmax(corners, {}, &Point::x);
    const auto [top, bottom] = std::ranges::minmax(corners, {}, &Point::y);
    return {left.x, top.y, right.x - left.x, bottom.y - top.y};
}

Art cutOut(const Jelly& jelly, const std::vector<Point>& cell, const Rect& area,
           const std::string& look) {
    return drawing("games/juicy/piece", jelly.hue,
                   {{"shape", nameOf(jelly.shape)},
                    {"cell", path(cell)},
                    {"area", svgBox(area)},
                    {"look", look}});
}

// Whole, round its middle.
Art whole(const Jelly& jelly) {
    const Rect all = extentOf(jelly.shape);
    return cutOut(jelly, box(-far, -far, far, far), all, "solid");
}

std::vector<jigsaw::Piece> piecesOf(const Jelly& jelly) {
    std::vector<jigsaw::Piece> pieces;
    for (const std::vector<Point>& cell : jelly.cells) {
        const Rect place = bounds(cell).intersected(extentOf(jelly.shape));
        const auto cornered = [&](const std::string& look) {
            const Art piece = Art().box({0, 0, place.width, place.height});
            piece.add(cutOut(jelly, cell, place, look)).at(-place.x, -place.y);
            return piece;
        };
        pieces.push_back({cornered("solid"), cornered("hollow"), place});
    }
    return pieces;
}

// The puzzle is 0.65 of the screen high and stands on its foot; the bar's top begins a little
// below the puzzle's middle.
constexpr Rect puzzleBox{-420, -208, 840, 416};
constexpr Point figureAt{0, 58};
constexpr double pieceScale = 0.98;
// At the sides of the bar, clear of the plate: three pieces lie one on the left and two on the
// right, four two on each side.
constexpr Point homesOfThree[] = {{-285, 70}, {285, 12}, {285, 136}};
constexpr Point homesOfFour[] = {{-285, 12}, {285, 12}, {-285, 136}, {285, 136}};
// Inside the 4:3 middle and above the screen's foot, however big the piece.
constexpr Rect homeRoom{-424, -200, 848, 404};

std::vector<Point> homesOf(const std::vector<jigsaw::Piece>& pieces) {
    const std::span<const Point> homes =
        pieces.size() == 3 ? std::span<const Point>(homesOfThree) : homesOfFour;
    std::vector<Point> kept;
    for (std::size_t index = 0; index < pieces.size(); ++index) {
        const double halfWidth = pieces[index].place.width * pieceScale / 2;
        const double halfHeight = pieces[index].place.height * pieceScale / 2;
        kept.push_back(
            {std::clamp(homes[index].x, homeRoom.x + halfWidth, homeRoom.right() - halfWidth),
             std::min(homes[index].y, homeRoom.bottom() - halfHeight)});
    }
    return kept;
}

Art shapes() {
    const Art puzzle = Art().box(puzzleBox);
    for (int slot = 0; const Jelly& jelly : jellies()) {
        const std::vector<jigsaw::Piece> pieces = piecesOf(jelly);
        puzzlefeed::addSlot(puzzle, slot++,
                            {.pieces = pieces,
                             .homes = homesOf(pieces),
                             .at = figureAt,
                             .scale = pieceScale,
                             .figure = whole(jelly),
                             .plate = jelly.hue,
                             .plateScale = 0.92});
    }
    return puzzle;
}

// Each monster pops up behind the counter of the juice bar, under its awning.
constexpr Point monsterFoot{0, -22};
constexpr double monsterSize = 240;
constexpr int slotsEachMonster = 3;
constexpr Species species[] = {Species::pip, Species::tok, Species::lulu, Species::vombu};

Art monsters() {
    const Art all = Art().box(backdropBox);
    all.add(drawing(parts + "canopy")).at(monsterFoot).decoration();
    for (int index = 0; index < 4; ++index) {
        std::vector<puzzlefeed::Meal> meals;
        for (int look = 0; look < slotsEachMonster; ++look) {
            const Jelly& jelly = jellies()[index * slotsEachMonster + look];
            const Art meal;
            meal.add(whole(jelly)).scaled(1.5);
            meals.push_back({meal, jelly.hue});
        }
        const Species kind = species[index];
        all.add("Monster" + std::to_string(index),
                puzzlefeed::monster(kind, art::hueOf(kind), meals, monsterSize))
            .at(monsterFoot);
    }
    all.add(drawing(parts + "counter")).at(monsterFoot).decoration();
    return all;
}

Art bar() {
    const Art top = Art().box(Rect::centred(760, 210));
    top.add(drawing(parts + "bar"));
    return top;
}

Art portrait() {
    const Art picture;
    picture.add(places::still("beach"));
    picture.add(drawing(parts + "canopy")).at(0, 60);
    picture.add(still(monster(Species::lulu, Act::openMouth))).at(-120, 110).height(250);
    picture.add(drawing(parts + "counter")).at(0, 60);
    picture.add(bar()).at(0, 240).scaled(1.1);
    const Jelly& heart = jellies()[1];
    const std::vector<jigsaw::Piece> pieces = piecesOf(heart);
    for (std::size_t index = 0; index < pieces.size(); ++index) {
        const Point lift = index == 2 ? Point{40, 50} : Point{};
        const Rect& place = pieces[index].place;
        picture.add(pieces[index].solid).at(Point{140 + place.x, 170 + place.y} + lift).scaled(1.1);
    }
    return picture;
}

}  // namespace

// At a juice bar on the beach, the child pieces together shapes of fruit jelly on a plate, and
// feeds each to a hungry monster that pops up behind the counter.
void PreK_JuicyShapes(Studio& studio) {
    studio.game(
        {.name = "PreK_JuicyShapes",
         .clip = puzzlefeed::gameClip(places::beach(), bar(), monsters(), "Shapes", shapes()),
         .thumbnail = thumbnail("Juicy Shapes", portrait(), pink),
         .sounds = {"Bg1", "complete the puzzle_Zarrow", "square_Zarrow", "heart_Zarrow",
                    "diamond_Zarrow", "triangle_Zarrow", "rectangle_Zarrow", "star_Zarrow",
                    "circle_Zarrow"}});
}

}  // namespace vombu::art::recipes
