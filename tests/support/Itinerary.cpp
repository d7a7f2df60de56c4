/*
 * Rebuilds the list of opened games and rhymes from the screen's log. A logged opening or a
 * rhyme's song begins a visit, and an event of completion finishes the latest one.
 */
#include "support/Itinerary.hpp"

#include <utility>

#include "common/GameDocClass.hpp"
#include "downloads/DownloadDataDocClass.hpp"
#include "rhymes/GeneralLyricsDocClass.hpp"
#include "runtime/SceneTimeline.hpp"
#include "shell/Scenes.hpp"

namespace vombu::test {

using offscreen::Happening;

void Itinerary::catchUp() {
    // Takes the entries out before reading them, so none is handled twice, even if this throws.
    for (const auto& [frame, kind, what, action] : std::exchange(screen.log(), {})) {
        if (kind == Happening::error) throw std::runtime_error("error: " + what);
        if (kind == Happening::missingSound) throw std::runtime_error("missing sound: " + what);
        if (kind == Happening::analytics && what == "Game Opened") visits.push_back({action});
        if (kind == Happening::sound) noteSound(what);
        if (kind == Happening::event) noteEvent(what);
    }
    if (screen.stage().scenes().scene() != shell::scenes::rhyme.name) songBegun = false;
}

// Opening a rhyme is not logged, but its song bears its name.
void Itinerary::noteSound(const std::string& path) {
    const std::string name = std::filesystem::path(path).stem();
    // "Star_Purchase/Music/Star.mp3" is the song of the rhyme "Star"; a file named otherwise in
    // the same folder is not.
    const bool isSong = path.ends_with(name + "_Purchase/Music/" + name + ".mp3");
    if (isSong && !std::exchange(songBegun, true)) visits.push_back({name});
}

void Itinerary::noteEvent(std::string_view name) {
    if (name == downloads::contentDownloadedForOther) ++packsInstalled;
    if (name == downloads::againTryDownload) ++downloadsGivenUp;
    if (name != individualContentOver && name != rhymes::RhymeCompleted) return;
    // The exchange marks the visit as finished and also tells whether it already was, so a second
    // ending throws.
    if (visits.empty() || std::exchange(visits.back().finished, true)) {
        throw std::runtime_error(std::string(name) + " was sent with nothing left to finish");
    }
}

}  // namespace vombu::test
