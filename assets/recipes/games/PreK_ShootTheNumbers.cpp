/*
 * Builds the whole clip of a game in which an archer shoots at numbered bubbles, and hands it to
 * studio.game with a thumbnail. The clip is put together here from named children: a board with
 * the question, three answers, the player, a screen wipe and a prize-giving. The wipe and the
 * prize-giving start hidden. The bubble's skin and its number are drawn by helpers that the
 * answers and the thumbnail share.
 */
#include "bake/studio/Studio.hpp"
#include "kit/Effects.hpp"
#include "kit/Monsters.hpp"
#include "kit/Motions.hpp"
#include "kit/Numerals.hpp"
#include "kit/Places.hpp"
#include "kit/Props.hpp"
#include "kit/Thumbnail.hpp"
#include "kit/Wipes.hpp"
#include "kit/games/Archer.hpp"

namespace vombu::art::recipes {
namespace {

// Skin and number are kept apart so that an answer can burst the one while the other stays.
Art skin(const Hue& hue) {
    const Art film;
    film.add(drawing("games/archery/pearl", hue));
    film.add(bubble(hue));
    return film;
}

// The box runs from -84 to 76, so its middle lies 4 above the origin.
Art numberText(const Hue& hue, int number) {
    return textField(std::to_string(number), colouredText(132, hue), {-60, -84, 120, 160});
}

// At rest on frame 1. It swells and bursts, and its number lingers while it is spoken. The last two
// frames are blank.
Art answer(const Hue& hue, int floatFrames) {
    // With 32 frames, lastSeen is 30, which leaves 31 and 32 blank. The skin swells up to frame 3,
    // where the pop takes over.
    constexpr int frames = 32, bursts = 3, lastSeen = frames - 2;
    constexpr double size = 1.06, drift = 5;
    const Art number;
    number.add("txt", numberText(hue, 1));
    const Art bobbing(floatFrames);
    // The bob closes on the frame after the last, which is frame 1 of the next round, so the loop
    // has no jump. The skin below floats with the same length and drift, which keeps the number in
    // the middle of its bubble.
    bobbing.add("bub", number).with(floating(1, floatFrames + 1, drift));

    const Art whole = Art(frames).startsStopped().restsAtEnd().box(Rect::centred(160, 160));
    whole.add(looping(skin(hue), floatFrames, floating, drift))
        .scaled(size)
        .during(1, bursts)
        .scale({{1, 1}, {bursts, 1.15}});
    whole.add(bubblePop(20, hue)).scaled(1.2).during(bursts, lastSeen);
    // The number grows to 1.3 by frame 10, holds that until 23 and shrinks to nothing at 30.
    whole.add("abc", bobbing)
        .scaled(size)
        .during(1, lastSeen)
        .scale(
            {{1, 1}, {10, 1.3, Ease::backOut}, {lastSeen - 7, 1.3}, {lastSeen, 0, Ease::backIn}});
    return whole;
}

Art questionBoard() {
    const Art board = Art().box(Rect::centred(488, 0.12 * screenHeight));
    board.add(drawing("games/archery/scroll")).scaled(0.93);
    board.add("txt", textField("Tap On The Number 1", inkText(42), {-212, -30, 424, 64}));
    return board;
}

// Both halves have the name "effects" but stand on different frames, so the name means the cover
// on frame 1 and the uncover on frame 2.
Art transition() {
    const Art halves = Art(2).startsStopped().box(backdropBox);
    halves.add("effects", wipeCover(Wipe::bubbles).startsStopped()).on(1);
    halves.add("effects", wipeUncover(Wipe::bubbles).startsStopped()).on(2);
    return halves;
}

// The archer has won the tournament's cup.
Art prizeGiving() {
    // Frame 1 is blank, and the cup is gone again before the last frame. The crowd starts on frame
    // 2, so its length is one less than the finale's.
    const Art cheer(finaleFrames);
    cheer.add(starBurst(40)).at(50, -55).height(420).from(2);
    cheer.add(drawing("games/archery/cup"))
        .at(50, -55)
        .height(220)
        .during(2, finaleFrames - 1)
        .with(popIn(2, 16) + wobble(14, 50, 8) + popOut(finaleFrames - 12, finaleFrames - 1));
    cheer.add(cheeringCrowd(finaleFrames - 1, {Species::lulu, Species::zib, Species::tok}, 470))
        .at(175, 0)
        .from(2);
    return cheerUnderConfetti(cheer);
}

Art portrait() {
    const Art picture;
    picture.add(places::still("castle")).at(-120, 0);
    // The skin comes first so that the number lies over it, and one loop gives both the same place
    // and scale.
    for (const Art& layer : {skin(blue), numberText(blue, 5)}) {
        picture.add(layer).at(165, -170).scaled(1.7);
    }
    picture.add(archer::portrait(-31)).at(-150, 270).scaled(2.1);
    return picture;
}

}  // namespace

// A little dragon shoots star-tipped arrows at bubbles, on the green before a castle.
void PreK_ShootTheNumbers(Studio& studio) {
    const Art clip;
    clip.add("bg", places::castle());
    clip.add("disp", questionBoard()).at(0, -256);
    // The game stands them from the top down in this order, and aims by their names.
    constexpr double answerHeight = 0.2 * screenHeight;
    // The three float lengths differ so that the bubbles drift out of step. Loops of 84, 100 and
    // 72 frames started together line up again only after 12600.
    clip.add("opt1", answer(purple, 84)).at(440, -160).height(answerHeight);
    clip.add("opt3", answer(blue, 100)).at(440, 0).height(answerHeight);
    clip.add("opt2", answer(pink, 72)).at(440, 160).height(answerHeight);
    clip.add("player", archer::player()).at(-345, 128).height(0.4 * screenHeight);
    clip.add("transitioneffects", transition()).hidden();
    clip.add("confity", prizeGiving()).hidden().decoration();

    studio.game({.name = "PreK_ShootTheNumbers",
                 .delivery = Delivery::withApp,
                 .clip = clip,
                 .thumbnail = thumbnail("Shoot the Numbers", portrait(), red),
                 .sounds = {"Bg20", "tap on the number_Zarrow"}});
}

}  // namespace vombu::art::recipes
