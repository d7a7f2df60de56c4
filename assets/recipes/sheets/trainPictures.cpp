/*
 * Draws one sheet with a row for each category: its name on the left, then its stickers, each with
 * its word beneath.
 */
#include "bake/studio/Studio.hpp"
#include "kit/Numerals.hpp"
#include "kit/games/TrainCategories.hpp"

namespace vombu::art::recipes {

// Everything that the train games sort, a category to a row, with the word that is spoken.
void trainPictures(Studio& studio) {
    using namespace train;
    constexpr double column = 130, row = 112, firstColumn = 240;
    const Art sheet;
    for (double y = 0; const Category* category :
                       {&airways, &roadways, &summer, &winter, &woodlandAnimals, &landAnimals,
                        &birds, &waterAnimals, &fruits, &vegetables, &farmAnimals, &wildAnimals}) {
        sheet.add(textField(category->name, inkText(24), {0, -20, 170, 40})).at(0, y);
        // x is set once for the whole category, so the pictures of one piece follow those of the
        // last without a break.
        for (double x = firstColumn; const Pictures& piece : category->pieces) {
            for (const Picture& picture : piece) {
                sheet.add(sticker(picture.drawing)).at(x, y).height(84);
                // The word starts 42 down, half the sticker's height, and is 124 wide to stay
                // inside the column of 130.
                sheet.add(textField(picture.word, inkText(16), {-62, 42, 124, 22})).at(x, y);
                x += column;
            }
        }
        y += row;
    }
    studio.sheet("train-pictures", sheet);
}

}  // namespace vombu::art::recipes
