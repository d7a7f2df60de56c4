/*
 * Pieces numbers together by dragging parts onto their outlines, and checks where the parts start,
 * snap and stay. A panel is first awaited with waitForPanel, then its loose parts are listed by
 * piecesOf and dropped by place. All of this rests on one sign: a part listens for a press while
 * it can still be moved. The full game is played once on each screen size.
 */
#include <gmock/gmock.h>

#include "support/GameSession.hpp"

namespace vombu::test {
namespace {

using testing::ElementsAre;

Clip waitForPanel(GameSession& game, int number) {
    Clip panel = game["activity" + std::to_string(number)];
    // The part "o1" taking presses is the sign that the panel is ready; before that piecesOf could
    // come back empty.
    game.child.waitUntil([&] { return panel["o1"].listensFor(Pointer::press); });
    return panel;
}

std::vector<Clip> piecesOf(const Clip& panel) {
    std::vector<Clip> pieces = panel.children();
    // Outlines and parts already placed do not listen, so the list shrinks as the puzzle fills.
    std::erase_if(pieces, [](const Clip& child) { return !child.listensFor(Pointer::press); });
    return pieces;
}

void place(GameSession& game, const Clip& piece) {
    // An outline is found beside its part by name: "o1" belongs on "o1Target".
    const Clip outline = piece.parent()[piece.name() + "Target"];
    game.child.drag(piece, outline);
    // Exact equality, as the part must snap to the outline and not just lie near it.
    EXPECT_EQ(piece.position(), outline.position());
}

TEST(MagicalNumbers, AChildPiecesOneToTenTogetherOnEveryScreen) {
    for (const auto& [shape, size] : shapes) {
        GameSession game("PreK_MagicalNumbers", {.size = size});
        Player& child = game.child;
        const Rect screen{0, 0, size.width, size.height};
        for (int number = 1; number <= 10; ++number) {
            SCOPED_TRACE(std::to_string(number) + " at " + shape);
            const Clip panel = waitForPanel(game, number);
            EXPECT_EQ(child.timesHeard("complete the puzzle"), number == 1 ? 1 : 0);
            // At 1280 by 720 the panel is expected at 576 - 432 = 144, within about 22.
            EXPECT_NEAR(panel.x(), 0.45 * size.width - 0.6 * size.height, 0.031 * size.height);

            // Listed before the first drop, since a placed part would be left out.
            const std::vector<Clip> pieces = piecesOf(panel);
            EXPECT_EQ(pieces.size(), number == 10 ? 5 : 4);
            for (const Clip& piece : pieces) {
                EXPECT_LE(piece.stageBox().right(), screen.right());
                EXPECT_FALSE(piece.overlaps(panel[piece.name() + "Target"])) << "a tap would do";
                place(game, piece);
            }
            child.forgetSounds();
            // The chime alone is heard by 0.9 seconds, and the number joins it by 1.1.
            child.wait(900ms);
            EXPECT_THAT(child.heard(), ElementsAre("SfxWindChime4"));
            child.wait(200ms);
            EXPECT_THAT(child.heard(), ElementsAre("SfxWindChime4", std::to_string(number)));
        }
        child.waitToHear("excellent");
        EXPECT_FALSE(game.home.visible());
        child.waitUntil([&] { return game.finished(); });
    }
}

TEST(MagicalNumbers, APieceCountsOnlyOnItsOwnOutlineAndThenStays) {
    GameSession game("PreK_MagicalNumbers");
    const Clip panel = waitForPanel(game, 1), piece = panel["o1"];
    const Point home = piece.position();
    game.child.forgetSounds();
    game.child.drag(piece, panel["o4Target"]);
    EXPECT_THAT(game.child.heard(), ElementsAre("Sfx pick", "SfxComputerError3"));
    EXPECT_EQ(piece.position(), home);

    place(game, piece);
    // Dragged from a point on the stage, as the placed part no longer takes a press and must not
    // follow the pointer.
    game.child.drag(piece.stageBox().centre(), {900, 100});
    EXPECT_EQ(piece.position(), panel["o1Target"].position());
    EXPECT_EQ(piecesOf(panel).size(), 3);
}

}  // namespace
}  // namespace vombu::test
