#pragma once

#include <string_view>

namespace vombu::rhymes {

// The folders of the sound library, which frame labels name by their place here, counted from 1.
inline constexpr std::string_view soundFolderName[] = {
    "actions",     "animals", "birds",        "boing", "eating",          "emotions", "house",
    "instruments", "laugh",   "other sounds", "Sfx",   "springs&strings", "switch",   "vehicle",
    "vocals",      "water",   "whistle",      "xtra",  "y_activities",    "zz_Games"};

}  // namespace vombu::rhymes
