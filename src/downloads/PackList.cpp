/*
 * Reads the pack list from the app's XML, starting at construction, and answers look-ups by linear
 * search. The text arrives through a callback, so titleOf may be asked before there are entries
 * and then returns the name.
 */
#include "downloads/PackList.hpp"

#include <algorithm>
#include <pugixml.hpp>

#include "runtime/world/Journal.hpp"

namespace vombu::downloads {

PackList::PackList(Stage& stage) : scope(stage) {
    scope.loadText(
        File::inApp("filemanager.xml"), [this](const std::string& xml) { onfilemanCompletee(xml); },
        [&stage](const std::string& reason) { stage.world().journal.warning(reason); });
}

void PackList::onfilemanCompletee(const std::string& xml) {
    pugi::xml_document document;
    if (!document.load_buffer(xml.data(), xml.size())) return;
    for (const pugi::xml_node entry : document.document_element().children()) {
        if (entry.type() != pugi::node_element) continue;
        // pugixml gives an empty string or 0 for a missing attribute, so an incomplete entry is
        // still listed.
        entries.push_back({.fileName = entry.attribute("fileName").value(),
                           .downloadName = entry.attribute("downloadName").value(),
                           .size = entry.attribute("size").as_ullong()});
    }
}

const PackList::Entry* PackList::find(std::string_view name) const {
    const auto found = std::ranges::find(entries, name, &Entry::fileName);
    // Leads into `entries`, so it holds only until the vector grows or dies.
    return found == entries.end() ? nullptr : &*found;
}

std::string PackList::titleOf(const std::string& name) const {
    const Entry* entry = find(name);
    return entry && !entry->downloadName.empty() ? entry->downloadName : name;
}

}  // namespace vombu::downloads
