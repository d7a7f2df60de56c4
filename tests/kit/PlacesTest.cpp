#include <gtest/gtest.h>

#include <filesystem>

#include "bake/art/Art.hpp"
#include "bake/art/Painter.hpp"

namespace vombu::art {
namespace {

// One see-through pixel, as where two layers only just meet, would have the whole backdrop
// blended instead of copied on every frame.
TEST(Places, EveryPictureFillsTheBackdropAndIsOpaque) {
    const std::filesystem::path folder = VOMBU_DRAWINGS;
    const bake::Drawings drawings(folder, VOMBU_NOTO);
    for (const auto& file : std::filesystem::recursive_directory_iterator(folder / "places")) {
        if (file.is_directory()) continue;
        const std::string name = file.path().lexically_relative(folder).replace_extension();
        SCOPED_TRACE(name);
        // At this scale, edges on whole units fall inside pixels.
        constexpr double pixelsPerUnit = 0.23;
        const Picture picture = bake::paintPicture({drawings.get({name}), pixelsPerUnit});
        EXPECT_TRUE(picture.coverage.empty());
        EXPECT_NEAR(picture.area.width, backdropBox.width, 0.01);
        EXPECT_NEAR(picture.area.height, backdropBox.height, 0.01);
    }
}

}  // namespace
}  // namespace vombu::art
