#include "bake/studio/Studio.hpp"
#include "kit/Motions.hpp"
#include "kit/Props.hpp"
#include "kit/Scenery.hpp"
#include "kit/Thumbnail.hpp"
#include "kit/games/Pairs.hpp"

namespace vombu::art::recipes {
namespace {

// One theme of the game.
struct Wash {
    std::string garment;
    double height;  // of the screen
    bool handed;    // its partner is its mirror image
};

struct Cloth {
    std::string print;
    std::string motif = "dots";  // of a scattered print
};

const Cloth cloths[] = {{"stripes"},
                        {"scattered", "dots"},
                        {"checks"},
                        {"scattered", "stars"},
                        {"zigzags"},
                        {"scattered", "hearts"},
                        {"lattice"},
                        {"scattered", "rings"},
                        {"scattered", "flowers"},
                        {"scattered", "triangles"}};

Art garment(const std::string& kind, const Cloth& cloth, const Hue& hue) {
    return drawing("games/pairs/garment", hue,
                   {{"garment", kind}, {"print", cloth.print}, {"motif", cloth.motif}});
}

Art peggedOut(const Art& clothing, double height, bool mirrored, int swayFrames) {
    const Point peg{0, -height / 2};
    const Art fromPeg;
    fromPeg.add(clothing).height(height).scaled(mirrored ? -1 : 1, 1).at(peg * -1);
    const Art inTheBreeze;
    inTheBreeze.add(looping(fromPeg, swayFrames, sway, 1.5)).at(peg);
    return pairs::playingCard({.calm = inTheBreeze, .anchor = peg}, height);
}

// The lines run along the tops of the two rows of cards.
Art washyard(double cardHeight) {
    constexpr double row = 0.2 * screenHeight;
    const double upperLine = -row - cardHeight / 2;
    const places::Scene scene("washyard");
    scene.add(places::cloud("#dcf0f8")).at(150, -262).scaled(0.55);
    scene.add(scene.part("line")).at(0, upperLine);
    scene.add(scene.part("line")).at(0, upperLine + 2 * row);
    const Art soap;
    soap.add(bubble()).height(24);
    places::addDrifters(scene, soap, {-20, -170}, {{-390, 230}, {-360, 220}, {-336, 232}}, 200);
    return scene.art();
}

// Only five colours go round the ten prints, so that colour alone does not always tell a pair.
pairs::Theme washday(const Wash& wash, int firstDye) {
    constexpr Hue dyes[] = {red, blue, green, purple, orange, teal, pink};
    constexpr int dyesInAWash = 5;
    const double height = wash.height * screenHeight;
    pairs::Theme theme{washyard(height), {}};
    for (int index = 0; const Cloth& cloth : cloths) {
        const Hue& dye = dyes[(firstDye + index % dyesInAWash) % std::size(dyes)];
        const Art clothing = garment(wash.garment, cloth, dye);
        const int swayFrames = 70 + 4 * index++;
        theme.pairs.push_back({peggedOut(clothing, height, false, swayFrames),
                               peggedOut(clothing, height, wash.handed, swayFrames + 13)});
    }
    return theme;
}

Art portrait() {
    const Art sock = garment("sock", {"zigzags"}, red);
    const Art picture;
    picture.add(drawing("places/washyard"));
    picture.add(drawing("places/washyard#line")).at(0, -215).scaled(1.6);
    picture.add(sock).at(-140, -60).height(310);
    picture.add(sock).at(140, -60).height(310).mirrored();
    picture.add(monster(Species::lulu, Act::cheer)).at(0, 345).height(250);
    return picture;
}

}  // namespace

// Washing hangs on two lines across a yard: shirts, socks, mittens or shorts.
void PreK_MatchThePatterns(Studio& studio) {
    const Art clip =
        pairs::scene({washday({"shirt", 0.28, false}, 0), washday({"sock", 0.22, true}, 2),
                      washday({"mitten", 0.22, true}, 4), washday({"shorts", 0.18, false}, 6)},
                     {monster(Species::tok, Act::cheer), monster(Species::ollie, Act::cheer)},
                     host(Species::lulu));
    studio.game({.name = "PreK_MatchThePatterns",
                 .title = "Match the Patterns",
                 .clip = clip,
                 .thumbnail = thumbnail("Match the Patterns", portrait(), teal),
                 .sounds = {"Bg15", "match the pairs_Zarrow"}});
}

}  // namespace vombu::art::recipes
