#pragma once

#include "runtime/detail/ErrorTrap.hpp"
#include "runtime/detail/Node.hpp"

namespace vombu::detail {

struct Drag : Registration {
    Clip clip;
    Point offset;  // from the pointer to the clip's origin, in its parent's space
};

// Makes one pointer of any number of fingers, and sends its events up the display tree.
class PointerRouter {
public:
    PointerRouter(Clip root, Size screen, ErrorTrap& errors)
        : root(std::move(root)), screen{0, 0, screen.width, screen.height}, errors(errors) {}

    void press(Point at, std::int64_t finger);
    void move(Point at, std::int64_t finger);
    void release(Point at, std::int64_t finger);
    void leave();
    // Releases a held pointer where it is, without a click.
    void letGo();

    // The clip that a press there would be aimed at; the root if there is none.
    Clip targetAt(Point at) const;
    Point position() const { return where; }

    Roster<Drag> drags;
    bool sendsTaps = false;

private:
    bool follows(std::int64_t finger) const { return !holder || *holder == finger; }
    void moveTo(Point at);
    void send(Pointer event, const Clip& target);

    Clip root;
    Rect screen;
    ErrorTrap& errors;
    Point where;
    bool onStage = true;
    std::optional<std::int64_t> holder;        // the finger that is down
    std::vector<std::weak_ptr<Node>> pressed;  // what it came down on, innermost first
};

}  // namespace vombu::detail
