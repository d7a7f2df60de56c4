#pragma once

#include <chrono>
#include <vector>

#include "bake/support/Disk.hpp"

namespace vombu::bake {

using Seconds = std::chrono::duration<double>;
using Decibels = double;

// Stereo sound in memory. Full scale is 1, but nothing clips until it leaves for a tool.
struct Audio {
    static constexpr int rate = 44100;
    static constexpr int channels = 2;

    std::vector<float> samples;  // left, right, left, right...

    // As bare 32-bit floats, which every tool here can read or write.
    static Audio load(const fs::path& file);
    void save(const fs::path& file) const;

    Seconds length() const;
    Decibels peak() const;
    Decibels loudness() const;  // as the ear weighs it, in LUFS

    void amplify(Decibels gain);
    void setPeak(Decibels level);  // throws for silence
    void mixIn(const Audio& other, Seconds start = {});

    // Turns the sound down, smoothly, just where it would pass `ceiling`.
    void limit(Decibels ceiling);

    // Drops the silence at both ends.
    void trim();

    // Cuts at `period` and lays what rings on past it over the start, just as it would sound the
    // second time round.
    void foldIntoLoop(Seconds period);
};

}  // namespace vombu::bake
