/*
 * Plays the train's story around the sorting: it arrives, the view zooms in, the tray rises, and
 * after the last right drop the zoom is undone and the train drives off. The journey is a chain in
 * which the end of one tween or animation calls the next method. In between, the base class
 * handles the drag and calls judgeDrop and then onRightDrop, which work on the coaches that
 * dressTrain filled in. A piece's score picks its slot and whether it refills, and the total count
 * leads to GameFinish.
 */
#include "PreK/TrainSortingGame.hpp"

#include "common/Clips.hpp"

namespace vombu::PreK {
namespace {

constexpr auto travelTime = 3s;
constexpr auto zoomTime = 1500ms;
constexpr auto pieceZoomTime = 200ms;
constexpr auto finishDelay = 2000ms;

// Of the screen.
constexpr double arrivalY = 0.72;
constexpr double departureY = 1 / 1.4;
constexpr double goneX = 1.5;

// How the zoom frames a clip, in shares of the clip's own size.
struct Framing {
    double shown;       // so much of its width fills the screen
    double leftOfEdge;  // its origin lies this far left of the screen's right edge
    double belowMiddle;

    // A clip 1000 wide with a shown of 0.65 on a screen 1300 wide gives 1300 / 650 = 2.
    double factor(const Clip& clip, const Screen& screen) const {
        return screen._width / (shown * clip.width());
    }
    // The offset is measured on the clip before the zoom, so it is multiplied by the factor. With
    // the train's framing, a clip of 1000 by 500, a screen of 1300 by 800 and factor 2, the offset
    // (-200, 209) becomes (-400, 418) and the origin goes to (900, 818).
    Point place(const Clip& clip, const Screen& screen) const {
        const Point offset{-leftOfEdge * clip.width(), belowMiddle * clip.height()};
        return Point{screen._width, screen._height / 2} + offset * factor(clip, screen);
    }
};
constexpr Framing trainFraming{.shown = 0.65, .leftOfEdge = 0.2, .belowMiddle = 0.418};
constexpr Framing backgroundFraming{.shown = 0.6, .leftOfEdge = 0.2, .belowMiddle = 0.03};

constexpr std::string_view rollingParts[] = {
    "smoke", "t1", "t2", "t3", "coach1.tyre1", "coach1.tyre2", "coach2.tyre1", "coach2.tyre2"};

// Four pieces, o1 to o4, each dropped right twice.
constexpr int dropsToFinish = 8;

}  // namespace

TrainSortingGame::TrainSortingGame(Stage& stage, const Record& record)
    : VehicleTrayGame(stage, {.vehicle = {"train", 0.5},
                              .tray = {"pallete", 0.2},
                              .backgroundHeight = 1.01,
                              .loop = 11,
                              .prompt = "sort them all",
                              .horn = "vehicle/TrainHorn2",
                              .praiseWord = record.praiseWord,
                              .dragging = {.dropsOnLeaving = true}}),
      record(record) {}

void TrainSortingGame::gameBegin() {
    hideVictoryPopup();
    for (const std::string_view hand : record.hintHands) tray[hand].hide();
    for (const Clip& set : tray.childrenContaining("set")) set.hide();
    dressTrain();
    arrive();
}

// It comes with the clip, but a game without a score has no use for it.
void TrainSortingGame::hideVictoryPopup() const {
    const Clip popup = _mainMc["victoryPopup"];
    layOutOverlay(popup);
    for (const Clip& star : popup.childrenContaining("star")) star.gotoAndStop(2);
}

void TrainSortingGame::dressTrain() {
    const int randomNum = randomRange(0, static_cast<int>(record.tryArray.size()) - 1);
    const auto [ran1, ran2] = record.tryArray.at(randomNum);
    oddCoach = dressCoach(1, ran1, "txt2");
    evenCoach = dressCoach(2, ran2, "txt1");
    // Coach 1 takes the odd pieces at first. With a row of {1, 2} and an oddCategory of 2, coach 2
    // shows category 2, so the swap makes it oddCoach.
    if (ran2 == record.oddCategory) std::swap(oddCoach, evenCoach);
    hintHand = tray[record.hintHands.at(randomNum)];
}

TrainSortingGame::Coach TrainSortingGame::dressCoach(int number, int category,
                                                     std::string_view captionField) const {
    const std::string digit = std::to_string(number);
    const Clip clip = trainPart("coach" + digit);
    clip["bg"].gotoAndStop(category);
    // The "" at the front of textArray lets a category of 1 or 2 serve directly as the index.
    trainPart(captionField).setText(std::string(record.textArray.at(category)));

    Coach coach{clip["bg.BG"], clip["hittest" + digit], clip["burst" + digit]};
    for (const Clip& slot : coach.slots.childrenContaining("o")) slot.hide();
    rewindAndHide(coach.burst);
    return coach;
}

void TrainSortingGame::arrive() {
    placing(vehicle, -vehicle.width() / 2, arrivalY * _height);
    scope.tween(vehicle, travelTime).x(_width / 2).then([this] { hault(); });
    trainPart("monster").gotoAndStop(1);
}

void TrainSortingGame::hault() {
    setRolling(false);
    // Both factors are worked out from the sizes before the zoom, and kept because GameFinish
    // needs them to undo it.
    scaleVal = trainFraming.factor(vehicle, *this);
    scalevalBg = backgroundFraming.factor(bg, *this);
    zoom(bg, backgroundFraming.place(bg, *this), scalevalBg);
    zoom(vehicle, trainFraming.place(vehicle, *this), scaleVal,
         [this] { raiseTray([this] { makeNextSetReady(); }); });
}

void TrainSortingGame::zoom(const Clip& clip, Point to, double factor, Action then) {
    // The factor is relative to the present scale, so zooming by 2 and later by 1 / 2 restores the
    // first size.
    scope.tween(clip, zoomTime).position(to).scale(clip.scaleY() * factor).then(std::move(then));
}

void TrainSortingGame::GameFinish() {
    scope.tween(tray, zoomTime).y(belowScreen());
    zoom(bg, centre(), 1 / scalevalBg);
    zoom(vehicle, {_width / 2, departureY * _height}, 1 / scaleVal, [this] { AfterOut(); });
}

void TrainSortingGame::AfterOut() {
    startFinale();
    trainPart("monster").gotoAndStop("MonAnim");
    const Clip dance = trainPart("monster.MonAnim");
    dance.gotoAndPlay(1);
    scope.atLastFrame(dance, [this] { MonsterFinalAnim(); });
}

void TrainSortingGame::MonsterFinalAnim() {
    trainPart("monster").gotoAndStop(1);
    setRolling(true);
    scope.tween(vehicle, travelTime).x(goneX * _width).then([this] { stoptrain(); });
    // The channel is kept so that stoptrain can cut off a horn that outlasts the drive.
    TrainHornSndChan = soundHorn();
}

void TrainSortingGame::stoptrain() {
    TrainHornSndChan.stop();
    finish();
}

void TrainSortingGame::setRolling(bool rolling) const {
    for (const std::string_view path : rollingParts) {
        rolling ? trainPart(path).gotoAndPlay(1) : trainPart(path).gotoAndStop(1);
    }
    trainPart("smoke").setVisible(rolling);
}

void TrainSortingGame::makeNextSetReady() {
    sayPrompt();
    hintHand.show();
    hintHand.gotoAndPlay(1);
    tray["set1"].show();
    for (const Clip& piece : childrenStarting(tray["set1"], "o")) {
        // The last picture comes only at a refill.
        piece.gotoAndStop(randomRange(1, piece.totalFrames() - 1));
        zoomIn(piece);
        makeDraggable(piece);
    }
}

void TrainSortingGame::zoomIn(const Clip& piece) {
    piece.show();
    piece.setScale(0);
    scope.tween(piece, pieceZoomTime).scale(1).ease(Ease::linear);
}

const TrainSortingGame::Coach& TrainSortingGame::coachOf(const Clip& piece) const {
    return piece.name() == "o1" || piece.name() == "o3" ? oddCoach : evenCoach;
}

// A piece that lies on both coaches counts as dropped on that of o1 and o3.
Clip TrainSortingGame::judgeDrop() const {
    for (const Coach* coach : {&oddCoach, &evenCoach}) {
        if (!currentObj().overlaps(coach->zone)) continue;
        // An empty clip tells onUp that the drop is wrong. An o2 over both coaches meets oddCoach
        // first and so is refused, though its own coach lies under it too.
        return coach == &coachOf(currentObj()) ? coach->slots : Clip();
    }
    return {};
}

void TrainSortingGame::onRightDrop(const Clip& slots) {
    const Clip& piece = currentObj();
    disappear();
    coachOf(piece).burst.show();
    coachOf(piece).burst.play();
    burstPoller.start();

    // The first right drop of o1 fills slot o1_1 and the second o1_2. The slot must copy the
    // picture before nextObjectShown changes it.
    const int score = ++scores[piece.name()];
    const Clip slot = slots[piece.name() + "_" + std::to_string(score)];
    slot.gotoAndStop(piece.currentFrame());
    slot.show();
    if (!piece.frameLabel().empty()) playOwn(piece.frameLabel());
    // Only the first right drop brings a new picture; after the second the piece stays hidden by
    // disappear.
    if (score == 1) nextObjectShown();
}

void TrainSortingGame::disappear() {
    currentObj().hide();
    if (++count == dropsToFinish) scope.after(finishDelay, [this] { GameFinish(); });
}

void TrainSortingGame::nextObjectShown() {
    const Clip& piece = currentObj();
    // Here the last picture may come too, but not the one just sorted: from picture 3 of 5 it
    // draws 1, 2, 4 or 5.
    piece.gotoAndStop(drawOtherThan(piece.currentFrame(), 1, piece.totalFrames()));
    zoomIn(piece);
}

// A burst rests on its last frame, from which the next right drop plays it round again.
void TrainSortingGame::burstOnRight() const {
    // One poller serves both coaches, as a burst may still be playing on one when the other
    // starts.
    for (const Clip& burst : {oddCoach.burst, evenCoach.burst}) {
        if (burst.atSecondToLastFrame()) burst.gotoAndStop(burst.totalFrames());
    }
}

}  // namespace vombu::PreK
