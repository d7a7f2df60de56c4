/*
 * Runs each round as a chain of callbacks. startGame picks the slot, the pieces pop in and are
 * dragged to their places, the whole figure replaces them, and a monster pops up, is fed, eats and
 * retreats before the next round. The monster's timelines are watched by pollers: on the last
 * frame a check stops its own poller and sets up the next stage. Nearly every step finds its clips
 * through `slot`, so that may change only once the old round has been cleared away.
 */
#include "PreK/PuzzleFeedGame.hpp"

#include <cmath>
#include <numbers>

#include "common/Clips.hpp"

namespace vombu::PreK {
namespace {

constexpr int bgLoop = 1;
constexpr double backdropHeight = 1.01;  // of the screen's

constexpr Millis popInDelay = 500ms, popInTime = 200ms, monsterDelay = 500ms;

// The monsters' voices as they go, by their number.
constexpr std::string_view voices[] = {"boing/Boing7", "actions/Tongue Sputter",
                                       "zz_Games/monster1", "springs&strings/StringPull3"};

// What the monsters' timelines say at the frames where a sound belongs.
constexpr std::string_view soundLabel = "Sound", voiceLabel = "Sound1";

std::string named(std::string_view stem, int slot) {
    return std::string(stem) + std::to_string(slot);
}

// The eyes that follow a held figure; a monster may have either or neither.
constexpr const char* eyeNames[] = {"eye1", "eye2"};

}  // namespace

void PuzzleFeedGame::begin() {
    for (int number = 0; Monster & each : monsters) {
        // The art counts its monsters from Monster0, as the array does, so one index serves both:
        // with five slots to a monster, slot 17 belongs to 17 / 5 = 3, Monster3.
        const Clip clip = _mainMc["Monsters"][named("Monster", number++)];
        // An aggregate is filled by position, so these must keep the order of the fields in
        // Monster.
        each = {clip,
                clip["poppingAnimation"],
                clip["hungryAnimation"],
                clip["eatingAnimation"],
                clip["retreatAnimation"],
                clip["staticEyes"],
                clip["mouth"],
                clip["hitArea"]};
        clip.hide();
    }
    table = _mainMc["table"];
    table.hide();
    puzzle = _mainMc[rules.puzzle];
    conf = _mainMc["conf"];
    loadSounds({effectFile("other sounds/BalloonBurst2"), effectFile("emotions/Cheerkids1")});
    for (int each = 0; each < rules.slots; ++each) {
        puzzle[named("incompletePiece", each)].hide();
        puzzle[named("real", each)].hide();
        // The closing underscore keeps slot 1 from also collecting the pieces of slots 10 to 19.
        const std::vector<Clip> parts = puzzle.childrenContaining("o" + std::to_string(each) + "_");
        for (const Clip& part : parts) part.hide();
        // A piece and its "Target" share the stem, so both were found: six matches make three
        // pieces.
        pieceCounts.push_back(static_cast<int>(parts.size() / 2));
    }
    _mainMc["HomeScreen"].hide();
    layOut();
    loopAtOnce(bgLoop);
    say("complete the puzzle");
    loadSounds({effectFile("y_activities/win"), effectFile("Sfx/SfxBeep4"),
                effectFile("xtra/Wrong3"), effectFile("whistle/WhistleShort11"),
                effectFile("eating/Slurp16"), effectFile("eating/Chew1"),
                effectFile("whistle/Whistle2")});
    startGame();
}

// The table and the puzzle stand on the screen's foot; the backdrop is placed by its box.
void PuzzleFeedGame::layOut() {
    // The box is read after scaling, which changes it. On a screen 1000 wide, a box with x -100
    // and width 1100 moves by 500 - 550 + 100 = 50, so it juts out 50 at either side, with its top
    // at 0.
    const Clip bg = _mainMc["bg"];
    scalingheight(bg, backdropHeight);
    const Rect box = bg.box();
    bg.moveBy({_width / 2 - box.width / 2 - box.x, -box.y});
    scalingheight(table, rules.tableHeight);
    placing(table, _width / 2, _height - table.height() / 2 + rules.tableDrop);
    scalingheight(puzzle, rules.puzzleHeight);
    placing(puzzle, _width / 2, _height - puzzle.height() / 2);
    const Clip all = _mainMc["Monsters"];
    scalingheight(all, 1);
    placing(all, _width / 2, rules.monstersStand ? _height - all.height() / 2 : _height / 2);
    scalingheight(conf, rules.confettiHeight);
    placing(conf, _width / 2, _height / 2);
    rewindAndHide(conf);
}

void PuzzleFeedGame::startGame() {
    _mainMc["HomeScreen"].hide();
    // `order` must not be empty. The index wraps, so a game with more rounds than slots in the
    // list starts over instead of reading past its end.
    slot = order[objIndex];
    objIndex = (objIndex + 1) % order.size();
    dragAndDrop();
}

// The monster of the round before stays where it is, with all its parts hidden.
void PuzzleFeedGame::dragAndDrop() {
    _mainMc.show();
    table.show();
    for (const Monster& each : monsters) reset(each);
    placed = 0;
    starts.clear();
    for (int number = 1; number <= pieceCounts[slot]; ++number) {
        const Clip each = piece(number);
        scope.on(each, Pointer::press, [this, each] { onDownDragAndDrop(each); });
        each.show();
        placeOf(number).show();
        // Noted before the piece can be dragged; resetDragDrop uses it to undo the round, with
        // piece 1 at index 0.
        starts.push_back(each.position());
        // Shown but shrunk to nothing, the piece stays out of sight until popIn grows it to full
        // size.
        each.setScale(0);
    }
    puzzle[named("incompletePiece", slot)].show();
    if (pieceCounts[slot] > 0) tmr = scope.after(popInDelay, [this] { popIn(1); });
}

void PuzzleFeedGame::reset(const Monster& each) const {
    for (const Clip& part : {each.eating, each.hungry, each.popping, each.retreat, each.mouth}) {
        rewindAndHide(part);
    }
    each.staticEyes.hide();
    for (const char* name : eyeNames) {
        if (const Clip eye = each.clip.find(name)) eye.hide();
    }
}

// One after another, each with its whoop.
void PuzzleFeedGame::popIn(int number) {
    // The end of each tween starts the next, so the pieces never grow together. Four pieces take 4
    // × 200 ms after the first delay of 500 ms, about 1.3 seconds in all.
    playEffect("y_activities/win");
    scope.tween(piece(number), popInTime).scale(1).ease(Ease::strongOut).then([this, number] {
        if (number < pieceCounts[slot]) popIn(number + 1);
    });
}

void PuzzleFeedGame::onDownDragAndDrop(const Clip& each) {
    dragger.pickUp(each, [this] { onUpDragDrop(); });
    each.bringToFront();
}

// On its own place it stays for good; anywhere else it goes back to where it was taken.
void PuzzleFeedGame::onUpDragDrop() {
    const Clip each = dragger.piece();
    // Places are matched by name: o15_2 fits o15_2Target and no other place.
    const Clip place = puzzle[each.name() + "Target"];
    if (!dragger.isOn(place)) {
        playEffect("xtra/Wrong3");
        dragger.putBack();
        return;
    }
    playEffect("Sfx/SfxBeep4");
    each.setPosition(place.position());
    // Without its handler a placed piece can't be picked up again, so it is counted once and
    // `placed` reaches the total just when all the pieces lie.
    scope.off(each, Pointer::press);
    if (++placed == pieceCounts[slot]) completeFigure();
}

void PuzzleFeedGame::completeFigure() {
    hidePieces();
    real().gotoAndStop(1);
    real().show();
    // finishedRounds rises only when the monster has gone, so the round now being played is one
    // more: the first figure is announced as round 1.
    sayFigure(finishedRounds + 1, slot);
    tmr = scope.after(monsterDelay, [this] { showMonster(); });
}

void PuzzleFeedGame::showMonster() {
    // The test compares addresses, so `each` must stay a reference into `monsters`; a copy would
    // match none of them.
    for (const Monster& each : monsters) each.clip.setVisible(&each == &monster());
    playEffect("whistle/WhistleShort11");
    monster().popping.show();
    monster().popping.gotoAndPlay(1);
    popping.start();
}

// Only now can the figure be taken.
void PuzzleFeedGame::checkPoppingAnimationComplete() {
    if (!monster().popping.atLastFrame()) return;
    popping.stop();
    rewindAndHide(monster().popping);
    monster().hungry.show();
    monster().hungry.gotoAndPlay(1);
    // The handler stays on through a drop that misses the monster, so the figure can be taken
    // again; feed removes it.
    scope.on(real(), Pointer::press, [this] { onDownFeed(); });
}

void PuzzleFeedGame::onDownFeed() {
    dragger.pickUp(real(), [this] { onUpFeed(); });
    // Frame 2 is the figure's look while it is held; onUpFeed returns it to frame 1 if the monster
    // wasn't fed.
    real().gotoAndStop(2);
    showEyes(true);
    monster().mouth.show();
    monster().mouth.gotoAndPlay(1);
    monster().hungry.gotoAndStop(1);
    eyes.start();
}

void PuzzleFeedGame::showEyes(bool shown) {
    for (const char* name : eyeNames) {
        if (const Clip eye = monster().clip.find(name)) eye.setVisible(shown);
    }
    monster().staticEyes.setVisible(shown);
}

// An eye is drawn looking straight down, so it turns a quarter less than the pointer's bearing.
void PuzzleFeedGame::rotateEyes() {
    const Clip& clip = monster().clip;
    // The eyes' positions are relative to the monster's clip, so the pointer must be brought into
    // the same coordinates before they are subtracted.
    const Point pointer = clip.globalToLocal(_stage.pointer());
    const std::vector<Clip> parts = clip.children();
    for (std::size_t index = 1; index < parts.size(); ++index) {
        if (!parts[index].nameContains("eye")) continue;
        const Point to = pointer - parts[index].position();
        // With y running downwards, a pointer straight below an eye gives 90 - 90 = 0, the eye as
        // drawn; one level with it on the right gives 0 - 90 = -90.
        parts[index].setRotation(std::atan2(to.y, to.x) * 180 / std::numbers::pi - 90);
    }
    // The mouth plays only while the figure is held, just as long as this poller runs, so its
    // sound is watched for here.
    if (monster().mouth.frameLabel() == soundLabel) playEffect("eating/Slurp16");
}

void PuzzleFeedGame::onUpFeed() {
    eyes.stop();
    showEyes(false);
    rewindAndHide(monster().mouth);
    // Tested before putBack, which takes the figure away from the monster again.
    const bool fed = real().overlaps(monster().hitArea);
    dragger.putBack();
    if (fed) return feed();
    real().gotoAndStop(1);
    monster().hungry.gotoAndPlay(1);
}

void PuzzleFeedGame::feed() {
    scope.off(real(), Pointer::press);
    real().hide();
    rewindAndHide(monster().hungry);
    const Clip& meal = monster().eating;
    // One number picks both the food's frame and the juice: slot 17 with five looks gives 17 % 5 +
    // 1 = 3, so frame 3 and Juice3.
    const int look = slot % rules.eatingLooks + 1;
    meal.show();
    meal.gotoAndPlay(1);
    meal["eatingfruit"].gotoAndStop(look);
    for (int each = 1; each <= rules.eatingLooks; ++each) {
        const Clip juice = meal[named("Juice", each)];
        juice.setVisible(each == look);
        if (each == look) juice.gotoAndPlay(1);
    }
    eating.start();
}

void PuzzleFeedGame::checkEatingAnimationComplete() {
    const Clip& meal = monster().eating;
    if (meal.frameLabel() == soundLabel) playEffect("eating/Chew1");
    if (!meal.atLastFrame()) return;
    eating.stop();
    rewindAndHide(meal);
    monster().retreat.show();
    monster().retreat.gotoAndPlay(1);
    retreat.start();
}

void PuzzleFeedGame::checkRetreatAnimationComplete() {
    const Clip& going = monster().retreat;
    if (going.frameLabel() == soundLabel) playEffect("whistle/Whistle2");
    if (going.frameLabel() == voiceLabel) playEffect(voices[slot / rules.slotsEachMonster]);
    if (!going.atLastFrame()) return;
    going.stop();
    going.hide();
    retreat.stop();
    // Must come before startGame, which changes `slot` and lets dragAndDrop clear `starts`; both
    // are needed to find this round's pieces and their old positions.
    resetDragDrop();
    // The count is raised before the test, so with ten rounds the tenth makes it 10 and leads to
    // the celebration.
    ++finishedRounds < rules.rounds ? startGame() : celebrate();
}

// The pieces, their places and the outline.
void PuzzleFeedGame::hidePieces() {
    for (int number = 1; number <= pieceCounts[slot]; ++number) {
        piece(number).hide();
        placeOf(number).hide();
    }
    puzzle[named("incompletePiece", slot)].hide();
}

void PuzzleFeedGame::resetDragDrop() {
    hidePieces();
    for (int number = 1; number <= pieceCounts[slot]; ++number) {
        // dragAndDrop takes a piece's present position as its start, so pieces left on their
        // targets would begin there if the slot were played again.
        piece(number).setPosition(starts[number - 1]);
    }
}

void PuzzleFeedGame::celebrate() {
    burstAndCheer();
    _homeBtn.hide();
    playOnce(conf, [this] { finish(); });
}

Clip PuzzleFeedGame::piece(int number) const {
    return puzzle["o" + std::to_string(slot) + "_" + std::to_string(number)];
}

Clip PuzzleFeedGame::placeOf(int number) const {
    return puzzle[piece(number).name() + "Target"];
}

Clip PuzzleFeedGame::real() const {
    return puzzle[named("real", slot)];
}

}  // namespace vombu::PreK
