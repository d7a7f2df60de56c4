/*
 * Four themes of a matching game are built here, one for each kind of garment, and all of them
 * share one animated yard. For each theme washday goes through the same ten cloths, draws the
 * garment in each, and has peggedOut hang it up twice as the two cards of a pair. The entry point
 * passes the themes to pairs::scene and the finished clip to the studio.
 */
#include "bake/studio/Studio.hpp"
#include "kit/Motions.hpp"
#include "kit/Places.hpp"
#include "kit/Props.hpp"
#include "kit/Scenery.hpp"
#include "kit/Thumbnail.hpp"
#include "kit/games/Pairs.hpp"

namespace vombu::art::recipes {
namespace {

// Every garment hangs from here, whatever the height of its card, so one yard serves all themes.
constexpr Point peg{0, -93};

// One theme of the game.
struct Wash {
    std::string garment;
    double cardHeight;    // of the screen
    double drop;          // from the line to its hem
    bool handed = false;  // its partner is its mirror image
    // Of any three pairs two have the same dye, so colour alone never solves a round.
    std::array<Hue, 2> dyes;
};

const Wash washes[] = {
    {.garment = "shirt", .cardHeight = 0.28, .drop = 186, .dyes = {red, blue}},
    {.garment = "sock", .cardHeight = 0.22, .drop = 190, .handed = true, .dyes = {purple, red}},
    {.garment = "mitten", .cardHeight = 0.22, .drop = 190, .handed = true, .dyes = {pink, blue}},
    {.garment = "shorts", .cardHeight = 0.18, .drop = 156, .dyes = {orange, purple}},
};

struct Cloth {
    std::string print;
    std::string motif = "dots";  // of a scattered print
};

// Each entry makes one pair in every theme, so no two may have both the same print and the same
// motif. Their order matters as well, since washday picks the dye by position.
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

// The garment is moved down by half its drop first, which brings the top of its hanging length to
// the origin. The sway is applied around that origin and only then is the whole moved to the peg,
// so the cloth swings from the line and not about its middle.
Art peggedOut(const Art& clothing, const Wash& wash, bool mirrored, int swayFrames) {
    const Art fromPeg;
    fromPeg.add(clothing).height(wash.drop).scaled(mirrored ? -1 : 1, 1).at(0, wash.drop / 2);
    const Art inTheBreeze;
    inTheBreeze.add(looping(fromPeg, swayFrames, sway, 1.5)).at(peg);
    const double height = wash.cardHeight * screenHeight;
    // The drop is turned into a share of the card's own height here, so it must be divided by the
    // same height that the card is given.
    return pairs::playingCard({.calm = inTheBreeze, .anchor = peg, .overflow = wash.drop / height},
                              height);
}

Art washyard() {
    const places::Scene scene("washyard");
    scene.add(places::cloud("#c4e4fc")).at(250, -268).scaled(0.5);
    scene.add(places::wandering(scene.part("ducklings"), 420, {14, 0}));
    scene.add(places::butterfly(yellow, 300)).at(-440, 110).scaled(0.7);
    const Art soap;
    soap.add(bubble()).height(30);
    places::addDrifters(scene, soap, {-20, -170}, {{-390, 230}, {-360, 220}, {-336, 232}}, 200);
    return scene.art();
}

pairs::Theme washday(const Art& yard, const Wash& wash) {
    pairs::Theme theme{yard, {}};
    for (int index = 0; const Cloth& cloth : cloths) {
        // Dyes change after every second cloth: indexes 0 and 1 take the first, 2 and 3 the
        // second, 4 and 5 the first again.
        const Art clothing = garment(wash.garment, cloth, wash.dyes[index / 2 % 2]);
        // The index moves on here, so the dye has to be chosen before this line. First cards sway
        // in 70, 74, up to 106 frames and their partners in 13 more; the one set is even and the
        // other odd, so no two cards of a theme keep the same time.
        const int swayFrames = 70 + 4 * index++;
        theme.pairs.push_back({peggedOut(clothing, wash, false, swayFrames),
                               peggedOut(clothing, wash, wash.handed, swayFrames + 13)});
    }
    return theme;
}

Art portrait() {
    const Art sock = garment("sock", {"zigzags"}, red);
    const Art picture;
    picture.add(places::still("washyard")).at(-112, 0);
    picture.add(sock).at(-140, -64).height(310);
    picture.add(sock).at(140, -64).height(310).mirrored();
    picture.add(monster(Species::lulu, Act::cheer)).at(0, 345).height(250);
    return picture;
}

}  // namespace

// Washing hangs on two lines across a yard: shirts, socks, mittens or shorts.
void PreK_MatchThePatterns(Studio& studio) {
    const Art yard = washyard();
    std::vector<pairs::Theme> themes;
    for (const Wash& wash : washes) themes.push_back(washday(yard, wash));
    const Art clip = pairs::scene(
        themes, {monster(Species::tok, Act::cheer), monster(Species::ollie, Act::cheer)},
        host(Species::lulu));
    studio.game({.name = "PreK_MatchThePatterns",
                 .clip = clip,
                 .thumbnail = thumbnail("Match the Patterns", portrait(), teal),
                 .sounds = {"Bg15", "match the pairs_Zarrow"}});
}

}  // namespace vombu::art::recipes
