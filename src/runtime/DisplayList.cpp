/*
 * Flattens a tree of nodes into a list of things to draw, and finds the screen areas in which two
 * such lists differ. addNode goes down the tree with its own copy of Inherited, in which
 * transform, alpha, tint and window build up, and addContent appends at most one item for each
 * node. changedAreas pairs the items of both lists by id, so it relies on ids that are unique
 * within a list.
 */
#include "runtime/DisplayList.hpp"

#include <cmath>
#include <unordered_map>

#include "runtime/detail/Node.hpp"

namespace vombu {
namespace {

using detail::Node;

// What a node hands down to its children.
struct Inherited {
    Matrix toScreen;
    double alpha = 1;
    std::optional<Colour> tint;
    Rect window;
    bool scrolls = false;
};

void addContent(const Node& node, const Inherited& look, DisplayList& list) {
    // Smoothing spreads a picture a little beyond its edge.
    constexpr double fringe = 1.5;

    const auto add = [&](DrawItem::Source source, const Rect& area, double margin) {
        const Rect onScreen = look.toScreen(area);
        // An infinite or NaN edge makes the sum non-finite too, so one test covers both edges.
        if (onScreen.empty() || !std::isfinite(onScreen.right() + onScreen.bottom())) return;
        // A window from y = 100 with height 400 keeps what overlaps y = -300 to 900. Items that do
        // not scroll stay in the list even off the screen, with empty bounds.
        if (look.scrolls && !onScreen.overlaps(look.window.grown(look.window.height))) return;
        list.push_back({node.id, std::move(source), area, look.toScreen, look.alpha, look.tint,
                        onScreen.grown(margin).rounded().intersected(look.window), look.scrolls});
    };
    if (const auto* picture = std::get_if<std::shared_ptr<const Picture>>(&node.symbol.content)) {
        add(*picture, (*picture)->area, fringe);
    } else if (const auto* fill = std::get_if<Fill>(&node.symbol.content); fill && fill->colour) {
        add(*fill->colour, fill->area, 0);
    } else if (node.lettering) {
        add(node.typeset, node.letteringArea, fringe);
    }
}

void addNode(const Node& node, Inherited look, DisplayList& list) {
    // Leaving here drops the whole subtree, not just this node.
    if (!node.visible || node.isMask || node.pose.alpha <= 0) return;
    look.toScreen = look.toScreen * node.toParent();
    look.alpha *= std::min(node.pose.alpha, 1.0);
    // The outermost tint wins: a node's own tint counts only if no ancestor has one.
    if (!look.tint) look.tint = node.tint;
    if (node.scrollWindow) {
        // A page moves by whole pixels, so that its pictures stay sharp and in step.
        look.toScreen.tx = std::round(look.toScreen.tx);
        look.toScreen.ty = std::round(look.toScreen.ty);
        look.scrolls = true;
    }
    // This must follow the rounding above, so that the window is cut with the transform that the
    // content is drawn with.
    if (const auto area = node.visibleArea(look.toScreen)) {
        look.window = look.window.intersected(area->rounded());
    }
    addContent(node, look, list);
    for (const auto& child : node.children) addNode(*child, look, list);
}

}  // namespace

DisplayList displayListOf(const Clip& root, Size screen, DisplayList recycled) {
    recycled.clear();
    addNode(root.node(), {.window = {0, 0, screen.width, screen.height}}, recycled);
    return recycled;
}

std::vector<Rect> changedAreas(const DisplayList& before, const DisplayList& after) {
    if (before == after) return {};

    std::unordered_map<std::uint64_t, const DrawItem*> unmatched;
    for (const DrawItem& item : before) unmatched[item.id] = &item;

    std::vector<Rect> areas;
    const DrawItem* frontmostKept = before.data();
    for (const DrawItem& item : after) {
        // With A, B, C before and B, C, A after, B and C are kept, but A lies behind C in the old
        // list and counts as changed. It stays in `unmatched`, so its old bounds are added below
        // as well.
        const auto old = unmatched.find(item.id);
        // An item that has passed others in depth counts as changed too.
        if (old != unmatched.end() && *old->second == item && old->second >= frontmostKept) {
            frontmostKept = old->second;
            unmatched.erase(old);
        } else {
            areas.push_back(item.bounds);
        }
    }
    // What is left has gone, changed or moved, and its old place needs repainting.
    for (const auto& [id, item] : unmatched) areas.push_back(item->bounds);
    std::erase_if(areas, [](const Rect& area) { return area.empty(); });
    return areas;
}

}  // namespace vombu
