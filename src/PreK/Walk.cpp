#include "PreK/Walk.hpp"

#include <algorithm>

namespace vombu::PreK {
namespace {

constexpr double tileHeight = 1.01;  // of the screen's
constexpr double rowGap = 1.0 / 7;   // of the screen's height

}  // namespace

Walk::Walk(const Screen& screen, std::array<Clip, 3> tiles, const Settings& settings,
           std::function<void(const Clip&)> rest)
    : screen(screen),
      tiles(std::move(tiles)),
      settings(settings),
      rest(std::move(rest)),
      normal_speed(settings.speed / referenceWidth * screen._width),
      walk_speed(normal_speed),
      entry_speed(normal_speed),
      point(static_cast<std::uint32_t>(screen._width)) {
    for (const Clip& tile : this->tiles) screen.scalingheight(tile, tileHeight);
    const double width = this->tiles[0].width();
    const double y = settings.centredTiles ? -(this->tiles[0].height() - screen._height) / 2 : 0;
    const double overlap = settings.lapsFromTheStart ? settings.joinOverlap : 0;
    this->tiles[0].setPosition({0, y});
    this->tiles[1].setPosition({settings.secondJoin * width - overlap, y});
    this->tiles[2].setPosition({settings.thirdJoin * width - 2 * overlap, y});
}

void Walk::moveTiles() const {
    for (const Clip& tile : tiles) tile.moveBy({-walk_speed, 0});
}

// The first that has gone wholly past the left edge goes behind the one before it in the cycle.
void Walk::wrap() const {
    const double width = tiles[0].width();
    for (std::size_t index = 0; index < tiles.size(); ++index) {
        if (tiles[index].x() > -width) continue;
        const Clip& before = tiles[(index + tiles.size() - 1) % tiles.size()];
        tiles[index].setX(before.x() + settings.wrapShare * before.width() - settings.joinOverlap);
        return;
    }
}

// The counter holds whole pixels, so a speed with a fraction takes it down by the next whole one.
bool Walk::countDown() {
    if (stopthemovement) return false;
    point = static_cast<std::uint32_t>(std::max(point - walk_speed, 0.0));
    if (point >= screen._width - screen._width / settings.entryFrequency) return false;
    point = static_cast<std::uint32_t>(screen._width);
    return true;
}

void Walk::bringNextItem() {
    point = static_cast<std::uint32_t>(screen._width - screen._width / settings.entryFrequency);
}

void Walk::moveItems() const {
    for (const Clip& item : usedpool) item.moveBy({-entry_speed, 0});
}

void Walk::moveNumbers() const {
    for (const auto* numbers : {&number1, &number2}) {
        for (const Clip& number : *numbers) number.moveBy({-entry_speed, 0});
    }
}

// Only the oldest is looked at, so at most one item goes back in a frame.
void Walk::recycle() {
    if (usedpool.empty()) return;
    const Clip oldest = usedpool.front();
    if (oldest.x() + settings.passedShare * oldest.width() >= 0) return;
    oldest.hide();
    usedpool.pop_front();
    rest(oldest);
}

void Walk::take(const Clip& item) {
    std::erase(freepool, item);
    usedpool.push_back(item);
}

double Walk::nextRow() {
    const double upper = settings.upperRow / referenceHeight * screen._height;
    const double y = odd ? upper + rowGap * screen._height : upper;
    odd = !odd;
    return y;
}

void Walk::startAtRightEdge(const Clip& item) const {
    item.setX(screen._width + item.width() / 2);
}

}  // namespace vombu::PreK
