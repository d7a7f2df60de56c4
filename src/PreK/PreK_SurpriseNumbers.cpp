/*
 * Runs the shared egg-hatching game over a fixed table of ten numbered surprises. The constructor
 * hands the table and the layout to the base class, and sayName supplies the voice for a surprise
 * from its number.
 */
#include "PreK/SurpriseGame.hpp"

namespace vombu::PreK {
namespace {

constexpr std::string_view chime = "Sfx/SfxWindChime4";
// The rows stand in the order of play, because shuffled is false below. There is one for each of
// the ten eggs, so a change to the table also concerns eggsInGame.
constexpr SurpriseGame::Surprise surprises[] = {{1, "", chime, "other sounds/RocketBurning1"},
                                                {2, "", chime, "boing/Boing1"},
                                                {3, "", chime, "whistle/WhistleSquat2"},
                                                {4, "", chime, "whistle/Whistle1"},
                                                {5, "", chime, "boing/Boing7"},
                                                {6, "", chime, "whistle/Whistle1"},
                                                {7, "", chime, "Sfx/Sfx6"},
                                                {8, "", chime, "whistle/Whistle1"},
                                                {9, "", chime, "other sounds/RocketPassingBy1"},
                                                {10, "", chime, "Sfx/Sfx4"}};

}  // namespace

// Ten eggs hatch the numbers 1 to 10, in order.
class PreK_SurpriseNumbers final : public SurpriseGame {
public:
    // The egg's height comes to about 0.58, from 371.7 / 640.
    explicit PreK_SurpriseNumbers(Stage& stage)
        : SurpriseGame(stage, {.eggsInGame = 10,
                               .surprises = surprises,
                               .shuffled = false,
                               .eggHeight = 371.7 / 640,
                               .eggY = 0.62,
                               .surpriseHeight = 3,  // measured on its first frame
                               .confHeight = 1.01,
                               .secondLabel = "effect",
                               .pause = 10ms}) {}

private:
    // Uses the number and not the name, so the third row says 3.
    Channel sayName(const Surprise& surprise) override { return sayNumber(surprise.number); }
};

VOMBU_GAME(PreK_SurpriseNumbers)

}  // namespace vombu::PreK
