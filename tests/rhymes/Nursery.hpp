#pragma once

#include <gmock/gmock.h>

#include "bake/studio/Studio.hpp"
#include "common/Sounds.hpp"
#include "rhymes/GeneralDocClass.hpp"
#include "support/Player.hpp"
#include "support/Sketch.hpp"

namespace vombu::test {

struct Tune {
    std::string lyrics;
    std::optional<Millis> length = 4s;  // without one, there is no song file
    int plays = 1;
    std::string type = "CONTINUE";
};

// The rhyme player on a small clip, with a tone for a song.
class Nursery : public EmptyStage {
public:
    explicit Nursery(const art::Art& rhyme, const Tune& tune = {}, Size size = {400, 300})
        : EmptyStage(size) {
        art::Studio studio;
        studio.librarySymbol("mask_mc", art::rectangle({0, 0, 100, 50}, art::white));
        writeSketch(assets / "library.clip", studio.appFolder().clips.at("library"));
        stage.loadLibrary(File::inApp("library.clip"));
        if (tune.length) bake::writeFile(storage / swfPathString / "song.mp3", tone(*tune.length));

        clip = show(rhyme);
        director.emplace(stage);
        director->_lyricsClass.addLyrics("song", tune.lyrics, tune.plays, tune.type);
        director->loadRhyme(clip);
    }

    // To the first frame at or after that moment of the song's first play.
    void playTo(Millis moment) {
        constexpr Frames loading{1};
        child.waitUntil([&] { return hasCome(moment + loading, Frames(stage.frame())); });
    }

    Player child{screen};
    Clip clip;
    std::optional<rhymes::GeneralDocClass> director;
};

// A square that takes taps, on a timeline with these labels.
inline art::Art figure(int frames, const std::vector<Label>& labels = {}) {
    const art::Art art(frames);
    art.add(art::rectangle({0, 0, 30, 30}, art::ink));
    for (const auto& [name, frame] : labels) art.label(name, frame);
    return art;
}

// Side by side.
inline art::Art groupOf(const std::vector<std::pair<std::string, art::Art>>& figures,
                        const art::Art& group = art::Art()) {
    for (double x = 0; const auto& [name, art] : figures) group.add(name, art).at(x += 40, 0);
    return group;
}

}  // namespace vombu::test
