#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "runtime/Scope.hpp"

namespace vombu::downloads {

// What "filemanager.xml" says of the packs. Until it is read, or if it cannot be, it lists none.
class PackList {
public:
    struct Entry {
        std::string fileName;      // the pack's name
        std::string downloadName;  // its title
        std::uint64_t size = 0;    // in bytes
    };

    // Starts reading.
    explicit PackList(Stage& stage);

    // The first entry of that name; null for a pack that is not listed.
    const Entry* find(std::string_view name) const;
    // The name itself for a pack that has no title.
    std::string titleOf(const std::string& name) const;

private:
    void onfilemanCompletee(const std::string& xml);

    std::vector<Entry> entries;
    Scope scope;
};

}  // namespace vombu::downloads
