/*
 * Describes six dinosaurs and their valley to the shared dot-to-dot kit, which builds the whole
 * scene from them. Each dinosaur is an outline to be joined, with a hue, a dance and the named
 * parts that go with it. The theme gathers these with the backdrop and the companion, and
 * dots::scene turns it into the clip. The thumbnail borrows the first dinosaur from that same
 * theme, so the order of the list matters there as well as in the play.
 */
#include "bake/studio/Studio.hpp"
#include "kit/Placeholders.hpp"
#include "kit/Places.hpp"
#include "kit/Scenery.hpp"
#include "kit/Thumbnail.hpp"
#include "kit/games/DotToDot.hpp"

namespace vombu::art::recipes {
namespace {

using dots::Dance;

// Those with odd numbers face right and the others left, because that is the way they leave.
// clang-format off
std::vector<dots::Picture> dinosaurs() {
    // An outline is SVG path data, cut by bars into strokes; the bars are not part of SVG. The
    // tyrannosaur starts at (-62, 88) and has nine strokes, the last of which ends at (-62, 88)
    // again. Each outline must come back to its start like this, as none has a closing Z. A stroke
    // may hold several curves or lines, as the legs do, so a corner needs no bar. Paired limbs
    // have numbers of opposite sign, such as -12 for `farLeg` and 12 for `leg`. One dinosaur put
    // in or taken out turns the odd and even places of all after it.
    return {
        {"tyrannosaur", red, Dance::stomp, {{"spikes"}, {"farLeg", -12}, {"farArm", -18}}, {{"leg", 12}, {"arm", 18}},
         "M-62 88|C-104 82 -136 56 -146 14|Q-146 2 -136 10C-120 26 -100 30 -82 24|"
         "C-60 16 -44 -4 -36 -30|C-46 -54 -44 -82 -28 -100|C-8 -120 24 -124 50 -112|"
         "C64 -104 70 -100 88 -98C110 -96 124 -82 124 -60|C124 -28 98 -10 60 -10|"
         "C76 12 80 40 70 64|C60 90 38 102 10 102Q-30 100 -62 88"},
        {"longneck", blue, Dance::stomp, {{"spikes"}, {"frontLeg", 12}, {"hindLeg", -12}}, {},
         "M-72 62|C-92 40 -92 10 -90 -12|Q-89 -34 -96 -46C-122 -46 -146 -56 -146 -78|"
         "C-146 -104 -122 -120 -94 -120|C-64 -120 -44 -102 -45 -72|C-46 -50 -48 -26 -30 -18|"
         "C-10 -26 14 -30 36 -22|C64 -12 76 16 98 22|C118 26 132 8 136 -14Q140 -24 146 -14|"
         "C156 36 128 70 86 76|L84 112Q84 124 72 124L52 124Q42 124 42 112L40 94Q10 100 -22 94"
         "L-24 112Q-24 124 -34 124L-56 124Q-68 124 -68 112Q-66 80 -72 62"},
        {"stegosaur", purple, Dance::stomp, {{"plates", 2}, {"frontLeg", 12}, {"hindLeg", -12}}, {},
         "M-78 78|C-116 70 -140 44 -146 4|Q-144 -6 -136 2C-124 16 -108 18 -94 8|"
         "C-80 -6 -72 -32 -48 -44|C-28 -56 2 -56 22 -44|C40 -34 50 -18 62 -12|"
         "C74 -26 102 -30 120 -18|C140 -6 150 14 146 34|C140 60 110 68 84 64Q70 64 58 78|"
         "L56 112Q56 124 44 124L24 124Q14 124 14 112L12 96Q-10 100 -32 96L-34 112Q-34 124 -44 124"
         "L-64 124Q-76 124 -76 112Q-74 92 -78 78"},
        {"triceratops", orange, Dance::hop, {{"studs"}, {"frontLeg", 12}, {"hindLeg", -12}}, {{"horns"}},
         "M-54 70|C-84 72 -118 62 -128 36|Q-134 18 -126 0C-140 -14 -144 -36 -138 -56|"
         "C-128 -88 -98 -106 -66 -106|C-34 -106 -4 -88 6 -58|Q10 -42 8 -26C24 -30 44 -28 58 -20|"
         "C82 -8 92 14 106 26|Q124 38 140 22Q148 16 148 28|C144 60 122 78 94 82|"
         "L92 112Q92 124 80 124L60 124Q50 124 50 112L48 96Q22 100 -4 96L-6 112Q-6 124 -16 124"
         "L-38 124Q-50 124 -50 112Q-48 88 -54 70"},
        {"pterosaur", pink, Dance::fly, {{"crest", 8}, {"feet", 8}}, {},
         "M-34 52|Q-54 22 -84 36|Q-104 4 -146 10|C-142 -26 -120 -58 -88 -66|"
         "Q-64 -26 -28 -20C-58 -36 -56 -78 -34 -96|C-16 -112 16 -112 34 -96|"
         "C56 -78 58 -36 28 -20Q64 -26 88 -66|C120 -58 142 -26 146 10|Q104 4 84 36|Q54 22 34 52|"
         "C30 76 16 86 0 86C-16 86 -30 76 -34 52"},
        {"hatchling", green, Dance::rock, {{"tail", 12}}, {{"cap", 6}, {"leftArm", 14}, {"rightArm", -14}},
         "M-56 112|C-80 98 -92 70 -90 44|L-88 4L-68 18L-52 2C-72 -10 -78 -30 -74 -50|"
         "C-70 -76 -58 -94 -36 -104|C-14 -114 14 -114 36 -104|C58 -94 70 -76 74 -50|"
         "C78 -30 72 -10 52 2L68 18L88 4L90 44|C92 70 80 98 56 112|C30 128 -30 128 -56 112"},
    };
}
// clang-format on

Art valley() {
    const places::Scene scene("dino-valley");
    places::addDrifters(scene, scene.part("puff"), {30, -110},
                        {{392, -150}, {400, -150}, {384, -150}});
    scene.add(places::wandering(scene.part("glider"), 520, {60, 10})).at(-470, -190);
    // The same glider again, at 0.6 of the size and with numbers of its own, so that the pair do
    // not move as one.
    scene.add(places::wandering(scene.part("glider"), 430, {50, 8})).at(-560, -140).scaled(0.6);
    scene.add(places::butterfly(yellow, 260)).at(520, 170).scaled(0.7);
    return scene.art();
}

}  // namespace

// Six dinosaurs in a valley of ferns, under a smiling volcano.
void PreK_JoinTheDots_Dinos(Studio& studio) {
    // The fields must stay in the order in which dots::Theme declares them, as C++ asks of named
    // initialisers. The picture box is 640 wide and 0.84 of the screen high, which leaves a margin
    // above and below the outline.
    const dots::Theme theme{.backdrop = valley(),
                            .backdropHeight = 1.01,
                            .pictureBox = Rect::centred(640, 0.84 * screenHeight),
                            .exit = dots::Exit::keepsDancing,
                            .companion = Species::momo,
                            .outfit = {},
                            .pictureMark = "q",
                            .firstNumber = 1,
                            .pictures = dinosaurs()};
    const Art clip = dots::scene(theme);
    // The clip can still be added to although it is const, because Art's add works on a const
    // object.
    addScreenPlaceholders(clip, {"gameover"});

    const Art view;
    view.add(places::still("dino-valley")).at(-110, 0);
    // A reference into the theme's own list, good for as long as the theme lives. Taken from
    // there, the thumbnail's dinosaur is the one that the game has first.
    const dots::Picture& tyrannosaur = theme.pictures.front();
    studio.game({.name = "PreK_JoinTheDots_Dinos",
                 .clip = clip,
                 .thumbnail = thumbnail("Dino Dots", dots::portrait(view, tyrannosaur), orange),
                 .sounds = {"Bg2", "join the dots_Zarrow"}});
}

}  // namespace vombu::art::recipes
