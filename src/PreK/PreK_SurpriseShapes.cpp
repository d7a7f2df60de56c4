/*
 * Runs the shared egg-hatching game over a table of named shapes, with fewer eggs than rows. The
 * base class gets the table and the layout, and sayName speaks the shape's name from its row.
 */
#include "PreK/SurpriseGame.hpp"

namespace vombu::PreK {
namespace {

// Only these hatch; the clip numbers its shapes with odd numbers alone.
constexpr SurpriseGame::Surprise surprises[] = {
    {1, "heart", "eating/Chew16", "instruments/Trumpet4"},
    {3, "circle", "laugh/LaughBoy3", "other sounds/Spinner6"},
    {5, "square", "eating/Chew8", "Sfx/Sfx10"},
    {7, "triangle", "eating/Chew16", "vehicle/AeroplanePassingBy4"},
    {9, "star", "whistle/WhistleShort12", "other sounds/Spinner8"},
    {11, "diamond", "Sfx/SfxShort8", "whistle/Whistle5"},
    {13, "rectangle", "vocals/LaLaLaGirl2", "boing/Boing13"}};

}  // namespace

// Five eggs hatch five different shapes, drawn from seven.
class PreK_SurpriseShapes final : public SurpriseGame {
public:
    // The eggs must not outnumber the rows if every shape is to differ; five out of seven leaves
    // two unused in a game.
    explicit PreK_SurpriseShapes(Stage& stage)
        : SurpriseGame(stage, {.eggsInGame = 5,
                               .surprises = surprises,
                               .shuffled = true,
                               .eggHeight = 0.65,
                               .eggY = 0.55,
                               .surpriseHeight = 0.85,
                               .confHeight = 1,
                               .secondLabel = "play",
                               .pause = 500ms}) {}

private:
    // The name in the table is itself the phrase spoken, so the row numbered 7 says "triangle".
    Channel sayName(const Surprise& surprise) override { return say(surprise.name); }
};

VOMBU_GAME(PreK_SurpriseShapes)

}  // namespace vombu::PreK
