#pragma once

#include <string>
#include <vector>

namespace vombu::shell {

// What "RhymeData.xml" says of one rhyme.
struct RhymeEntry {
    std::string swfName;  // the `openfile` of its menu item
    std::string lyricsData;
    int numTimes = 1;
    std::string type;
};

// In the file's order. A malformed file has none.
std::vector<RhymeEntry> parseRhymeData(const std::string& xml);

}  // namespace vombu::shell
