/*
 * Scrolls a landscape past a bus, brakes for chosen objects and keeps the sounds in step. The
 * constructor lays out the tiles and parks the objects; after that each call of move() advances
 * one frame. Ground and sky share one speed and one phase: an object in its stop zone turns
 * driving into braking, brake() ends in standing, and nothing moves until driveOn(). Objects
 * circulate, rejoining the end of their lane's queue once they have left the screen.
 */
#include "PreK/BusRide.hpp"

#include <utility>

namespace vombu::PreK {
namespace {

// Of the screen's height.
constexpr double travelPerFrame = 0.05;
constexpr double objectHeight = 0.95;
constexpr double flyingLevel = 0.05;

constexpr int brakingFrames = 16;
constexpr double tileSpacing = 0.91;  // of a tile's width, so that neighbours overlap
constexpr double parkedAt = -10;      // screen widths
constexpr double goneAt = -1.02;      // of the object's width

// Two tiles 1000 wide end up 0.91 * 1000 = 910 apart, centre to centre, and so overlap by 90.
void chain(const Clip& tile, const Clip& behind) {
    tile.setX(behind.x() + tileSpacing * (behind.width() + tile.width()) / 2);
}

}  // namespace

// `screen` and `root` must stay declared before `layers`, whose layTiles calls read them. The
// lanes are filled from this->objects because the parameter of the same name has been moved from.
// Each lane needs at least one object, as sendNext takes the front of its queue.
BusRide::BusRide(Scope& scope, const Screen& screen, File musicFile, Clip root, double kerb,
                 Objects objects)
    : scope(scope),
      screen(screen),
      musicFile(std::move(musicFile)),
      root(std::move(root)),
      kerb(kerb),
      objects(std::move(objects)),
      layers{layTiles({.name = "ground", .height = 0.2, .bottom = 0.9, .pace = 1}),
             layTiles({.name = "hill", .height = 0.2, .bottom = 0.7, .pace = 0.5}),
             layTiles({.name = "bg", .height = 0.8, .bottom = 0.7, .pace = 0.25})},
      ground{{this->objects.ground.begin(), this->objects.ground.end()}},
      sky{{this->objects.flying.begin(), this->objects.flying.end()}},
      engine(scope.loop(this->musicFile / "BusEngine.mp3")) {
    for (const Lane* lane : {&ground, &sky}) {
        for (const Clip& object : lane->waiting) {
            screen.scalingheight(object, objectHeight);
            object.setX(parkedAt * screen._width);
        }
    }
}

BusRide::Layer BusRide::layTiles(const Tiling& tiling) const {
    const auto& [name, height, bottom, pace] = tiling;
    Layer layer{.tiles = {}, .pace = pace};
    const std::size_t childCount = root.children().size();
    for (std::size_t number = 0; number < childCount; ++number) {
        const Clip tile = root.find(std::string(name) + std::to_string(number));
        if (!tile) continue;
        screen.scalingheight(tile, height);
        tile.setPosition({tile.width() / 2, bottom * screen._height - tile.height() / 2});
        if (!layer.tiles.empty()) chain(tile, layer.tiles.back());
        layer.tiles.push_back(tile);
    }
    return layer;
}

void BusRide::move() {
    const double width = screen._width;
    const Clip& firstTile = layers.front().tiles.front();
    if (!ground.current) sendNext(ground, {3 * width + 2 * firstTile.width(), kerb}, sky);
    if (!sky.current) {
        sendNext(sky, {2 * width + firstTile.x(), flyingLevel * screen._height}, ground);
    }
    if (phase == Phase::standing) return;

    if (phase == Phase::braking) {
        // The exchange starts the sound just once after a stop. At first engineOn is already true,
        // as the constructor's loop is playing.
        brake();
    } else if (!std::exchange(engineOn, true)) {
        engine = scope.play(musicFile / "BusEngine.mp3");
    }
    for (const Clip& tyre : {root["bus.tyre1"], root["bus.tyre2"]}) {
        tyre.setRotation(tyre.rotation() + speed / 2);
    }
    for (const Layer& layer : layers) scroll(layer);
    carry(ground);
    carry(sky);
}

void BusRide::driveOn() {
    phase = Phase::driving;
    speed = fullSpeed();
}

void BusRide::sendNext(Lane& lane, Point from, const Lane& other) const {
    lane.current = lane.waiting.front();
    lane.waiting.pop_front();
    lane.armed = true;
    lane.current.setPosition(from);
    if (other.current && lane.current.overlaps(other.current)) {
        lane.current.moveBy({2 * other.current.width() + screen._width, 0});
    }
}

void BusRide::brake() {
    // On a screen 800 high full speed is 40, so each frame takes off 2.5. The sixteenth reaches 0
    // and the seventeenth goes below it, which makes the bus stand; the ground rolls on 300 pixels
    // meanwhile.
    speed -= fullSpeed() / brakingFrames;
    if (speed >= 0) return;
    speed = 0;
    phase = Phase::standing;
}

void BusRide::scroll(const Layer& layer) const {
    // The tiles form a ring: a first tile that has gone off to the left rejoins behind the last
    // one.
    const Clip* ahead = &layer.tiles.back();
    for (const Clip& tile : layer.tiles) {
        tile.moveBy({-layer.pace * speed, 0});
        if (tile.x() < -tile.width()) chain(tile, *ahead);
        ahead = &tile;
    }
}

void BusRide::carry(Lane& lane) {
    // A copy, as lane.current is emptied before leftBehind is told of the object.
    const Clip object = lane.current;
    object.moveBy({-speed, 0});
    const double pastEdge = screen._width - object.x();
    // On a screen 1200 wide, an object 300 wide can stop the bus while its x is between 1050 and
    // 1200.
    const bool inStopZone = pastEdge > 0 && pastEdge < object.width() / 2;
    if (phase == Phase::driving && lane.armed && inStopZone && objects.worthStoppingFor(object)) {
        lane.armed = false;
        stopFor(object);
    }
    if (object.x() < goneAt * object.width()) {
        lane.waiting.push_back(std::exchange(lane.current, {}));
        objects.leftBehind(object);
    }
}

void BusRide::stopFor(const Clip& object) {
    phase = Phase::braking;
    engine.stop();
    engineOn = false;
    if (!brakes.playing()) brakes = scope.play(musicFile / "BusStop.mp3");
    objects.stoppingFor(object);
}

double BusRide::fullSpeed() const {
    return travelPerFrame * screen._height;
}

}  // namespace vombu::PreK
