#include <algorithm>

#include "bake/studio/Studio.hpp"
#include "kit/Effects.hpp"
#include "kit/Interface.hpp"
#include "kit/Monsters.hpp"
#include "kit/Motions.hpp"
#include "kit/Numerals.hpp"
#include "kit/Placeholders.hpp"
#include "kit/Places.hpp"
#include "kit/Props.hpp"
#include "kit/Scenery.hpp"
#include "kit/Thumbnail.hpp"
#include "kit/games/Jigsaw.hpp"

namespace vombu::art::recipes {
namespace {

// At a halt the wizard stands before a panel's first 250, a 4:3 screen ends near 835, and a 20:9
// screen still shows the last 260 of the panel before, which must therefore be empty.
constexpr Rect panelBox{0, 0, 1140, screenHeight};
constexpr Point mirrorFoot{386, 556}, numeralAt{386, 316}, cauldronFoot{696, 566};
constexpr Rect tray{572, 18, 250, 428};  // where the loose pieces hover

// What each number conjures up, that many times.
constexpr const char* conjured[] = {"unicorn",      "owl",         "frog",      "butterfly",
                                    "crystal-ball", "lady-beetle", "gem-stone", "mushroom",
                                    "star",         "red-heart"};
constexpr Hue numeralHues[] = {pink, orange, green, blue, purple, red, teal, orange, blue, pink};

Art prop(const std::string& id, const Hue& hue = purple) {
    return drawing("games/magical/props#" + id, hue);
}

Art wizard(Act act) {
    return monster(Species::momo, act,
                   {.head = Gear{prop("hat"), 1.05}, .rightHand = Gear{prop("wand")}});
}

// Its origin is the top-left corner of its box, which puts its feet on the path.
Art character() {
    constexpr double width = 160, height = 0.35 * screenHeight;
    constexpr int cheered = 83, frames = 104;
    const Art all = Art(frames).startsStopped().box({0, 0, width, height});
    const auto add = [&](const Art& figure, const std::string& name = {}) {
        return all.add(name, figure).at(width / 2, height + 14).height(190);
    };
    // The game ends on this frame too, where he must not walk on the spot.
    add(states({wizard(Act::walk), wizard(Act::cheer)}).label("arrived", 2), "walker").on(1);
    add(wizard(Act::idle)).on(2);
    add(wizard(Act::cheer)).during(3, cheered - 1);
    add(wizard(Act::idle)).from(cheered);
    all.add(sparkles(50)).at(width / 2, 60).from(3);
    return all;
}

// A layer of the backdrop. The game sets three of each side by side, and moves the ground along
// faster than the sky.
constexpr Rect layerBox{0, 0, backdropBox.width, screenHeight};
constexpr int layerCopies = 3;

Art sky() {
    const places::Scene glade("glade");
    places::addStars(glade, {{-620, -270}, {-180, -280}, {200, -250}, {380, -170}, {740, -200}});
    places::addDrifters(glade, glade.part("firefly"), {30, -130},
                        {{-700, 150}, {-520, 120}, {-60, 150}, {180, 130}, {400, 150}, {660, 120}});
    constexpr double overlap = 1.004;  // covers the step by which a layer can lag
    const Art sky = Art().box(layerBox);
    sky.add(glade.art()).at(layerBox.centre()).scaled(overlap, 1);
    return sky;
}

Art ground() {
    const Art ground = Art().box(layerBox);
    ground.add(drawing("games/magical/ground"));
    return ground;
}

Art backdrop() {
    const Art bg = Art().box(layerBox);
    for (const auto& [name, layer] : {std::pair{"sky", sky()}, std::pair{"ground", ground()}}) {
        for (int index = 0; index < layerCopies; ++index) {
            bg.add(name + std::to_string(index + 1), layer).at(index * layerBox.width, 0);
        }
    }
    return bg;
}

// Two columns, in which each piece lies across from where it belongs.
std::vector<Point> homesOf(const std::vector<jigsaw::Piece>& pieces) {
    std::vector<Point> homes(pieces.size());
    for (const std::size_t column : {0U, 1U}) {
        double spare = tray.height, gaps = 1;
        for (std::size_t index = column; index < pieces.size(); index += 2, ++gaps) {
            spare -= pieces[index].place.height;
        }
        double y = tray.bottom() + spare / gaps / 2;
        for (std::size_t index = column; index < pieces.size(); index += 2) {
            const Rect& place = pieces[index].place;
            y -= place.height + 1.2 * spare / gaps;
            homes[index] = {column == 0 ? tray.right() - place.width : tray.x, y};
        }
    }
    return homes;
}

Art vapour() {
    const Art all;
    all.add(prop("vapour")).at(cauldronFoot);
    for (int frames = 44; const Point spot : {Point{690, 60}, {730, 250}, {650, 430}}) {
        all.add(twinkle(frames += 9)).at(spot).scaled(0.5);
    }
    return all;
}

// It drags the first piece home twice, from when the first panel has arrived.
Art hint(const jigsaw::Piece& first, Point home) {
    constexpr int arrived = 75, strokeFrames = 66;
    const Rect& place = first.place;
    const Point grip{place.width / 2, place.height / 2};
    const Art all = Art(arrived + 2 * strokeFrames).restsAtEnd();
    all.add(draggingHand(home + grip, numeralAt + place.centre(), strokeFrames))
        .during(arrived, all.frames() - 1);
    return all;
}

// The pieces melt into one numeral, and the cauldron blows a bubble that holds that many things.
Art finalAnimation(int number) {
    constexpr int frames = 64;
    const Art thing = Art(26).restsAtEnd().box(Rect::centred(128, 128));
    thing.add(drawing(std::string("noto/") + conjured[number - 1]))
        .with(popIn(1, 12) + wobble(10, 26));
    const Art amount;
    amount.add(prop("orb", yellow));
    amount.add(bubble(purple)).height(284);
    amount.add(countingPattern(number, thing)).height(number == 1 ? 330 : 196);

    const Art all = Art(frames).startsStopped().restsAtEnd();
    all.add(jigsaw::whole(number, numeralHues[number - 1]))
        .at(numeralAt)
        .scale({{1, 1}, {7, 1.14, Ease::quadOut}, {16, 1}, {30, 1}, {36, 1.1}, {46, 1}});
    all.add(starBurst(28)).at(numeralAt).scaled(1.8).from(2);
    all.add(amount).at(cauldronFoot.x, 300).from(6).with(slideIn(6, 22, {0, 170}) + popIn(6, 22));
    all.add(sparkles(36)).at(numeralAt).scaled(1.5).from(26);
    return all;
}

std::string pieceName(std::size_t index) {
    return "o" + std::to_string(index + 1);
}

// The hollows in the mirror where the pieces go.
void addTargets(const Art& panel, const std::vector<jigsaw::Piece>& pieces) {
    for (std::size_t index = 0; index < pieces.size(); ++index) {
        const Rect& place = pieces[index].place;
        panel.add(pieceName(index) + "Target", pieces[index].hollow)
            .at(numeralAt + Point{place.x, place.y});
    }
}

// Each takes a press at least a finger across, however thin it is.
void addLoosePieces(const Art& panel, const std::vector<jigsaw::Piece>& pieces,
                    const std::vector<Point>& homes) {
    constexpr double fingerRoom = 0.125 * screenHeight;
    for (std::size_t index = 0; index < pieces.size(); ++index) {
        const auto& [solid, hollow, place] = pieces[index];
        const double shortfall = fingerRoom - std::min(place.width, place.height);
        solid.add(
            hitArea(Rect{0, 0, place.width, place.height}.grown(std::max(shortfall / 2, 0.0))));
        panel.add(pieceName(index), solid).at(homes[index]).onePiece();
    }
}

void addPieces(const Art& panel, int number) {
    const std::vector<jigsaw::Piece> pieces = jigsaw::piecesOf(number);
    const std::vector<Point> homes = homesOf(pieces);
    addTargets(panel, pieces);
    panel.add("incompletePiece", vapour()).decoration();
    addLoosePieces(panel, pieces, homes);
    if (number == 1) panel.add(hint(pieces[0], homes[0])).decoration();
}

Art emptyPanel() {
    const Art panel = Art().box(panelBox);
    panel.add("frameBorder", Art().box(panelBox)).hidden();
    return panel;
}

Art activity(int number) {
    const Art panel = emptyPanel();
    panel.add(prop("mirror")).at(mirrorFoot);
    panel.add(prop("cauldron")).at(cauldronFoot);
    addPieces(panel, number);
    panel.add("finalAnimation", finalAnimation(number)).hidden().decoration();
    panel.add("stars", starBurst(22).startsStopped()).decoration();
    return panel;
}

Art titlePanel() {
    const Art panel = emptyPanel();
    panel.add(prop("signpost")).at(640, 530);
    for (int number = 1; number <= 3; ++number) {
        panel.add(looping(numeral(number, hueNumber(number + 5)), 30 + 4 * number, floating, 8))
            .at(420 + 110 * number, 160)
            .turned(10 * (number - 2));
    }
    return panel;
}

Art finale() {
    const Art show = Art(finaleFrames).box(backdropBox);
    show.add(starShower(70)).from(2);
    return underConfetti(show);
}

Art portrait() {
    const Art picture;
    picture.add(places::still("glade")).at(380, 20).scaled(1.1);
    picture.add(drawing("games/magical/ground")).at(-760, -310);
    picture.add(prop("mirror", pink)).at(135, 245).scaled(1.05);
    const std::vector<jigsaw::Piece> pieces = jigsaw::piecesOf(3);
    for (const auto& [solid, hollow, place] : pieces) {
        picture.add(solid).at(135 + place.x, place.y - 10);
    }
    picture.add(still(wizard(Act::holdUp))).at(-170, 250).height(300);
    return picture;
}

}  // namespace

// A little wizard walks through a moonlit glade, and mends the numerals in ten magic mirrors.
void PreK_MagicalNumbers(Studio& studio) {
    const Art clip;
    clip.add("bg", backdrop());
    clip.add("homepg", titlePanel());
    for (int number = 1; number <= 10; ++number) {
        clip.add("activity" + std::to_string(number), activity(number))
            .at(number * panelBox.width, 0);
    }
    clip.add("character", character()).at(40, 320).decoration();
    clip.add("confity", finale()).hidden();
    addPlaceholders(clip, {"gameOverPanel", "btnMove"});
    studio.game({.name = "PreK_MagicalNumbers",
                 .clip = clip,
                 .thumbnail = thumbnail("Magical Numbers", portrait(), purple),
                 .sounds = {"Bg14", "complete the puzzle_Zarrow"}});
}

}  // namespace vombu::art::recipes
