#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <functional>

#include "common/Screen.hpp"

namespace vombu::PreK {

// A walker stands near the left edge while three tiles of landscape scroll from right to left,
// and after every stretch of walk one item comes in beyond the right edge, on one of two rows, to
// move along with the landscape until it has passed the left edge. A game calls the steps of a
// frame in its own order, and decides which item comes and what a tap on one does.
class Walk {
public:
    // The screen on which speeds and places of a walk are given, whatever the real one is.
    static constexpr double referenceWidth = 1140, referenceHeight = 640;
    // A place given on that screen, on this one.
    static Point onScreen(const Screen& screen, Point reference) {
        return {reference.x / referenceWidth * screen._width,
                reference.y / referenceHeight * screen._height};
    }

    struct Settings {
        double speed;             // of the tiles and the items, in units of the reference width
        unsigned entryFrequency;  // an item comes after each 1/F of the screen's width
        double upperRow;          // from the top, of the reference height; the lower row
                                  // is H/7 below it
        double secondJoin, thirdJoin;  // where the tiles after the first begin, in its widths
        double joinOverlap;            // pixels by which each tile laps over the one before
        double wrapShare;              // of its predecessor's width, at which a wrapped tile begins
        bool centredTiles;             // rather than hanging from the top edge
        double passedShare;            // of an item's width beyond the left edge, once passed
        bool lapsFromTheStart = true;  // if not, they are laid out at the joins exactly, and lap
                                       // only once they wrap
    };

    // `rest` takes an item that has passed out of sight, hidden, and puts it back as its game keeps
    // its free ones: in `freepool`, if it is to come again.
    Walk(const Screen& screen, std::array<Clip, 3> tiles, const Settings& settings,
         std::function<void(const Clip&)> rest);

    // The steps of a frame.
    void moveTiles() const;
    void wrap() const;
    // Gives whether an item is due. When it is, the counter starts a new stretch.
    bool countDown();
    void moveItems() const;
    void moveNumbers() const;
    void recycle();

    // Placing an item: it leaves the free pool for the used one, takes the next row, and, once
    // its game has sized it, starts just beyond the right edge.
    void take(const Clip& item);
    double nextRow();
    void startAtRightEdge(const Clip& item) const;
    // Out of the walk's hands: its game moves it from now on.
    void release(const Clip& item) { std::erase(usedpool, item); }

    // Speeds, as a share of those set up; the tiles, the counter and the items all follow.
    void setPace(double share) { walk_speed = entry_speed = share * normal_speed; }
    double entrySpeed() const { return entry_speed; }
    // While held, no item comes, and everything else goes on.
    void holdCounter(bool held) { stopthemovement = held; }
    // So that the next frame brings an item.
    void bringNextItem();
    // The next item takes the lower row.
    void setLowerRowNext() { odd = true; }
    bool lowerRowNext() const { return odd; }

    std::vector<Clip> freepool;  // ready to come in
    std::deque<Clip> usedpool;   // on the screen, oldest first
    std::vector<Clip> number1;   // the numbers not given out yet, in order
    std::vector<Clip> number2;   // those given out

private:
    const Screen& screen;
    const std::array<Clip, 3> tiles;  // bg1, bg2, bg3, each following the one before
    const Settings settings;
    const std::function<void(const Clip&)> rest;
    const double normal_speed;  // pixels a frame
    double walk_speed, entry_speed;
    std::uint32_t point;  // the counter, in whole pixels of walk
    bool odd = true;      // the next item takes the lower row
    bool stopthemovement = false;
};

}  // namespace vombu::PreK
