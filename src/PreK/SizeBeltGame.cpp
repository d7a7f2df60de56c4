#include "PreK/SizeBeltGame.hpp"

#include <algorithm>

#include "runtime/Errors.hpp"

namespace vombu::PreK {
namespace {

// The frame of a label that the art must have.
int frameOf(const Clip& item, const std::string& label) {
    const auto& labels = item.labels();
    const auto found = std::ranges::find(labels, label, &Label::name);
    if (found == labels.end()) throw ClipError(item.path() + " has no label \"" + label + "\"");
    return found->frame;
}

}  // namespace

void SizeBeltGame::showPictures() {
    showAnother(big, prevB);
    showAnother(small, prevS);
}

// "big_obj" for the thing that goes in the box that says BIG.
std::string SizeBeltGame::stemOf(const Clip& item) const {
    return lowerCase(wordOn(belongsIn(item, box1) ? box1 : box2)) + "_obj";
}

void SizeBeltGame::showAnother(const Clip& item, std::optional<int>& previous) {
    const std::string stem = stemOf(item);
    const int first = frameOf(item, stem + "1"), last = frameOf(item, stem + "2");
    if (last < first) throw ClipError(item.path() + ": \"" + stem + "2\" comes before \"1\"");
    const int shown = drawOtherThan(previous.value_or(first - 1), first, last);
    item.gotoAndStop(shown);
    previous = shown;
}

}  // namespace vombu::PreK
