/*
 * Plays the song, turns its position into a tick on each frame, and shows the line that starts on
 * that tick. `addLyrics` cuts the lyrics into a flat array and loads the sound; `SoundLoaded`
 * starts it and sets `soundLength`, and until then `chkLyrics` does nothing. `lpos` marks the
 * pending line, and `displayText` moves it on. `already_here` holds the next line back while the
 * last one is fresh.
 */
#include "rhymes/GeneralLyricsDocClass.hpp"

#include <utility>

#include "common/Sounds.hpp"
#include "rhymes/SongTicks.hpp"

namespace vombu::rhymes {
namespace {

constexpr std::size_t fieldsPerLine = 3;
constexpr double lineHeight = 0.08;  // of the screen
// Above and below the text, in its own units. It keeps the letters off the screen's edge, and a
// long line within a narrow screen.
constexpr double leading = 4.5;
constexpr Millis guardTime = 1s;

// Both are in `Font1`, the app's one face.
constexpr TextFormat _lyricsFormat1{.colour = {0x000000}, .align = Align::left};
constexpr TextFormat _lyricsFormat2{.colour = {0xffffff}, .align = Align::left};

Millis timeIn(const std::string& field) {
    // An unreadable start gives a time that matches no tick, so its line is not shown, and it is
    // passed over when the one after it is due.
    return numberIn(field) * 1s;
}

Clip holderOf(Stage& stage, const Clip& text, std::string name) {
    text.setName(std::move(name));
    text.setY(leading);
    Clip holder = stage.makeEmpty();
    holder.addChild(text);
    return holder;
}

File songFile(const std::string& songName) {
    return File::inStorage(swfPathString) / (songName + ".mp3");
}

}  // namespace

GeneralLyricsDocClass::GeneralLyricsDocClass(Stage& stage)
    : Screen(stage, Measure::plain),
      stage(stage),
      scope(stage),
      _lyricsText(stage.makeTextField(_lyricsFormat1, leading)),
      _lyricsHighlight(stage.makeTextField(_lyricsFormat2, leading)),
      _lyricsTextClip(holderOf(stage, _lyricsText, "lyricsText")),
      _lyricsHightlightClip(holderOf(stage, _lyricsHighlight, "lyricsHighlight")),
      maskMC(stage.make("mask_mc")) {
    for (const Clip& layer : {_lyricsTextClip, _lyricsHightlightClip, maskMC}) {
        stage.root().addChild(layer);
    }
    scalingheight(maskMC, lineHeight);
    maskMC.hide();
    // The highlight holds the same words in the other colour, right over the text, and shows just
    // where the mask covers it.
    _lyricsHightlightClip.setMask(maskMC);

    // Started here, so that in each frame the clock is ahead of whoever reads it.
    scope.everyFrame([this] { chkLyrics(); });
}

void GeneralLyricsDocClass::addLyrics(std::string songName, std::string_view lyrics, int numTime,
                                      std::string rhymeType) {
    _songName = std::move(songName);
    _lyricsArray = split(lyrics, '$');
    _numTime = numTime;
    _rhymeType = std::move(rhymeType);
    scope.loadSound(songFile(_songName), [this] { SoundLoaded(); });
}

void GeneralLyricsDocClass::removeLyrics() {
    scope.cancel();
    for (const Clip& layer : {_lyricsTextClip, _lyricsHightlightClip, maskMC}) {
        layer.removeFromParent();
    }
}

void GeneralLyricsDocClass::SoundLoaded() {
    // The length is asked of the playing channel, so the song must start first. A song of 60.2 s
    // gives 120 ticks.
    playSong();
    soundLength = tickAt(_lyricsSoundChannel.length());
}

void GeneralLyricsDocClass::playSong() {
    lpos = 0;
    // On a repeat the old channel is stopped first, so that two plays do not overlap.
    _lyricsSoundChannel.stop();
    _lyricsSoundChannel = scope.play(songFile(_songName)).then([this] { SoundCompleted(); });
}

void GeneralLyricsDocClass::SoundCompleted() {
    stage.dispatch(RhymeCompleted);
}

void GeneralLyricsDocClass::chkLyrics() {
    if (std::isnan(soundLength)) return;
    lyrics_pos = tickAt(_lyricsSoundChannel.position());

    if (startsNow(lpos)) {
        displayText();
        // This timer or the end of the wipe lets the next line in, whichever comes first. The
        // timer alone clears `lyrics_skip`.
        scope.after(guardTime, [this] { setAlready_here(); });
    }
    // The pending line has missed its turn if the one after it is due.
    if (startsNow(lpos + fieldsPerLine)) {
        // If the pending line was due at tick 5 but held back, and the one after it is due at tick
        // 7, the pending one is dropped. `lyrics_skip` keeps the following frames of that tick
        // from dropping more.
        if (!std::exchange(lyrics_skip, true)) lpos += fieldsPerLine;
        displayText();
    }
}

bool GeneralLyricsDocClass::startsNow(std::size_t line) const {
    const bool isWhole = line + fieldsPerLine <= _lyricsArray.size();
    // The last "$" leaves an empty field at the end, which is no whole line. A start of 3.7 s
    // gives tick 7, which the clock reaches at 3.25 s, so the line appears 0.45 s early.
    return isWhole && lyrics_pos == startTickOfLine(timeIn(_lyricsArray[line]));
}

void GeneralLyricsDocClass::displayText() {
    // Both calls come after `startsNow` has found a whole line at `lpos` or beyond it, so the
    // three fields read here exist.
    if (std::exchange(already_here, true)) return;
    const Millis starting = timeIn(_lyricsArray[lpos]);
    const Millis ending = timeIn(_lyricsArray[lpos + 1]);
    const std::string& text = _lyricsArray[lpos + 2];
    // An empty field has no height to be scaled by.
    layOut(text.empty() ? " " : text);
    // An end that is unreadable or not after the start gives a wipe of no length.
    wipe(ending > starting ? ending - starting : Millis());
    lpos += fieldsPerLine;
}

void GeneralLyricsDocClass::layOut(const std::string& display_lyrics) {
    const bool white = baseColour == BaseColour::white;
    _lyricsText.setTextFormat(white ? _lyricsFormat2 : _lyricsFormat1);
    _lyricsHighlight.setTextFormat(white ? _lyricsFormat1 : _lyricsFormat2);
    _lyricsText.setText(display_lyrics);
    _lyricsHighlight.setText(display_lyrics);
    for (const Clip& holder : {_lyricsTextClip, _lyricsHightlightClip}) {
        // The holders are scaled once the text is in, as their size depends on it, and both are
        // placed alike so that the letters coincide.
        scalingheight(holder, lineHeight);
        placing(holder, (_width - holder.width()) / 2, _height - holder.height());
    }
}

void GeneralLyricsDocClass::wipe(Millis duration) {
    const Clip& line = _lyricsTextClip;
    // An older wipe would pull the mask along its own path, and its end would let the next line in
    // too soon.
    scope.killTweensOf(maskMC);
    maskMC.setWidth(line.width());
    // The mask starts just left of the line and slides onto it: for a line at x = 200 that is 600
    // wide, from -400 to 200.
    placing(maskMC, line.x() - line.width(), line.y());
    scope.tween(maskMC, duration).x(line.x()).ease(Ease::linear).then([this] { onFinishTween(); });
}

}  // namespace vombu::rhymes
