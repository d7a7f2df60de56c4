#include "PreK/FactoryGame.hpp"

namespace vombu::PreK {

// A coloured plate is chosen with its word; the others share one look, drawn anew at each pair.
void FactoryGame::showLooks() {
    if (!words.colouredLooks) BeltSortingGame::showLooks();
}

// Over the first four pairs each word comes once, so the fourth gets the two that are left; the
// fifth takes any two different words.
void FactoryGame::getText() {
    constexpr int last = wordCount - 1;
    int first = 0, second = 0;
    if (act_count == 1) {
        first = randomRange(0, last);
        second = drawOtherThan(first, 0, last);
    } else {
        first = drawUnused(0, last, box_arr);
        second = drawUnused(0, last, box_arr);
    }
    box1_txt = words.list.at(static_cast<std::size_t>(first));
    box2_txt = words.list.at(static_cast<std::size_t>(second));
    writeWord(box1, box1_txt);
    writeWord(box2, box2_txt);
}

void FactoryGame::writeWord(const Clip& box, std::string_view word) const {
    if (words.colouredLooks) wordLook(box).gotoAndStop(lowerCase(word));
    BeltSortingGame::write(box, word);
}

void FactoryGame::showPictures() {
    pictures(big).gotoAndStop(lowerCase(box1_txt));
    pictures(small).gotoAndStop(lowerCase(box2_txt));
}

// By the word that the thing's picture is labelled with.
bool FactoryGame::belongsIn(const Clip& item, const Clip& box) const {
    const std::string label(pictures(item).frameLabel());
    return label.find(lowerCase(box == box1 ? box1_txt : box2_txt)) != std::string::npos;
}

}  // namespace vombu::PreK
