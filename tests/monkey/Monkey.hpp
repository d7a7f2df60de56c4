#pragma once

#include <map>

#include "Watchdog.hpp"
#include "app/App.hpp"
#include "support/Itinerary.hpp"
#include "support/RandomFinger.hpp"

namespace vombu::test {

// What the monkey has got up to, over all starts of the app.
struct Tally {
    struct Item {
        int opened = 0, finished = 0;
    };

    long events = 0;  // a tap, a step of a finger, a key or a notice
    std::map<std::string, long> counts;
    std::map<std::string, Item> items;  // every game and rhyme of the menu
};

// One start of the whole app, in the hands of a monkey.
class Monkey {
public:
    Monkey(const offscreen::Setup& device, const platform::Settings& settings, Tally& tally);

    // Until the app quits or the tally has that many events. Throws at the first fault.
    void playUntil(long events);
    // Where the app is, for a report.
    std::string whereabouts() const;
    void takePicture(const std::string& name) { child.takePicture(name); }

private:
    struct Trick {
        double weight;
        void (Monkey::*perform)();
    };

    void performOneOf(const std::vector<Trick>& tricks);
    void tapAnywhere();
    void tapAButton();
    void swipe();
    void fumble();
    void playAWhile();
    void playToTheEnd();
    void chooseAnItem();
    void cancelADownload();
    void pressAKey();
    void goAway();
    void idle();

    void tap(Point point);
    void notify(Notice notice);
    void pass(double frames);
    Point anywhere();
    Point somewhereThatListens();
    bool chance(double share) { return random.next() < share; }
    bool inAnItem() const;
    bool hasQuit() const { return screen.device().state.quit; }
    void writeUpTally();

    Tally& tally;
    Random random;
    offscreen::Offscreen screen;
    Stage& stage = screen.stage();
    Player child{screen};
    App app;
    shell::Menu& menu = app.document().menu();
    RandomFinger finger;
    Itinerary itinerary{screen};
    Watchdog watchdog{child, menu};
    std::size_t visitsTallied = 0;
    long looksUntil = 0;  // a frame
};

}  // namespace vombu::test
