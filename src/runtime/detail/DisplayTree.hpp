#pragma once

#include <utility>

#include "runtime/detail/Node.hpp"
#include "runtime/world/Typesetter.hpp"

namespace vombu::detail {

// Makes every node, and moves their timelines on, whether or not they are on the stage.
class DisplayTree {
public:
    explicit DisplayTree(const Typesetter& typesetter) : letters(typesetter) {}

    std::shared_ptr<Node> make(std::shared_ptr<const ClipFile> file, const Symbol& symbol,
                               int startFrame = 1);
    // A node of a single frame that no file holds.
    std::shared_ptr<Node> make(Content content);

    void advance();

    void noteEntered(const std::shared_ptr<FrameCallback>& callback) { entered.add(callback); }
    // The callbacks of the frames entered since the last call.
    Roster<FrameCallback> takeEntered() { return std::exchange(entered, {}); }

    std::uint64_t nextId() { return ++lastId; }
    const Typesetter& typesetter() const { return letters; }

    // Goes up whenever a clip is so much as looked at, and whenever a shown timeline moves.
    std::uint64_t revision = 0;

private:
    const Typesetter& letters;
    std::uint64_t lastId = 0;
    std::vector<std::weak_ptr<Node>> timelines;  // parents before their children
    Roster<FrameCallback> entered;
};

}  // namespace vombu::detail
