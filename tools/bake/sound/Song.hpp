#pragma once

#include "bake/sound/Audio.hpp"

namespace vombu::bake {

using Semitones = double;

// `hertz` raised by `semitones`, or lowered if they are negative.
double transpose(double hertz, Semitones semitones);

// A rhyme's words and tune, as they are sung. docs/rhymes.md describes the ABC file it is read
// from. All times count from the start of the song.
struct Song {
    struct Note {
        Seconds start, end;
        int key;  // as MIDI numbers them: middle C is 60

        double hertz() const;
    };
    struct Syllable {
        std::string word;  // that it begins, without punctuation; empty inside a word
        std::vector<Note> notes;

        Seconds start() const { return notes.front().start; }
        Seconds end() const { return notes.back().end; }
    };
    struct Line {
        std::string text;
        std::vector<Syllable> syllables;

        Seconds start() const { return syllables.front().start(); }
        Seconds end() const { return syllables.back().end(); }
    };
    struct Verse {
        Seconds start;  // of the bars that lead into it
        std::vector<Line> lines;
    };

    // Runs no tool. Throws a BakeError that names the file.
    static Song read(const fs::path& file);

    std::vector<Line> lines() const;

    fs::path origin;
    std::string abc;
    std::string title;
    std::vector<Verse> verses;
    Seconds length{};  // up to the last bar line
};

}  // namespace vombu::bake
