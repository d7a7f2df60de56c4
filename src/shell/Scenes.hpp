#pragma once

#include <string_view>

// The places on the stage's timeline that the app moves between.
namespace vombu::shell {

struct Scene {
    std::string_view name;
    int frame = 1;

    bool operator==(const Scene&) const = default;
};

namespace scenes {

// The menu file names scenes, so their spelling is fixed.
constexpr Scene splash{"SplashScreen"};
constexpr Scene readingMenu{"LoadMainXml"};
constexpr Scene menu{"LoadScrollBtn"};
// A move to the current scene does nothing, so the menu is rebuilt by way of this one.
constexpr Scene reloadMenu{"ReloadMainBtns"};
constexpr Scene game{"LoadGames", 1};
constexpr Scene transition{"LoadGames", 2};
constexpr Scene rhyme{"LoadNRRyhmes"};

}  // namespace scenes
}  // namespace vombu::shell
