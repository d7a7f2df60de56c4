// A rhyme's lyrics text, shown through the first seconds of a song.

#include "Rig.hpp"
#include "rhymes/GeneralLyricsDocClass.hpp"

namespace vombu::test {

void tryInput(const std::string& input) {
    Rig& rig = Rig::cleared();
    if (rig.files->planted.empty()) {
        rig.files->planted["song.mp3"] = bake::readFile(appFolder() / "freesounds/Bg3.mp3");
    }
    rhymes::GeneralLyricsDocClass lyrics(rig.stage);
    lyrics.addLyrics("song", input, 1, "");
    for (int second = 0; second < 4; ++second) {
        rig.screen.tick(framesPerSecond);
        rig.screen.picture();
    }
    insist(!rig.sawAnError(), "the lyrics raised an error");
}

}  // namespace vombu::test
