#pragma once

#include "bake/sound/Song.hpp"
#include "bake/support/Cache.hpp"

namespace vombu::bake {

// The app's voice singing the song, with no accompaniment. Each vowel begins with its note.
Audio sing(const Song& song);

// An MP3 file of the voice over the accompaniment, made only if it is not in the cache yet.
Digest bakeSong(const Song& song, const Cache& cache);

}  // namespace vombu::bake
