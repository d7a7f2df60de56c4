#pragma once

#include <functional>

#include "shell/menu/MenuFile.hpp"

namespace vombu::shell {

// Which items of the menu can be opened and which still need their pack, and how far the child
// has come among the first. The items themselves belong to the menu file.
class PlayOrder {
public:
    using PresenceTest = std::function<bool(const MenuItem&)>;

    PlayOrder(const MenuFile& menuFile, PresenceTest hasPack)
        : menuFile(menuFile), hasPack(std::move(hasPack)) {}

    // Sorts the items anew by what storage holds now.
    void recount();
    // The same, but decorations whose pack is missing remain to be fetched too.
    void downcompleteCommon();

    bool isReady(const MenuItem& item) const;
    // None once every pack is there.
    const MenuItem* firstRemaining() const;

    // `item` is ready.
    void startAt(const MenuItem& item);
    // The first item follows the last.
    void advance();
    const MenuItem& current() const { return *alldownloadedsongs.at(_songPos); }
    // Whether the current item followed on from another, and was not chosen in the menu.
    bool chained() const { return nextgameplayed; }

private:
    const MenuFile& menuFile;
    PresenceTest hasPack;
    std::vector<const MenuItem*> alldownloadedsongs;  // the ready items, in file order
    std::vector<const MenuItem*> downloadRemainArr;
    std::size_t _songPos = 0;
    bool nextgameplayed = false;
};

}  // namespace vombu::shell
