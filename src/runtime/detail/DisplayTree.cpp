#include "runtime/detail/DisplayTree.hpp"

namespace vombu::detail {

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
    for (std::size_t index = 0, count = timelines.size(); index < count; ++index) {
        if (const auto node = timelines[index].lock(); node && node->playing) node->advance();
    }
}

}  // namespace vombu::detail
