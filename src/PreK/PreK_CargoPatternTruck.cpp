#include <array>

#include "PreK/VehicleTrayGame.hpp"
#include "common/Clips.hpp"

namespace vombu::PreK {
namespace {

constexpr int trucksToFinish = 5;
constexpr int kindCount = 10;  // the frames of every piece and of every place's cargo
constexpr int cargoFrame = 1, emptyFrame = 2;     // of a place
constexpr int drivingFrame = 1, parkedFrame = 2;  // of the truck's `changeFrame`

// Of the screen's width, and of its height.
constexpr double comingX = 1.5, goneX = -0.5;
constexpr double truckY = 0.4;
constexpr double trayFirstY = 1.5, trayLowY = 1.6;

constexpr auto entranceTime = 1500ms;
constexpr auto departureTime = 2s;
constexpr auto sinkTime = 1500ms;

// The two families of the load and of the tray, found by these words in their names. A place
// carries its cargo in an inner clip named like its family.
constexpr std::array<std::string_view, 2> families = {"red", "blue"};

}  // namespace

// A truck drives in, its load a pattern of two kinds of cargo with one place empty. The child drags
// the missing kind up from the tray; the truck honks and drives off, and the next one comes. Five
// trucks make the game.
class PreK_CargoPatternTruck final : public VehicleTrayGame {
public:
    explicit PreK_CargoPatternTruck(Stage& stage)
        : VehicleTrayGame(stage, {.vehicle = {"truck", 0.55},
                                  .tray = {"option", 0.18},
                                  .backgroundHeight = 1.12,
                                  .loop = 15,
                                  .prompt = "complete the pattern",
                                  .horn = "vehicle/TruckHorn1",
                                  .praiseWord = "that's awesome"}) {}

private:
    void gameBegin() override {
        star = _mainMc["star"];
        sayPrompt();
        placing(tray, _width / 2, trayFirstY * _height);
        setUpTruck();
    }

    Clip pattern() const { return vehicle["pattern"]; }
    Clip changeFrame() const { return vehicle["changeFrame"]; }
    std::vector<Clip> pieces(int family) const {
        return tray.childrenContaining(families.at(family));
    }
    int familyOf(const Clip& clip) const {
        return clip.name().find(families[0]) != std::string::npos ? 0 : 1;
    }

    // A place shows its family's cargo.
    void load(const Clip& place) const {
        const int family = familyOf(place);
        place.gotoAndStop(cargoFrame);
        place[families.at(family)].gotoAndStop(counter.at(family));
    }

    void setUpTruck() {
        placing(vehicle, comingX * _width, truckY * _height);
        changeFrame().gotoAndStop(drivingFrame);

        gapFamily = randomRange(1, 2) - 1;
        counter[0] = randomRange(1, kindCount);
        counter[1] = drawOtherThan(counter[0], 1, kindCount);
        for (const int family : {0, 1}) {
            std::vector<Clip> places = pattern().childrenContaining(families.at(family));
            for (const Clip& place : places) load(place);
            if (family != gapFamily) continue;
            gap = ShuffleArray(places).front();
            gap.gotoAndStop(emptyFrame);
        }
        scope.tween(vehicle, entranceTime).x(_width / 2).then([this] { truckInCentre(); });
    }

    void truckInCentre() {
        changeFrame().gotoAndStop(parkedFrame);
        for (const int family : {0, 1}) {
            for (const Clip& piece : pieces(family)) {
                piece.gotoAndStop(counter.at(family));
                piece.show();
                makeDraggable(piece);
            }
        }
        raiseTray();
    }

    // Only the empty place takes a piece, and only one of its own family.
    Clip judgeDrop() const override {
        const bool fits = gap && familyOf(currentObj()) == gapFamily && currentObj().overlaps(gap);
        return fits ? gap : Clip();
    }

    void onRightDrop(const Clip& place) override {
        star.setPosition(_mainMc.globalToLocal(place.stagePosition()));
        playOnce(star, [this] { EndStar(); });
        currentObj().hide();
        load(place);
        gap = {};
        for (const int family : {0, 1}) {
            for (const Clip& piece : pieces(family)) scope.off(piece, Pointer::press);
        }
    }

    void EndStar() {
        wrongSndChan.stop();
        ++Counter;
        hornChan = soundHorn();
        changeFrame().gotoAndStop(drivingFrame);
        scope.tween(vehicle, departureTime).x(goneX * _width).then([this] { recall_fn(); });
        scope.tween(tray, sinkTime).y(trayLowY * _height);
    }

    void recall_fn() {
        hornChan.stop();
        for (const int family : {0, 1}) {
            for (const Clip& piece : pieces(family)) piece.show();
        }
        Counter < trucksToFinish ? setUpTruck() : startFinale([this] { finish(); });
    }

    Clip star;
    int Counter = 0;               // trucks that have had their gap filled
    int gapFamily = 0;             // the index in `families` of the one with the empty place
    std::array<int, 2> counter{};  // the cargo kind of each family, a frame from 1
    Clip gap;                      // the empty place, until the right piece fills it
    Channel hornChan;
};

VOMBU_GAME(PreK_CargoPatternTruck)

}  // namespace vombu::PreK
