#include "kit/Interface.hpp"

namespace vombu::art {
namespace {

struct IconLook {
    const char* name;
    Hue hue;
};

IconLook lookOf(Icon icon) {
    constexpr IconLook looks[] = {{"home", orange}, {"tick", green}, {"cross", red},
                                  {"skip", purple}, {"play", green}, {"download", blue}};
    return looks[static_cast<int>(icon)];
}

}  // namespace

Art roundButton(Icon icon) {
    return roundButton(icon, lookOf(icon).hue);
}

Art roundButton(Icon icon, const Hue& hue) {
    return drawing("interface/round-button", hue, {{"icon", lookOf(icon).name}});
}

Art homeButton() {
    constexpr double side = 0.12 * screenHeight;
    constexpr Rect box{0, 0, side, side};
    const Art button;
    button.add(hitArea(box));
    button.add(roundButton(Icon::home)).at(box.centre()).height(side);
    return button.box(box);
}

}  // namespace vombu::art
