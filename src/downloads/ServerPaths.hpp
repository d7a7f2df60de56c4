#pragma once

#include "downloads/PackName.hpp"

namespace vombu::downloads {

struct ServerPaths {
    std::string_view selector;  // on the content server
    std::string_view bucket;    // the folder of zips in the cloud bucket
    std::string_view fallback;  // the folder of zips on the content server
};

constexpr ServerPaths serverPathsOf(PackKind kind) {
    switch (kind) {
        case PackKind::story:
            return {"/VombuMathZip/downloadstory.php", "/StoryFiles/", "/VombuMathZip/StoryFiles/"};
        case PackKind::storyGame:
            return {"/VombuMathZip/downloadstorygames.php", "/StoryGames/",
                    "/VombuMathZip/StoryGames/"};
        case PackKind::game: break;
    }
    return {"/VombuMathZip/download.php", "/", "/nurseryzip/"};
}

}  // namespace vombu::downloads
