#pragma once

#include <optional>

#include "runtime/Scope.hpp"

namespace vombu::ui {

// Scrolls a large clip inside its container by touch. The content follows the finger, glides on
// after a flick, resists being pulled past its ends and springs back from there. Only its scroll
// window moves, never the clip itself, and nothing runs while it is at rest.
//
// The container's children take no tap while the content glides, nor at the end of a drag.
class ScrollController {
public:
    explicit ScrollController(Stage& stage) : stage(stage), scope(stage), gesture(scope) {}

    // `viewport` is in the container's space, and is its whole box unless given. Without a
    // `contentRect` the content is measured, and scrolls over the share `scrollRatio` of its size.
    void addScrollControll(const Clip& content, const Clip& container,
                           std::optional<Rect> viewport = {}, std::optional<Rect> contentRect = {},
                           double scaleRatio = 1, double scrollRatio = 1);
    void removeScrollControll();
    // If the position then lies outside it, the content jumps to its origin or springs back.
    void setContentRect(std::optional<Rect> rect, bool animated = false);

    // The corner of the scroll window, in the content's space; (0, 0) while detached.
    Point scrollPosition() const;
    Point givescrollPosition() const { return scrollPosition(); }
    bool atRest() const { return !frameSteps.running(); }
    // The nearest position that is not beyond an end.
    Point withinContent(Point position) const;

    // Goes there even if it is beyond an end.
    void scrollTo(Point position, bool animated = false);
    void scrollToOrigin(bool animated = false);
    void scrollToTop(bool animated = false);
    void scrollToBottom(bool animated = false);
    void scrollToLeft(bool animated = false);
    void scrollToRight(bool animated = false);

    // While paused, a press starts no drag.
    void pauseScrolling();
    void resumeScrolling();

    // A disabled axis ignores the finger, and nothing else.
    bool verticalScrollingEnabled = true;
    bool horizontalScrollingEnabled = true;

private:
    using Axis = double Point::*;
    static constexpr Axis axes[] = {&Point::x, &Point::y};

    // Where the last two frame steps left the content. Their difference carries a glide.
    struct Trail {
        Point last, beforeLast;
    };

    Rect contentRect() const { return _contentRect.value_or(_cachedContentBounds); }
    Rect contentBounds() const;
    Point firstPosition() const;
    Point lastPosition() const;
    // From 0 to 1 within the content; below or above that beyond an end.
    double scrollingRelativePosition(Axis axis) const;
    bool beyondAnEnd(Axis axis) const;
    void openWindow();
    void moveWindowTo(Point position);

    void press(Point finger);
    void move(Point finger);
    void release(Point finger);
    Point alongEnabledAxes(Point movement) const;

    void startFrameSteps();
    void frameStep();
    void updateTappability() const;
    void manageFingerScrolling(double dt);
    void manageFreeScrolling(double dt);
    double freeStep(Axis axis, double dt) const;
    void manageForcedAnimatedScrolling(double dt);
    void moveContentFromDelta(Point delta, double dt, Point maxSpeed, bool stopAfter);
    void stopMovement();

    Stage& stage;
    Scope scope;    // from attaching to detaching
    Scope gesture;  // from a press to its release
    Poller frameSteps{scope, [this] { frameStep(); }};

    Clip _content, _container;
    Rect _containerViewport;
    std::optional<Rect> _contentRect;
    Rect _cachedContentBounds;
    double _scaleRatio = 1;
    double scrollUpto = 1;  // the scroll ratio

    bool _touchingScreen = false;
    bool _pendingTouch = false;  // the finger has moved since the last frame step
    bool steppedSincePress = false;
    bool dragging = false;  // the finger has strayed too far for a tap
    Point pressPosition, _previousFingerPosition, _currentFingerPosition;  // on the stage

    Millis _timeOfLastFrame{};
    Point _speed;  // content pixels per millisecond
    Trail _previousScrollPositions;

    bool _forcedAnimatedScrolling = false;  // an animated scrollTo is under way
    Point _forcedAnimatedScrollingTarget, _forcedAnimatedScrollingSpeed;
};

}  // namespace vombu::ui
