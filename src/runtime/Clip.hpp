#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "runtime/Geometry.hpp"
#include "runtime/Style.hpp"

namespace vombu {

namespace detail {
struct Node;
}

// `tap` is a click that comes only while touch input is set to touch points.
// `leave` is the pointer leaving the stage.
enum class Pointer { press, move, release, click, tap, leave };

// A handle to something in the display tree; it keeps that thing alive. Copies are the same clip,
// and, as with a pointer, a const handle can still change it. Using an empty handle, or asking for
// a child that is not there, throws a ClipError.
class Clip {
public:
    Clip() = default;
    explicit Clip(std::shared_ptr<detail::Node> node) : held(std::move(node)) {}

    explicit operator bool() const { return held != nullptr; }
    bool operator==(const Clip&) const = default;

    // Names

    const std::string& name() const;
    void setName(std::string name) const;
    bool nameContains(std::string_view part) const;
    // The names from the stage down to here, joined by dots.
    std::string path() const;
    // Empty unless it is a symbol of the app's library.
    const std::string& symbolName() const;

    // The tree. Children are ordered from back to front.

    // The first child of that name; "abc.bub.txt" goes down three levels.
    Clip operator[](std::string_view path) const;
    // The same, but an empty handle if there is none.
    Clip find(std::string_view path) const;
    // The children that are clips; unnamed pictures and texts are part of their parent.
    std::vector<Clip> children() const;
    std::vector<Clip> childrenContaining(std::string_view partOfName) const;
    std::vector<Clip> childrenAndArtwork() const;
    Clip parent() const;
    // Whether `other` is this clip or lies anywhere inside it.
    bool contains(const Clip& other) const;
    // Puts `child` in front of the others, taking it from wherever it was.
    void addChild(const Clip& child) const;
    void removeFromParent() const;
    void bringToFront() const;
    int depth() const;
    void setDepth(int depth) const;

    // Place and size, in the parent's space. Setting any of them, or the alpha or the depth, takes
    // the clip out of the hands of its parent's keyframes.

    double x() const;
    double y() const;
    Point position() const { return {x(), y()}; }
    double scaleX() const;
    double scaleY() const;
    double rotation() const;  // degrees, clockwise
    double width() const { return box().width; }
    double height() const { return box().height; }
    void setX(double x) const;
    void setY(double y) const;
    void setPosition(Point position) const;
    void moveBy(Point offset) const { setPosition(position() + offset); }
    void setScale(double x, double y) const;
    void setScale(double both) const { setScale(both, both); }
    void scaleBy(double factor) const { setScale(scaleX() * factor, scaleY() * factor); }
    void setRotation(double degrees) const;
    // These stretch an upright clip along one axis.
    void setWidth(double width) const;
    void setHeight(double height) const;

    // Boxes: around the children of the current frame, hidden ones too, unless the art fixes it.

    Rect localBox() const;
    Rect box() const;
    Rect stageBox() const;
    bool overlaps(const Clip& other) const { return stageBox().overlaps(other.stageBox()); }
    bool overlaps(Point onStage) const { return stageBox().contains(onStage); }
    Point localToGlobal(Point local) const;
    Point globalToLocal(Point onStage) const;
    Point stagePosition() const { return localToGlobal({}); }

    // Looks

    bool visible() const;
    void setVisible(bool visible) const;
    void show() const { setVisible(true); }
    void hide() const { setVisible(false); }
    double alpha() const;
    void setAlpha(double alpha) const;
    // A tint paints every pixel one colour and keeps its alpha.
    std::optional<Colour> tint() const;
    void setTint(std::optional<Colour> tint) const;
    // Shows only what lies in the box of `mask`, which is itself no longer drawn.
    void setMask(const Clip& mask) const;
    // Shows only this rectangle of the clip's own space, its corner at the clip's position.
    std::optional<Rect> scrollWindow() const;
    void setScrollWindow(std::optional<Rect> window) const;

    // The timeline. Frames count from 1. A go-to takes effect at once; a frame beyond either end
    // means that end, and an unknown label changes nothing.

    int currentFrame() const;
    int totalFrames() const;
    bool atLastFrame() const { return currentFrame() == totalFrames(); }
    bool atSecondToLastFrame() const { return currentFrame() == totalFrames() - 1; }
    bool playing() const;
    void play() const;
    void stop() const;
    void gotoAndPlay(int frame) const;
    void gotoAndStop(int frame) const;
    void gotoAndPlay(std::string_view label) const;
    void gotoAndStop(std::string_view label) const;
    const std::vector<Label>& labels() const;
    // The label on the current frame, and the one on it or nearest before it; empty for none.
    std::string_view frameLabel() const;
    std::string_view sectionLabel() const;

    // The pointer

    // Off: the clip's own artwork lets the pointer through, while its child clips still take it.
    void setTappable(bool tappable) const;
    // Off: a press on a child is aimed at this clip instead.
    void setChildrenTappable(bool tappable) const;
    // Both of the above. Off: the pointer goes through the clip and everything in it.
    void setTakesPointer(bool takes) const;
    bool listensFor(Pointer event) const;

    // Text fields

    bool isTextField() const;
    const std::string& text() const;
    void setText(std::string text) const;
    const TextFormat& textFormat() const;
    void setTextFormat(const TextFormat& format) const;

    // For the runtime itself.
    detail::Node& node() const;

private:
    std::shared_ptr<detail::Node> held;
};

struct PointerEvent {
    Point position;  // on the stage
    Clip target;     // the innermost clip that the event is aimed at
};

}  // namespace vombu
