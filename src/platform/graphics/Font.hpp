#pragma once

#include <filesystem>
#include <memory>

#include "platform/graphics/Bitmap.hpp"
#include "runtime/world/Typesetter.hpp"

namespace vombu::platform {

// The app's one face. A line is 1.25 of the size high, with its digits in the very middle.
class Font final : public Typesetter {
public:
    static constexpr const char* path = "fonts/Andika-Bold.ttf";  // in the app folder

    // Throws a LoadError.
    explicit Font(const std::filesystem::path& file);
    ~Font() override;

    Size measure(const Lettering& lettering) const override;
    // The measured box, at about `scale` pixels to the unit.
    Bitmap render(const Lettering& lettering, double scale) const;

private:
    struct Faces;
    std::unique_ptr<Faces> faces;
};

}  // namespace vombu::platform
