#pragma once

#include <map>

#include "bake/sound/Mastering.hpp"

namespace vombu::bake {

// Everything that decides a sound's bytes.
struct SoundSource {
    std::string origin;  // what an error message points at
    std::string recipe;  // for SoundRecipe::parse
    Role role;

    bool operator==(const SoundSource&) const = default;
};

// The folder of sound sources: a file for each effect and tune, and the lists of what is spoken.
class SoundLibrary {
public:
    explicit SoundLibrary(fs::path folder);

    // Of the files and the lists, sorted. The games' own spoken words are in neither.
    std::vector<std::string> names() const;

    // Throws a BakeError for a name that has no source.
    SoundSource find(const std::string& name) const;

private:
    enum class Manner { plain, praise };

    void add(const std::string& name, SoundSource source);
    void addFiles();
    void addList(const std::string& list, Manner manner);
    std::string respell(const std::string& words) const;
    SoundSource spoken(const std::string& name, Manner manner) const;

    fs::path folder;
    std::map<std::string, std::string> respellings;
    std::map<std::string, SoundSource> sources;
};

// Whether a sound goes with the games that list it, and not into every installation.
bool belongsToGames(std::string_view name);

}  // namespace vombu::bake
