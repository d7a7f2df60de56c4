#pragma once

#include "bake/sound/Audio.hpp"

namespace vombu::bake {

// The highest that a speaking voice goes. Singing goes higher.
constexpr double highestSpokenHertz = 400;

// Festival's voice is low, thin and flat. This gives it a rounder timbre, moves its pitch to around
// `hertz`, and makes its rises and falls `lilt` times as wide, as people do with small children.
Audio enliven(const Audio& speech, double hertz, double lilt);

// Stretches speech to `length` and has its pitch glide through `hertz`, evenly spaced from the
// start to the end. It stays the same speaker.
Audio intone(const Audio& speech, Seconds length, const std::vector<double>& hertz);

// A moment of some speech, and when it is to be sung.
struct Pin {
    Seconds spoken, sung;
};

struct Pitch {
    Seconds at;
    double hertz;
};

// A hundred times a second, wherever the voice has a pitch from 100 Hz to `highestHertz`.
std::vector<Pitch> trackPitch(const Audio& voice, double highestHertz);

// The speech from the first pin to the last, stretched evenly between each pin and the next, with
// its pitch gliding through `pitches`, which are timed as sung.
Audio setToNotes(const Audio& speech, const std::vector<Pin>& pins,
                 const std::vector<Pitch>& pitches);

}  // namespace vombu::bake
