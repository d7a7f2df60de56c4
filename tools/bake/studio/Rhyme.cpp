/*
 * Turns the times of a song into frame numbers, scene names and lyrics text. rhymeClip() makes a
 * clip with one frame for each verse and gives each scene a Cues, which converts moments of the
 * song to frames counted from that scene's beginning. Scenes after the first begin on a whole
 * tick, since tickOfScene() cuts off the fraction. timedLyrics() works apart from the scenes.
 */
#include "bake/studio/Rhyme.hpp"

#include <algorithm>
#include <iomanip>
#include <sstream>
#include <utility>

#include "bake/support/BakeError.hpp"
#include "rhymes/SongTicks.hpp"

namespace vombu::art {
namespace {

using bake::Seconds;
using bake::Song;
using namespace rhymes;

// A line is refused until the one before it has been there for this many ticks.
constexpr double ticksBetweenLines = 2;
// Lest a scene's timeline wrap round while the song is still ringing out.
constexpr Seconds overrun = 2s;

// The number after the last verse stands for the end of the song, which Cues::frames() and
// rhymeClip() rely on.
int tickOfScene(const Song& song, std::size_t verse) {
    const Seconds start = verse < song.verses.size() ? song.verses[verse].start : song.length;
    return static_cast<int>(tickAt(start));
}

}  // namespace

// The first scene begins at zero even if its verse starts later, so it also covers whatever comes
// before the singing.
Cues::Cues(const Song& song, std::size_t verse)
    : song(song),
      verse(verse),
      begin(verse == 0 ? Millis() : beginningOf(tickOfScene(song, verse))) {}

int Cues::frames() const {
    return frameAt(beginningOf(tickOfScene(song, verse + 1)) + overrun);
}

int Cues::word(int line, std::string_view word) const {
    const Song::Line& sung = lineNumbered(line);
    // If the word comes twice in the line, the first one counts.
    const auto found = std::ranges::find(sung.syllables, word, &Song::Syllable::word);
    if (found == sung.syllables.end()) {
        throw bake::BakeError(song.origin, "no " + std::string(word) + " in: " + sung.text);
    }
    return frameAt(found->start());
}

// The figure is held for the length of the tick, and moves when the next begins.
std::string Cues::tickLabel(int frame) const {
    // If the frame falls at 12.4 ticks, the cast gives 12 and the label is "11".
    return std::to_string(static_cast<int>(tickAt(begin + Frames(frame - 1))) - 1);
}

const Song::Line& Cues::lineNumbered(int number) const {
    // Lines count from 1. A 0 throws as well, since the index -1 turns into a huge one.
    return song.verses[verse].lines.at(number - 1);
}

int Cues::frameAt(Seconds moment) const {
    // Frame 1 lies at `begin`: a moment 2.6 frames later rounds to 3 and gives frame 4.
    // tickLabel() takes the 1 off again to go the other way.
    return std::chrono::round<Frames>(moment - begin).count() + 1;
}

Art rhymeClip(const Rhyme& rhyme, const Song& song) {
    if (rhyme.scenes.size() != song.verses.size()) {
        throw bake::BakeError(song.origin, "its recipe must have one scene for each verse");
    }
    const Art clip(static_cast<int>(rhyme.scenes.size()));
    for (int frame = 1; frame <= clip.frames(); ++frame) {
        // Frames count from 1 and verses from 0, so this tick is the one where the next verse
        // starts. With two verses, frame 2 asks for verse 2, which is the end of the song.
        const std::string name =
            "scene" + std::to_string(frame) + "_BC_" + std::to_string(tickOfScene(song, frame));
        clip.add(name, rhyme.scenes[frame - 1](Cues(song, frame - 1))).on(frame);
    }
    clip.add("strip_BC", rhyme.lyricsStrip);
    return clip.startsStopped();
}

std::string timedLyrics(const Song& song) {
    std::ostringstream lyrics;
    lyrics << std::fixed << std::setprecision(6);
    // Lets a first line at tick 0 pass, since 0 is not below -2 + 2.
    double lastTick = -ticksBetweenLines;
    const auto add = [&](Millis start, Millis end, const std::string& text) {
        const double tick = startTickOfLine(start + 1us);
        // Compares with the previous line's tick while storing this one: after a line at tick 4,
        // tick 5 is refused and 6 is accepted.
        if (tick < std::exchange(lastTick, tick) + ticksBetweenLines) {
            throw bake::BakeError(song.origin, "comes too soon to be shown: " + text);
        }
        lyrics << start / 1s << '$' << end / 1s << '$' << text << '$';
    };
    for (const Song::Verse& verse : song.verses) {
        for (const Song::Line& line : verse.lines) add(line.start(), line.end(), line.text);
        // A blank line of one tick follows each verse. It goes through the same check, so the next
        // verse cannot start less than two ticks after it. A verse must have at least one line.
        const Millis silence = (tickAt(verse.lines.back().end() - 1ms) + 1) * songTick;
        add(silence, silence + songTick, " ");
    }
    return lyrics.str();
}

}  // namespace vombu::art
