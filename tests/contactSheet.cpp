// Puts the pictures that the tests of games and rhymes have left side by side, in build/shots:
// all.png has every game in mid-play, and NAME.png one game at three moments on three screens.

#include <cmath>

#include "offscreen/Pictures.hpp"
#include "support/GameSession.hpp"
#include "support/RunningApp.hpp"

using namespace vombu;

int main() {
    std::vector<platform::Bitmap> all;
    std::vector<std::string> items = test::allGames();
    for (const std::string& rhyme : test::allRhymes()) items.push_back(rhyme);
    for (const std::string& game : items) {
        std::vector<platform::Bitmap> own;
        for (const char* moment : test::moments) {
            for (const test::Shape& shape : test::shapes) {
                const auto file =
                    test::shotsFolder() / (test::shotName(game, shape, moment) + ".png");
                if (!exists(file)) continue;
                own.push_back(offscreen::loadPng(file).halved());
                if (file.filename() == "play-16x9.png") all.push_back(own.back());
            }
        }
        if (own.empty()) continue;
        offscreen::savePng(offscreen::tiled(own, std::size(test::shapes)),
                           test::shotsFolder() / (game + ".png"));
    }
    if (all.empty()) return EXIT_SUCCESS;
    offscreen::savePng(offscreen::tiled(all, std::ceil(std::sqrt(all.size()))),
                       test::shotsFolder() / "all.png");
}
