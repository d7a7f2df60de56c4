#include "shell/RhymeData.hpp"

#include <pugixml.hpp>

namespace vombu::shell {
namespace {

// A comment cuts an element's text into pieces. Only the two ends of the whole are trimmed.
std::string textOf(const pugi::xml_node& element) {
    constexpr const char* blanks = " \t\r\n";
    std::string text;
    for (const pugi::xml_node piece : element.children()) text += piece.value();
    text.erase(text.find_last_not_of(blanks) + 1);
    return text.erase(0, text.find_first_not_of(blanks));
}

}  // namespace

std::vector<RhymeEntry> parseRhymeData(const std::string& xml) {
    pugi::xml_document document;
    if (!document.load_string(xml.c_str())) return {};

    // The n-th of the one kind of element belongs to the n-th of the other.
    const pugi::xml_node root = document.child("RHYMEDATA");
    pugi::xml_node lyrics = root.child("LYRICS");
    std::vector<RhymeEntry> entries;
    for (const pugi::xml_node swf : root.children("SWF")) {
        entries.push_back({.swfName = swf.attribute("NAME").value(),
                           .lyricsData = textOf(lyrics),
                           .numTimes = swf.attribute("NUMTIMES").as_int(),
                           .type = swf.attribute("TYPE").value()});
        lyrics = lyrics.next_sibling("LYRICS");
    }
    return entries;
}

}  // namespace vombu::shell
