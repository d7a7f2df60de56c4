#pragma once

#include "common/Dragger.hpp"
#include "common/Game.hpp"

namespace vombu::PreK {

// Two flowers each show a kind, and six things of those two kinds fly about the screen. The child
// drags each onto the flower of its kind. Leaves close over a sorted round, the next is dealt
// behind them, and they open again; three rounds.
class FlowerSortingGame : public Game {
protected:
    struct Rules {
        std::vector<std::string_view> words;  // of each kind, from kind 1, which is also a frame
        std::string_view prompt;
        // Whether the cheer of a sorted round waits for the last word rather than its chime, and
        // the praise with it rather than at once.
        bool cheersAfterTheWord;
        bool raisesLeaves;  // above all but the topmost, as the leaves start
    };

    FlowerSortingGame(Stage& stage, Rules rules);

    // Right after a round's count has grown.
    virtual void dealing() {}
    // As the things are found at a deal.
    virtual void collected(const Clip&) {}
    // Sets a thing to show its kind, and sizes it.
    virtual void showKind(const Clip& thing, int kind) = 0;
    virtual int kindOf(const Clip& thing) const = 0;
    // A thing that has just been sorted.
    virtual void sorted(const Clip& thing) = 0;

private:
    static constexpr int thingCount = 6;
    using Values = std::array<double, thingCount>;

    void begin() override;
    void setGame();
    void takeInput(const Clip& thing);
    void setWaypoints();
    void flyAway();
    void flyAway2();
    void fly(std::size_t place, bool first);
    void onDown(const Clip& thing);
    void onUp();
    void judge(const Clip& thing, int zone);
    void rightDrop(const Clip& thing, int zone);
    void goConfetti(Channel word, Channel chime);
    void startConfetti();
    void leafLoad();
    void stopSparkle();
    Channel sayKind(int kind) { return say(rules.words.at(kind - 1)); }

    const Rules rules;
    int mainGameCount = 0;
    bool firstTime = true;
    int color1 = 0, color2 = 0;
    std::vector<Clip> butterflies;  // those still in play, in the order found at the deal
    Clip currentButterfly;          // pressed last
    Clip held;                      // while it is under the finger; a relaunch leaves it there
    std::array<Clip, 2> flowers, zones;
    Clip activity, sparkle, confetti, leafAni;
    // The grid the flights end on, and the middle points they go round.
    Values butfliesX{}, butfliesY{}, currentXValue{}, currentYValue{};
    std::array<Point, thingCount> prev{};  // where the last flight at each place of the list ends
    int timeRange;                         // seconds, of the flight set last
    Channel bg;
    Dragger dragger{scope, _stage};
    Poller watch{scope, [this] { stopSparkle(); }};
    Timer roundEnd{scope, 2000ms, Timer::oneShot, [this] { leafLoad(); }};
};

}  // namespace vombu::PreK
