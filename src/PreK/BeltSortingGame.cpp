#include "PreK/BeltSortingGame.hpp"

#include <algorithm>
#include <cctype>

namespace vombu::PreK {
namespace {

// The words of the four comparisons: the big thing's, and the small thing's.
constexpr std::array<std::string_view, 4> bigWords{"LONG", "HEAVY", "TALL", "BIG"};
constexpr std::array<std::string_view, 4> smallWords{"SHORT", "LIGHT", "SHORT", "SMALL"};

constexpr int pairs = 5;
constexpr int pictures = 9;
constexpr int wordLooks = 4;

// Of the screen's height.
constexpr double handHeight = 0.2, monsterHeight = 0.6, beltHeight = 0.175, boxHeight = 0.35;
constexpr double starHeight = 0.15;
constexpr double beltStep = 0.03;  // each frame
// Of a belt piece's width: where the next one begins, so that the two never part.
constexpr double firstJoin = 0.99999, wrapJoin = 0.9999;

constexpr Millis boxRise = 200ms, boxSink = 1s, handMove = 1s;
constexpr auto secondBoxDelay = 750ms;

std::string inCase(std::string_view word, bool upper) {
    std::string changed(word);
    for (char& letter : changed) {
        letter = static_cast<char>(upper ? std::toupper(letter) : std::tolower(letter));
    }
    return changed;
}

std::string upperCase(std::string_view word) {
    return inCase(word, true);
}

}  // namespace

std::string BeltSortingGame::lowerCase(std::string_view word) {
    return inCase(word, false);
}

Clip BeltSortingGame::wordLook(const Clip& box) const {
    return box[box == box1 ? "box11.text_field" : "box22.text_field"];
}

std::string BeltSortingGame::wordOn(const Clip& box) const {
    return wordLook(box)["txt"].text();
}

void BeltSortingGame::write(const Clip& box, std::string_view word) const {
    wordLook(box)["txt"].setText(std::string(word));
}

void BeltSortingGame::begin() {
    loop_bg(rules.loop);
    loadSounds({spokenFile(musicFile, "sort them all")});
    scalingObject();
    gameStarts();
    act_count = pairs;
    arySeq = shuffledRange(1, pictures);
    single();
}

// Everything is sized by the screen's height; the belt runs across the middle, the monster stands
// behind it, and the boxes wait below the screen.
void BeltSortingGame::scalingObject() {
    tapHand = _mainMc["tapHand"];
    scalingheight(tapHand, handHeight);
    tapHand.show();
    tapHand.setTakesPointer(rules.handTakesPointer);

    const Clip popup = _mainMc["victoryPopup"];
    fillScreen(popup);
    popup.hide();
    fillScreen(_mainMc["bg"]);
    if (const Clip fg = _mainMc.find("fg")) fillScreen(fg);

    const double beltY = beltMiddle();
    monster = _mainMc["monster"];
    scalingheight(monster, monsterHeight);
    placing(monster, _width / 2, beltY);
    const Clip stand = _mainMc["stand"];
    scalingheight(stand, rules.standHeight);
    placing(stand, _width / 2, beltY);
    slider1 = _mainMc["slider1"];
    slider2 = _mainMc["slider2"];
    scalingheight(slider1, beltHeight);
    scalingheight(slider2, beltHeight);
    placing(slider1, _width / 2, beltY);
    placing(slider2, slider1.x() + firstJoin * slider1.width(), beltY);

    big = _mainMc["big"];
    small = _mainMc["small"];
    // Sized by the picture that each shows first, which sets the scale of every other.
    big.gotoAndStop(1);
    small.gotoAndStop(1);
    scalingheight(big, rules.bigHeight);
    scalingheight(small, rules.smallHeight);
    const double rideY = beltTop() - rules.itemsRaised * slider1.height();
    big_tmp = {waitingX(1), rideY};
    small_tmp = {waitingX(2), rideY};
    big.setPosition(big_tmp);
    small.setPosition(small_tmp);

    box1 = _mainMc["box1"];
    box2 = _mainMc["box2"];
    for (const Clip& box : {box1, box2}) scalingheight(box, boxHeight);
    placing(box1, _width / 2 - _width / 6, 2 * _height);
    placing(box2, _width / 2 + _width / 6, 2 * _height);

    fillScreen(_mainMc["victoryAnimation"]);
    fillScreen(_mainMc["confity"]);
    starAnim = _mainMc["starAnim"];
    scalingheight(starAnim, starHeight);
}

// An eighth of the screen below its middle.
double BeltSortingGame::beltMiddle() const {
    return _height / 2 + _height / 8;
}

double BeltSortingGame::beltTop() const {
    return beltMiddle() - beltHeight * _height / 2;
}

// Beyond the right edge, where a pair waits: the first place a quarter of the screen out, and the
// second half a screen further.
double BeltSortingGame::waitingX(int place) const {
    const double first = _width + _width / 4;
    return place == 1 ? first : first + _width / 2;
}

// Starts the game or, with new words at each pair, a pair: the words, the pictures, the boxes'
// rise, and the belt that brings the things in.
void BeltSortingGame::single() {
    showLooks();
    getText();
    getObject();
    for (const Clip& box : {box1, box2}) box.gotoAndStop(1);
    raiseBoxes();
    showMonster("ideal");
    belt.start();
}

void BeltSortingGame::showLooks() {
    const int look = randomRange(1, wordLooks);
    for (const Clip& box : {box1, box2}) wordLook(box).gotoAndStop(look);
}

// The comparison of the game's word, either way round, for the whole game.
void BeltSortingGame::getText() {
    const auto row = std::ranges::find(bigWords, upperCase(rules.gameWord)) - bigWords.begin();
    const auto index = static_cast<std::size_t>(row);
    const bool swapped = randomRange(1, 2) == 2;
    write(swapped ? box2 : box1, bigWords.at(index));
    write(swapped ? box1 : box2, smallWords.at(index));
}

bool BeltSortingGame::belongsIn(const Clip& item, const Clip& box) const {
    const auto& words = item == big ? bigWords : smallWords;
    return std::ranges::find(words, wordOn(box)) != words.end();
}

Clip BeltSortingGame::rightBoxOf(const Clip& item) const {
    return belongsIn(item, box1) ? box1 : box2;
}

// The next pair waits beyond the right edge, either of the two first; with none left, the game is
// over.
void BeltSortingGame::getObject() {
    if (act_count == 0) {
        belt.stop();
        gameEnds();
        finish();
        return;
    }
    --act_count;
    const bool bigFirst = randomRange(1, 2) == 1;
    big_tmp.x = waitingX(bigFirst ? 1 : 2);
    small_tmp.x = waitingX(bigFirst ? 2 : 1);
    big.setPosition(big_tmp);
    small.setPosition(small_tmp);
    showPictures();
}

void BeltSortingGame::showPictures() {
    const int picture = arySeq.front();
    arySeq.erase(arySeq.begin());
    big["big1"].gotoAndStop(picture);
    small["small1"].gotoAndStop(picture);
}

// One box comes up and says its word, and the other after it; in the first pair, the instruction
// follows.
void BeltSortingGame::raiseBoxes() {
    scope.tween(box1, boxRise).y(_height).then([this] {
        say(lowerCase(wordOn(box1)));
        box1.gotoAndStop(1);
        scope.after(secondBoxDelay, [this] {
            scope.tween(box2, boxRise).y(_height).then([this] {
                Channel word = say(lowerCase(wordOn(box2)));
                box2.gotoAndStop(1);
                word.thenEvenIfSilent([this] {
                    if (act_count == pairs - 1) say("sort them all");
                });
            });
        });
    });
}

// The belt runs until both things are within three quarters of the screen's width (the nearer
// one, half a screen ahead, is then at a quarter); nothing can be taken from it while it runs.
void BeltSortingGame::onEnterFrame() {
    scope.off(big, Pointer::press);
    scope.off(small, Pointer::press);
    for (const Clip& moving : {slider1, slider2, big, small}) {
        moving.moveBy({-beltStep * _height, 0});
    }
    if (slider1.x() <= -slider1.width() / 2) {
        slider1.setX(slider2.x() + wrapJoin * slider1.width());
    }
    if (slider2.x() <= -slider2.width() / 2) {
        slider2.setX(slider1.x() + wrapJoin * slider1.width());
    }
    if (rules.wordsEachPair && monster.frameLabel() == "ideal") monsterRun.clear();
    const double inReach = _width / 2 + _width / 4;
    if (small.x() > inReach || big.x() > inReach) return;
    showMonster("thinking");
    belt.stop();
    startDragging();
}

// In the first pair, the hand shows what to do, and the small thing can be taken only once the big
// one has been.
void BeltSortingGame::startDragging() {
    armForPress(big);
    if (act_count == pairs - 1) {
        getTutorial();
    } else {
        armForPress(small);
    }
}

void BeltSortingGame::armForPress(const Clip& item) {
    scope.on(item, Pointer::press, [this, item] { onDown(item); });
}

// Over and over until the first press: the hand presses on the big thing and moves to its box.
void BeltSortingGame::getTutorial() {
    tapHand.bringToFront();
    placing(tapHand, big.x(), rules.handOnTheItem ? big.y() : big.y() - big.height() / 2);
    const Clip target = rules.handAimsLeft ? box1 : rightBoxOf(big);
    tapHand.gotoAndPlay(1);
    tutorial.atLastFrame(tapHand, [this, target] {
        tapHand.stop();
        tutorial.tween(tapHand, handMove)
            .position({target.x(), target.y() - target.height() / 2})
            .then([this] { getTutorial(); });
    });
}

void BeltSortingGame::onDown(const Clip& item) {
    tutorial.clear();
    tapHand.hide();
    armForPress(small);
    playEffect("Sfx/Sfx pick");
    showMonster("thinking");
    dragger.pickUp(item, [this] { onUp(); });
    item.bringToFront();
    hint(rightBoxOf(item));
}

// The box it belongs in nods to it for as long as it is held.
void BeltSortingGame::hint(const Clip& box) {
    box.gotoAndPlay(2);
    scope.eachTimeAtFrame(box, box.totalFrames(), [box] { box.gotoAndPlay(2); });
}

void BeltSortingGame::endHints() {
    for (const Clip& box : {box1, box2}) {
        scope.offLastFrame(box);
        box.gotoAndStop(1);
    }
}

// On both boxes is always right; on one, right if it is the thing's own; on neither, it goes back.
void BeltSortingGame::onUp() {
    endHints();
    const Clip item = dragger.piece();
    const Clip tested = dropTarget(item);
    const bool onFirst = tested.overlaps(box1), onSecond = tested.overlaps(box2);
    if (!onFirst && !onSecond) {
        dragger.putBack();
        return;
    }
    const Clip box = onFirst && onSecond ? rightBoxOf(item) : onFirst ? box1 : box2;
    if (!belongsIn(item, box)) {
        wrongAns();
        return;
    }
    item.setPosition(item == big ? big_tmp : small_tmp);
    rightAns(box);
    landed(item, box);
}

void BeltSortingGame::rightAns(const Clip& box) {
    runMonster("ideal", "thinking");
    playEffect("Sfx/SfxWindChime4");
    say(lowerCase(wordOn(box))).thenEvenIfSilent([this] { onSndComplete(); });
    starRun.clear();
    placing(starAnim, box.x(), box.y() - box.height());
    starAnim.bringToFront();
    starAnim.gotoAndPlay(1);
    starRun.atLastFrame(starAnim, [this] {
        starAnim.stop();
        placing(starAnim, -_width, _height);
    });
}

void BeltSortingGame::wrongAns() {
    playEffect("emotions/UhohLady1");
    dragger.putBack();
    runMonster("wrong", "ideal");
}

// The pair is done when the words of both right drops have been said, or could not be.
void BeltSortingGame::onSndComplete() {
    if (++counter < 2) return;
    counter = 0;
    if (parked(big) && parked(small)) pairComplete();
}

bool BeltSortingGame::parked(const Clip& item) const {
    return item.x() == (item == big ? big_tmp : small_tmp).x;
}

void BeltSortingGame::pairComplete() {
    const Clip celebration = _mainMc["victoryAnimation"];
    placing(celebration, _width / 2, _height / 2);
    celebration.gotoAndPlay(1);
    scope.atLastFrame(celebration, [this, celebration] {
        celebration.stop();
        placing(celebration, -_width, -_height);
    });
    if (rules.wordsEachPair) showMonster("ideal");
    praise(victoryArray);
    if (act_count == 0) {
        finale();
    } else if (rules.wordsEachPair) {
        scope.tween(box1, boxSink).y(2 * _height);
        scope.tween(box2, boxSink).y(2 * _height).then([this] { single(); });
    } else {
        belt.start();
        getObject();
    }
}

void BeltSortingGame::finale() {
    const Clip confity = _mainMc["confity"];
    placing(confity, _width / 2, _height / 2);
    _homeBtn.hide();
    confity.gotoAndPlay(1);
    scope.tween(box1, boxSink).y(2 * _height);
    scope.tween(box2, boxSink).y(2 * _height);
    burstAndCheer();
    showMonster("victory");
    const Clip victory = monster["victory"];
    victory.gotoAndPlay(1);
    monsterRun.atLastFrame(victory, [victory] { victory.stop(); });
    scope.atLastFrame(confity, [this, confity] {
        confity.stop();
        placing(confity, -_width, -_height);
        getObject();
    });
}

void BeltSortingGame::showMonster(std::string_view label) {
    monsterRun.clear();
    monster.gotoAndStop(label);
}

// Once through the reaction, and then on to another.
void BeltSortingGame::runMonster(std::string_view label, std::string_view after) {
    showMonster(label);
    const Clip reaction = monster[label];
    reaction.gotoAndPlay(1);
    monsterRun.atLastFrame(reaction, [this, reaction, after = std::string(after)] {
        reaction.stop();
        showMonster(after);
    });
}

}  // namespace vombu::PreK
