#include "common/Clips.hpp"
#include "common/Game.hpp"

namespace vombu::PreK {
namespace {

constexpr int rounds = 5;
constexpr int monsterCount = 4;
constexpr int mostFruits = 10;
constexpr int fruitKinds = 5;
constexpr int badgeLooks = 5;  // of each number's badge

// Of the screen's height; the feed button is sized by its width.
constexpr double backdropHeight = 1.01;
constexpr double feedWidth = 1.01;
constexpr double feedDrop = 0.1;  // of its own height, below the middle
constexpr double boardHeight = 0.24;
constexpr double handReach = 0.25;  // of the feed button's width, right of its middle

constexpr auto startDelay = 500ms;
constexpr auto growthWait = 500ms;
constexpr auto growthTime = 200ms;
constexpr auto instructionDelay = 1000ms;
constexpr auto boardWait = 500ms;
constexpr auto boardSlide = 2000ms;
constexpr auto endDelay = 3000ms;

// What each of the four is made of, by the suffix of its clips' names.
enum Part { eating, appearing, waiting, burping, retreating, parts };
constexpr std::string_view suffixes[parts] = {"", "_appear", "_beforefeeding", "_burp",
                                              "_retreatAnimation"};

}  // namespace

// Five times, fruits of one kind come onto a picnic table one by one and are counted; then a
// monster comes, and at a press of the feed button eats them all, burps, and shows and says how
// many it ate. A different monster comes each round.
class PreK_CountAndFeed final : public Game {
public:
    explicit PreK_CountAndFeed(Stage& stage) : Game(stage, downloadSounds) {}

private:
    void begin() override {
        loop_bg(1);
        loadSounds({spokenFile(musicFile, "feed the monster"), effectFile("eating/Burp2"),
                    effectFile("other sounds/BalloonBurst2"), effectFile("emotions/Cheerkids1")});
        bg = _mainMc["bg"];
        fillScreen(bg, backdropHeight);
        for (const char* name : {"confity", "dragHand"}) bg[name].hide();
        _mainMc["gameOverPanel"].hide();
        monster_num = randomRange(1, monsterCount);
        restAllMonsters();
        table = bg["fruittable"];
        hideTableFruits();
        bg["tableup"].gotoAndStop(1);
        table.hide();
        layOutFeedButton();
        layOutBoard();
        settable();
    }

    void layOutFeedButton() {
        feed = _mainMc["feed_btn"];
        scalingwidth(feed, feedWidth);
        placing(feed, _width / 2, _height / 2 + feedDrop * feed.height());
        // The hint is in the backdrop, the button is not: it points wherever the screen's shape
        // has put the button.
        if (const Clip button = feed.find("button")) {
            const Point tip = button.position() + Point{handReach * button.width(), 0};
            bg["dragHand"].setPosition(bg.globalToLocal(feed.localToGlobal(tip)));
        }
    }

    // The board hangs from the top of the screen, in the middle, clear of Home.
    void layOutBoard() {
        board = _mainMc["displayfruit"];
        scalingheight(board, boardHeight);
        placing(board, _width / 2, 0);
        board.gotoAndStop(1);
        board.hide();
    }

    void settable() {
        poll.start();
        drawRound();
        scope.after(startDelay, [this] {
            board.show();
            const Clip arriving = bg["tableup"];
            arriving.show();
            arriving.gotoAndPlay(1);
            nextFruit();
        });
    }

    void drawRound() {
        fruitmcTotNum = randomRange(1, mostFruits);
        finalfruitType = randomRange(1, fruitKinds);
    }

    // The count

    void nextFruit() {
        hideTableFruits();
        _homeBtn.show();
        fruitmcNum = 1;
        const Clip lead = bg["wheel.circle.fruit1"];
        lead.setScale(0);
        grow(lead);
    }

    void grow(const Clip& clip) {
        scope.after(growthWait, [this, clip] {
            scope.tween(clip, growthTime).scale(1).ease(Ease::strongOut).then([this] {
                onGrown();
            });
        });
    }

    void onGrown() {
        if (fruitmcNum > fruitmcTotNum) return enter();
        const Clip fruit = table["fruit" + std::to_string(fruitmcNum)];
        fruit.show();
        fruit.gotoAndStop(finalfruitType);
        fruit.setScale(0);
        checkNum();
        ++fruitmcNum;
        grow(fruit);
    }

    void checkNum() { sayNumber(fruitmcNum); }

    void hideTableFruits() const {
        for (int number = 1; number <= mostFruits; ++number) {
            table["fruit" + std::to_string(number)].hide();
        }
    }

    // The monster

    void enter() {
        lastCounted = monster_num;
        const Clip coming = clipOf(appearing);
        coming.show();
        coming.gotoAndPlay(1);
        board.gotoAndPlay(1);
        scope.after(instructionDelay, [this] { playInstr(); });
    }

    void playInstr() { say("feed the monster"); }

    void waitToBeFed() {
        rewindAndHide(clipOf(appearing));
        const Clip begging = clipOf(waiting);
        begging.show();
        begging.gotoAndPlay(1);
        const Clip hand = bg["dragHand"];
        hand.show();
        hand.gotoAndPlay(1);
        feed_monster();
    }

    // One press and its release anywhere make one feeding.
    void feed_monster() {
        scope.on(feed, Pointer::press, [this] {
            scope.on(_stage.root(), Pointer::release, [this] {
                scope.off(_stage.root(), Pointer::release);
                ++count;
                monster_eating();
            });
        });
    }

    void monster_eating() {
        scope.off(feed, Pointer::press);
        playEffect("Sfx/Sfx pick");
        table.hide();
        bg["dragHand"].hide();
        scope.after(boardWait, [this] {
            scope.tween(board, boardSlide).y(-board.height()).ease(Ease::strongOut);
        });
        rewindAndHide(clipOf(waiting));
        const Clip eater = clipOf(eating);
        for (int number = 1; number <= mostFruits; ++number) {
            const Clip fruit = eater["fruit" + std::to_string(number)];
            fruit.hide();
            if (number > fruitmcTotNum) continue;
            fruit.show();
            fruit.gotoAndStop(finalfruitType);
        }
        const Clip inner = innerOf(monster_num);
        eater.show();
        inner.show();
        eater.gotoAndPlay(1);
        inner.gotoAndPlay(1);
        inner["juice"].gotoAndPlay(1);
    }

    // Every frame, in this order.
    void mcfruitTableEnterFrame() {
        const Clip inner = innerOf(monster_num);
        if (inner.atLastFrame()) inner.gotoAndStop(1);
        const Clip arriving = bg["tableup"];
        if (arriving.atLastFrame()) {
            rewindAndHide(arriving);
            table.show();
        }
        if (board.atLastFrame()) board.gotoAndStop(1);
        if (clipOf(appearing).atLastFrame()) waitToBeFed();
        if (clipOf(waiting).atLastFrame()) clipOf(waiting).gotoAndPlay(1);
        if (clipOf(eating).atLastFrame()) burp();
        if (clipOf(burping).atLastFrame()) retreat();
        if (clipOf(retreating).atLastFrame()) gone();
        playLabelSounds();
    }

    void burp() {
        rewindAndHide(clipOf(eating));
        const Clip belch = clipOf(burping);
        belch.show();
        const Clip badge = belch["numFrame"];
        badge.gotoAndStop(fruitmcTotNum);
        badge["frm" + std::to_string(fruitmcTotNum)].gotoAndStop(randomRange(1, badgeLooks));
        belch.gotoAndPlay(1);
        playEffect("eating/Burp2");
        fruitmcNum = fruitmcTotNum;
        checkNum();
    }

    void retreat() {
        rewindAndHide(clipOf(burping));
        const Clip leaving = clipOf(retreating);
        leaving.show();
        leaving.gotoAndPlay(1);
        if (count == rounds) {
            playGoodSnd();
            scope.after(endDelay, [this] { fn_gameOver(); });
        }
    }

    void gone() {
        rewindAndHide(clipOf(retreating));
        poll.stop();
        innerOf(monster_num).hide();
        if (count < rounds) levelOver();
    }

    void levelOver() {
        restAllMonsters();
        monster_num = monster_num % monsterCount + 1;
        innerOf(monster_num).gotoAndStop(1);
        hideTableFruits();
        table.show();
        drawRound();
        poll.start();
        nextFruit();
    }

    // Sounds named by the labels of the monster's clips: "PS_" and a path among the app's
    // effects, "DS_" and a file of the downloaded sounds. The clip may come in a download, so a
    // path that would climb out of its folder plays nothing.
    void playLabelSounds() {
        const std::string_view innerLabel = innerOf(monster_num).frameLabel();
        playLabelled(innerLabel, "PS_", soundFile);
        if (innerLabel.find("soakSnd") != std::string_view::npos) playOwn("25birthdaycamdles");
        if (lastCounted == 0) return;
        for (const Part part : {eating, waiting, retreating}) {
            playLabelled(clipOf(part, lastCounted).frameLabel(), "PS_", soundFile);
        }
        playLabelled(clipOf(retreating, lastCounted).frameLabel(), "DS_", musicFile);
    }

    void playLabelled(std::string_view label, std::string_view mark, const File& folder) {
        if (label.find(mark) == std::string_view::npos) return;
        const std::string_view path = label.substr(mark.size());
        if (staysInside(path)) scope.play(folder / path);
    }

    void playGoodSnd() { praise(arrGoodSnds); }

    // The end

    void fn_gameOver() {
        const Clip confetti = bg["confity"];
        confetti.gotoAndPlay(1);
        confetti.show();
        burstAndCheer();
        scope.atLastFrame(confetti, [this, confetti] { GameOver(confetti); });
        poll.stop();
    }

    void GameOver(const Clip& confetti) {
        confetti.gotoAndStop(1);
        finish();
    }

    // The monsters' clips

    Clip clipOf(Part part, int number) const {
        return bg["monster" + std::to_string(number) + std::string(suffixes[part])];
    }
    Clip clipOf(Part part) const { return clipOf(part, monster_num); }
    Clip innerOf(int number) const {
        const std::string name = "monster" + std::to_string(number);
        return bg[name + "." + name + "_inner"];
    }

    void restAllMonsters() const {
        for (int number = 1; number <= monsterCount; ++number) {
            for (int part = 0; part < parts; ++part) {
                rewindAndHide(clipOf(static_cast<Part>(part), number));
            }
            innerOf(number).gotoAndStop(1);
        }
    }

    Clip bg, table, feed, board;
    int monster_num = 1;
    int lastCounted = 0;  // the monster of the latest finished count; none before the first
    int count = 0;        // feedings, which number the rounds
    int fruitmcTotNum = 1;
    int finalfruitType = 1;
    int fruitmcNum = 1;  // the next table fruit to show
    Poller poll{scope, [this] { mcfruitTableEnterFrame(); }};
};

VOMBU_GAME(PreK_CountAndFeed)

}  // namespace vombu::PreK
