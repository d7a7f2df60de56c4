#pragma once

#include "runtime/Clip.hpp"
#include "runtime/ClipFile.hpp"
#include "runtime/detail/Registration.hpp"

namespace vombu::detail {

class DisplayTree;

struct PointerListener : Handler<const PointerEvent&> {
    Pointer event = Pointer::press;
    bool finishesDispatch = false;  // runs even if an earlier listener of the same event ends it
};

struct FrameCallback : Handler<> {
    Clip clip;
    int frame = 1;
    bool once = true;
};

// What a Clip is a handle to: a running instance of a symbol.
struct Node : std::enable_shared_from_this<Node> {
    Node(DisplayTree& tree, std::shared_ptr<const ClipFile> file, const Symbol& symbol);
    ~Node();

    Clip clip() { return Clip(shared_from_this()); }
    // An unnamed picture, fill or text, which counts as part of its parent.
    bool isArtwork() const { return !named && !std::holds_alternative<Group>(symbol.content); }

    // Brings the children in line with the new frame.
    void enter(int newFrame);
    void advance();

    void insertChild(std::shared_ptr<Node> child, std::size_t depth);
    // The caller must hold a shared_ptr to it.
    void detach();
    // The pose for code to change, which keyframes leave alone from now on.
    Pose& takePose();

    void setLettering(Lettering newLettering);

    Matrix toParent() const;
    Matrix toStage() const;
    Rect localBox() const;
    Rect stageBox() const { return toStage()(localBox()); }
    // The part of the stage outside which its masks and its scroll window hide it.
    std::optional<Rect> visibleArea(const Matrix& onStage) const;

    DisplayTree& tree;
    const std::shared_ptr<const ClipFile> file;
    const Symbol& symbol;
    const std::uint64_t id;

    std::string name;
    bool named = false;
    Node* parent = nullptr;
    std::vector<std::shared_ptr<Node>> children;
    const Placement* placement = nullptr;  // in the parent's symbol; none if code put it there
    bool followsKeyframes = true;
    bool reordered = false;

    int frame = 0;  // until it enters its first
    bool playing;

    Pose pose;
    bool visible = true;
    std::optional<Colour> tint;
    std::weak_ptr<Node> mask;
    bool isMask = false;
    std::optional<Rect> scrollWindow;

    std::shared_ptr<const Lettering> lettering;  // of a text field
    std::shared_ptr<const Lettering>
        typeset;  // the same with the line breaks that it is shown with
    Rect letteringArea;
    double leading = 0;  // blank above and below it, in a field that takes the size of its text

    bool decoration = false;
    bool tappable = true;
    bool childrenTappable = true;
    Roster<PointerListener> listeners;
    Roster<FrameCallback> frameCallbacks;

private:
    void place(const Placement& child);
};

}  // namespace vombu::detail
