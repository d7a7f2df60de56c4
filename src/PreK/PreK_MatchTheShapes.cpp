/*
 * Sets up the shared pairs game for shapes, turning a pair's number into a spoken word.
 */
#include "PreK/PairsGame.hpp"

namespace vombu::PreK {

// Pairs of eight shapes.
class PreK_MatchTheShapes final : public PairsGame {
public:
    explicit PreK_MatchTheShapes(Stage& stage)
        : PairsGame(stage, {.musicFile = downloadSounds,
                            .pool = std::size(shapes),
                            .cardHeights = {0.24},
                            .topRow = 0.4,
                            .bottomRow = 0.75}) {}

private:
    // Order and length both count: number 1 says "circle", 8 says "diamond", and the pool size is
    // taken from this list.
    static constexpr std::string_view shapes[] = {"circle", "square",   "rectangle", "heart",
                                                  "oval",   "triangle", "star",      "diamond"};

    void sayPair(int number) override { say(shapes[number - 1]); }
};

VOMBU_GAME(PreK_MatchTheShapes)

}  // namespace vombu::PreK
