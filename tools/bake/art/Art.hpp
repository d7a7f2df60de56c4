#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "bake/art/Palette.hpp"
#include "runtime/Easing.hpp"
#include "runtime/Pose.hpp"

// The words that recipes are written in. A recipe only describes; the bake reads the drawings.
namespace vombu::art {

// Lengths are in units, of which this many go to the screen's height. Place everything at the size
// the game will give it: that decides how sharp its picture is baked.
constexpr double screenHeight = 640;
// A backdrop, of which a 4:3 screen shows only the middle 853.
constexpr Rect backdropBox{-800, -320, 1600, screenHeight};

struct Keyframe {
    int frame;  // of the parent's timeline
    double value;
    Ease ease = Ease::sineInOut;  // of the way here from the keyframe before
};
using Keyframes = std::vector<Keyframe>;

// One keyframe for each frame, for what no easing describes: an orbit, a flutter.
// `value` is given the share of the way from `first` to `last`.
Keyframes sampled(int first, int last, const std::function<double(double)>& value);

// Keyframes change a child from the way it was placed: x, y and rotation are added, scale and alpha
// are factors. So a motion suits any child, and motions add up.
struct Motion {
    std::vector<std::pair<Property, Keyframes>> tracks;
};
Motion operator+(Motion first, const Motion& second);

struct Design;
struct Part;

// A symbol as it is placed in another. Every call gives the child back, to be chained.
class Child {
public:
    explicit Child(std::shared_ptr<Part> part) : part(std::move(part)) {}

    Child at(double x, double y) const { return at({x, y}); }
    Child at(Point position) const;
    Child scaled(double x, double y) const;
    Child scaled(double both) const { return scaled(both, both); }
    // Scaled so that its box has this height, or this width.
    Child height(double units) const;
    Child width(double units) const;
    Child mirrored() const { return scaled(-1, 1); }
    Child turned(double degrees) const;
    Child faded(double alpha) const;
    Child tinted(Colour colour) const;
    // Baked this many times sharper than its size here needs: for what the game zooms in on.
    Child sharpness(double factor) const;

    // It exists on these frames of its parent only, and starts afresh each time they are entered.
    Child during(int first, int last) const;
    Child on(int frame) const { return during(frame, frame); }
    Child from(int first) const;
    // Its own timeline begins at this frame: to show one state, or to be out of step with a twin.
    Child startingAt(int frame) const;
    Child startingAt(std::string label) const;

    Child hidden() const;
    // The pointer goes through it.
    Child decoration() const;
    // A press on any of its parts is aimed at the child itself.
    Child onePiece() const;

    Child with(const Motion& motion) const;
    Child x(const Keyframes& offsets) const { return with({{{Property::x, offsets}}}); }
    Child y(const Keyframes& offsets) const { return with({{{Property::y, offsets}}}); }
    Child scaleX(const Keyframes& factors) const { return with({{{Property::scaleX, factors}}}); }
    Child scaleY(const Keyframes& factors) const { return with({{{Property::scaleY, factors}}}); }
    Child scale(const Keyframes& factors) const { return scaleX(factors).scaleY(factors); }
    Child rotation(const Keyframes& turns) const { return with({{{Property::rotation, turns}}}); }
    Child alpha(const Keyframes& factors) const { return with({{{Property::alpha, factors}}}); }

private:
    std::shared_ptr<Part> part;
};

// A symbol. Copies are the same symbol, which can be placed any number of times.
class Art {
public:
    // An empty timeline. It plays and loops unless told otherwise.
    explicit Art(int frames = 1);

    // In front of what was added before, and on every frame.
    Child add(const Art& child) const { return add("", child); }
    Child add(std::string instanceName, const Art& child) const;

    Art label(std::string name, int frame) const;
    Art startsStopped() const;
    // Playing stops on reaching this frame.
    Art restsAt(int frame) const;
    Art restsAtEnd() const { return restsAt(frames()); }
    // The box that games lay it out by, whatever its parts are doing.
    Art box(const Rect& fixed) const;
    // Nothing outside this upright rectangle is seen.
    Art mask(const Rect& window) const;
    // Baked into one opaque picture of this rectangle, as it looks at its start. For a scene of
    // many parts that never moves: one picture is far less to store, decode and draw.
    Art flattened(const Rect& window) const;

    int frames() const;
    Design& design() const { return *held; }

private:
    std::shared_ptr<Design> held;
};

// Values for the {{names}} in a drawing.
using Parameters = std::vector<std::pair<std::string, std::string>>;

// assets/drawings/NAME.svg; "noto/fox" is from the picture set, 128 units square around its origin.
// "NAME#id" is that one element. With data-pivot="x y" that point is its origin, and it is placed
// there unless told otherwise, so the parts of a figure fall into place and turn at their joints.
Art drawing(std::string name, Parameters parameters = {});
// Without this, a single {{"name", "value"}} could be read as a hue.
inline Art drawing(std::string name, std::initializer_list<Parameters::value_type> parameters) {
    return drawing(std::move(name), Parameters(parameters));
}
// The hue fills in {{pale}}, {{light}}, {{deep}}, {{dark}} and {{hue}}, as in url(#{{hue}}).
Art drawing(std::string name, const Hue& hue, Parameters parameters = {});

// Text that a game can change. It stands in the vertical middle of `area` and shrinks to fit it,
// after breaking in two if `area` is two lines high.
Art textField(std::string text, const TextFormat& format, const Rect& area);
Art rectangle(const Rect& area, Colour colour);
// Takes the pointer without being seen.
Art hitArea(const Rect& area);
// A stopped timeline that shows the n-th of these on frame n.
Art states(const std::vector<Art>& looks);
// `art` as it looks this many ticks after its start. Nothing in it moves, and what is not seen
// at that moment is left out.
Art still(const Art& art, int ticks = 0);

}  // namespace vombu::art
