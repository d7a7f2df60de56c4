#pragma once

#include <functional>

#include "bake/sound/Song.hpp"
#include "bake/studio/Thumbnail.hpp"

namespace vombu::art {

// When things happen in a scene, as frames counted from the scene's start. A scene lasts for one
// verse, and its lines count from 1.
class Cues {
public:
    Cues(const bake::Song& song, std::size_t verse);

    // A little more than the scene lasts.
    int frames() const;
    int line(int number) const { return frameAt(lineNumbered(number).start()); }
    int endOfLine(int number) const { return frameAt(lineNumbered(number).end()); }
    // Where the line first has that word.
    int word(int line, std::string_view word) const;
    // The label that has an "_ONLYR" figure set off at about this frame.
    std::string tickLabel(int frame) const;

private:
    const bake::Song::Line& lineNumbered(int number) const;
    int frameAt(bake::Seconds moment) const;

    const bake::Song& song;
    std::size_t verse;
    bake::Seconds begin;
};

// All there is to say about a rhyme, beside its song in assets/rhymes/NAME.abc.
struct Rhyme {
    std::string name;
    Thumbnail thumbnail;  // with the title of the song
    // One for each verse. Like the strip, each stands on the bottom edge of the screen.
    std::vector<std::function<Art(const Cues&)>> scenes;
    Art lyricsStrip;
};

// The clip that the rhyme player directs.
Art rhymeClip(const Rhyme& rhyme, const bake::Song& song);

// The song's lines as the rhyme player reads them, with a blank one after each verse.
std::string timedLyrics(const bake::Song& song);

}  // namespace vombu::art
