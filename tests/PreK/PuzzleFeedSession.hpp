#pragma once

#include <gmock/gmock.h>

#include "support/GameSession.hpp"

namespace vombu::test {

// A puzzle-then-feed game, as a child sees it: the slot being played in the puzzle clip, its
// pieces, its finished figure and the monsters that come up for it.
struct PuzzleFeedSession : GameSession {
    PuzzleFeedSession(const std::string& game, std::string puzzleName, int slotCount,
                      const Conditions& conditions = {})
        : GameSession(game, conditions), puzzleName(std::move(puzzleName)), slotCount(slotCount) {
        child.waitUntil([this] { return root && root.find(this->puzzleName); });
    }

    Clip puzzle() const { return root[puzzleName]; }
    // The slot being played: the one whose outline or figure shows.
    int slot() const {
        for (int each = 0; each < slotCount; ++each) {
            const std::string number = std::to_string(each);
            if (puzzle()["incompletePiece" + number].visible() ||
                puzzle()["real" + number].visible()) {
                return each;
            }
        }
        return -1;
    }
    std::vector<Clip> pieces() const {
        std::vector<Clip> found;
        const std::string stem = "o" + std::to_string(slot()) + "_";
        while (const Clip piece = puzzle().find(stem + std::to_string(found.size() + 1))) {
            found.push_back(piece);
        }
        return found;
    }
    Clip placeOf(const Clip& piece) const { return puzzle()[piece.name() + "Target"]; }
    Clip figure() const { return puzzle()["real" + std::to_string(slot())]; }
    Clip monster(int number) const { return root["Monsters.Monster" + std::to_string(number)]; }
    int shownMonster() const {
        for (int number = 0; number < 4; ++number) {
            if (monster(number).visible()) return number;
        }
        return -1;
    }

    void waitForAllPieces() {
        child.waitUntil([this] {
            const std::vector<Clip> all = pieces();
            return !all.empty() && all.back().scaleX() == 1;
        });
    }
    void assemble() {
        waitForAllPieces();
        for (const Clip& piece : pieces()) {
            child.drag(piece, placeOf(piece));
            EXPECT_EQ(piece.position(), placeOf(piece).position());
        }
    }
    void waitUntilHungry() {
        child.waitUntil([this] { return figure().listensFor(Pointer::press); });
    }
    // Dropped beside the monster, the figure goes back quietly.
    void dropFigureBeside() {
        const Clip held = figure();
        const Point home = held.position();
        const Point grip = *child.reach(held);
        child.forgetSounds();
        child.drag(grip, {grip.x + 200, grip.y});
        EXPECT_THAT(child.heard(), testing::IsEmpty());
        EXPECT_EQ(held.position(), home);
    }

    const std::string puzzleName;
    const int slotCount;
};

}  // namespace vombu::test
