#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "runtime/File.hpp"

namespace vombu {
class Files;
}

// A menu button names a pack ("PreK_TastyNumbers_Purchase"), one clip of a pack ("Pack^clip"), or
// a list of either, each with the number of its clip files ("A_Free$3,B_Free$1").
namespace vombu::downloads {

enum class PackKind { game, story, storyGame };

constexpr std::string_view clipExtension = ".clip";
// Inside a pack's folder.
constexpr std::string_view clipFolderName = "SWF";

PackKind kindOf(std::string_view name);

struct ListItem {
    std::string name;
    std::string count;  // empty if the item gives none

    bool operator==(const ListItem&) const = default;
};

// The parts between the commas; a name without a comma is one item.
std::vector<ListItem> itemsOf(std::string_view list);

// The packs that a button needs: those of its list, or the one it names with `expectedCount`.
std::vector<ListItem> packsOf(std::string_view name, std::string_view expectedCount = {});
// The name of the pack itself, for a name that is no list.
std::string withoutClip(std::string_view name);

// False for a name that would lead to some other folder than a pack's own.
bool isSafePackName(std::string_view name);

// Where the zip of such a pack is stored, and what its entries' paths start from.
File extractionFolder(PackKind kind);
// For a name that is no list.
File packFolder(std::string_view name);

// Whether the pack, or every pack of a list, is in storage. With an expected count, the pack must
// hold exactly that many clip files.
bool isPresent(const Files& files, std::string_view name, std::string_view expectedCount = {});

}  // namespace vombu::downloads
