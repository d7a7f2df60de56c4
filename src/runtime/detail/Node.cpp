#include "runtime/detail/Node.hpp"

#include "runtime/detail/DisplayTree.hpp"

namespace vombu::detail {
namespace {

Rect fitted(Size size, const Rect& area, Align align) {
    if (area.empty()) return {0, 0, size.width, size.height};
    const double scale = std::min({1.0, area.width / size.width, area.height / size.height});
    const Size slack{area.width - size.width * scale, area.height - size.height * scale};
    return {area.x + slack.width * shareToTheLeft(align), area.y + slack.height / 2,
            size.width * scale, size.height * scale};
}

// In a field that has room for two, a line that is too long breaks at the space nearest its middle.
Lettering wrapped(Lettering lettering, const Rect& area, const Typesetter& typesetter) {
    std::string& text = lettering.text;
    const Size size = typesetter.measure(lettering);
    if (size.width <= area.width || 2 * size.height > area.height) return lettering;
    const std::size_t middle = text.size() / 2;
    for (std::size_t offset = 0; offset <= middle; ++offset) {
        for (const std::size_t index : {middle + offset, middle - offset}) {
            if (text[index] != ' ') continue;
            text[index] = '\n';
            return lettering;
        }
    }
    return lettering;
}

Rect contentBox(const Node& node) {
    const Content& content = node.symbol.content;
    if (const auto* held = std::get_if<std::shared_ptr<const Picture>>(&content)) {
        return (*held)->area;
    }
    if (const auto* fill = std::get_if<Fill>(&content)) return fill->area;
    if (const auto* field = std::get_if<TextField>(&content)) {
        if (!field->area.empty()) return field->area;
        const Rect& text = node.letteringArea;
        return {text.x, text.y - node.leading, text.width, text.height + 2 * node.leading};
    }
    return {};
}

}  // namespace

Node::Node(DisplayTree& tree, std::shared_ptr<const ClipFile> file, const Symbol& symbol)
    : tree(tree),
      file(std::move(file)),
      symbol(symbol),
      id(tree.nextId()),
      name("instance" + std::to_string(id)),
      playing(!symbol.startsStopped) {
    if (const auto* field = std::get_if<TextField>(&symbol.content)) setLettering(field->lettering);
}

Node::~Node() {
    for (const auto& child : children) {
        child->parent = nullptr;
        child->placement = nullptr;
    }
}

void Node::enter(int newFrame) {
    if (newFrame == frame) return;
    const int oldFrame = std::exchange(frame, newFrame);

    for (std::size_t depth = children.size(); depth-- > 0;) {
        const Placement* at = children[depth]->placement;
        if (at && !at->covers(frame)) std::shared_ptr(children[depth])->detach();
    }
    for (const Placement& child : symbol.placements) {
        if (child.covers(frame) && !child.covers(oldFrame)) place(child);
    }
    for (const auto& child : children) {
        if (!child->placement || !child->followsKeyframes) continue;
        for (const Track& track : child->placement->tracks) {
            child->pose[track.property] = track.at(frame);
        }
    }
    for (const auto& callback : frameCallbacks.live()) {
        if (callback->frame == frame) tree.noteEntered(callback);
    }
}

void Node::advance() {
    enter(frame % symbol.frames + 1);
    if (std::ranges::count(symbol.rests, frame) > 0) playing = false;
}

void Node::place(const Placement& child) {
    auto node = tree.make(file, file->symbols[child.symbol], child.startFrame);
    if (!child.name.empty()) node->clip().setName(child.name);
    node->placement = &child;
    node->pose = child.pose;
    node->tint = child.tint;
    node->visible = !child.hidden;
    node->decoration = child.decoration;
    node->childrenTappable = !child.onePiece;

    // It goes right in front of what the art has behind it, so what code added stays in front.
    const auto behind = std::find_if(children.rbegin(), children.rend(), [&](const auto& other) {
        return other->placement && other->placement < &child && !other->reordered;
    });
    insertChild(std::move(node), children.rend() - behind);
}

void Node::insertChild(std::shared_ptr<Node> child, std::size_t depth) {
    child->parent = this;
    children.insert(children.begin() + std::min(depth, children.size()), std::move(child));
}

void Node::detach() {
    placement = nullptr;
    if (Node* former = std::exchange(parent, nullptr)) {
        std::erase_if(former->children, [this](const auto& child) { return child.get() == this; });
    }
}

Pose& Node::takePose() {
    followsKeyframes = false;
    return pose;
}

void Node::setLettering(Lettering newLettering) {
    if (lettering && *lettering == newLettering) return;
    lettering = std::make_shared<const Lettering>(std::move(newLettering));
    const Rect& area = std::get<TextField>(symbol.content).area;
    typeset = std::make_shared<const Lettering>(wrapped(*lettering, area, tree.typesetter()));
    letteringArea = fitted(tree.typesetter().measure(*typeset), area, lettering->format.align);
}

Matrix Node::toParent() const {
    if (!scrollWindow) return pose.matrix();
    return pose.matrix() * Matrix::translation({-scrollWindow->x, -scrollWindow->y});
}

Matrix Node::toStage() const {
    return parent ? parent->toStage() * toParent() : toParent();
}

Rect Node::localBox() const {
    if (scrollWindow) return *scrollWindow;
    if (symbol.box) return *symbol.box;
    Rect box = contentBox(*this);
    for (const auto& child : children) box = box.united(child->toParent()(child->localBox()));
    return box;
}

std::optional<Rect> Node::visibleArea(const Matrix& onStage) const {
    std::optional<Rect> area;
    const auto narrowTo = [&](const Rect& rect) { area = area ? area->intersected(rect) : rect; };
    if (symbol.mask) narrowTo(onStage(*symbol.mask));
    if (scrollWindow) narrowTo(onStage(*scrollWindow));
    if (const auto other = mask.lock()) narrowTo(other->stageBox());
    return area;
}

}  // namespace vombu::detail
