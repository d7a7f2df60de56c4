#pragma once

#include <optional>

#include "PreK/BeltSortingGame.hpp"

namespace vombu::PreK {

// The belt of big and small, or heavy and light, things. Each item clip holds its own pictures
// between two labelled frames, its box word in lower case with "_obj1" and "_obj2", and on every
// picture its child `b` is the part that counts in a drop.
class SizeBeltGame : public BeltSortingGame {
protected:
    using BeltSortingGame::BeltSortingGame;

private:
    void showPictures() override;
    Clip dropTarget(const Clip& item) const override { return item["b"]; }
    // Any picture of the item's range but the one it showed last, unless there is no other.
    void showAnother(const Clip& item, std::optional<int>& previous);
    std::string stemOf(const Clip& item) const;

    std::optional<int> prevB, prevS;
};

}  // namespace vombu::PreK
