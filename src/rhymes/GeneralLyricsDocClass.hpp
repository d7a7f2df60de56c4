#pragma once

#include "common/Screen.hpp"
#include "rhymes/Fields.hpp"
#include "runtime/Scope.hpp"

namespace vombu::rhymes {

// The stage event at the end of a song.
constexpr std::string_view RhymeCompleted = "RhymeCompleted";

// Plays a rhyme's song, keeps its clock, and shows its words a line at a time along the bottom of
// the screen, with a highlight that wipes across as they are sung.
class GeneralLyricsDocClass : private Screen {
public:
    enum class BaseColour { black, white };  // the highlight is the other

    // Puts the lyrics on the stage, in front of what is there.
    explicit GeneralLyricsDocClass(Stage& stage);

    // `songName` is a path in the downloads folder, without its ending. `lyrics` is a run of
    // "start$end$text$", with the times in seconds.
    void addLyrics(std::string songName, std::string_view lyrics, int numTime,
                   std::string rhymeType);
    // From the next line on.
    void setBaseColour(BaseColour colour) { baseColour = colour; }
    // The song and its lyrics, from their start.
    void playSong();
    void removeLyrics();

    // In song ticks; `noNumber` until the song plays.
    double lyrics_pos = noNumber;
    double soundLength = noNumber;

    int _numTime = 1;  // plays in all
    std::string _rhymeType;

private:
    void SoundLoaded();
    void SoundCompleted();
    void chkLyrics();
    bool startsNow(std::size_t line) const;
    void displayText();
    void layOut(const std::string& display_lyrics);
    void wipe(Millis duration);
    void onFinishTween() { already_here = false; }
    void setAlready_here() { already_here = lyrics_skip = false; }

    Stage& stage;
    Scope scope;
    std::string _songName;
    Channel _lyricsSoundChannel;

    std::vector<std::string> _lyricsArray;
    std::size_t lpos = 0;       // where the fields of the pending line begin
    bool already_here = false;  // a line has only just been shown, and the next must wait
    bool lyrics_skip = false;   // a line has only just been skipped

    BaseColour baseColour = BaseColour::black;
    Clip _lyricsText, _lyricsHighlight;
    Clip _lyricsTextClip, _lyricsHightlightClip;  // their holders
    Clip maskMC;
};

}  // namespace vombu::rhymes
