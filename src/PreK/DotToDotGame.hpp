#pragma once

#include "common/Game.hpp"

namespace vombu::PreK {

// The child joins the numbered dots of a picture in order, and hears them counted. When the outline
// is closed the picture comes alive; after five pictures the game is over.
class DotToDotGame : public Game {
protected:
    struct Rules {
        std::string_view pictureMark;  // in a picture's name, before its number
        int loop;
        double backdropHeight;  // of the screen
        Pointer saysOneAt;      // the press on the first dot, or the release that joins it
    };

    DotToDotGame(Stage& stage, const Rules& rules) : Game(stage, downloadSounds), rules(rules) {}

    // Sizes and places `currentMc`, and leads to playGameNow.
    virtual void bringOnPicture() = 0;
    // `done` has just begun to play. Plays `victoryAnimation`, and leads to closePicture.
    virtual void admirePicture() = 0;

    // Makes the expected dot live.
    void playGameNow();
    void closePicture();

    Clip currentMc;
    Scope picture{scope};  // ends when the picture is closed

private:
    static constexpr int picturesToPlay = 5;

    void begin() override;
    void startGame();
    void playGame();
    void tweenAnim();
    void tweencomp();
    void stopPulse();
    void findPosition() const;
    void mcDown();
    void onUp(const Clip& under);
    void burstOn(const Clip& joined);
    void drawSegment(int number);
    void finishPicture();
    void reset();
    void celebrate();

    // An empty handle beyond the last.
    Clip dot(int number) const;
    Clip segment(int number) const;

    const Rules rules;
    std::vector<Clip> mcArray;  // the pictures, in the order of play
    std::size_t mcCounter = 0;  // which of them is current
    int count = 0;              // of finished pictures
    int ptTotalCounter = 0;     // how many dots the picture has
    int ptCounter = 0;          // the expected dot; one more than there are once all are joined
    Point scalVal;              // its own scale, which the pulse comes back to
    Tween tweenBgOut;           // the running half of the pulse
};

}  // namespace vombu::PreK
