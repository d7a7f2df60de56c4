#pragma once

#include "kit/Monsters.hpp"

// How the cast moves, whatever its shape. Only Monsters.cpp needs this.
namespace vombu::art {

// A look of the eyes or the mouth, which lasts until the next.
struct Expression {
    int from;
    std::string look;
};

// What belongs to a side is given as for the left one, and mirrored for the right.
struct Acting {
    int frames = 1;
    Motion whole = {};  // about the ground, feet and all
    Motion torso = {};  // about the ground, while the feet stay
    Motion face = {};   // slides over the body, which reads as a turn of the head
    Motion gaze = {};   // slides the irises, at most 4.3 in an eye of radius 20
    Motion jaw = {};
    Motion leftArm = {}, rightArm = {};  // turned outwards from hanging
    Motion leftFoot = {}, rightFoot = {};
    Motion ears = {};  // turned upwards
    Motion tail = {};
    Motion shadow = {};
    std::vector<Expression> eyes = {{1, "open"}};  // open, half, shut, sorry, joy
    std::vector<Expression> mouth = {{1, "smile"}};
};

Acting actingOf(Act act);

// The same keyframes with every value multiplied by `factor`.
Keyframes times(Keyframes keys, double factor);

}  // namespace vombu::art
