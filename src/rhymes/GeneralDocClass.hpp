#pragma once

#include "rhymes/GeneralLyricsDocClass.hpp"
#include "rhymes/TAPDocClass.hpp"

namespace vombu::rhymes {

// Directs one rhyme. Its clip has a frame for each scene; the children there are layers, laid out
// by their names, and the named children of those are the figures.
class GeneralDocClass : private Screen {
public:
    // Make it once the rhyme's clip is on the stage, so that the lyrics lie in front.
    explicit GeneralDocClass(Stage& stage);

    // After `_lyricsClass.addLyrics`.
    void loadRhyme(const Clip& clip);
    // Leaves the clip on the stage.
    void removeAllStuff();

    GeneralLyricsDocClass _lyricsClass;

private:
    void enterScene(int frame);
    void checkScene();
    void manageScene();
    void manageScale(const Clip& layer);
    void resize(const Clip& layer) const;
    void position(const Clip& layer) const;
    void categoriesAllClip();

    void manageEnterFrame();
    void checkPlayOnLyrics() const;
    void repeat();

    Stage& stage;
    Scope scope;
    TAPDocClass _tapClass;
    Clip _mClip;
    std::vector<Clip> childClipArr;    // the scene's figures
    std::vector<Clip> lyricsClipArr;   // those of them that follow the song
    double _lyricsChanPos = noNumber;  // the tick at which the scene gives way to the next
    int playedTimes = 1;
};

}  // namespace vombu::rhymes
