/*
 * Reaches the display tree through shared handles. Calls go through node(), which throws on an
 * empty handle and raises the tree's revision, and then read or change that node. Setters of
 * place, size and alpha go through takePose, while their getters read the pose directly. Go-to
 * calls end in Node::enter, once any label has been turned into a frame.
 */
#include "runtime/Clip.hpp"

#include <cmath>

#include "runtime/Errors.hpp"
#include "runtime/detail/DisplayTree.hpp"
#include "runtime/detail/Node.hpp"

namespace vombu {
namespace {

const Label* labelNamed(const Clip& clip, std::string_view name) {
    const auto found = std::ranges::find(clip.labels(), name, &Label::name);
    return found == clip.labels().end() ? nullptr : &*found;
}

// Finds the first label past the current frame and steps back by one: with labels at 1, 10 and 20,
// frame 12 finds 20 and returns the one at 10. Before the first label the result is null; of
// several on one frame, the last counts.
const Label* currentSection(const Clip& clip) {
    const auto next =
        std::ranges::upper_bound(clip.labels(), clip.currentFrame(), {}, &Label::frame);
    return next == clip.labels().begin() ? nullptr : &*std::prev(next);
}

const Lettering& letteringOf(const Clip& clip) {
    if (!clip.isTextField()) throw ClipError(clip.path() + " is not a text field");
    return *clip.node().lettering;
}

// Keeps the sign of the present scale, so a mirrored clip stays mirrored: 50 wanted from 100 at a
// scale of -2 gives -0.5. An empty box would mean dividing by zero, so the scale then stays as it
// is.
double scaleFor(double wanted, double unscaled, double presentScale) {
    return unscaled > 0 ? std::copysign(wanted / unscaled, presentScale) : presentScale;
}

}  // namespace

detail::Node& Clip::node() const {
    if (!held) throw ClipError("an empty clip handle was used");
    // Counted on reads too, because the reference handed out lets the caller change the node
    // unnoticed.
    ++held->tree.revision;
    return *held;
}

const std::string& Clip::name() const {
    return node().name;
}

void Clip::setName(std::string name) const {
    node().name = std::move(name);
    node().named = true;
}

bool Clip::nameContains(std::string_view part) const {
    return name().find(part) != std::string::npos;
}

std::string Clip::path() const {
    return parent() ? parent().path() + "." + name() : name();
}

const std::string& Clip::symbolName() const {
    return node().symbol.libraryName;
}

Clip Clip::operator[](std::string_view path) const {
    Clip found = find(path);
    if (!found) throw ClipError("no child '" + std::string(path) + "' in " + this->path());
    return found;
}

// Matches the part before the first dot against direct children and passes the rest down:
// "abc.bub.txt" looks for "abc", then searches that for "bub.txt". The first child with a matching
// name decides; a later sibling of the same name is not tried.
Clip Clip::find(std::string_view path) const {
    const std::size_t dot = path.find('.');
    for (const auto& child : node().children) {
        if (child->name != path.substr(0, dot)) continue;
        return dot == std::string_view::npos ? Clip(child) : Clip(child).find(path.substr(dot + 1));
    }
    return {};
}

std::vector<Clip> Clip::children() const {
    // Every name contains the empty string, so this filters out the artwork alone.
    return childrenContaining("");
}

std::vector<Clip> Clip::childrenContaining(std::string_view partOfName) const {
    std::vector<Clip> found = childrenAndArtwork();
    std::erase_if(found, [&](const Clip& child) {
        return child.node().isArtwork() || !child.nameContains(partOfName);
    });
    return found;
}

std::vector<Clip> Clip::childrenAndArtwork() const {
    return std::vector<Clip>(node().children.begin(), node().children.end());
}

Clip Clip::parent() const {
    return node().parent ? node().parent->clip() : Clip();
}

bool Clip::contains(const Clip& other) const {
    return other && (other == *this || contains(other.parent()));
}

void Clip::addChild(const Clip& child) const {
    // Checked before anything moves, since a clip inside itself would form a loop that climbing
    // parents never leaves. A clip already here is merely reordered; one from elsewhere is
    // detached first, so that it does not sit in two lists of children.
    if (child.contains(*this)) throw ClipError(child.path() + " cannot go inside itself");
    if (child.parent() == *this) return child.bringToFront();
    child.removeFromParent();
    node().insertChild(child.held, node().children.size());
}

void Clip::removeFromParent() const {
    node().detach();
}

void Clip::bringToFront() const {
    setDepth(std::numeric_limits<int>::max());
}

int Clip::depth() const {
    if (!node().parent) return 0;
    const auto& siblings = node().parent->children;
    return std::ranges::find(siblings, held) - siblings.begin();
}

void Clip::setDepth(int depth) const {
    detail::Node* parent = node().parent;
    if (!parent) return;
    // Taken out first, so the depth counts among the remaining siblings: moving the first of three
    // to 2 puts it last. The handle keeps the node alive while no parent holds it.
    std::erase(parent->children, held);
    parent->insertChild(held, std::max(depth, 0));
    node().followsKeyframes = false;
    node().reordered = true;
}

double Clip::x() const {
    return node().pose.x;
}
double Clip::y() const {
    return node().pose.y;
}
double Clip::scaleX() const {
    return node().pose.scaleX;
}
double Clip::scaleY() const {
    return node().pose.scaleY;
}
double Clip::rotation() const {
    return node().pose.rotation;
}
double Clip::alpha() const {
    return node().pose.alpha;
}
void Clip::setX(double x) const {
    node().takePose().x = x;
}
void Clip::setY(double y) const {
    node().takePose().y = y;
}
void Clip::setRotation(double degrees) const {
    node().takePose().rotation = degrees;
}
void Clip::setAlpha(double alpha) const {
    node().takePose().alpha = alpha;
}

void Clip::setPosition(Point position) const {
    setX(position.x);
    setY(position.y);
}

void Clip::setScale(double x, double y) const {
    Pose& pose = node().takePose();
    pose.scaleX = x;
    pose.scaleY = y;
}

void Clip::setWidth(double width) const {
    // The local box leaves out the clip's own scale, so repeated calls do not build up: with 200
    // local, asking for 100 gives 0.5 each time.
    setScale(scaleFor(width, localBox().width, scaleX()), scaleY());
}

void Clip::setHeight(double height) const {
    setScale(scaleX(), scaleFor(height, localBox().height, scaleY()));
}

Rect Clip::localBox() const {
    return node().localBox();
}
Rect Clip::box() const {
    return node().toParent()(localBox());
}
Rect Clip::stageBox() const {
    return node().stageBox();
}
Point Clip::localToGlobal(Point local) const {
    return node().toStage()(local);
}

Point Clip::globalToLocal(Point onStage) const {
    const auto fromStage = node().toStage().inverse();
    return fromStage ? (*fromStage)(onStage) : Point{};
}

bool Clip::visible() const {
    return node().visible;
}
void Clip::setVisible(bool visible) const {
    node().visible = visible;
}
std::optional<Colour> Clip::tint() const {
    return node().tint;
}
void Clip::setTint(std::optional<Colour> tint) const {
    node().tint = tint;
}
std::optional<Rect> Clip::scrollWindow() const {
    return node().scrollWindow;
}
void Clip::setScrollWindow(std::optional<Rect> window) const {
    node().scrollWindow = window;
}

void Clip::setMask(const Clip& mask) const {
    // The former mask is released first, so that setting the same mask again ends with its flag
    // on. The link is weak: a clip does not keep its mask alive, and one that is gone is skipped.
    if (const auto former = node().mask.lock()) former->isMask = false;
    node().mask = mask.held;
    if (mask) mask.node().isMask = true;
}

int Clip::currentFrame() const {
    return node().frame;
}
int Clip::totalFrames() const {
    return node().symbol.frames;
}
bool Clip::playing() const {
    return node().playing;
}
void Clip::play() const {
    node().playing = true;
}
void Clip::stop() const {
    node().playing = false;
}

void Clip::gotoAndStop(int frame) const {
    stop();
    node().enter(std::clamp(frame, 1, totalFrames()));
}

void Clip::gotoAndPlay(int frame) const {
    gotoAndStop(frame);
    // Must come last, because gotoAndStop leaves the clip stopped.
    play();
}

void Clip::gotoAndStop(std::string_view label) const {
    if (const Label* found = labelNamed(*this, label)) gotoAndStop(found->frame);
}

void Clip::gotoAndPlay(std::string_view label) const {
    if (const Label* found = labelNamed(*this, label)) gotoAndPlay(found->frame);
}

const std::vector<Label>& Clip::labels() const {
    return node().symbol.labels;
}

std::string_view Clip::frameLabel() const {
    const Label* label = currentSection(*this);
    // The section's label counts here only on its very own frame: with a label at 10, frame 12
    // gives an empty result while sectionLabel still names it.
    return label && label->frame == currentFrame() ? label->name : std::string_view();
}

std::string_view Clip::sectionLabel() const {
    const Label* label = currentSection(*this);
    return label ? label->name : std::string_view();
}

void Clip::setTappable(bool tappable) const {
    node().tappable = tappable;
}
void Clip::setChildrenTappable(bool tappable) const {
    node().childrenTappable = tappable;
}

void Clip::setTakesPointer(bool takes) const {
    setTappable(takes);
    setChildrenTappable(takes);
}

bool Clip::listensFor(Pointer event) const {
    return std::ranges::any_of(node().listeners.live(),
                               [event](const auto& listener) { return listener->event == event; });
}

bool Clip::isTextField() const {
    return node().lettering != nullptr;
}
const std::string& Clip::text() const {
    return letteringOf(*this).text;
}
const TextFormat& Clip::textFormat() const {
    return letteringOf(*this).format;
}
void Clip::setText(std::string text) const {
    // Lettering is replaced whole, so the present format is carried over; fetching it also throws
    // for a clip that is no text field, before anything changes.
    node().setLettering({std::move(text), textFormat()});
}
void Clip::setTextFormat(const TextFormat& format) const {
    node().setLettering({text(), format});
}

}  // namespace vombu
