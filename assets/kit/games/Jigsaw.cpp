/*
 * Turns tables of overlapping rectangles into the jigsaw pieces of a numeral. A table gives the
 * cells and knobs of each numeral; `cut` goes through them, has `draw` write each as SVG paths for
 * one shared drawing, and moves the result so that the cell's corner is the origin. The order of
 * the cells matters, since it settles who owns an overlap and which hue a piece gets. `whole`
 * takes the same way through `draw` with a single cell round everything, and so agrees with the
 * pieces in scale.
 */
#include "kit/games/Jigsaw.hpp"

#include "kit/SvgBox.hpp"

namespace vombu::art::jigsaw {
namespace {

// In the units of props/glyphs. Where two cells overlap, the earlier piece has the overlap.
struct Cut {
    // From the numeral's middle, y downwards: {-26, -56, 48, 43} ends at x 22 and y -13, and its
    // knob at {7, -9} has its middle 4 below that edge.
    Rect cell;
    std::vector<Point> knobs = {};  // their middles, just beyond the cell
};

// `number` must be 1 to 10, since it picks its row without a check. A knob is listed with one
// piece only; `draw` gives it to the others as a socket.
std::vector<Cut> cutsOf(int number) {
    // clang-format off
    const std::vector<Cut> cuts[] = {
        {{{-26, -56, 48, 43}, {{7, -9}}}, {{-8, -13, 30, 22}},
         {{-8, 9, 30, 22}, {{7, 5}, {7, 35}}}, {{-8, 31, 30, 25}}},
        {{{-37, -56, 37, 46}, {{4, -40}}}, {{0, -56, 38, 83}, {{-4, 19}}},
         {{-38, -10, 38, 66}, {{4, 41}}}, {{0, 27, 39, 29}}},
        {{{-35, -56, 35, 38}, {{4, -40}}}, {{-19, -56, 57, 67}, {{24, 15}}},
         {{-38, 12, 38, 44}}, {{0, 11, 39, 45}, {{-4, 40}}}},
        {{{-40, -56, 36, 49}, {{-24.5, -3}}}, {{2, -54, 30, 47}, {{17, -3}}},
         {{-42, -7, 42, 37}, {{4, 15}}}, {{0, -7, 44, 63}}},
        {{{-34, -56, 34, 67}, {{4, -41}, {4, -8}}}, {{0, -56, 35, 30}},
         {{-37, 14, 37, 42}, {{4, 40}}}, {{0, -26, 39, 82}}},
        {{{-39, -56, 39, 68}, {{4, -7}, {-24, 16}}}, {{0, -56, 29, 34}, {{-4, -34}}},
         {{-39, 12, 39, 44}, {{4, 41}}}, {{0, -22, 39, 78}}},
        {{{-39, -56, 39, 30}, {{4, -41}}}, {{-4, -56, 43, 43}, {{11.5, -9}}},
         {{-16, -13, 45, 33}, {{-1.4, 24}}}, {{-23, 20, 39, 36}}},
        {{{-36, -56, 36, 53}, {{4, -41}}}, {{0, -56, 36, 53}, {{14, 1}}},
         {{-39, -3, 39, 59}, {{-14, -7}}}, {{0, -3, 39, 59}, {{-4, 41}}}},
        {{{-39, -56, 39, 39}, {{4, -41}}}, {{0, -56, 39, 39}, {{24, -13}}},
         {{-39, -17, 39, 36}, {{-24, -21}}}, {{-15, -17, 54, 73}}},
        {{{-64, -56, 48, 56}, {{-31, 4}}}, {{-15, -56, 40, 64}, {{29, -41}}},
         {{-46, 0, 30, 56}}, {{25, -56, 40, 64}, {{50, 12}}}, {{-15, 8, 80, 48}, {{0, 4}}}}};
    // clang-format on
    return cuts[number - 1];
}

// The 1 whole, and the 0 in three.
const std::vector<Cut> tenInFour = {{{-64, -56, 49, 112}},
                                    {{-15, -56, 40, 56}, {{29, -41}}},
                                    {{25, -56, 40, 112}, {{21, 41}}},
                                    {{-15, 0, 40, 56}, {{0, -4}}}};

// Two digits are drawn smaller, to be no wider than a mirror.
double scaleOf(int number) {
    // A numeral is 112 high, so 2.8 makes it 313.6. The 10 reaches from -64 to 65, which would be
    // 361 wide at that scale and is about 252 at 1.95.
    return number < 10 ? 2.8 : 1.95;
}

std::string moveTo(Point point) {
    return "M" + std::to_string(point.x) + " " + std::to_string(point.y);
}

// Starts with its own move and closes itself, so that several can be joined into one path. {-8,
// -13, 30, 22} runs from -8, -13 to x 22, down to y 9, back to x -8 and shut.
std::string outline(const Rect& cell) {
    return moveTo({cell.x, cell.y}) + "H" + std::to_string(cell.right()) + "V" +
           std::to_string(cell.bottom()) + "H" + std::to_string(cell.x) + "Z";
}

// A line of no length at each point: SVG paints it as a dot, but only if the stroke has round or
// square caps.
std::string dots(const std::vector<Point>& points) {
    std::string path;
    for (const Point point : points) path += moveTo(point) + "h0";
    return path;
}

// With its origin at the numeral's middle.
Art draw(int number, const std::vector<Cut>& cuts, std::size_t index, const Hue& hue,
         const std::string& look) {
    // A knob's middle lies 4 outside its cell, which leaves 9 for the rest of it before the
    // drawing's area ends.
    constexpr double knobRoom = 13;
    std::string taken, sockets;
    for (std::size_t other = 0; other < cuts.size(); ++other) {
        // Only the earlier cells are taken away, or both pieces would lose the overlap. Sockets
        // come from all the others, before and after, as either neighbour may have the knob.
        if (other < index) taken += outline(cuts[other].cell);
        if (other != index) sockets += dots(cuts[other].knobs);
    }
    const Rect& cell = cuts[index].cell;
    const bool ten = number == 10;
    return drawing("games/magical/piece", hue,
                   {{"area", svgBox(cell.grown(knobRoom))},
                    {"cell", outline(cell)},
                    {"taken", taken},
                    {"knobs", dots(cuts[index].knobs)},
                    {"sockets", sockets},
                    {"top", std::to_string(cell.y)},
                    {"bottom", std::to_string(cell.bottom())},
                    {"first", ten ? "1" : "none"},
                    {"firstX", "-38"},
                    {"second", std::to_string(number % 10)},
                    {"secondX", ten ? "25" : "0"},
                    {"look", look}});
}

std::vector<Piece> cut(int number, const std::vector<Cut>& cuts) {
    constexpr Hue inks[] = {red, yellow, green, blue, pink, orange, teal, purple};
    const double scale = scaleOf(number);
    std::vector<Piece> pieces;
    for (std::size_t index = 0; index < cuts.size(); ++index) {
        const Rect place = Matrix{.a = scale, .d = scale}(cuts[index].cell);
        // The hues run on from the numeral's own and wrap after eight: the second piece of 8 has
        // index (7 + 1) % 8 = 0, red. Up to eight pieces stay distinct.
        const Hue& hue = inks[(number - 1 + index) % std::size(inks)];
        const auto cornered = [&](const std::string& look) {
            // The box is the bare cell, so knobs stick out of it and `place` still tells where the
            // piece goes. For the first piece of 1, `place` is {-72.8, -156.8, 134.4, 120.4}, and
            // the drawing moves by 72.8, 156.8 to bring that corner to the origin.
            const Art piece = Art().box({0, 0, place.width, place.height});
            piece.add(draw(number, cuts, index, hue, look)).scaled(scale).at(-place.x, -place.y);
            return piece;
        };
        pieces.push_back({cornered("solid"), cornered("hollow"), place});
    }
    return pieces;
}

}  // namespace

std::vector<Piece> piecesOf(int number) {
    return cut(number, cutsOf(number));
}

// Only 10 needs a cut of its own here, as the table already has four cells for each of 1 to 9.
std::vector<Piece> inFour(int number) {
    return cut(number, number == 10 ? tenInFour : cutsOf(number));
}

// One cell, 140 by 112, holds even the 10, and with no other cells there is nothing taken and no
// socket. The origin is the numeral's middle, not a corner as in a piece.
Art whole(int number, const Hue& hue) {
    const Art numeral;
    numeral.add(draw(number, {{Rect::centred(140, 112)}}, 0, hue, "solid")).scaled(scaleOf(number));
    return numeral;
}

}  // namespace vombu::art::jigsaw
