#include "runtime/detail/PointerRouter.hpp"

namespace vombu::detail {
namespace {

bool contentCovers(const Node& node, const Matrix& toStage, Point at) {
    const Content& content = node.symbol.content;
    if (std::holds_alternative<Group>(content)) return false;
    const auto fromStage = toStage.inverse();
    if (!fromStage) return false;
    const Point local = (*fromStage)(at);
    if (const auto* picture = std::get_if<std::shared_ptr<const Picture>>(&content)) {
        return (*picture)->covers(local);
    }
    if (const auto* fill = std::get_if<Fill>(&content)) return fill->area.contains(local);
    return node.letteringArea.contains(local);
}

Node* topmostAt(Node& node, const Matrix& parentToStage, Point at) {
    if (!node.visible || node.decoration || node.isMask) return nullptr;
    if (!node.tappable && !node.childrenTappable) return nullptr;
    const Matrix toStage = parentToStage * node.toParent();
    if (const auto area = node.visibleArea(toStage); area && !area->contains(at)) return nullptr;

    for (std::size_t index = node.children.size(); index-- > 0;) {
        Node* hit = topmostAt(*node.children[index], toStage, at);
        if (!hit) continue;
        if (node.childrenTappable && !hit->isArtwork()) return hit;
        if (node.tappable) return &node;
    }
    return node.tappable && contentCovers(node, toStage, at) ? &node : nullptr;
}

}  // namespace

Clip PointerRouter::targetAt(Point at) const {
    Node* hit = screen.contains(at) ? topmostAt(root.node(), {}, at) : nullptr;
    return hit ? hit->clip() : root;
}

void PointerRouter::press(Point at, std::int64_t finger) {
    if (!follows(finger) && !drags.live().empty()) return;
    letGo();
    holder = finger;
    moveTo(at);
    const Clip target = targetAt(at);
    for (Clip clip = target; clip; clip = clip.parent()) {
        pressed.push_back(clip.node().weak_from_this());
    }
    send(Pointer::press, target);
}

void PointerRouter::move(Point at, std::int64_t finger) {
    if (!follows(finger)) return;
    if (!screen.contains(at)) leave();
    moveTo(at);
    send(Pointer::move, targetAt(at));
}

void PointerRouter::release(Point at, std::int64_t finger) {
    if (holder != finger) return;
    holder.reset();
    moveTo(at);
    const Clip target = targetAt(at);
    // An animation can put another part of a figure under a finger that has not moved, so a click
    // goes to the innermost clip that holds both ends of it.
    Clip clicked;
    for (const auto& node : std::exchange(pressed, {})) {
        if (const Clip clip(node.lock()); !clicked && clip && clip.contains(target)) clicked = clip;
    }
    send(Pointer::release, target);
    if (root.contains(clicked)) send(Pointer::click, clicked);
    if (root.contains(clicked) && sendsTaps) send(Pointer::tap, clicked);
}

void PointerRouter::leave() {
    if (std::exchange(onStage, false)) send(Pointer::leave, targetAt(where));
}

void PointerRouter::letGo() {
    pressed.clear();
    if (std::exchange(holder, std::nullopt)) send(Pointer::release, targetAt(where));
}

void PointerRouter::moveTo(Point at) {
    where = at;
    onStage = onStage || screen.contains(at);
    drags.forEach([at](const Drag& drag) {
        if (const Clip parent = drag.clip.parent()) {
            drag.clip.setPosition(parent.globalToLocal(at) + drag.offset);
        }
    });
}

void PointerRouter::send(Pointer event, const Clip& target) {
    // The way up is settled first: a listener may well take its clip off the stage.
    std::vector<std::shared_ptr<PointerListener>> listeners;
    for (Clip clip = target; clip; clip = clip.parent()) {
        for (auto& listener : clip.node().listeners.live()) {
            if (listener->event == event) listeners.push_back(std::move(listener));
        }
    }
    const PointerEvent details{where, target};
    for (const auto& listener : listeners) {
        if (listener->live() || listener->finishesDispatch) errors.call(listener->run, details);
    }
}

}  // namespace vombu::detail
