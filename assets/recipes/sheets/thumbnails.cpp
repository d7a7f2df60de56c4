/*
 * Shows four sample thumbnails in a row, each made from a title and a subject on a pale ground.
 */
#include "bake/studio/Studio.hpp"
#include "kit/Numerals.hpp"
#include "kit/Props.hpp"
#include "kit/Shapes.hpp"
#include "kit/Thumbnail.hpp"

namespace vombu::art::recipes {

// Titles of each length.
void thumbnails(Studio& studio) {
    const std::pair<const char*, Art> games[] = {
        {"Shapes", smilingShape(Shape::star, yellow)},
        {"Hidden Numbers", numeral(4, red)},
        {"Count the Asteroids", drawing("noto/rocket")},
        {"Pop the Number Balloons", balloon(pink, Print::stars)}};
    const Art sheet;
    for (int column = 0; const auto& [title, subject] : games) {
        const Art picture;
        // Columns 0 to 3 use hues 4 to 7, so a fifth game would need a ninth hue. The column moves
        // on only when the thumbnail is placed.
        picture.add(rectangle(thumbnailPictureBox, hues[column + 4].pale));
        picture.add(subject).height(460);
        sheet.add(thumbnail(title, picture).art).at(200 * column++, 0);
    }
    studio.sheet("thumbnails", sheet);
}

}  // namespace vombu::art::recipes
