/*
 * Builds the cards of the pair games and the clip that holds them. Each state of a card is a short
 * timeline on a frame of its own, and each starts at about the size at which the one before it
 * ends, so that a card goes from idle to picked to matched or missed without a jump. `scene` lays
 * out one frame per theme with that theme's cards, then puts the hand, the cover and the
 * celebrations on top, hidden at first.
 */
#include "kit/games/Pairs.hpp"

#include "kit/Effects.hpp"
#include "kit/Interface.hpp"
#include "kit/Motions.hpp"

namespace vombu::art::pairs {
namespace {

// These are frame numbers of `playingCard`, and the last is also its length.
enum State { idle = 1, picked = 2, matched = 3, missed = 4 };

// `chosen` ends at this scale, and `winning` and `losing` begin at it; a change in one place alone
// would show as a jump.
constexpr double pickedScale = 1.1;
constexpr double haloReach = 1.12;
constexpr int winFrames = 36;
// The last pair may only just have been matched when this begins, and must be gone before it ends.
constexpr int victoryFrames = 56;
static_assert(victoryFrames > winFrames);

// Moves the look back by the anchor inside a wrapper and the wrapper forward by it, so that
// nothing shifts but scaling and turning happen about the anchor. With an anchor of {0, 100}, what
// was drawn at y 100 is at 0 in the wrapper and at 100 again in the timeline. Animate the child
// returned, not the look.
Child addAnchored(const Art& timeline, const Art& look, Point anchor) {
    const Art shifted;
    shifted.add(look).at(anchor * -1);
    return timeline.add(shifted).at(anchor);
}

Art halo() {
    return looping(drawing("games/pairs/halo"), 36, pulse, 0.04).box(effectBox);
}

// Stopped on frame 1 the figure is simply there at full size. Played from `arrive`, it drops to
// 0.2 and springs a little past full size before it rests on frame 14.
Art resting(const Figure& figure) {
    constexpr int frames = 14;
    const Art rest = Art(frames).startsStopped().label("arrive", 2).restsAtEnd();
    rest.add(figure.support);
    addAnchored(rest, figure.calm, figure.anchor)
        .scale({{1, 1}, {2, 0.2, Ease::hold}, {frames, 1, Ease::backOut}});
    return rest;
}

Art chosen(const Figure& figure, double height) {
    constexpr int frames = 8;
    const Art pick = Art(frames).restsAtEnd();
    pick.add(halo()).height(haloReach * height).scale({{1, 0.7}, {frames, 1, Ease::backOut}});
    pick.add(figure.support);
    addAnchored(pick, figure.calm, figure.anchor)
        .scale({{1, 1.04}, {frames, pickedScale, Ease::backOut}});
    return pick;
}

// It dances for joy, then goes up in stars.
Art winning(const Figure& figure, double height) {
    // It dances up to `leaves` and has shrunk away by `gone`; the star burst takes frames 22 to
    // 36, and so ends with the clip.
    constexpr int leaves = 21, gone = 29;
    const Art win = Art(winFrames).restsAtEnd();
    win.add(halo()).height(haloReach * height).during(1, gone).with(popOut(leaves, gone));
    win.add(figure.support).during(1, gone).with(fadeOut(leaves, gone));
    // The wobble is on the figure inside and the exit on the clip around it, so that the two don't
    // share one child's keyframes.
    const Art dance(gone);
    addAnchored(dance, figure.glad, figure.anchor).scaled(pickedScale).with(wobble(1, leaves, 9));
    win.add(dance).during(1, gone).with(popOut(leaves, gone));
    win.add(sparkles(leaves)).height(height).during(1, leaves);
    win.add(starBurst(winFrames - leaves)).height(1.2 * height).from(leaves + 1);
    return win;
}

Art losing(const Figure& figure) {
    constexpr int frames = 28;
    const Art loss = Art(frames).restsAtEnd();
    loss.add(figure.support);
    // The shake ends on frame 24, which leaves four still frames before the clip rests.
    addAnchored(loss, figure.sorry, figure.anchor)
        .scale({{1, pickedScale}, {8, 1}})
        .with(shake(1, frames - 4, 11));
    return loss;
}

// The fingertip keeps clear of what the card shows.
Art guidingHand() {
    const Art guide = Art().box({0, 0, 100, 0.2 * screenHeight});
    guide.add(tappingHand()).at(32, 26);
    return guide;
}

Art finale(const std::vector<Art>& guests) {
    constexpr double spacing = 250, ground = 272, below = 400;
    const Art cheer(finaleFrames);
    // Centres the row: four guests stand at -375, -125, 125 and 375. Each sets out 5 frames after
    // the last and takes 14 to come up, so the fourth is up by frame 31; `finaleFrames` has to
    // allow for that.
    double x = -spacing * (std::ssize(guests) - 1) / 2;
    for (int first = 2; const Art& guest : guests) {
        cheer.add(guest).at(x, ground).height(216).from(first).y(
            {{first, below}, {first + 14, 0, Ease::backOut}});
        x += spacing;
        first += 5;
    }
    return cheerUnderConfetti(cheer);
}

// The numbers start again at 1 for each theme, so the same names stand for other cards on another
// frame.
void addCards(const Art& root, int frame, const Theme& theme) {
    for (int number = 1; const Pair& pair : theme.pairs) {
        const std::string key = std::to_string(number++);
        root.add("obj" + key, pair.top).on(frame).hidden();
        root.add("cpy" + key, pair.bottom).on(frame).hidden();
    }
}

}  // namespace

// The hit area stays the same on all four frames, however the figure grows or shakes. `overflow`
// enlarges only the halo and the stars: at 1.5, a card 200 high has a halo of 1.12 * 300 = 336.
Art playingCard(const Figure& figure, double height) {
    const Rect box = Rect::centred(height, height);
    const Art card = Art(missed).startsStopped().box(box);
    card.add(hitArea(box));
    card.add("rest", resting(figure)).on(idle);
    card.add(chosen(figure, figure.overflow * height)).on(picked).decoration();
    card.add("win", winning(figure, figure.overflow * height)).on(matched).decoration();
    card.add("loss", losing(figure)).on(missed);
    return card;
}

Art scene(const std::vector<Theme>& themes, const std::vector<Art>& guests,
          const std::optional<Art>& host) {
    const Art root = Art(themes.size()).startsStopped();
    for (int frame = 1; const Theme& theme : themes) root.add("bg", theme.backdrop).on(frame++);
    if (host) root.add("host", *host).height(monsterHeight).decoration();
    for (int frame = 1; const Theme& theme : themes) addCards(root, frame++, theme);
    root.add("dragHand", guidingHand()).hidden().decoration();
    // Added after the cards, it lies over them all once shown, but under the celebrations that
    // follow.
    const Art cover = Art().box(backdropBox);
    cover.add(hitArea(backdropBox));
    root.add("removeClick", cover).hidden();
    root.add("victoryAnimation", starShower(victoryFrames).startsStopped()).hidden();
    root.add("confity", finale(guests)).hidden().decoration();
    return root;
}

}  // namespace vombu::art::pairs
