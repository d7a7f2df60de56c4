#include "Monkey.hpp"

#include <algorithm>

#include "runtime/SceneTimeline.hpp"

namespace vombu::test {
namespace {

constexpr int fingers = 3;
// Decoding a scene's pictures takes most of a run's time, so frames are drawn several in a row.
constexpr double chanceOfLooking = 0.0005;  // in each frame
constexpr int framesInALook = 6;
constexpr double overshoot = 0.05;  // of the screen: a finger may slide off it
constexpr Millis longestRhyme = 3min;
// A tick waits for the network and the disk, so that a seed replays exactly.
constexpr Millis networkPatience = 30s;

}  // namespace

Monkey::Monkey(const offscreen::Setup& device, const platform::Settings& settings, Tally& tally)
    : tally(tally),
      random(device.seed + 1),
      screen(device),
      app(stage, settings, networkPatience),
      finger(child, device.seed + 2) {}

void Monkey::playUntil(long events) {
    static const std::vector<Trick> inAnItemTricks{
        {20, &Monkey::tapAnywhere}, {10, &Monkey::swipe},         {30, &Monkey::fumble},
        {10, &Monkey::playAWhile},  {6, &Monkey::tapAButton},     {4, &Monkey::idle},
        {2, &Monkey::pressAKey},    {0.4, &Monkey::playToTheEnd}, {0.5, &Monkey::goAway}};
    static const std::vector<Trick> elsewhereTricks{
        {20, &Monkey::chooseAnItem}, {10, &Monkey::tapAButton}, {5, &Monkey::tapAnywhere},
        {5, &Monkey::swipe},         {5, &Monkey::fumble},      {10, &Monkey::idle},
        {1, &Monkey::pressAKey},     {1, &Monkey::goAway},      {10, &Monkey::cancelADownload}};
    while (!hasQuit() && tally.events < events) {
        performOneOf(inAnItem() ? inAnItemTricks : elsewhereTricks);
        pass(random.between(0, 3));
        writeUpTally();
    }
    tally.counts["packs installed"] += itinerary.packsInstalled;
    tally.counts["downloads cancelled or failed"] += itinerary.downloadsGivenUp;
    tally.counts["quits"] += hasQuit();
    for (const auto& [name, finished] : itinerary.visits) tally.items[name].finished += finished;
}

void Monkey::writeUpTally() {
    for (; visitsTallied < itinerary.visits.size(); ++visitsTallied) {
        ++tally.items[itinerary.visits[visitsTallied].name].opened;
    }
}

std::string Monkey::whereabouts() const {
    return "frame " + std::to_string(stage.frame()) + " in " + stage.scenes().scene() +
           (itinerary.visits.empty() ? "" : ", last opened " + itinerary.visits.back().name);
}

void Monkey::performOneOf(const std::vector<Trick>& tricks) {
    double total = 0;
    for (const Trick& trick : tricks) total += trick.weight;
    double lot = random.between(0, total);
    for (const auto& [weight, perform] : tricks) {
        if ((lot -= weight) < 0) return (this->*perform)();
    }
}

// The tricks

void Monkey::tapAnywhere() {
    tap(anywhere());
}

// Often several times over, with no frame in between.
void Monkey::tapAButton() {
    const Point point = somewhereThatListens();
    do {
        tap(point);
    } while (chance(0.3) && !hasQuit());
}

void Monkey::swipe() {
    const Point from = chance(0.5) ? anywhere() : somewhereThatListens();
    const Point to = anywhere();
    const int steps = random.between(1, 8);
    stage.press(from);
    for (int step = 1; step <= steps; ++step) {
        stage.move(from + (to - from) * (static_cast<double>(step) / steps));
        pass(1);
    }
    stage.release(to);
    tally.events += steps + 2;
}

// A whole hand: fingers come and go in any order, and may stay down through what follows.
void Monkey::fumble() {
    do {
        const int which = random.between(0, fingers);
        const Point point = chance(0.5) ? anywhere() : somewhereThatListens();
        switch (static_cast<int>(random.between(0, 3.2))) {
            case 0: stage.press(point, which); break;
            case 1: stage.move(point, which); break;
            case 2: stage.release(chance(0.5) ? point : stage.pointer(), which); break;
            default: stage.leave();
        }
        ++tally.events;
        pass(random.between(0, 2));
    } while (chance(0.8) && !hasQuit());
}

void Monkey::playAWhile() {
    for (int frames = random.between(0, 60); frames > 0 && inAnItem(); --frames) {
        tally.events += finger.step();
        pass(1);
    }
}

// Whatever has been done to a game, it can still be finished.
void Monkey::playToTheEnd() {
    for (int which = 0; which < fingers; ++which) stage.release(stage.pointer(), which);
    // A rhyme whose song has been cut off waits for Home.
    const bool isRhyme = stage.scenes().scene() == shell::scenes::rhyme.name;
    const Millis end = stage.now() + (isRhyme ? longestRhyme : RandomFinger::longestGame);
    while (inAnItem() && stage.now() < end) {
        tally.events += finger.step();
        pass(1);
    }
    if (inAnItem() && !isRhyme) {
        throw std::runtime_error("dead screen: the game cannot be finished");
    }
}

// The one it knows least, so that a short run gets everywhere too.
void Monkey::chooseAnItem() {
    const auto least = std::ranges::min_element(
        tally.items, {}, [](const auto& item) { return item.second.opened; });
    const Clip thumbnail = menu.reveal(least->first);
    if (const auto point = thumbnail ? child.reach(thumbnail) : std::nullopt) tap(*point);
}

void Monkey::cancelADownload() {
    const Clip panel = child.see("MainProcBar");
    if (const auto point = panel ? child.reach(panel["cancelBtn"]) : std::nullopt) tap(*point);
}

void Monkey::pressAKey() {
    notify(chance(0.3) ? Notice::backKey : Notice::otherKey);
    ++tally.counts["keys"];
}

// Devices do not always pair the two notices.
void Monkey::goAway() {
    if (chance(0.9)) notify(Notice::deactivate);
    idle();
    if (chance(0.9)) notify(Notice::activate);
    ++tally.counts["deactivations"];
}

void Monkey::idle() {
    pass(random.between(0, chance(0.05) ? 400 : 20));
}

// Their parts

void Monkey::tap(Point point) {
    child.tapAt(point);
    ++tally.events;
}

void Monkey::notify(Notice notice) {
    if (hasQuit()) return;
    stage.notify(notice);
    ++tally.events;
}

void Monkey::pass(double frames) {
    itinerary.catchUp();
    for (; frames >= 1 && !hasQuit(); --frames) {
        screen.tick();
        ++tally.counts["frames"];
        itinerary.catchUp();
        watchdog.watch();
        if (chance(chanceOfLooking)) looksUntil = stage.frame() + framesInALook;
        if (stage.frame() >= looksUntil) continue;
        watchdog.look();
        ++tally.counts["frames drawn"];
    }
}

Point Monkey::anywhere() {
    const auto [width, height] = stage.size();
    return {width * random.between(-overshoot, 1 + overshoot),
            height * random.between(-overshoot, 1 + overshoot)};
}

// Home is in every game, and would end most visits before they have begun.
Point Monkey::somewhereThatListens() {
    std::vector<Clip> listening = child.listening();
    if (chance(0.95)) std::erase(listening, child.see("btnHome"));
    if (listening.empty()) return anywhere();
    return child.reach(anyOf(listening, random)).value_or(anywhere());
}

bool Monkey::inAnItem() const {
    const shell::Scene scene{stage.scenes().scene(), stage.scenes().frame()};
    return !hasQuit() && (scene == shell::scenes::game || scene == shell::scenes::rhyme);
}

}  // namespace vombu::test
