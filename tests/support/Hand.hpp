#pragma once

#include "runtime/Stage.hpp"

namespace vombu::test {

// Finds things on a stage and touches them, whatever it is that runs the stage.
class Hand {
public:
    explicit Hand(Stage& stage) : touched(stage) {}
    virtual ~Hand() = default;

    Stage& stage() const { return touched; }

    // A point near the clip's middle where a press would reach it.
    std::optional<Point> reach(const Clip& clip) const;
    // The shown clips that listen for a press, a click or a tap.
    std::vector<Clip> listening() const;
    // The shown clip of that name, or made from that library symbol; an empty handle if none is.
    Clip see(std::string_view name) const;

    virtual void press(Point point) { touched.press(point); }
    virtual void move(Point point) { touched.move(point); }
    virtual void release(Point point) { touched.release(point); }
    // A press and a release with no frame between them. It throws if the clip is out of reach.
    void tap(const Clip& clip) { tapAt(mustReach(clip)); }
    void tapAt(Point point);

protected:
    Point mustReach(const Clip& clip) const;

private:
    Stage& touched;
};

}  // namespace vombu::test
