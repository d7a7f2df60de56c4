/*
 * Each round follows one chain of callbacks: onStart picks a word and deals the objects,
 * bringBoard plays the board in, goToBoardStop speaks the prompt and opens the taps, and the
 * second right tap leads through thenGoToNext to the next scene or the finish. Between rounds
 * gotoNext plays the cloud, and swapScenes changes the scene behind it. The chain leans on
 * _rightBg, since object() and host() look up their clips in that scene at each call.
 */
#include <cctype>

#include "common/Game.hpp"

namespace vombu::PreK {

// A board asks for a shape, and the child taps the two of five things that have it. Each of the
// five rounds is in another scene than the one before.
class PreK_TapTheCorrectShapes final : public Game {
public:
    explicit PreK_TapTheCorrectShapes(Stage& stage) : Game(stage, downloadSounds) {}

private:
    static constexpr int total_activity = 5;  // rounds
    static constexpr int sceneCount = 4;
    static constexpr int objectCount = 5;
    static constexpr int rightObjects = 2;
    // The order matters: a word's index plus 1 is the frame of the board's sample, so "star" at
    // index 2 shows frame 3. The words must also occur in the names of the pictures, which
    // hasAskedShape searches.
    static constexpr std::string_view questionArr[] = {
        "rectangle", "triangle", "star", "heart", "oval", "circle", "diamond", "square"};

    static constexpr int boardRestFrame = 8;
    static constexpr int boardInPlaceFrame = 9;
    static constexpr int cloudCoveredFrame = 69;

    static constexpr double boardWidth = 0.6;    // of the screen's width
    static constexpr double boardAbove = 1.5;    // of its own height
    static constexpr double markHeight = 0.2;    // of the screen's height
    static constexpr double burstHeight = 0.3;   // likewise
    static constexpr double waitingDepth = 1.7;  // likewise, to the middle of the next scene

    void begin() override {
        loop_bg(7);
        startgame();
        onStart();
        bringBoard();
    }

    Clip question() const { return _mainMc["question"]; }
    Clip scene(int number) const { return _mainMc["bg" + std::to_string(number)]; }
    Clip object(int slot) const { return scene(_rightBg)["shape" + std::to_string(slot)]; }
    Clip host() const { return scene(_rightBg)["host"]; }
    // Named by the label of the object's frame. Played, it is the reaction to a right tap.
    static Clip pictureOf(const Clip& object) { return object.children().at(0); }
    // The answer depends on the frame the object stands on, so it changes as dealObjects steps
    // through the frames.
    bool hasAskedShape(const Clip& object) const {
        return pictureOf(object).nameContains(shape_sound);
    }

    void startgame() {
        scalingwidth(question(), boardWidth);
        placing(question(), _width / 2, -boardAbove * question().height());
        _rightBg = randomRange(1, sceneCount);
        for (int number = 1; number <= sceneCount; ++number) scalingheight(scene(number), 1);
        scene(_rightBg).setPosition(centre());
        layOutOverlay(_mainMc["cloud"], 1);
        scalingheight(_mainMc["wrong"], markHeight);
        scalingheight(_mainMc["starAni"], burstHeight);
        layOutOverlay(_mainMc["victory"]);
        layOutOverlay(_mainMc["confity"]);
    }

    void onStart() {
        askForShape();
        dealObjects();
        // Drawn here, a round ahead, so that gotoNext can place the coming scene early. It needs
        // _rightBg to be up to date, or a scene could follow itself.
        _currentBg = drawOtherThan(_rightBg, 1, sceneCount);
        countRight = 0;
    }

    void askForShape() {
        const int index = randomRange(0, std::ssize(questionArr) - 1);
        shape_sound = questionArr[index];
        // "star" becomes "Stars" on the board, while shape_sound stays in lower case for speech
        // and matching.
        std::string plural = shape_sound + "s";
        plural[0] = static_cast<char>(std::toupper(plural[0]));
        question()["board.txt"].setText("Tap on all the " + plural);
        question()["board.sample"].gotoAndStop(index + 1);
    }

    void dealObjects() {
        const std::vector<int> slots = shuffledRange(1, objectCount);
        // One object is stepped through its frames to learn which show the asked shape. It is the
        // first to be dealt, so the frame it is left on is replaced below.
        const Clip scanned = object(slots.front());
        std::vector<int> rightFrames, otherFrames;
        for (int frame = 1; frame <= scanned.totalFrames(); ++frame) {
            scanned.gotoAndStop(frame);
            (hasAskedShape(scanned) ? rightFrames : otherFrames).push_back(frame);
        }
        ShuffleArray(otherFrames);
        // The first two places get right frames and the other three get wrong ones. The slots are
        // shuffled, so the right objects can stand anywhere. There must be at least two right
        // frames and three others, or at() throws.
        for (int place = 0; place < objectCount; ++place) {
            const Clip dealt = object(slots[place]);
            dealt.gotoAndStop((place < rightObjects ? rightFrames : otherFrames).at(place));
            pictureOf(dealt).gotoAndStop(1);
        }
    }

    void bringBoard() {
        question().show();
        question().gotoAndPlay(1);
        scope.atFrame(question(), boardInPlaceFrame, [this] { goToBoardStop(); });
    }

    void goToBoardStop() {
        say("tap on all the").then([this] { say(shape_sound + "s"); });
        for (int slot = 1; slot <= objectCount; ++slot) {
            // Taps are taken only from here on, once the board is in place. The object is looked
            // up again by its slot at each tap.
            taps.on(object(slot), Pointer::click,
                    [this, slot](const PointerEvent& tap) { go(object(slot), tap.position); });
        }
        question().gotoAndStop(boardRestFrame);
    }

    void go(const Clip& tapped, Point where) {
        hasAskedShape(tapped) ? accept(tapped, where) : refuse(where);
    }

    void accept(const Clip& tapped, Point where) {
        _mainMc["starAni"].setPosition(where);
        playAndRewind(_mainMc["starAni"]);
        host().gotoAndPlay("cheer");
        playEffect("Sfx/SfxWindChime4");
        say(shape_sound);
        // A right object counts once; without this, two taps on it would win the round.
        taps.off(tapped, Pointer::click);
        pictureOf(tapped).gotoAndPlay(1);
        if (++countRight < rightObjects) return;
        // No more taps, right or wrong, while the last picture plays its reaction and the round
        // closes.
        taps.clear();
        scope.atLastFrame(pictureOf(tapped), [this] { thenGoToNext(); });
    }

    void refuse(Point where) {
        _mainMc["wrong"].setPosition(where);
        playOnce(_mainMc["wrong"]);
        host().gotoAndPlay("sad");
        playEffect("emotions/UhohLady1");
    }

    void thenGoToNext() {
        ++total_count;
        host().gotoAndPlay("cheer");
        praise(shortVictoryArray);
        question().play();
        scope.atLastFrame(question(), [this] { question().hide(); });
        // After the fifth win total_count is 5 and the game ends; before that, the next scene
        // comes.
        playOnce(_mainMc["victory"],
                 [this] { total_count == total_activity ? celebrate() : gotoNext(); });
    }

    void gotoNext() {
        // The next scene waits just off the screen, where its picture is decoded ahead of time.
        placing(scene(_currentBg), _width / 2, waitingDepth * _height);
        scene(_currentBg).show();
        playOnce(_mainMc["cloud"], [this] { bringBoard(); });
        playEffect("whistle/Whistle17");
        // The swap waits for this frame of the cloud, and bringBoard for the cloud's end, so the
        // board comes only after the new question is set.
        scope.atFrame(_mainMc["cloud"], cloudCoveredFrame, [this] { swapScenes(); });
    }

    void swapScenes() {
        scene(_rightBg).hide();
        // This has to precede onStart, which deals into the scene that _rightBg names and draws
        // the next one to differ from it.
        _rightBg = _currentBg;
        scene(_rightBg).setPosition(centre());
        onStart();
        _mainMc["cloud"].gotoAndPlay(cloudCoveredFrame - 1);
        playEffect("whistle/Whistle19");
    }

    void celebrate() {
        host().gotoAndPlay("cheer");
        cheerAndFinish();
    }

    // Kept apart from scope, so that clearing the taps leaves the listeners for the board, the
    // cloud and the reactions in place.
    Scope taps{scope};
    std::string shape_sound;  // the asked word
    int _rightBg = 0;         // the scene in play
    int _currentBg = 0;       // the scene of the next round
    int countRight = 0;
    int total_count = 0;  // rounds won
};

VOMBU_GAME(PreK_TapTheCorrectShapes)

}  // namespace vombu::PreK
