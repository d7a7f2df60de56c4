/*
 * Takes apart the names that menu buttons carry and works out from them a pack's kind, its folder
 * and whether it is in storage. kindOf reads markers in the name, packFolder builds on the kind,
 * and isPresent checks that folder for a clip or a count. Lists go their own way through itemsOf
 * and isListPresent. Nothing is cached: a check looks at the files anew.
 */
#include "downloads/PackName.hpp"

#include <algorithm>
#include <charconv>

#include "common/Sounds.hpp"
#include "runtime/world/Files.hpp"

namespace vombu::downloads {
namespace {

using std::string_view;

constexpr string_view storyGameMarker = "_StGm";
constexpr char clipMark = '^';
constexpr char countMark = '$';
constexpr char listMark = ',';

bool holds(string_view text, auto part) {
    return text.find(part) != string_view::npos;
}

string_view before(string_view text, char mark) {
    // Without the mark, find gives npos, and substr then returns the whole text.
    return text.substr(0, text.find(mark));
}

string_view after(string_view text, char mark) {
    // The test is needed: npos + 1 is 0, which would return the whole text.
    return holds(text, mark) ? text.substr(text.find(mark) + 1) : string_view();
}

bool isList(string_view name) {
    // Takes both marks, so "A_Free,B_Free" without counts passes for a single name.
    return holds(name, countMark) && holds(name, listMark);
}

// Of a game pack, or of an item of a list.
File itemFolder(string_view name) {
    const string_view pack = before(name, clipMark);
    return extractionFolder(holds(pack, storyGameMarker) ? PackKind::storyGame : PackKind::game) /
           pack;
}

// True as well for a name that asks for no particular clip.
bool hasNamedClip(const Files& files, const File& folder, string_view name) {
    const std::string clip = std::string(after(name, clipMark)).append(clipExtension);
    return !holds(name, clipMark) || files.exists(folder / clipFolderName / clip);
}

// A pack without a clip folder holds no clips.
bool hasClipCount(const Files& files, const File& folder, string_view count) {
    // Stays 0 for an empty count, so a list item without one must have no clips at all. "3x" stops
    // at the x and fails.
    std::size_t expected = 0;
    const char* end = count.data() + count.size();
    const auto [stop, failure] = std::from_chars(count.data(), end, expected);
    const bool isNumber = count.empty() || (failure == std::errc() && stop == end);
    return isNumber && files.list(folder / clipFolderName).size() == expected;
}

bool isListPresent(const Files& files, string_view list) {
    return std::ranges::all_of(itemsOf(list), [&](const ListItem& item) {
        const File folder = itemFolder(item.name);
        if (!isSafePackName(item.name) || !files.exists(folder)) return false;
        // One '^' anywhere makes the whole list go by clips: in "A_Free^x$1,B_Free$3", B_Free then
        // needs only its folder, whatever its count.
        return holds(list, clipMark) ? hasNamedClip(files, folder, item.name)
                                     : hasClipCount(files, folder, item.count);
    });
}

}  // namespace

PackKind kindOf(string_view name) {
    // Checked first, so "X_StGm_Free" is a game. A name with no marker at all is a story.
    if (holds(name, "_Purchase") || holds(name, "_Free")) return PackKind::game;
    return holds(name, storyGameMarker) ? PackKind::storyGame : PackKind::story;
}

std::vector<ListItem> itemsOf(string_view list) {
    std::vector<ListItem> items;
    // An empty list still gives one item, with an empty name, and "A_Free$3," gives such an item
    // at its end.
    for (;; list = after(list, listMark)) {
        const string_view item = before(list, listMark);
        items.push_back(
            {std::string(before(item, countMark)), std::string(after(item, countMark))});
        if (!holds(list, listMark)) return items;
    }
}

std::vector<ListItem> packsOf(string_view name, string_view expectedCount) {
    if (isList(name)) return itemsOf(name);
    return {{std::string(name), std::string(expectedCount)}};
}

std::string withoutClip(string_view name) {
    return std::string(kindOf(name) == PackKind::game ? before(name, clipMark) : name);
}

bool isSafePackName(string_view name) {
    return !before(name, clipMark).empty() && !name.starts_with('.') && !holds(name, '/') &&
           !holds(name, '\0');
}

File extractionFolder(PackKind kind) {
    const File downloads = File::inStorage(swfPathString);
    if (kind == PackKind::game) return downloads;
    return downloads / (kind == PackKind::story ? "Stories_Purchase/" : "StoryGames_Purchase/");
}

File packFolder(string_view name) {
    const PackKind kind = kindOf(name);
    return kind == PackKind::game ? itemFolder(name) : extractionFolder(kind) / name;
}

bool isPresent(const Files& files, string_view name, string_view expectedCount) {
    if (isList(name)) return isListPresent(files, name);
    const File folder = packFolder(name);
    if (!isSafePackName(name) || !files.exists(folder)) return false;
    if (kindOf(name) == PackKind::game && holds(name, clipMark)) {
        return hasNamedClip(files, folder, name);
    }
    // Unlike in a list, no count here means that the folder is enough.
    return expectedCount.empty() || hasClipCount(files, folder, expectedCount);
}

}  // namespace vombu::downloads
