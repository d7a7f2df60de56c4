/*
 * Sorts the menu's items into ready and still to fetch, and steps through the ready ones in a
 * circle by position.
 */
#include "shell/PlayOrder.hpp"

#include <algorithm>

namespace vombu::shell {

void PlayOrder::recount() {
    downcompleteCommon();
    std::erase_if(downloadRemainArr, [](const MenuItem* item) { return item->clickDisabled(); });
}

void PlayOrder::downcompleteCommon() {
    alldownloadedsongs.clear();
    downloadRemainArr.clear();
    for (const MenuItem& item : menuFile.items) {
        if (!item.downloadname.empty() && !hasPack(item)) {
            downloadRemainArr.push_back(&item);
        } else if (!item.clickDisabled()) {
            alldownloadedsongs.push_back(&item);
        }
    }
}

bool PlayOrder::isReady(const MenuItem& item) const {
    // Compares addresses, so the item must be the menu file's own and not a copy.
    return std::ranges::count(alldownloadedsongs, &item) > 0;
}

const MenuItem* PlayOrder::firstRemaining() const {
    return downloadRemainArr.empty() ? nullptr : downloadRemainArr.front();
}

void PlayOrder::startAt(const MenuItem& item) {
    _songPos = std::ranges::find(alldownloadedsongs, &item) - alldownloadedsongs.begin();
    nextgameplayed = false;
}

void PlayOrder::advance() {
    // With five ready items, position 4 is followed by 0. The list must not be empty here.
    _songPos = (_songPos + 1) % alldownloadedsongs.size();
    nextgameplayed = true;
}

}  // namespace vombu::shell
