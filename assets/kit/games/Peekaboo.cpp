/*
 * Builds the hiding places of the peekaboo games, the monsters that peek out of them and the clip
 * that holds them all. A place waits closed, and its other frames show the monster peeking,
 * leaping out and standing found. A leap is chosen by round, from a nested clip with one frame for
 * each of the theme's items. Hiding rests on a mask that ends behind the cover, so the positions,
 * the depth and the covers' size have to be changed together.
 */
#include "kit/games/Peekaboo.hpp"

#include "kit/Effects.hpp"
#include "kit/Motions.hpp"
#include "kit/Numerals.hpp"
#include "kit/Props.hpp"

namespace vombu::art::peekaboo {
namespace {

// The game makes a place 0.37 of the screen high; three of this width just fit a 4:3 screen.
const Rect placeBox = Rect::centred(232, 0.37 * screenHeight);
// It reaches from y -60 to 115, as wide as `placeBox`.
constexpr Rect fingerRoom{-116, -60, 232, 175};
// Every cover is wide enough at the foot of this to hide where the monster is cut off.
constexpr Rect aboveCover{-200, -300, 400, 348};

constexpr double monsterScale = 0.86;
constexpr Point peekingAt{-32, 16};
constexpr Point standingAt{-42, 112};
// How far down a monster or card is moved to be out of sight below the foot of `aboveCover`, which
// is at y 48.
constexpr double hiddenDepth = 215;

// Frame numbers of a place. Frame 4 has no name here and shows nothing but the hit area.
enum State { found = 1, revealing = 2, peeking = 3, closed = 5 };

// Who hides in each layout; the rest of its six places are empty.
const std::vector<Species> layouts[] = {
    {Species::vombu, Species::momo, Species::lulu},
    {Species::zib, Species::tok, Species::vombu},
    {Species::pip, Species::lulu, Species::ollie, Species::momo}};
constexpr int placesPerLayout = 6;
// Few, since all are decoded in the frame in which the places pop in.
constexpr Hue coverHues[placesPerLayout] = {red, blue, yellow, red, blue, yellow};

// Cuts off whatever is below y 48, where the cover, drawn afterwards, hides the edge.
Art behindCover(const Art& timeline) {
    return timeline.mask(aboveCover);
}

// The monster leaps up from behind its cover and lands in front of it.
Art reveal(const Art& cover, const Art& figure) {
    // The figure is added twice, since it has to pass from behind the cover to in front of it. Up
    // to frame 7 it is masked and under the cover; from frame 8 it is whole and over it. The
    // change comes at the top of the leap, where both copies are 96 up, so that it isn't seen.
    constexpr int frames = 26, top = 7, landed = 15;
    constexpr double leap = 96;
    const Art rising(top);
    rising.add(figure)
        .at(standingAt)
        .scaled(monsterScale)
        .y({{1, 0}, {top, -leap, Ease::quadOut}})
        .scaleX({{1, 0.65}, {top, 1}});

    const Art all(frames);
    all.add(starBurst(frames - 4)).at(0, -50).height(280);
    all.add(behindCover(rising)).during(1, top);
    all.add(cover).with(wobble(1, landed, 5));
    // It lands on frame 15 at `standingAt`, the very place and scale of the `found` frame, so that
    // the place can go there without a jump.
    all.add(figure)
        .at(standingAt)
        .scaled(monsterScale)
        .from(top + 1)
        .y({{top + 1, -leap}, {landed, 0, Ease::quadIn}})
        .with(squashAndStretch(landed, frames - 1, 0.12));
    return all.restsAtEnd();
}

// The hit area is on all five frames and the cover on the last only. `placeWith` builds on this
// and fills frames 1 to 3.
Art emptyPlace(const Art& cover) {
    const Art place = Art(closed).startsStopped().box(placeBox);
    place.add(hitArea(fingerRoom));
    place.add(cover).on(closed);
    return place;
}

Art placeWith(Species species, const Art& cover, const Theme& theme) {
    const Hider hider = theme.hider(species, theme.items);
    // Frame n holds the leap with item n, so this clip must be on the frame of the round before
    // its `obj2` is played.
    const Art reveals = Art(theme.items.size()).startsStopped();
    for (int round = 1; const Art& item : theme.items) {
        reveals.add("obj2", reveal(cover, showing(species, item))).on(round++);
    }

    const Art place = emptyPlace(cover);
    // The order matters: the cover comes after the masked monster to hide its cut edge, but before
    // the found one, which stands in front.
    place.add("monster", behindCover(hider.peeking)).on(peeking);
    place.add(looping(cover, 28, sway, 1)).on(peeking);
    place.add("obj1", reveals).on(revealing);
    place.add(cover).on(found);
    place.add("monster", hider.found).at(standingAt).scaled(monsterScale).on(found);
    return place;
}

void addLayout(const Art& root, int frame, const Theme& theme) {
    const std::vector<Species>& cast = layouts[frame - 1];
    for (int index = 0; index < placesPerLayout; ++index) {
        const Art cover = drawing(theme.covers.at(frame - 1), coverHues[index]);
        // The cast fills the first places and the rest are empty, numbered from 1 again. With
        // three monsters, index 3 gives 3 + 1 - 3 = 1, so `right1` to `right3` are followed by
        // `wrong1` to `wrong3`; with four, only `wrong1` and `wrong2` are left.
        const int empties = index + 1 - std::ssize(cast);
        const Child place = empties > 0
                                ? root.add("wrong" + std::to_string(empties), emptyPlace(cover))
                                : root.add("right" + std::to_string(index + 1),
                                           placeWith(cast[index], cover, theme));
        // Three to a row: index 4 is column 1 of row 1, at 0, 178.
        const int column = index % 3, row = index / 3;
        place.on(frame).startingAt(closed).at(278 * (column - 1), 296 * row - 118);
    }
}

Art finale() {
    const Art show = Art(finaleFrames).box(backdropBox);
    show.add(risingBalloons(finaleFrames - 1)).from(2);
    return underConfetti(show);
}

}  // namespace

Art scene(const Theme& theme) {
    const Art root = Art(std::size(layouts)).startsStopped();
    root.add("bg", theme.backdrop);
    // The theme needs a cover for each layout, as `addLayout` looks one up by frame.
    for (int frame = 1; frame <= root.frames(); ++frame) addLayout(root, frame, theme);
    root.add("falseTick", crossMark()).height(0.1 * screenHeight).hidden().decoration();
    root.add("victoryAnimation", starShower().startsStopped()).hidden();
    root.add("victoryAnimationEnd", finale()).hidden();
    return root;
}

// Adds to the caller's own timeline, from `first` to its last frame, which must be more than 38
// frames on: otherwise the card's keyframes for being up and for leaving would meet or cross.
void addPeek(const Art& timeline, int first, Species species, const Art& card,
             const std::string& cardName) {
    const int last = timeline.frames();
    // It waits a moment below before it comes up, and the card follows it.
    const auto upAndDown = [=](int lag) {
        // The lag delays the way up and hastens the way down, so the card is last to come and
        // first to go. From frame 1 to 60, the monster is up from 19 to 46 and the card from 22 to
        // 43.
        return Keyframes{{first + 5 + lag, hiddenDepth},
                         {first + 18 + lag, 0, Ease::backOut},
                         {last - 14 - lag, 0},
                         {last - 3 - lag, hiddenDepth, Ease::backIn}};
    };
    // Hidden, the card's middle is at -104 + 215 = 111. At 104 high its top is then near 59, still
    // below the mask's foot.
    const Point cardAt{62, -104};
    // The stick goes in before the monster and the card after it. Both have the same lag, or the
    // card would slide along its stick.
    timeline.add(drawing("games/peekaboo/stick")).at(cardAt).from(first).y(upAndDown(3));
    timeline.add(monster(species, Act::peek, {.arms = false, .shadow = false}))
        .at(peekingAt)
        .scaled(monsterScale)
        .from(first)
        .y(upAndDown(0));
    // The card starts on its own last frame, and rocks only while it is up.
    timeline.add(cardName, card)
        .at(cardAt)
        .height(104)
        .turned(6)
        .from(first)
        .y(upAndDown(3))
        .startingAt(card.frames())
        .with(wobble(first + 18, last - 18, 9));
}

Art blankCard(const Hue& hue) {
    const Art face = Art().box(Rect::centred(160, 200));
    face.add(card(hue));
    return face;
}

// The card is part of the monster's gear, so it follows the hand through the pose and through the
// leap in `reveal`.
Art showing(Species species, const Art& card, const std::string& cardName) {
    return monster(species, Act::holdUp, {.rightHand = Gear{card, 0.78, {16, -72}, cardName}});
}

// The cover is added last and stands at the monster's own y, 190, to hide its foot. The stick and
// the card share a point and a turn, so that they stay in line.
Art portrait(const Art& backdrop, const Art& cover, Species species, const Art& card) {
    const Art picture;
    picture.add(backdrop).scaled(1.3).at(0, 90);
    picture.add(monster(species, Act::cheer, {.arms = false})).at(-85, 190).height(440);
    picture.add(drawing("games/peekaboo/stick")).at(165, -90).scaled(2.4).turned(8);
    picture.add(card).at(165, -90).height(290).turned(8);
    picture.add(cover).at(0, 190).scaled(2.75, 2.3);
    return picture;
}

}  // namespace vombu::art::peekaboo
