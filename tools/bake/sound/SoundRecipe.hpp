#pragma once

#include <optional>
#include <variant>

#include "bake/sound/Mastering.hpp"
#include "bake/sound/Speech.hpp"
#include "bake/sound/Tool.hpp"

namespace vombu::bake {

// How one sound is made. docs/sound.md describes the text that it is read from.
struct SoundRecipe {
    struct Synth {
        Words chain;
    };
    struct Glide {
        Seconds length;
        std::vector<double> hertz;
        std::vector<double> harmonics;
    };
    struct Tune {
        std::string abc;
    };
    struct Say {
        Phrase phrase{.pace = 0.92};  // unhurried, for small ears
        double hertz = 200;
        double lilt = 1.5;
    };
    struct Chant {
        Phrase phrase;
        Seconds length;
        std::vector<double> hertz;
    };
    struct Layer {
        std::variant<Synth, Glide, Tune, Say, Chant> source;
        Words effects;
        std::vector<Seconds> starts{Seconds(0)};
        Decibels gain = 0;  // of its peak, against the other layers'
    };

    std::vector<Layer> layers;
    Words effects;             // on the mix
    Role role = Role::effect;  // music loops on the last bar line of its tune
    Decibels level = 0;        // against the other sounds of its role
    std::optional<Seconds> loop;

    // Throws a BakeError that names the line at fault.
    static SoundRecipe parse(const std::string& text);

    bool loops() const { return loop || role == Role::music; }
    std::set<Phrase> phrases() const;

    // The finished sound. `speech` holds all of phrases().
    Audio render(const Speech& speech) const;
};

}  // namespace vombu::bake
