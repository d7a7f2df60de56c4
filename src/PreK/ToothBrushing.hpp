#pragma once

#include <array>

#include "common/Dragger.hpp"
#include "common/Screen.hpp"
#include "runtime/Scope.hpp"

namespace vombu::PreK {

// The second half of a round of PreK_ClumsyDinoPattern: a brush comes, the child scrubs the
// dino's coloured teeth with it until all are white, and a star shines on them.
class ToothBrushing {
public:
    struct Round {
        std::vector<Clip> teeth;
        std::array<int, 2> colours;  // the frames of the round's two colours
        bool showsHint;
        std::function<void()> done;  // once the star has shone
    };

    // Everything it starts ends with it, or with `outer`.
    ToothBrushing(Scope& outer, const Stage& stage, const Screen& screen, File musicFile, Clip root,
                  Round round);

private:
    static constexpr int toothCount = 7;
    static constexpr int cleanFrame = 3;
    static constexpr double alphaRate = 0.025;  // taken from a colour by one stroke
    static constexpr double cleanAlpha = 0.2;   // and at or under this it is gone
    static constexpr int starPasses = 2;

    void onObjectSndComplete();
    void startHint();
    void glideHandToTeeth();
    void endHint();
    void Brush3_Down();
    void onBrushDown();
    void holdBrush();
    void onStageUp();
    void onBrushMove();
    bool scrub(const Clip& tooth);
    void brushingComplete();
    void star_last_frame();
    Point centre() const { return screen.centre(); }
    Channel play(std::string_view ownName);

    Scope scope;
    const Stage& stage;
    const Screen& screen;
    const File musicFile;
    const Clip root, brush, brush3, hand, star;
    const Round round;
    Dragger dragger;
    int teethCount = 0;  // brushed clean so far, of `toothCount`
    int starPassesPlayed = 0;
    Channel brushingSound;
};

}  // namespace vombu::PreK
