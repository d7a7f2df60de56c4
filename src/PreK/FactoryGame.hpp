#pragma once

#include <array>
#include <vector>

#include "PreK/BeltSortingGame.hpp"

namespace vombu::PreK {

// The belt of a factory: at each pair the boxes come up with two new words of eight, and the two
// things show pictures of those words; the big thing goes in the left box and the small one in
// the right, whichever comes first.
class FactoryGame : public BeltSortingGame {
protected:
    static constexpr int wordCount = 8;

    struct Words {
        std::array<std::string_view, wordCount> list;  // in upper case, as the boxes show them
        bool picturesInObjs;  // in the thing's child `objs`, rather than the thing itself
        bool colouredLooks;   // each box's plate takes the look of its word
    };

    FactoryGame(Stage& stage, const Rules& rules, const Words& words)
        : BeltSortingGame(stage, rules), words(words) {}

private:
    void showLooks() override;
    void getText() override;
    void showPictures() override;
    bool belongsIn(const Clip& item, const Clip& box) const override;
    Clip pictures(const Clip& item) const { return words.picturesInObjs ? item["objs"] : item; }
    void writeWord(const Clip& box, std::string_view word) const;

    const Words words;
    std::vector<int> box_arr;  // the words shown on a box so far in this game
    std::string box1_txt, box2_txt;
};

}  // namespace vombu::PreK
