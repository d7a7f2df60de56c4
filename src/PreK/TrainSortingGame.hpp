#pragma once

#include <array>
#include <map>

#include "PreK/VehicleTrayGame.hpp"

namespace vombu::PreK {

// A train of two coaches rolls in and the view zooms onto them. The child drags eight pictures
// from the tray, each onto the coach of its category, and the train leaves.
class TrainSortingGame : public VehicleTrayGame {
protected:
    // A category is 1 or 2, which is also the frame of the coach art that shows it.
    struct Record {
        std::array<std::string_view, 3> textArray;   // the caption of each category, after ""
        std::array<std::array<int, 2>, 2> tryArray;  // two rows: the categories of coach1, coach2
        int oddCategory;                             // of the pieces o1 and o3
        std::array<std::string_view, 2> hintHands;   // for each row
        std::string_view praiseWord;
    };

    TrainSortingGame(Stage& stage, const Record& record);

private:
    struct Coach {
        Clip slots, zone, burst;
    };

    void gameBegin() override;
    void hideVictoryPopup() const;
    void dressTrain();
    Coach dressCoach(int number, int category, std::string_view captionField) const;

    // The journey, in its order.
    void arrive();
    void hault();
    void zoom(const Clip& clip, Point to, double factor, Action then = {});
    void GameFinish();
    void AfterOut();
    void MonsterFinalAnim();
    void stoptrain();
    void setRolling(bool rolling) const;
    Clip trainPart(std::string_view path) const { return vehicle["trainIn"][path]; }

    // The sorting.
    void makeNextSetReady();
    void zoomIn(const Clip& piece);
    const Coach& coachOf(const Clip& piece) const;
    Clip judgeDrop() const override;
    void onRightDrop(const Clip& slots) override;
    void disappear();
    void nextObjectShown();
    void burstOnRight() const;

    const Record record;
    Coach oddCoach, evenCoach;            // they take o1 and o3, and o2 and o4
    std::map<std::string, int> scores;    // right drops, by the name of the piece
    int count = 0;                        // and in all
    double scaleVal = 1, scalevalBg = 1;  // how far the train and the background are zoomed
    Channel TrainHornSndChan;
    Poller burstPoller{scope, [this] { burstOnRight(); }};
};

}  // namespace vombu::PreK
