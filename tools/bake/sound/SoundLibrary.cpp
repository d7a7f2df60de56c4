/*
 * Keeps a table from the name of a sound to the recipe, origin and role that make it. Effects and
 * tunes take their recipe from a file's text, while spoken sounds have theirs composed from the
 * words in their own name. The constructor fills the table, and lookups only read it. Respellings
 * are loaded before the lists, because composing a spoken recipe uses them.
 */
#include "bake/sound/SoundLibrary.hpp"

#include <iomanip>
#include <regex>
#include <sstream>

#include "bake/support/BakeError.hpp"

namespace vombu::bake {
namespace {

// Ends the name of every spoken file. The rest of its name is its words.
constexpr std::string_view spokenSuffix = "_Zarrow";

// Slower, higher and more sing-song than a prompt.
constexpr auto praiseDelivery = " pace 0.87 pitch 235 lilt 2";

// Without blank lines and comments. A list that is not there is empty.
std::vector<std::string> entriesOf(const fs::path& list) {
    std::vector<std::string> entries;
    std::istringstream in(fs::exists(list) ? readFile(list) : "");
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && !line.starts_with('#')) entries.push_back(line);
    }
    return entries;
}

// Splits at the first separator, and the last entry for a word wins. Since respell looks up one
// word at a time, an entry for several words would not be found.
std::map<std::string, std::string> readRespellings(const fs::path& list) {
    constexpr std::string_view separator = " = ";
    std::map<std::string, std::string> table;
    for (const auto& entry : entriesOf(list)) {
        const auto split = entry.find(separator);
        if (split == std::string::npos) throw BakeError(list, "no ' = ' in " + entry);
        table[entry.substr(0, split)] = entry.substr(split + separator.size());
    }
    return table;
}

// The whole name has to match, so "games/Bg2" is music but "games/Bg2x" is an effect.
Role roleOfFile(const std::string& name) {
    static const std::regex music(R"(Instrumental/.*|games/Bg\d+)");
    if (std::regex_match(name, music)) return Role::music;
    return name.ends_with(spokenSuffix) ? Role::voice : Role::effect;
}

}  // namespace

bool belongsToGames(std::string_view name) {
    return name.starts_with("games/");
}

SoundLibrary::SoundLibrary(fs::path sourceFolder)
    : folder(std::move(sourceFolder)), respellings(readRespellings(folder / "respellings.txt")) {
    addFiles();
    addList("spoken.txt", Manner::plain);
    addList("praise.txt", Manner::praise);
}

std::vector<std::string> SoundLibrary::names() const {
    std::vector<std::string> all;
    for (const auto& [name, source] : sources) all.push_back(name);
    return all;
}

SoundSource SoundLibrary::find(const std::string& name) const {
    if (const auto found = sources.find(name); found != sources.end()) return found->second;
    // Composed on the spot and not stored, so names() does not list it. The table comes first, so
    // a delivery from a list is kept.
    if (belongsToGames(name) && name.ends_with(spokenSuffix)) return spoken(name, Manner::plain);
    throw BakeError(name, "no such sound in " + folder.string());
}

void SoundLibrary::add(const std::string& name, SoundSource source) {
    if (!sources.emplace(name, std::move(source)).second) throw BakeError(name, "has two sources");
}

void SoundLibrary::addFiles() {
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        const fs::path& file = entry.path();
        if (file.extension() != ".abc" && file.extension() != ".sfx") continue;
        // "games/Bg1.abc" is named "games/Bg1". Two files that differ only in extension therefore
        // clash in add().
        const std::string name = file.lexically_relative(folder).replace_extension();
        add(name, {file, readFile(file), roleOfFile(name)});
    }
}

void SoundLibrary::addList(const std::string& list, Manner manner) {
    // Two games may well list the same word, but not with two deliveries.
    for (const auto& name : entriesOf(folder / list)) {
        const SoundSource source = spoken(name, manner);
        const auto listed = sources.find(name);
        // An identical source is passed over. A different one goes to add(), which throws because
        // the name is taken.
        if (listed == sources.end() || listed->second != source) add(name, source);
    }
}

// Words are looked up exactly, with their case and punctuation, and joined by single spaces.
std::string SoundLibrary::respell(const std::string& words) const {
    std::istringstream in(words);
    std::string respelt;
    for (std::string word; in >> word;) {
        const auto found = respellings.find(word);
        if (!respelt.empty()) respelt += ' ';
        respelt += found == respellings.end() ? word : found->second;
    }
    return respelt;
}

SoundSource SoundLibrary::spoken(const std::string& name, Manner manner) const {
    std::string words = fs::path(name).filename();
    if (words.ends_with(spokenSuffix)) words.resize(words.size() - spokenSuffix.size());

    std::ostringstream recipe;
    // Quoting keeps the words together as one argument and escapes any quotation marks in them.
    // "games/Cat_Zarrow" gives: say "Cat", unless Cat is respelt.
    recipe << "say " << std::quoted(respell(words))
           << (manner == Manner::praise ? praiseDelivery : "");
    return {name, recipe.str(), Role::voice};
}

}  // namespace vombu::bake
