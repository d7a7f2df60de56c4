#pragma once

#include "common/Dragger.hpp"
#include "common/Game.hpp"

namespace vombu::PreK {

// A vehicle drives in, a tray rises from below the screen, and the child drags pieces from the
// tray onto the vehicle. How it drives and which drop is right are left to the game built on this.
class VehicleTrayGame : public Game {
protected:
    // A child of the game's clip, and its height as a share of the screen's.
    struct Sized {
        std::string_view name;
        double height;
    };

    struct Settings {
        Sized vehicle, tray;
        double backgroundHeight;
        int loop;
        std::string_view prompt;
        std::string_view horn;
        std::string_view praiseWord;
        Dragger::Manner dragging = {};
    };

    VehicleTrayGame(Stage& stage, const Settings& settings);

    // The scene is laid out, with the tray below the screen; the vehicle has yet to be placed.
    virtual void gameBegin() = 0;
    // What `currentObj` would fill where it has been dropped; an empty handle for a wrong drop.
    virtual Clip judgeDrop() const = 0;
    // The piece is back at its place in the tray by now.
    virtual void onRightDrop(const Clip& target) = 0;

    double belowScreen() const { return _height + tray.height(); }
    void raiseTray(Action then = {});
    void makeDraggable(const Clip& piece);
    const Clip& currentObj() const { return dragger.piece(); }
    void sayPrompt() { say(settings.prompt); }
    Channel soundHorn() { return playEffect(settings.horn); }
    // Confetti, cheers and praise; `then` follows the confetti.
    void startFinale(Action then = {});

    Clip bg, vehicle, tray;
    Clip hintHand;  // if there is one, a press on a piece hides it
    Channel wrongSndChan;

private:
    void begin() final;
    void placingObjects();
    void onDown(const Clip& piece);
    void onUp();

    const Settings settings;
    Dragger dragger;
};

}  // namespace vombu::PreK
