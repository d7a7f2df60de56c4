/*
 * Moves the content's scroll window in answer to the finger, to momentum and to requests. A press
 * starts the frame steps and listens on the stage, and move notes where the finger is. The moving
 * is left to frameStep, which puts an animated request before the finger and the finger before
 * free motion. All three end in moveContentFromDelta, which limits the step, updates _speed and
 * shifts the trail from which the next glide is reckoned. The steps stop by themselves once
 * nothing drives the content, its speed is zero and it lies within its ends.
 */
#include "lib/ui/scroll/mobile/ScrollController.hpp"

#include <algorithm>
#include <cmath>

#include "runtime/world/Journal.hpp"

namespace vombu::ui {
namespace {

// Lengths are in content pixels, speeds in pixels per millisecond, and `dt` in milliseconds.
constexpr double SCROLLING_MIN_AMPLITUDE = 1;
// A speed that has decayed below this counts as rest, which lets the frame steps end and the
// children take taps again.
constexpr double SCROLLING_MIN_SPEED = 0.01;
constexpr double SCROLLING_MAX_SPEED = 4;
constexpr double FREE_SCROLLING_FRICTION_COEF = 0.0005;
constexpr double BOUNCING_FRICTION_COEF = 3;
constexpr double BOUNCING_SPRING_RATE = 0.03;
constexpr double BOUNCING_FINGER_SLOW_DOWN_COEF = 0.5;
constexpr Millis FORCED_ANIMATED_SCROLLING_MIN_DURATION = 3000ms;
constexpr double FORCED_ANIMATED_SCROLLING_MAX_SPEED = 1;

// For the finger and for free motion. An animated scroll brings its own limit for each axis.
constexpr Point usualMaxSpeed{SCROLLING_MAX_SPEED, SCROLLING_MAX_SPEED};
// The spring is anchored this far inside the content, so that it reaches the end and does not
// merely approach it.
constexpr double springAnchorInset = 10;
// A small child's finger slides a little during a tap. As a share of the viewport's height.
constexpr double tapWobble = 0.025;

Rect truncated(const Rect& rect) {
    return {std::trunc(rect.x), std::trunc(rect.y), std::trunc(rect.width),
            std::trunc(rect.height)};
}

Point cornerOf(const Rect& rect) {
    return {rect.x, rect.y};
}

Point farCornerOf(const Rect& rect) {
    return {rect.right(), rect.bottom()};
}

}  // namespace

// Attaching and measuring

void ScrollController::addScrollControll(const Clip& content, const Clip& container,
                                         std::optional<Rect> viewport,
                                         std::optional<Rect> contentRect, double scaleRatio,
                                         double scrollRatio) {
    scrollUpto = scrollRatio;
    // Zero or less keeps the ratio as it was, since setContentRect divides by it.
    if (scaleRatio > 0) _scaleRatio = scaleRatio;

    Journal& journal = stage.world().journal;
    if (_content) {
        return journal.error("ScrollController Error - This controller is already in use.");
    }
    if (!content || !container) {
        return journal.error("ScrollController Error - content and container can't be null.");
    }
    // The order matters: setContentRect needs the clips, the viewport and both ratios, and
    // openWindow places the window by the content rectangle that results.
    _content = content;
    _container = container;
    _containerViewport = truncated(viewport.value_or(container.localBox()));
    setContentRect(contentRect);
    // A window that the content already has is kept, unless a viewport was given to size a new
    // one.
    if (viewport || !content.scrollWindow()) openWindow();
    resumeScrolling();
}

void ScrollController::removeScrollControll() {
    if (!_content) return;
    scope.clear();
    // Without a window the content shows whole again. The children are made tappable because the
    // detaching may come in the middle of a drag or a glide.
    _content.setScrollWindow(std::nullopt);
    _container.setChildrenTappable(true);
    _content = _container = {};
    _contentRect.reset();
    _forcedAnimatedScrolling = _touchingScreen = _pendingTouch = dragging = false;
}

void ScrollController::setContentRect(std::optional<Rect> rect, bool animated) {
    if (!_content) return;
    if (rect) {
        rect = truncated(*rect);
        // The rectangle is never smaller than the viewport as seen at the scale ratio, or the last
        // position could fall before the first. A viewport 400 wide at a ratio of 0.5 asks for at
        // least 800.
        rect->width = std::max(rect->width, _containerViewport.width / _scaleRatio);
        rect->height = std::max(rect->height, _containerViewport.height / _scaleRatio);
    }
    _contentRect = rect;
    // Measured even when a rectangle is given, so that contentRect() has bounds to fall back on.
    _cachedContentBounds = contentBounds();

    if (animated) {
        // Nothing jumps here: if the position is now beyond an end, the spring in freeStep brings
        // it back over the next frames.
        startFrameSteps();
    } else if (!contentRect().contains(scrollPosition())) {
        scrollToOrigin();
    }
}

// The result starts at (0, 0) wherever the box itself starts. Content 3000 high with a scroll
// ratio of 0.5 scrolls over 1500.
Rect ScrollController::contentBounds() const {
    // A scroll window stands in for a clip's box, so it is lifted while the whole is measured.
    const auto window = _content.scrollWindow();
    _content.setScrollWindow(std::nullopt);
    const Rect whole = _content.localBox();
    _content.setScrollWindow(window);
    return truncated({0, 0, whole.width * scrollUpto, whole.height * scrollUpto});
}

// The viewport's corners are taken through the stage into the content's space, and their
// difference is the window's size there. With the content at half the container's scale, a
// viewport 400 wide opens a window 800 wide.
void ScrollController::openWindow() {
    const auto inContent = [this](Point inContainer) {
        return _content.globalToLocal(_container.localToGlobal(inContainer));
    };
    const Point size =
        inContent(farCornerOf(_containerViewport)) - inContent(cornerOf(_containerViewport));
    const Point origin = firstPosition();
    _content.setScrollWindow(truncated({origin.x, origin.y, size.x, size.y}));
    stopMovement();
}

// Positions

Point ScrollController::scrollPosition() const {
    return _content ? cornerOf(_content.scrollWindow().value_or(Rect{})) : Point{};
}

Point ScrollController::firstPosition() const {
    return cornerOf(contentRect());
}

// The corner of the window when its far edge meets the content's. Content 2000 high from 0, with a
// window 600 high, ends at 1400.
Point ScrollController::lastPosition() const {
    const Rect window = _content ? _content.scrollWindow().value_or(Rect{}) : Rect{};
    return farCornerOf(contentRect()) - Point{window.width, window.height};
}

Point ScrollController::withinContent(Point position) const {
    for (const Axis axis : axes) {
        // The first position is applied last, so it wins should the last one lie before it.
        position.*axis =
            std::max(firstPosition().*axis, std::min(position.*axis, lastPosition().*axis));
    }
    return position;
}

// With ends at 0 and 500, position 600 gives 1.2 and position -50 gives -0.1. Where there is no
// range to divide by, -1 and 2 merely stand for before and after, so that beyondAnEnd and the
// spring work there too.
double ScrollController::scrollingRelativePosition(Axis axis) const {
    const double offset = (scrollPosition() - firstPosition()).*axis;
    const double range = (lastPosition() - firstPosition()).*axis;
    if (range > 0) return offset / range;
    // Content that fits the window is in place only at its start.
    return offset == 0 ? 0 : offset < 0 ? -1 : 2;
}

bool ScrollController::beyondAnEnd(Axis axis) const {
    const double relative = scrollingRelativePosition(axis);
    return relative < 0 || relative > 1;
}

void ScrollController::moveWindowTo(Point position) {
    if (const auto window = _content.scrollWindow()) {
        _content.setScrollWindow(Rect{position.x, position.y, window->width, window->height});
    }
}

// Scrolling on request

void ScrollController::scrollTo(Point position, bool animated) {
    if (!_content) return;
    if (!animated) {
        moveWindowTo(position);
        // Both places in the trail are set alike, so the jump itself is not taken for a step that
        // a glide would carry on.
        _previousScrollPositions = {position, position};
        return;
    }
    // Each axis gets a speed of its own, so that both arrive together unless the limit cuts in. A
    // way of 600 pixels goes at 0.2 and takes 3000 ms; one of 6000 would need 2, is held to 1 and
    // takes 6000 ms.
    for (const Axis axis : axes) {
        const double distance = std::abs((position - scrollPosition()).*axis);
        _forcedAnimatedScrollingSpeed.*axis =
            std::min(FORCED_ANIMATED_SCROLLING_MAX_SPEED,
                     distance / FORCED_ANIMATED_SCROLLING_MIN_DURATION.count());
    }
    _forcedAnimatedScrollingTarget = position;
    _forcedAnimatedScrolling = true;
    startFrameSteps();
}

void ScrollController::scrollToOrigin(bool animated) {
    scrollTo(firstPosition(), animated);
}

void ScrollController::scrollToTop(bool animated) {
    scrollTo({scrollPosition().x, firstPosition().y}, animated);
}

void ScrollController::scrollToBottom(bool animated) {
    scrollTo({scrollPosition().x, lastPosition().y}, animated);
}

void ScrollController::scrollToLeft(bool animated) {
    scrollTo({firstPosition().x, scrollPosition().y}, animated);
}

void ScrollController::scrollToRight(bool animated) {
    scrollTo({lastPosition().x, scrollPosition().y}, animated);
}

// The finger

void ScrollController::pauseScrolling() {
    // Only the listener for new presses goes. A drag or a glide that is under way carries on.
    if (_container) scope.off(_container, Pointer::press);
}

void ScrollController::resumeScrolling() {
    if (!_container) return;
    scope.on(_container, Pointer::press,
             [this](const PointerEvent& event) { press(event.position); });
}

void ScrollController::press(Point finger) {
    _touchingScreen = true;
    steppedSincePress = false;
    // All three start at the same point, so the first frame step finds no movement left over from
    // an earlier gesture.
    pressPosition = _previousFingerPosition = _currentFingerPosition = finger;

    // On the stage, since the finger may pass over or lift from things that lie above the
    // container.
    const Clip& anywhere = stage.root();
    const auto lift = [this](const PointerEvent& event) { release(event.position); };
    gesture.on(anywhere, Pointer::move,
               [this](const PointerEvent& event) { move(event.position); });
    gesture.on(anywhere, Pointer::release, lift);
    gesture.on(anywhere, Pointer::leave, lift);
    frameSteps.start();
}

void ScrollController::move(Point finger) {
    // A finger that leaves the container ends the drag as if it had lifted.
    if (!_container.overlaps(finger)) return release(finger);
    _currentFingerPosition = finger;
    _pendingTouch = true;

    // Judged here and not in the frame step, which a quick flick can beat.
    const Point strayed = alongEnabledAxes(finger - pressPosition);
    // For a viewport 600 high the limit is 15. Straying by 6 and 8 makes 10 and may still be a
    // tap; 12 and 16 make 20 and are a drag, which it stays until the release, even if the finger
    // returns.
    if (std::hypot(strayed.x, strayed.y) > tapWobble * _containerViewport.height) {
        dragging = true;
        updateTappability();
    }
}

void ScrollController::release(Point finger) {
    // The children's state is not refreshed along with these flags. After a drag they stay
    // untappable until a frame step finds the speed at zero, so the lift that ends the drag is no
    // tap.
    _touchingScreen = dragging = false;
    gesture.clear();
    // Once a step has run under this finger, the trail already holds its motion, and the glide
    // goes on from there.
    if (steppedSincePress) return;
    // Here the trail still dates from before the press. A finger lifted where it was last seen
    // halts the old glide, which is how a quick tap stops the content; otherwise a step is made at
    // once.
    finger == _currentFingerPosition ? stopMovement() : frameStep();
}

Point ScrollController::alongEnabledAxes(Point movement) const {
    return {horizontalScrollingEnabled ? movement.x : 0, verticalScrollingEnabled ? movement.y : 0};
}

// Motion

void ScrollController::startFrameSteps() {
    // Time spent at rest must not count. After 2000 ms of it, an animated scroll at 0.2 would leap
    // 400 pixels in its first step.
    _timeOfLastFrame = stage.now();
    frameSteps.start();
}

void ScrollController::frameStep() {
    const double dt = (stage.now() - _timeOfLastFrame).count();
    // Steps are divided by dt further on, and release can ask for a step in the same instant as
    // the last one.
    if (dt == 0 || !_content.scrollWindow()) return;
    _timeOfLastFrame = stage.now();
    steppedSincePress = true;

    if (_forcedAnimatedScrolling) {
        manageForcedAnimatedScrolling(dt);
    } else if (_touchingScreen || _pendingTouch) {
        // A move that came just before the lift is still pending, so the content first follows the
        // finger over that last stretch and only then glides.
        manageFingerScrolling(dt);
    } else {
        manageFreeScrolling(dt);
    }

    const bool driven = _forcedAnimatedScrolling || _touchingScreen;
    const bool springing = beyondAnEnd(&Point::x) || beyondAnEnd(&Point::y);
    if (!driven && !springing && _speed == Point{}) frameSteps.stop();
    updateTappability();
}

// Under a finger, speed would mistake a wobbly tap for a drag, and a drag that pauses for a tap.
void ScrollController::updateTappability() const {
    _container.setChildrenTappable(_touchingScreen ? !dragging : _speed == Point{});
}

void ScrollController::manageFingerScrolling(double dt) {
    // Previous minus current, because the window moves against the finger: dragging up shows what
    // lies further down. Both points are taken into the content's space, so the content keeps up
    // with the finger at any scale.
    Point delta = alongEnabledAxes(_content.globalToLocal(_previousFingerPosition) -
                                   _content.globalToLocal(_currentFingerPosition));
    for (const Axis axis : axes) {
        if (beyondAnEnd(axis)) delta.*axis *= BOUNCING_FINGER_SLOW_DOWN_COEF;
    }
    moveContentFromDelta(delta, dt, usualMaxSpeed, false);
    _previousFingerPosition = _currentFingerPosition;
    _pendingTouch = false;
}

void ScrollController::manageFreeScrolling(double dt) {
    Point target;
    bool reentered = false;
    for (const Axis axis : axes) {
        const double from = _previousScrollPositions.last.*axis;
        const double first = firstPosition().*axis, last = lastPosition().*axis;
        double& to = target.*axis;
        // If the content is 3 before its start and the step is 5, it would land 2 inside. It is
        // put on the start instead and halted.
        to = from + freeStep(axis, dt);
        // Springing back ends exactly on the end that was passed.
        if ((from < first && to > first) || (from > last && to < last)) {
            to = from < first ? first : last;
            reentered = true;
        }
    }
    moveContentFromDelta(target - scrollPosition(), dt, usualMaxSpeed, reentered);
}

// One implicit step of motion under friction and, beyond an end, the pull of a spring.
double ScrollController::freeStep(Axis axis, double dt) const {
    const auto& [last, beforeLast] = _previousScrollPositions;
    const double lastStep = (last - beforeLast).*axis;
    if (!beyondAnEnd(axis)) return lastStep / (1 + FREE_SCROLLING_FRICTION_COEF * dt);

    const double anchor = scrollingRelativePosition(axis) < 0
                              ? firstPosition().*axis + springAnchorInset
                              : lastPosition().*axis - springAnchorInset;
    // At a dt of 16 the spring is 7.68 and the divisor 56.68. From rest 30 before the start, the
    // anchor is 40 away and the step is 7.68 * 40 / 56.68, about 5.4. As the divisor exceeds the
    // spring, a step from rest cannot overshoot the anchor.
    const double spring = BOUNCING_SPRING_RATE * dt * dt;
    return (lastStep + spring * (anchor - last.*axis)) / (1 + BOUNCING_FRICTION_COEF * dt + spring);
}

void ScrollController::manageForcedAnimatedScrolling(double dt) {
    // Arrival is noticed one step late, when the position already equals the target. If that lies
    // beyond an end, free motion then springs back from it.
    if (scrollPosition() == _forcedAnimatedScrollingTarget) {
        _forcedAnimatedScrolling = false;
        return stopMovement();
    }
    // On its way to a target beyond an end, the content touches that end first.
    Point target = _forcedAnimatedScrollingTarget;
    for (const Axis axis : axes) {
        const double from = _previousScrollPositions.last.*axis;
        const double first = firstPosition().*axis, last = lastPosition().*axis;
        // With the last position at 1400, the content at 1300 and a target of 1500, the aim is
        // 1400 at first. From there neither line applies to that end, and the way to 1500 is open.
        if (from > first) target.*axis = std::max(target.*axis, first);
        if (from < last) target.*axis = std::min(target.*axis, last);
    }
    moveContentFromDelta(target - scrollPosition(), dt, _forcedAnimatedScrollingSpeed,
                         target != _forcedAnimatedScrollingTarget);
}

void ScrollController::moveContentFromDelta(Point delta, double dt, Point maxSpeed,
                                            bool stopAfter) {
    for (const Axis axis : axes) {
        double& step = delta.*axis;
        const double to = scrollPosition().*axis + step;
        // Steps under a pixel are dropped so that a glide dies out, but not when they complete the
        // way. Content 0.4 short of its end would otherwise stay there and keep springing for
        // ever.
        const bool mustArrive =
            _forcedAnimatedScrolling || to == firstPosition().*axis || to == lastPosition().*axis;
        if (std::abs(step) < SCROLLING_MIN_AMPLITUDE && !mustArrive) step = 0;
        // At the usual limit of 4 and a dt of 16, no step is longer than 64 pixels.
        step = std::clamp(step, -(maxSpeed.*axis) * dt, maxSpeed.*axis * dt);

        // The mean with the old speed evens out jerks and lets it fade. From 4, with the content
        // still, it halves at each step and counts as zero at the ninth.
        _speed.*axis = (step / dt + _speed.*axis) / 2;
        if (std::abs(_speed.*axis) < SCROLLING_MIN_SPEED) _speed.*axis = 0;
    }
    moveWindowTo(scrollPosition() + delta);
    // The position is read after the move, so the trail holds the steps as limited above and not
    // as they were asked for.
    _previousScrollPositions = {scrollPosition(), _previousScrollPositions.last};
    if (stopAfter) stopMovement();
}

void ScrollController::stopMovement() {
    _previousScrollPositions = {scrollPosition(), scrollPosition()};
    _speed = {};
}

}  // namespace vombu::ui
