#include "PreK/PuzzleFeedGame.hpp"

namespace vombu::PreK {
namespace {

constexpr int slotCount = 12;

// The shape that each slot shows, which is also the word said when it is put together.
constexpr std::string_view shapeOf[slotCount] = {"square",   "heart",     "diamond",   "diamond",
                                                 "triangle", "rectangle", "rectangle", "star",
                                                 "square",   "circle",    "heart",     "star"};

}  // namespace

// Five shapes of fruit jelly, picked at random from twelve, each pieced together on a beach juice
// bar and fed to a monster that pops up behind its counter.
class PreK_JuicyShapes final : public PuzzleFeedGame {
public:
    explicit PreK_JuicyShapes(Stage& stage)
        : PuzzleFeedGame(stage,
                         {.measure = Measure::plain,
                          .puzzle = "Shapes",
                          .puzzleHeight = 0.65,
                          .slots = slotCount,
                          .rounds = 5,
                          .slotsEachMonster = 3,
                          .eatingLooks = 3,
                          .tableHeight = 0.326,
                          .tableDrop = 10,
                          .confettiHeight = 1.01,
                          .monstersStand = true},
                         {}) {
        order = shuffledRange(0, slotCount - 1);
    }

private:
    void sayFigure(int /*round*/, int slot) override { say(shapeOf[slot]); }
};

VOMBU_GAME(PreK_JuicyShapes)

}  // namespace vombu::PreK
