/*
 * Runs a colouring ride from one frame loop: movement advances the bus, keeps the hint hand on its
 * target and watches clips for the frames that trigger the next step. Colouring reports a finished
 * object through celebrate, which has its word spoken and then a sparkle played, while the
 * monster's own celebration leads to driveOn. These two paths end independently, so both call
 * startFinaleIfDue, and after the fifth object the later one opens the finale.
 */
#include <algorithm>

#include "PreK/BusRide.hpp"
#include "PreK/Colouring.hpp"
#include "common/Clips.hpp"
#include "common/Game.hpp"

namespace vombu::PreK {
namespace {

// The words for "grobj1" onwards, and for "flyobj1" onwards.
constexpr std::string_view groundObjectSoundArray[] = {
    "ball",     "cow", "tree", "carrot", "corn",      "truck", "flower",  "hen", "dog",
    "bus",      "cup", "boat", "fish",   "santa hat", "cake",  "house",   "car", "shirt",
    "lollipop", "hat", "bird", "apple",  "pear",      "shoes", "umbrella"};
constexpr std::string_view flyObjectSoundArray[] = {"kite", "balloon", "star", "sun",
                                                    "hot air balloon"};

// The number in the name counts from 1, so "flyobj4" gives index 3, "sun". It is used directly as
// an index, so names must stay within 1 to 25 for "grobj" and 1 to 5 for "flyobj".
std::string_view wordFor(const Clip& object) {
    const int index = numberOf(object) - 1;
    return object.nameContains("grobj") ? groundObjectSoundArray[index]
                                        : flyObjectSoundArray[index];
}

// Of the screen's height.
constexpr double handHeight = 0.1, arrowHeight = 0.15, confettiHeight = 1.2;
constexpr double busHeight = 0.4, roadLevel = 0.8;

constexpr Point busOffset{0.55, -0.4};  // of its own size, from the left edge and the road
// Half the height reaches the palette's top edge, so this lies 0.005 of its height above that
// edge.
constexpr double kerbHeight = 0.505;    // of the palette's height, above its middle
constexpr double parkedAt = -10;        // screen widths

}  // namespace

// A bus drives through the country, and stops at one white object after another for the child to
// colour by number. `bibo` is the monster on its top deck.
class PreK_ColorByNumber final : public Game {
public:
    explicit PreK_ColorByNumber(Stage& stage) : Game(stage, downloadSounds) {}

private:
    static constexpr int forNoOfObject = 5;  // objects to colour
    static constexpr int sparkleChimeFrame = 15;
    static constexpr int confettiWaitingFrame = 15;
    static constexpr Millis finaleChimeDelay = 200ms;

    enum BiboFrame { riding = 1, celebrating = 2 };

    void begin() override {
        loop_bg(9);
        setGame();
        placeBus();
        prepareCelebrations();
        const Clip pallet = _mainMc["pallet"];
        const Clip sun = _mainMc["flyobj4"];
        // Must exist before the ride is built, because objectsStartingWith blanks the objects
        // through it.
        colouring.emplace(scope, musicFile, pallet, _mainMc["handDrag"], sun,
                          [this](const Clip& object) { celebrate(object); });
        ride.emplace(scope, static_cast<const Screen&>(*this), musicFile, _mainMc,
                     pallet.y() - kerbHeight * pallet.height(), objectsStartingWith(sun));
        // Started last, since movement uses both colouring and ride from its first call.
        eachFrame = scope.everyFrame([this] { movement(); });
    }

    void setGame() {
        fillScreen(_mainMc["bg"]);
        scalingheight(_mainMc["handDrag"], handHeight);
        scalingheight(_mainMc["frwrd"], arrowHeight);

        const Clip pallet = _mainMc["pallet"];
        scalingwidth(pallet, 1);
        placing(pallet, _width / 2, _height - pallet.height() / 2);
    }

    void placeBus() {
        bus = _mainMc["bus"];
        busParts = bus["busParts"];
        bibo = busParts["bibo"];
        restBus();
        scalingheight(bus, busHeight);
        // Needs the bus already scaled, as the offsets are shares of its size: at 0.4 of the
        // screen's height, y is 0.8 - 0.4 * 0.4 = 0.64 of that height.
        placing(bus, busOffset.x * bus.width(), roadLevel * _height + busOffset.y * bus.height());
        listenToBus();
    }

    void prepareCelebrations() {
        sparkle = _mainMc["sparkle"];
        fillScreen(sparkle);
        sparkle.setX(parkedAt * _width);
        sparkle.gotoAndStop(1);
        scope.eachTimeAtFrame(sparkle, sparkle.totalFrames() - 1, [this] { endSparkle(); });
        layOutOverlay(_mainMc["confity"], confettiHeight);
        _mainMc["confity"].gotoAndStop(confettiWaitingFrame);
    }

    BusRide::Objects objectsStartingWith(const Clip& sun) {
        BusRide::Objects objects{
            .ground = blankAndShuffled("grobj"),
            .flying = blankAndShuffled("flyobj"),
            // Nothing could be done there to make the bus drive on.
            .worthStoppingFor = [](const Clip& object) { return !Colouring::isFinished(object); },
            .stoppingFor =
                [this](const Clip&) {
                    if (colouring->firstTimeShowHand()) colouring->startTutorial();
                },
            .leftBehind = [this](const Clip& object) { colouring->makeBlank(object); }};
        // The shuffle may have left the sun anywhere, so it is taken out and put back at the head
        // of the list.
        std::erase(objects.flying, sun);
        objects.flying.insert(objects.flying.begin(), sun);
        return objects;
    }

    std::vector<Clip> blankAndShuffled(std::string_view kind) {
        std::vector<Clip> objects = _mainMc.childrenContaining(kind);
        for (const Clip& object : objects) colouring->makeBlank(object);
        return ShuffleArray(objects);
    }

    void movement() {
        ride->move();
        colouring->keepHandOnTarget();
        if (busParts.atLastFrame()) restBus();
        if (busParts.frameLabel() == "stop") playEffect("vehicle/CarHorn1");
        // The frame test comes first, so "victory" is looked up only while the monster celebrates.
        if (bibo.currentFrame() == celebrating && bibo["victory"].atSecondToLastFrame()) driveOn();
        if (sparkle.currentFrame() == sparkleChimeFrame) playEffect("Sfx/SfxWindChime7");
    }

    void listenToBus() {
        scope.on(bus, Pointer::press, [this] { onDownBus(); });
    }

    void onDownBus() const {
        restBus();
        busParts.play();
    }

    void restBus() const {
        busParts.gotoAndStop(1);
        bibo.gotoAndStop(riding);
    }

    void celebrate(const Clip& object) {
        // Stops a running bus animation. At its last frame, movement would call restBus, which
        // sets the monster back to riding, and driveOn would then not be reached.
        busParts.gotoAndStop(1);
        // A press would end the celebration through restBus in the same way; driveOn listens
        // again.
        scope.off(bus, Pointer::press);
        bibo.gotoAndStop(celebrating);
        bibo["victory"].gotoAndPlay(1);
        sparkled = false;
        ++wordsBeingSaid;
        // The callback has to come even without sound, or wordsBeingSaid would stay above zero and
        // the finale would not start.
        say(wordFor(object)).thenEvenIfSilent([this] { onCompObjectSnd(); });
    }

    void onCompObjectSnd() {
        --wordsBeingSaid;
        sparkle.setPosition(centre());
        sparkle.gotoAndPlay(1);
        playEffect("emotions/AhhaBoy1");
        playEffect("Sfx/SfxWindChime7");
    }

    void endSparkle() {
        sparkle.gotoAndStop(sparkle.totalFrames());
        // A sparkle that ends while a newer object's word is still being said belongs to the
        // object before, so it does not count.
        sparkled = wordsBeingSaid == 0;
        startFinaleIfDue();
    }

    void driveOn() {
        bibo.gotoAndStop(riding);
        listenToBus();
        ride->driveOn();
        // The first four drive-ons return here; the fifth ends the frame loop and locks the
        // palette.
        if (++adder < forNoOfObject) return;
        eachFrame.cancel();
        colouring->lockPalette();
        startFinaleIfDue();
    }

    void startFinaleIfDue() {
        const Clip confity = _mainMc["confity"];
        // Of the two callers, the one that comes first is turned away by adder or sparkled; a
        // visible confity keeps the finale from starting twice.
        if (adder < forNoOfObject || !sparkled || confity.visible()) return;
        praise(appreciationWords);
        // Removed before the sparkle is parked on this very frame, which endSparkle would
        // otherwise answer by moving it on.
        scope.offFrame(sparkle, sparkle.totalFrames() - 1);
        sparkle.gotoAndStop(sparkle.totalFrames() - 1);
        confity.bringToFront();
        _homeBtn.hide();
        burstAndCheer();
        scope.after(finaleChimeDelay, [this] { playEffect("Sfx/SfxWindChime1"); });
        playOnce(confity, [this] { finish(); });
    }

    Clip bus, busParts, bibo, sparkle;
    std::optional<Colouring> colouring;
    // Declared after colouring, so it is destroyed first; its callbacks use colouring.
    std::optional<BusRide> ride;
    Task eachFrame;
    int adder = 0;  // drive-ons so far
    int wordsBeingSaid = 0;
    bool sparkled = false;  // the latest finished object has had its sparkle
};

VOMBU_GAME(PreK_ColorByNumber)

}  // namespace vombu::PreK
