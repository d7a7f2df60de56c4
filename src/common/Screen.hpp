#pragma once

#include "runtime/Stage.hpp"

namespace vombu {

// They differ only on Android, where the full measure first claims the whole screen.
enum class Measure { full, plain };

// The screen in pixels, and sizing by shares of it.
class Screen {
public:
    explicit Screen(const Stage& stage, Measure measure = Measure::full) {
        displaySettings(stage, measure);
    }

    // Both keep the clip's proportions.
    void scalingheight(const Clip& clip, double shareOfHeight) const;
    void scalingwidth(const Clip& clip, double shareOfWidth) const;
    static void placing(const Clip& clip, double x, double y) { clip.setPosition({x, y}); }

    Point centre() const { return {_width / 2, _height / 2}; }
    // Sizes and centres a backdrop; the extra hundredth keeps its edges off the screen.
    void fillScreen(const Clip& clip, double shareOfHeight = 1.01) const;
    // The same for an overlay, which then waits hidden on its first frame.
    void layOutOverlay(const Clip& overlay, double shareOfHeight = 1.01) const;

    double _width = 0, _height = 0;  // whole numbers; the width is never the smaller

private:
    void displaySettings(const Stage& stage, Measure measure);
};

}  // namespace vombu
