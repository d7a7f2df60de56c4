#pragma once

#include "bake/art/Art.hpp"

// Each effect plays once and rests on its last frame, and shows nothing on that frame or on its
// first. The pointer goes through it. Add .startsStopped() to one that must wait for the game.
namespace vombu::art {

// These fill the screen and have the box of a backdrop. Give them 30 frames or more.

// For the end of a game.
Art confetti(int frames = 120);
// For a won round.
Art starShower(int frames = 50);
Art risingBalloons(int frames = 120);

// How long the show at the end of a game lasts.
constexpr int finaleFrames = 130;
// `show`, with confetti over it, waiting to be played.
Art underConfetti(const Art& show);
// The same as the child `cheer` of a still clip.
Art cheerUnderConfetti(const Art& show);

// These suit a thing the size of this box, and reach a little beyond it. Give them 8 frames or
// more.
constexpr Rect effectBox{-100, -100, 200, 200};

Art starBurst(int frames = 24);
Art sparkles(int frames = 30);
Art balloonPop(const Hue& hue, int frames = 16);
Art bubblePop(int frames = 14, const Hue& hue = blue);
Art smokePuff(int frames = 20);
// Pops in, wobbles and pops out:  briefly(crossMark(), 24)
Art briefly(const Art& art, int frames = 24);

// One glint, 64 across, that comes and goes for ever.
Art twinkle(int frames = 40, const Hue& hue = yellow);

}  // namespace vombu::art
