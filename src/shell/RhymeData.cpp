#include "shell/RhymeData.hpp"

#include <pugixml.hpp>

namespace vombu::shell {

std::vector<RhymeEntry> parseRhymeData(const std::string& xml) {
    pugi::xml_document document;
    if (!document.load_string(xml.c_str(), pugi::parse_default | pugi::parse_trim_pcdata))
        return {};

    // The n-th of the one kind of element belongs to the n-th of the other.
    const pugi::xml_node root = document.child("RHYMEDATA");
    pugi::xml_node lyrics = root.child("LYRICS");
    std::vector<RhymeEntry> entries;
    for (const pugi::xml_node swf : root.children("SWF")) {
        entries.push_back({.swfName = swf.attribute("NAME").value(),
                           .lyricsData = lyrics.text().get(),
                           .numTimes = swf.attribute("NUMTIMES").as_int(),
                           .type = swf.attribute("TYPE").value()});
        lyrics = lyrics.next_sibling("LYRICS");
    }
    return entries;
}

}  // namespace vombu::shell
