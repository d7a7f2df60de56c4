/*
 * Taps only mark cards as picked; a check that runs once a frame takes the picked cards two by two
 * and judges them. A card's current frame holds its state, written by the tap handlers and read by
 * that check. A matched pair plays its win and vanishes, and the third pair leads to a victory
 * clip and then a new deal or the finale. Handlers that belong to one deal live in round, which is
 * cleared before the next.
 */
#include "PreK/PairsGame.hpp"

#include <utility>

#include "common/Clips.hpp"

namespace vombu::PreK {
namespace {

constexpr int total_activity = 6;  // rounds
constexpr int pairsPerRound = 3;
constexpr double columnStep = 0.25;  // of the screen's width
constexpr double hostWidth = 0.13;   // likewise
constexpr double handHeight = 0.2;   // of its height
constexpr Point hostAt{0.91, 0.93};  // of its width and height

// "obj7" in the top row pairs with "cpy7" in the bottom row.
const std::string topPrefix = "obj", bottomPrefix = "cpy";

}  // namespace

PairsGame::PairsGame(Stage& stage, Rules rules)
    : Game(stage, rules.musicFile, Measure::plain), rules(std::move(rules)) {}

void PairsGame::begin() {
    loop_bg(15);
    startGame();
    layOutOverlay(_mainMc["confity"]);
    say("match the pairs");
}

// Clearing round drops the clicks and the frame check of the last deal, which would otherwise act
// on the new cards. Theme 2 is frame 2 of the root and takes cardHeights[1].
void PairsGame::startGame() {
    round.clear();
    count = 0;
    const int theme = shuffledRange(1, std::ssize(rules.cardHeights)).front();
    _mainMc.gotoAndStop(theme);
    layOut();
    gamePlay(rules.cardHeights.at(theme - 1));
    tutorial ? pointAt(_currenttemp.front()) : openUnmatched();
}

void PairsGame::layOut() const {
    fillScreen(_mainMc["bg"]);
    scalingheight(_mainMc["dragHand"], handHeight);
    if (const Clip host = _mainMc.find("host")) {
        scalingwidth(host, hostWidth);
        placing(host, hostAt.x * _width, hostAt.y * _height);
    }
    for (const auto* name : {"removeClick", "victoryAnimation", "levelcomplete"}) {
        if (const Clip cover = _mainMc.find(name)) layOutOverlay(cover);
    }
}

// Deals, so that the first pair never stands one above the other.
void PairsGame::gamePlay(double theme_size) {
    // Both rows get the same three numbers. The pool must hold at least three, or resize would pad
    // with zeros and card 0 would be looked up. 4, 7, 2 over 4, 2, 7 is shuffled again; 4, 7, 2
    // over 7, 4, 2 stands, though its last column pairs up.
    std::vector<int> obj_random = shuffledRange(1, rules.pool);
    obj_random.resize(pairsPerRound);
    std::vector<int> cpy_random = obj_random;
    do {
        ShuffleArray(obj_random);
        ShuffleArray(cpy_random);
    } while (obj_random.front() == cpy_random.front());

    _currenttemp.clear();
    dealRow(topPrefix, obj_random, rules.topRow, theme_size);
    dealRow(bottomPrefix, cpy_random, rules.bottomRow, theme_size);
    round.everyFrame([this] { checkingEntrFrame(); });
}

void PairsGame::dealRow(const std::string& prefix, const std::vector<int>& numbers, double row,
                        double theme_size) {
    for (int column = 1; const int number : numbers) {
        const Clip card = _mainMc[prefix + std::to_string(number)];
        scalingheight(card, theme_size);
        placing(card, column++ * columnStep * _width, row * _height);
        card.show();
        card.gotoAndStop(idle);
        card["rest"].gotoAndPlay("arrive");
        _currenttemp.push_back(card);
    }
}

void PairsGame::open(const Clip& card) {
    round.on(card, Pointer::click, [this, card] { fn_Check(card); });
}

// This includes a picked card that waits for its partner: another tap leaves it on the same frame,
// and the check skips it as the held one.
void PairsGame::openUnmatched() {
    for (const Clip& card : _currenttemp) {
        if (card.currentFrame() != matched) open(card);
    }
}

void PairsGame::pointAt(const Clip& card) {
    const Clip hand = _mainMc["dragHand"];
    hand.setPosition(card.position());
    hand.show();
    open(card);
}

void PairsGame::fn_Check(const Clip& card) {
    round.off(card, Pointer::click);
    if (tutorial) {
        // After obj7 the hand moves on to cpy7; for cpy7 the partner is the card itself, so the
        // hand goes.
        const Clip partner = _mainMc[bottomPrefix + std::to_string(numberOf(card))];
        card == partner ? _mainMc["dragHand"].hide() : pointAt(partner);
    }
    playEffect("Sfx/Sfx pick");
    card.gotoAndStop(picked);
}

// Judges the picked cards two by two.
void PairsGame::checkingEntrFrame() {
    // The cards are visited in row order, not in the order of the taps. With obj7 held, a picked
    // cpy7 is a match and a picked cpy2 a miss.
    for (const Clip& card : _currenttemp) {
        if (card.currentFrame() != picked || card == _currentObj) continue;
        if (!_currentObj) {
            _currentObj = card;
            continue;
        }
        // Emptied before the judgement, so that a third picked card starts a new pair.
        const Clip held = std::exchange(_currentObj, {});
        numberOf(held) == numberOf(card) ? match(held, card) : miss(held, card);
    }
}

void PairsGame::match(const Clip& first, const Clip& second) {
    ++count;
    playEffect("Sfx/SfxWindChime1");
    sayPair(numberOf(first));
    hostReacts("cheer");
    for (const Clip& card : {first, second}) {
        // A held card may have been opened again, and a tap now would take it out of its pair.
        round.off(card, Pointer::click);
        card.gotoAndStop(matched);
    }
    round.atLastFrame(second["win"], [this, first, second] {
        first.hide();
        second.hide();
        wining();
    });
}

void PairsGame::miss(const Clip& first, const Clip& second) {
    openUnmatched();
    playEffect("emotions/UhohLady1");
    hostReacts("sad");
    for (const Clip& card : {first, second}) {
        card.gotoAndStop(missed);
        const Clip loss = card["loss"];
        round.atLastFrame(loss, [card, loss] {
            // Both cards were opened again above, so one may be picked anew while its loss plays.
            // Sending it back to idle then would undo that pick.
            if (card.contains(loss)) card.gotoAndStop(idle);
        });
    }
}

// There is no host where the cards carry the cast themselves.
void PairsGame::hostReacts(std::string_view reaction) const {
    if (const Clip host = _mainMc.find("host")) host.gotoAndPlay(reaction);
}

// A pair has vanished.
void PairsGame::wining() {
    tutorial = false;
    openUnmatched();
    // Two pairs can be matched in quick succession. The first to vanish may then find count at 3
    // already and end the round; the other finds removeClick shown and must not end it twice.
    const bool roundEnded = _mainMc["removeClick"].visible();
    if (count == pairsPerRound && !roundEnded) endRound();
}

void PairsGame::endRound() {
    _mainMc["removeClick"].show();
    praise(shortVictoryArray);
    ++total_count;
    playOnce(_mainMc["victoryAnimation"], [this] { afterVictory(); });
}

void PairsGame::afterVictory() {
    for (const Clip& card : _currenttemp) card.gotoAndStop(idle);
    total_count == total_activity ? celebrate() : startGame();
}

void PairsGame::celebrate() {
    hostReacts("cheer");
    cheerAndFinish();
}

}  // namespace vombu::PreK
