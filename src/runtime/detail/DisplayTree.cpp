#include "runtime/detail/DisplayTree.hpp"

namespace vombu::detail {
namespace {

bool isHidden(const Node& node) {
    if (node.isMask) return false;  // it shapes the picture, shown or not
    return !node.visible || (node.parent && isHidden(*node.parent));
}

}  // namespace

std::shared_ptr<Node> DisplayTree::make(std::shared_ptr<const ClipFile> file, const Symbol& symbol,
                                        int startFrame) {
    auto node = std::make_shared<Node>(*this, std::move(file), symbol);
    if (symbol.frames > 1) timelines.push_back(node);
    node->enter(startFrame);
    return node;
}

std::shared_ptr<Node> DisplayTree::make(Content content) {
    auto file = std::make_shared<ClipFile>();
    file->symbols.push_back({.content = std::move(content)});
    return make(file, file->symbols.back());
}

void DisplayTree::advance() {
    std::erase_if(timelines, [](const auto& timeline) { return timeline.expired(); });
    // Children that this step brings into being stay on their first frame until the next.
    // NOLINTNEXTLINE(modernize-loop-convert): the list grows meanwhile
    for (std::size_t index = 0, count = timelines.size(); index < count; ++index) {
        const auto node = timelines[index].lock();
        if (!node || !node->playing) continue;
        node->advance();
        if (!isHidden(*node)) ++revision;
    }
}

}  // namespace vombu::detail
