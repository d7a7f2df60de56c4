#pragma once

#include "bake/art/Art.hpp"

// Covers for a change of scene. They have the box of a backdrop, but reach far enough beyond it to
// hide the widest screen when shown at 0.94 of its height. Each plays once and rests on its last
// frame, and the pointer goes through it.
namespace vombu::art {

enum class Wipe { clouds, leaves, bubbles, curtain };
inline constexpr std::array allWipes{Wipe::clouds, Wipe::leaves, Wipe::bubbles, Wipe::curtain};

// Covers, holds and uncovers; blank on its first and last frames. Either move takes 0.4 of the
// frames, but no more than 22, and between them nothing shows through.
Art wipe(Wipe kind, int frames = 60);
// Blank on its first frame, and covers all on its last.
Art wipeCover(Wipe kind, int frames = 24);
// Begins as wipeCover ends, and is blank on its last frame.
Art wipeUncover(Wipe kind, int frames = 24);

}  // namespace vombu::art
