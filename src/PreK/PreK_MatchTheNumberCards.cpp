/*
 * Deals twelve cards into a grid of four by three and runs a memory-style turn on them until none
 * is left visible. Control passes along callbacks: a tap closes the cards, the number is spoken,
 * and the end of that sound leads to the check, which either opens the cards for a second tap or
 * judges the pair. A match hides both cards and a miss plays out its frames, and both then start a
 * fresh turn. The set-up steps depend on their order, since places are worked out from sizes set
 * before.
 */
#include <algorithm>

#include "common/Game.hpp"

namespace vombu::PreK {

// Twelve cards show six numbers twice. Each tap says a number; the child clears them pair by pair.
class PreK_MatchTheNumberCards final : public Game {
public:
    explicit PreK_MatchTheNumberCards(Stage& stage) : Game(stage, downloadSounds) {}

private:
    // The frames of a card; its miss runs on from the fourth to the last.
    enum State { rest = 1, picked = 2, matched = 3, missed = 4 };

    // A card's name is this and one of the words.
    static constexpr std::string_view cardPrefix = "box";
    // The order matters, as a word's index plus one is the number spoken. The part of a card's
    // name after the prefix must match an entry exactly.
    static constexpr std::string_view numberWords[] = {"one", "two",   "three", "four", "five",
                                                       "six", "seven", "eight", "nine", "ten"};
    static constexpr int looks = 5;
    static constexpr int _columns = 4, _rows = 3;
    static constexpr Point firstCard{0.23, 0.28};  // of the screen's width and height
    static constexpr double gridStep = 1.2;        // of a card

    // Of the screen's height.
    static constexpr double cardHeight = 0.2, labelHeight = 0.15, victoryHeight = 1.01;
    static constexpr double hostHeight = 0.29, hostGround = 0.985;

    struct Turn {
        double degrees;
        Millis duration;
    };
    // The last turn goes to 0 degrees, so a card ends upright after 700 ms in all.
    static constexpr Turn shakeTurns[] = {
        {20, 150ms}, {-20, 150ms}, {20, 150ms}, {-20, 150ms}, {0, 100ms}};
    static constexpr auto endDelay = 2s;

    void begin() override {
        scalingheight(_mainMc["victoryAnimation"], victoryHeight);
        loop_bg(15);
        scope.play(spokenFile(File::inApp("Sounds"), "match the pairs"));
        fillScreen(_mainMc["bg"]);
        setGame();
    }

    void setGame() {
        drawPairs(dressCards());
        placeCards();
        placeHost();
        scalingheight(_mainMc["cardName"], labelHeight);
        _mainMc["cardName"].setX(_width / 2);
        nextPair();
    }

    // Gives all the cards, in the one look of this game.
    std::vector<Clip> dressCards() {
        // Drawn once for all the cards, so the look gives no hint about which ones pair up.
        const int look = randomRange(1, looks);
        std::vector<Clip> cards = _mainMc.childrenContaining(cardPrefix);
        for (const Clip& card : cards) {
            scalingheight(card, cardHeight);
            card["frm"].gotoAndStop(look);
        }
        return cards;
    }

    void drawPairs(std::vector<Clip> _cardarray) {
        // Each pass moves all cards of one name into the deal, so with two cards to a name six
        // passes give twelve. The name is copied first, because the erase below changes the list
        // it came from.
        while (std::ssize(_cardLevelArray) < _columns * _rows) {
            const std::string name = ShuffleArray(_cardarray).at(0).name();
            const auto ofThePair = [&](const Clip& card) { return card.name() == name; };
            std::ranges::copy_if(_cardarray, std::back_inserter(_cardLevelArray), ofThePair);
            std::erase_if(_cardarray, ofThePair);
        }
        // The pairs were added side by side, and this second shuffle scatters them over the grid.
        ShuffleArray(_cardLevelArray);
    }

    void placeCards() const {
        for (int slot = 0; const Clip& card : _cardLevelArray) {
            // The column is read before the slot is stepped: slot 6 gives column 2 and row 1.
            const int column = slot % _columns, row = slot++ / _columns;
            placing(card, firstCard.x * _width + column * gridStep * card.width(),
                    firstCard.y * _height + row * gridStep * card.height());
            card.show();
        }
    }

    // The grid is not centred, so the host stands on whichever side has more room.
    void placeHost() const {
        // The first card stands top left and the last bottom right, so these two give the free
        // room on either side. The cards must have been placed by now.
        const double left = _cardLevelArray.front().box().x;
        const double right = _width - _cardLevelArray.back().box().right();
        const double room = std::max(left, right);
        const Clip host = _mainMc["host"];
        scalingheight(host, hostHeight);
        // Only ever shrinks the host, to fit the wider side.
        if (host.width() > room) host.scaleBy(room / host.width());
        placing(host, left > right ? room / 2 : _width - room / 2, hostGround * _height);
    }

    void nextPair() {
        // Must be emptied before the cards are opened, or the old first card would be left out of
        // the new turn.
        _currentMc = {};
        _mainMc["cardName.cardTxt"].setText("");
        for (const Clip& card : _cardLevelArray) card.gotoAndStop(rest);
        openCards();
    }

    void openCards() {
        for (const Clip& card : _cardLevelArray) {
            // The first card stays closed, since a second tap on it would compare its name with
            // itself and count as a match.
            if (card == _currentMc) continue;
            taps.on(card, Pointer::click, [this, card] { cardClick(card); });
        }
    }

    void cardClick(const Clip& card) {
        // Closes every card at once, so no other tap can come in before the number is said and the
        // check is done.
        taps.clear();
        playEffect("Sfx/Sfx pick");
        const std::string word = card.name().substr(cardPrefix.size());
        _mainMc["cardName.cardTxt"].setText(word);
        card.gotoAndStop(picked);
        // For "three" the index is 2, and 3 is spoken.
        const auto index = std::ranges::find(numberWords, word) - std::begin(numberWords);
        // The check has to run even without sound, as nothing else would open the cards again.
        sayNumber(static_cast<int>(index) + 1).thenEvenIfSilent([this, card] { check(card); });
    }

    void check(const Clip& _hold) {
        if (_currentMc) return _currentMc.name() == _hold.name() ? match(_hold) : miss(_hold);
        _currentMc = _hold;
        openCards();
    }

    void match(const Clip& second) {
        _mainMc["host"].gotoAndPlay("cheer");
        for (const Clip& card : {_currentMc, second}) {
            card.gotoAndStop(matched);
            shake(card, 0);
        }
        playEffect("Sfx/SfxWindChime4").thenEvenIfSilent([this, second] {
            // Both cards are hidden before the check for the end, which goes by visibility alone.
            _currentMc.hide();
            second.hide();
            nextPair();
            checkGameOver();
        });
    }

    void shake(const Clip& card, std::size_t _shakeCount) {
        // Each turn starts the next when it ends, and running past the table stops the chain.
        if (_shakeCount == std::size(shakeTurns)) return;
        const Turn turn = shakeTurns[_shakeCount];
        scope.tween(card, turn.duration).rotation(turn.degrees).then([this, card, _shakeCount] {
            shake(card, _shakeCount + 1);
        });
    }

    void miss(const Clip& second) {
        _mainMc["host"].gotoAndPlay("sad");
        for (const Clip& card : {_currentMc, second}) card.gotoAndPlay(missed);
        playEffect("emotions/UhohLady1");
        // Both cards start the miss together, so watching one is enough. The cards stay closed
        // until its last frame.
        scope.atLastFrame(second, [this] { nextPair(); });
    }

    void checkGameOver() {
        if (std::ranges::any_of(_cardLevelArray, &Clip::visible)) return;
        praise("Perfect!");
        _homeBtn.hide();
        burstAndCheer();
        _mainMc["host"].gotoAndPlay("cheer");
        _mainMc["victoryAnimation"].setPosition(centre());
        playOnce(_mainMc["victoryAnimation"]);
        scope.after(endDelay, [this] { finish(); });
    }

    std::vector<Clip> _cardLevelArray;  // the dealt cards, row by row
    Clip _currentMc;                    // the first card of a pair under way
    Scope taps{scope};                  // empty while a number is said or a pair is judged
};

VOMBU_GAME(PreK_MatchTheNumberCards)

}  // namespace vombu::PreK
