#include "bake/studio/Studio.hpp"
#include "kit/Thumbnail.hpp"

namespace vombu::art::recipes {

void thumbnails(Studio& studio) {
    const std::pair<const char*, const char*> games[] = {{"Peekaboo", "fox"},
                                                         {"Hidden Numbers", "deciduous-tree"},
                                                         {"Count the Asteroids", "rocket"},
                                                         {"Pop the Number Balloons", "balloon"}};
    const Art sheet;
    for (int column = 0; const auto& [title, subject] : games) {
        const Art picture;
        picture.add(rectangle(backdropBox, hues[column + 2].pale));
        picture.add(drawing(std::string("noto/") + subject)).height(480);
        sheet.add(thumbnail(title, picture)).at(200 * column++, 0);
    }
    studio.sheet("thumbnails", sheet);
}

}  // namespace vombu::art::recipes
