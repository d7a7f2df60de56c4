/*
 * Steps a rhyme's clip through its scenes in time with the song. `enterScene` shows a frame, lays
 * out its layers by their names, and sorts their figures into the tap class's lists and the list
 * that follows the song. From `loadRhyme` on, `manageEnterFrame` reads the tick that
 * `_lyricsClass` keeps, and from it changes scene, moves figures to their labels or starts the
 * rhyme over, before the tap class does its own work for the frame.
 */
#include "rhymes/GeneralDocClass.hpp"

namespace vombu::rhymes {
namespace {

// On a screen up to this many times as wide as high, layers are sized by their height.
constexpr double narrowScreen = 1.5;
// Shares of the screen. The extra hundredth keeps a layer's edges out of sight.
constexpr double usualSize = 1.01;
constexpr double largeSize = 1.2;

// Where a layer goes, as shares of the room that it leaves on the screen.
struct Anchor {
    std::string_view suffix;
    Point share;
};

// The first match counts. In the corners, T is the bottom and B the top.
constexpr Anchor anchors[] = {{"_C", {0.5, 0.5}}, {"_TR", {1, 1}}, {"_BR", {1, 0}},
                              {"_TL", {0, 1}},    {"_BL", {0, 0}}, {"_TC", {0.5, 0}},
                              {"_BC", {0.5, 1}}};

}  // namespace

// `_tapClass` is built on `scope`, so `scope` must stay declared before it.
GeneralDocClass::GeneralDocClass(Stage& stage)
    : Screen(stage, Measure::plain),
      _lyricsClass(stage),
      stage(stage),
      scope(stage),
      _tapClass(stage, scope) {
    _tapClass.setWidth(_width);
    _tapClass.setHeight(_height);
}

void GeneralDocClass::loadRhyme(const Clip& clip) {
    _mClip = clip;
    enterScene(1);
    scope.everyFrame([this] { manageEnterFrame(); });
}

void GeneralDocClass::removeAllStuff() {
    _lyricsClass.removeLyrics();
    checkScene();
    _tapClass.setAll();
    _tapClass.tapSound.removeAllSoundInstance();
    scope.cancel();
    _mClip = {};
}

// The order matters: the children belong to the frame, so the clip moves first; the old figures
// are cleared before the new ones are collected, and sorting needs the collected list.
void GeneralDocClass::enterScene(int frame) {
    _mClip.gotoAndStop(frame);
    checkScene();
    manageScene();
    categoriesAllClip();
}

void GeneralDocClass::checkScene() {
    _tapClass.removeTAPStuff();
    childClipArr.clear();
    lyricsClipArr.clear();
}

void GeneralDocClass::manageScene() {
    // `_rhymeType` is read on entering a scene, so `addLyrics` must have set it before the first
    // one.
    const bool advances = _lyricsClass._rhymeType == "CONTINUE" && !_mClip.atLastFrame();
    for (const Clip& layer : _mClip.children()) {
        manageScale(layer);
        for (const Clip& figure : layer.children()) {
            if (!figure.nameContains("instance")) childClipArr.push_back(figure);
        }
        if (advances && layer.nameContains("scene")) {
            // A layer named "a_scene_24" ends its scene at tick 24, 12 s into the song. If the
            // last field is no number, the tick is `noNumber` and the scene stays.
            _lyricsChanPos = numberIn(split(layer.name(), '_').back());
        }
    }
}

// The size comes first because `position` works from the scaled width and height. Each layer sets
// the lyrics' colour in turn, so the scene's last layer decides it.
void GeneralDocClass::manageScale(const Clip& layer) {
    using enum GeneralLyricsDocClass::BaseColour;
    resize(layer);
    _lyricsClass.setBaseColour(layer.nameContains("_WB") ? white : black);
    position(layer);
}

void GeneralDocClass::resize(const Clip& layer) const {
    const bool large = layer.nameContains("_PROB");
    if (!large && layer.nameContains("_NS")) return;
    const bool wide = !large && layer.nameContains("_WIDE");
    const double size = large ? largeSize : usualSize;
    // A 1280 by 720 screen has a ratio of 1.78 and goes by width; one of 1024 by 768 has 1.33 and
    // goes by height, unless the layer is "_WIDE". "_PROB" overrides both "_NS" and "_WIDE".
    if (wide || _width / _height > narrowScreen) {
        scalingwidth(layer, size);
    } else {
        scalingheight(layer, size);
    }
}

// A layer's origin is its centre.
void GeneralDocClass::position(const Clip& layer) const {
    for (const auto& [suffix, share] : anchors) {
        if (!layer.nameContains(suffix)) continue;
        // On a screen 1000 wide, a "_TR" layer 200 wide gets x = 100 + 1 * 800 = 900, so its right
        // edge meets the screen's. A layer wider than the screen leaves negative room, and the sum
        // still holds.
        return placing(layer, layer.width() / 2 + share.x * (_width - layer.width()),
                       layer.height() / 2 + share.y * (_height - layer.height()));
    }
    if (!layer.nameContains("_NS")) layer.setPosition(centre());
}

void GeneralDocClass::categoriesAllClip() {
    // The old handlers and lists go first, and `divideAllClips` comes last because it wires up
    // what the lists hold by then. The first match decides a figure's kind, so "_INNER" beats
    // "_TAP"; "_ONLYR" is an addition to the kind.
    _tapClass.setAll();
    for (const Clip& figure : childClipArr) {
        if (figure.nameContains("_INNER")) {
            _tapClass.innerClipSet(figure);
        } else if (figure.nameContains("_SYNC")) {
            _tapClass.syncClipSet(figure);
        } else if (figure.nameContains("_LOOP")) {
            _tapClass.loopClipSet(figure);
        } else if (figure.nameContains("_TAP")) {
            _tapClass.tapClipSet(figure);
        } else if (figure.nameContains("_OS")) {
            _tapClass.onlySoundClipSet(figure);
        } else if (figure.nameContains("_DISABLE")) {
            figure.setTappable(false);
        }
        if (figure.nameContains("_ONLYR")) lyricsClipArr.push_back(figure);
    }
    _tapClass.divideAllClips();
}

void GeneralDocClass::manageEnterFrame() {
    const double tick = _lyricsClass.lyrics_pos;
    const double lastTick = _lyricsClass.soundLength;
    // Until the song plays, both ticks are `noNumber` and these tests fail. At most one scene is
    // entered here in a frame, even if the tick has run far ahead.
    if (!_mClip.atLastFrame() && tick >= _lyricsChanPos && tick < lastTick) {
        enterScene(_mClip.currentFrame() + 1);
    }
    checkPlayOnLyrics();
    // `playedTimes` starts at 1 for the first play, so a `_numTime` of 3 gives two repeats.
    if (tick == lastTick && _lyricsClass._numTime > playedTimes && _mClip.atLastFrame()) repeat();
    _tapClass.manageAndStop();
}

// A figure is held on its label for as long as the tick lasts.
void GeneralDocClass::checkPlayOnLyrics() const {
    for (const Clip& figure : lyricsClipArr) {
        for (const Label& label : figure.labels()) {
            // Label "12" answers to tick 12; a label such as "stop" reads as `noNumber` and
            // matches no tick.
            if (numberIn(label.name) == _lyricsClass.lyrics_pos) figure.gotoAndPlay(label.frame);
        }
    }
}

void GeneralDocClass::repeat() {
    _lyricsClass.playSong();
    stage.dispatch("addSoundChannel");
    enterScene(1);
    ++playedTimes;
}

}  // namespace vombu::rhymes
