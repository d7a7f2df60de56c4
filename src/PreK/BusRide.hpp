#pragma once

#include <array>
#include <deque>

#include "common/Screen.hpp"
#include "runtime/Scope.hpp"

namespace vombu::PreK {

// The world that goes past the bus in PreK_ColorByNumber: three layers of scenery, and objects on
// the ground and in the sky. The bus brakes for each object, and stands until told to drive on.
class BusRide {
public:
    struct Objects {
        std::vector<Clip> ground, flying;  // in the order in which they come
        std::function<bool(const Clip&)> worthStoppingFor;
        std::function<void(const Clip&)> stoppingFor;
        std::function<void(const Clip&)> leftBehind;
    };

    // Ground objects stand on `kerb`, a y of the screen.
    BusRide(Scope& scope, const Screen& screen, File musicFile, Clip root, double kerb,
            Objects objects);

    // One frame.
    void move();
    void driveOn();

private:
    enum class Phase { driving, braking, standing };

    struct Tiling {
        std::string_view name;  // of its tiles, before their numbers
        double height, bottom;  // shares of the screen's height
        double pace;
    };

    struct Layer {
        std::vector<Clip> tiles;
        double pace = 1;  // as a share of `speed`
    };

    // One object of each kind is on the way at a time.
    struct Lane {
        std::deque<Clip> waiting;
        Clip current = {};
        bool armed = true;  // it has not yet stopped the bus
    };

    Layer layTiles(const Tiling& tiling) const;
    void sendNext(Lane& lane, Point from, const Lane& other) const;
    void brake();
    void scroll(const Layer& layer) const;
    void carry(Lane& lane);
    void stopFor(const Clip& object);
    double fullSpeed() const;

    Scope& scope;
    const Screen& screen;
    const File musicFile;
    const Clip root;
    const double kerb;
    const Objects objects;
    const std::array<Layer, 3> layers;  // the ground first
    Lane ground, sky;
    Phase phase = Phase::driving;
    double speed = fullSpeed();  // pixels a frame
    Channel engine, brakes;
    bool engineOn = true;
};

}  // namespace vombu::PreK
