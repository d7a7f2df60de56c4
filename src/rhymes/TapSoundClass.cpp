/*
 * Turns a frame label into a sound play: the label is split, its folder number looked up in a
 * table, and the file played if staysInside accepts it.
 */
#include "rhymes/TapSoundClass.hpp"

#include <cmath>

#include "common/Sounds.hpp"
#include "rhymes/Fields.hpp"
#include "rhymes/SoundFolders.hpp"

namespace vombu::rhymes {

void TapSoundClass::loadAndPlaySound(std::string_view label) {
    const std::vector<std::string> fields = split(label, '_');
    if (fields.size() < 3) return;
    const double folder = numberIn(fields[1]);
    // Whole numbers from 1 pass, so 6 reads index 5; NaN fails, as it never equals itself.
    if (folder != std::floor(folder) || folder < 1 || folder > std::size(soundFolderName)) return;

    const auto index = static_cast<std::size_t>(folder) - 1;
    const File sound = effectFile(std::string(soundFolderName[index]) + "/" + fields[2]);
    // Labels arrive in a download.
    if (staysInside(sound.path)) _soundChannelArr.play(sound);
}

}  // namespace vombu::rhymes
