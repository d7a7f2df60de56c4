/*
 * Builds the art for a game of joining dots into pictures, from a table of outlines and a room
 * that moves behind them. The entry function puts both into one theme, and dots::scene turns that
 * theme into the clip. The thumbnail reads its picture from the same theme, so an outline changed
 * in the table changes in both. The studio gets the clip, the thumbnail and the list of sounds
 * together, once the placeholders are in the clip.
 */
#include "bake/studio/Studio.hpp"
#include "kit/Motions.hpp"
#include "kit/Placeholders.hpp"
#include "kit/Places.hpp"
#include "kit/Scenery.hpp"
#include "kit/Thumbnail.hpp"
#include "kit/games/DotToDot.hpp"

namespace vombu::art::recipes {
namespace {

using dots::Dance;

// The game knows each picture's name and sounds by its place in this list.
// clang-format off
std::vector<dots::Picture> festiveThings() {
    // An outline uses SVG path letters: M starts, L draws a line, Q and C draw curves. Bars are
    // not path commands; they cut the outline into pieces, and a piece may hold several commands,
    // as the candle's "Q-98 82 -90 82L-46 82L-46 50" holds a curve and two lines. Neighbouring
    // strings join into one, so a line break in the source cuts nothing; only a bar does. Each
    // outline ends on the point where it began, as the candle does at -62 120, and a new one
    // should close the same way. Left and right parts carry opposite numbers, such as 16 and -16.
    return {
        {"candle", red, Dance::rock, {{"flame", 8}}, {{"holly", 4}},
         "M-62 120|Q-90 112 -98 88|Q-98 82 -90 82L-46 82L-46 50|L-46 -2|L-46 -44Q-46 -54 -38 -54|"
         "Q0 -44 38 -54|Q46 -54 46 -44L46 -2|L46 50|L46 82L90 82Q98 82 98 88|Q90 112 62 120|"
         "Q0 128 -62 120"},
        {"teddy", orange, Dance::hop, {{"leftArm", 16}, {"rightArm", -16}}, {{"bow", 5}},
         "M-84 116|C-102 96 -88 64 -56 70|C-60 44 -54 18 -38 2|C-68 -12 -76 -46 -62 -72"
         "C-82 -82 -80 -106 -66 -114|C-52 -122 -36 -116 -30 -102Q-16 -108 0 -108|"
         "Q16 -108 30 -102C36 -116 52 -122 66 -114|C80 -106 82 -82 62 -72C76 -46 68 -12 38 2|"
         "C54 18 60 44 56 70|C88 64 102 96 84 116|C70 128 46 126 34 114Q0 122 -34 114"
         "C-46 126 -70 128 -84 116"},
        {"round-candle", purple, Dance::hop, {{"flame", 9}}, {{"holly", 4}},
         "M-60 118|C-82 104 -92 82 -92 56|C-92 24 -84 -6 -66 -28|Q-36 -20 0 -20|Q36 -20 66 -28|"
         "C84 -6 92 24 92 56|C92 82 82 104 60 118|Q0 130 -60 118"},
        {"ornament", teal, Dance::fly, {{"ribbon", 7}}, {},
         "M-46 108|C-74 92 -92 62 -92 28|C-92 2 -80 -24 -62 -40|Q-46 -54 -24 -61L-24 -84|"
         "Q0 -90 24 -84|L24 -61Q46 -54 62 -40|C80 -24 92 2 92 28|C92 62 74 92 46 108|"
         "C18 124 -18 124 -46 108"},
        {"gift", blue, Dance::hop, {{"leftLoop", 8}, {"rightLoop", -8}}, {{"knot"}},
         "M-84 120|L-86 54|L-86 -8L-98 -8|Q-102 -30 -98 -54|L0 -54|L98 -54|Q102 -30 98 -8|"
         "L86 -8L86 54|L84 120|Q0 128 -84 120"},
        {"hat", red, Dance::hop, {}, {{"bobble", 16}},
         "M-104 112|C-124 100 -122 66 -98 58|C-94 28 -86 -2 -72 -30|C-60 -58 -44 -84 -20 -100|"
         "C4 -116 36 -116 60 -102|C88 -86 106 -60 112 -30|Q84 -54 54 -46C56 -26 62 -6 68 10|"
         "Q76 34 82 58|C106 66 108 100 88 112|Q-8 134 -104 112"},
        {"santa", red, Dance::stomp, {{"boots"}, {"leftArm", 16}, {"rightArm", -16}}, {{"bobble", 14}},
         "M-68 98|C-80 74 -78 44 -66 22|Q-60 10 -54 4Q-66 -16 -58 -36|Q-68 -50 -54 -64"
         "Q-48 -84 -36 -96|C-18 -116 6 -124 28 -120|Q58 -114 74 -86|Q58 -94 44 -88Q52 -76 54 -64"
         "Q68 -50 58 -36|Q66 -16 54 4Q60 10 66 22|C78 44 80 74 68 98|Q0 116 -68 98"},
        {"lantern", green, Dance::rock, {{"handle", 8}}, {{"holly", 4}},
         "M-62 120|Q-62 102 -48 96L-58 44|L-70 -30L-84 -34|Q-70 -58 -46 -68|Q-20 -78 -14 -90L0 -92|"
         "L14 -90Q20 -78 46 -68|Q70 -58 84 -34|L70 -30L58 44|L48 96Q62 102 62 120|Q0 128 -62 120"},
        {"pudding", orange, Dance::hop, {}, {{"holly", 8}},
         "M-84 120|Q-116 112 -128 90|L-94 88Q-102 66 -102 42|C-102 10 -92 -18 -72 -38|"
         "C-54 -58 -28 -68 0 -68|C28 -68 54 -58 72 -38|C92 -18 102 10 102 42|Q102 66 94 88L128 90|"
         "Q116 112 84 120|Q0 128 -84 120"},
        {"coat", red, Dance::rock, {{"leftMitten", 14}, {"rightMitten", -14}}, {},
         "M-84 116|Q-83 94 -79 72|Q-72 26 -62 -12L-96 32|Q-122 22 -134 -2|C-112 -46 -84 -84 -40 -98|"
         "Q0 -116 40 -98|C84 -84 112 -46 134 -2|Q122 22 96 32|L62 -12Q72 26 79 72|Q83 94 84 116|Q0 132 -84 116"},
        {"star", yellow, Dance::fly, {{"glints", 6}}, {},
         "M-76 114|Q-82 108 -80 98L-66 36|L-118 -12Q-126 -22 -120 -30|Q-116 -36 -106 -36L-42 -46|"
         "L-12 -108Q-7 -117 0 -117|Q7 -117 12 -108L42 -46|L106 -36Q116 -36 120 -30|"
         "Q126 -22 118 -12L66 36|L80 98Q82 108 76 114|Q70 118 60 114L0 82|L-60 114Q-70 118 -76 114"},
        {"stocking", green, Dance::rock, {{"cane", 8}, {"parcel", -6}}, {},
         "M-56 122|C-90 120 -104 90 -88 64|C-76 46 -50 42 -30 26|L-30 -36L-40 -38|"
         "Q-46 -60 -40 -82|Q22 -90 84 -82|Q90 -60 84 -38|L74 -36Q72 0 78 30|C86 62 76 90 48 102|"
         "Q-6 124 -56 122"},
        {"tree", green, Dance::rock, {{"trunk"}}, {{"star", 12}},
         "M-106 86|Q-76 62 -58 30L-82 24|Q-54 2 -38 -28L-58 -34|Q-24 -56 0 -92|Q24 -56 58 -34|"
         "L38 -28Q54 2 82 24|L58 30Q76 62 106 86|Q84 104 54 98Q28 110 0 102|Q-28 110 -54 98"
         "Q-84 104 -106 86"},
        {"sleigh", red, Dance::fly, {{"sack", 3}, {"parcels", -4}, {"runner"}}, {},
         "M-78 84|C-108 72 -118 40 -118 8|C-118 -16 -124 -34 -136 -48|C-124 -72 -94 -72 -78 -56|"
         "C-64 -42 -60 -14 -40 -4|Q0 8 40 2|C60 -2 68 -20 80 -32|C94 -46 120 -42 126 -20|"
         "C112 -8 116 16 110 38|C104 64 90 80 66 84|Q-6 92 -78 84"},
        {"candy-cane", red, Dance::hop, {}, {{"bow", 7}},
         "M16 112|L16 40|L16 -36C16 -64 -28 -64 -28 -36|C-28 0 -88 0 -88 -36|"
         "C-88 -62 -78 -84 -60 -100|C-42 -114 -24 -120 -4 -120|C18 -120 38 -112 52 -98|"
         "C68 -82 76 -60 76 -36|L76 40|L76 100Q76 108 72 112|C60 128 28 128 16 112"},
    };
}
// clang-format on

Art firesideRoom() {
    const places::Scene scene("fireside");
    // Two copies of the same flames burn at one spot. Their loops last 22 and 17 frames, which
    // share no factor, so the pair repeats only after 22 * 17 = 374 frames and the flicker does
    // not look regular.
    scene.add(looping(scene.part("flames"), 22, breathe, 0.08)).at(-410, 148);
    // The negative x scale mirrors this copy as well as shrinking it to 0.6, so it does not look
    // like the first flames made smaller. Both copies need the same position, or the fire comes
    // apart.
    scene.add(looping(scene.part("flames"), 17, breathe, 0.12)).at(-410, 148).scaled(-0.6, 0.6);
    // The five flakes have uneven places within a small patch, x from -100 to 90 and y from -215
    // to -170, so that they do not form a row.
    places::addDrifters(scene, scene.part("flake"), {0, 150},
                        {{-60, -200}, {40, -190}, {90, -170}, {-100, -170}, {-20, -215}});
    // The stars keep to the right, x from 380 to 500, well clear of the flakes' patch.
    places::addStars(scene, {{410, -60}, {500, 30}, {380, 100}, {460, -130}});
    return scene.art();
}

}  // namespace

// Fifteen festive things in a fireside room on Christmas Eve.
void PreK_DotToDotChristmas(Studio& studio) {
    // The fields must stay in the order in which Theme declares them, as C++ requires of named
    // initializers. The picture box starts at its top-left corner, while the outlines are drawn
    // about a middle origin and reach some 136 units to either side, so the two do not share
    // coordinates.
    const dots::Theme theme{.backdrop = firesideRoom(),
                            .backdropHeight = 1.2,
                            .pictureBox = {0, 0, 640, 0.8 * screenHeight},
                            .exit = dots::Exit::vanishes,
                            .companion = Species::vombu,
                            .outfit = {.head = Gear{drawing("games/dots/parts/cap")}},
                            .pictureMark = "mc_",
                            .firstNumber = 0,
                            .pictures = festiveThings()};
    const Art clip = dots::scene(theme);
    // The clip is const, yet this still adds to it, as add does on the const Art objects elsewhere
    // here. It has to happen before the clip goes to the studio.
    addPlaceholders(clip, {"homeScreen", "loading"});

    // Index 6 counts from 0: candle, teddy, round-candle, ornament, gift, hat, santa. An entry put
    // in or taken out before santa changes the thumbnail's picture unless this index moves too.
    // The reference stays good because theme lives to the end of the function.
    const dots::Picture& santa = theme.pictures[6];
    const Art picture = dots::portrait(places::still("fireside"), santa);
    studio.game({.name = "PreK_DotToDotChristmas",
                 .clip = clip,
                 .thumbnail = thumbnail("Christmas Dots", picture, red),
                 .sounds = {"Bg8", "join the dots_Zarrow", "candle_Zarrow", "teddy bear_Zarrow",
                            "christmas ornament_Zarrow", "gift_Zarrow", "santa hat_Zarrow",
                            "santa claus_Zarrow", "lantern_Zarrow", "pudding_Zarrow",
                            "santa coat_Zarrow", "star_Zarrow", "stocking_Zarrow",
                            "christmas tree_Zarrow", "sleigh", "candy cane_Zarrow"}});
}

}  // namespace vombu::art::recipes
