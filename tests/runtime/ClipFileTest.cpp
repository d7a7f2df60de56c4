/*
 * Checks that decoding a clip file either refuses bad data with a LoadError or yields something
 * the stage can play. A small sample is built and encoded once with its parts in a known order,
 * and the tests then spoil it in three ways: by breaking one rule in the structure before
 * encoding, by cutting or flipping the encoded bytes, and by changing bytes and recomputing the
 * checksum. The index numbers in the cases rely on the sample's order: 0 is the picture, 1 the
 * text, 2 the fill and 3 the root.
 */
#include <gmock/gmock.h>

#include <cmath>

#include "runtime/Errors.hpp"
#include "support/Sketch.hpp"

namespace vombu {
namespace {

using namespace art;

// A picture, a text and a fill, in that order, and a root that animates them.
ClipFile sample() {
    // The cases reach into this root by position: its first label is "go", its first placement is
    // the disc, and that placement's first track is the rotation. Adding something ahead of these
    // would make them spoil the wrong thing.
    const Art root = Art(4).label("go", 2).restsAt(4).mask({0, 0, 200, 200});
    root.add("disc", drawing("disc")).tinted(ink).rotation({{1, 0}, {4, 90}});
    root.add("txt", textField("7", {}, {0, 0, 50, 50})).from(2);
    root.add(rectangle({0, 0, 9, 9}, ink)).hidden();
    return *test::sketch(root,
                         {{"disc", "<svg viewBox='0 0 8 8'><circle cx='4' cy='4' r='4'/></svg>"}});
}

// Wraps the last symbol, which is the root, in a new one that holds it the given number of times.
// Sizes multiply: nine levels of ten copies ask for a billion clips from only nine more symbols.
void nest(ClipFile& file, int levels, int copies) {
    for (; levels > 0; --levels) {
        file.symbols.push_back(
            {.placements = std::vector(copies, Placement{file.symbols.size() - 1})});
    }
}

void changePicture(ClipFile& file, const std::function<void(Picture&)>& change) {
    // Copies of a ClipFile share their pictures, so the picture is copied, changed and put back
    // under a new pointer. Changing it in place would spoil the sample for the cases that follow.
    // Symbol 0 must be the picture, or std::get throws.
    auto& held = std::get<std::shared_ptr<const Picture>>(file.symbols[0].content);
    Picture picture = *held;
    change(picture);
    held = std::make_shared<Picture>(picture);
}

// The header of a lossless WebP file that claims to be 16384 pixels square.
const std::string vastWebp("RIFF\x16\0\0\0WEBPVP8L\x0a\0\0\0\x2f\xff\xff\xff\x0f\0\0\0\0\0", 30);

TEST(ClipFiles, ThatMakeNoSenseAreRefusedWithAReason) {
    const std::pair<const char*, void (*)(ClipFile&)> cases[] = {
        {"no root", [](ClipFile& file) { file.symbols.clear(); }},
        {"holds itself", [](ClipFile& file) { file.symbols[3].placements[0].symbol = 3; }},
        {"holds itself", [](ClipFile& file) { file.symbols[0].placements.push_back({3}); }},
        {"nested too deeply", [](ClipFile& file) { nest(file, 5000, 1); }},
        {"too many clips", [](ClipFile& file) { nest(file, 9, 10); }},
        {"too many clips",  // for they are texts
         [](ClipFile& file) { file.symbols[3].placements.resize(1000, {.symbol = 1}); }},
        {"no frames", [](ClipFile& file) { file.symbols[1].frames = 0; }},
        {"outside its timeline", [](ClipFile& file) { file.symbols[3].labels[0].frame = 5; }},
        {"outside its timeline",
         [](ClipFile& file) { file.symbols[3].placements[0].startFrame = 2; }},
        {"out of range", [](ClipFile& file) { file.symbols[3].placements[0].pose.x = NAN; }},
        {"keyframes", [](ClipFile& file) { file.symbols[3].placements[0].tracks[0].keys.clear(); }},
        {"newer version",
         [](ClipFile& file) { file.symbols[3].placements[0].tracks[0].property = Property{9}; }},
        {"picture is damaged",
         [](ClipFile& file) { changePicture(file, [](Picture& it) { it.webp = "GIF89a"; }); }},
        {"picture is cut short",
         [](ClipFile& file) { changePicture(file, [](Picture& it) { it.webp.pop_back(); }); }},
        {"picture is too large",
         [](ClipFile& file) { changePicture(file, [](Picture& it) { it.webp = vastWebp; }); }},
        {"coverage",
         [](ClipFile& file) { changePicture(file, [](Picture& it) { it.coverage = "x"; }); }},
    };
    const ClipFile sound = sample();
    for (const auto& [reason, spoil] : cases) {
        ClipFile file = sound;
        spoil(file);
        EXPECT_THAT([&] { decodeClipFile(encodeClipFile(file)); },
                    testing::ThrowsMessage<LoadError>(testing::HasSubstr(reason)));
    }
}

TEST(ClipFiles, CutShortOrChangedAnywhereAreRefused) {
    const std::string bytes = encodeClipFile(sample());
    // One bit is flipped in each byte in turn, and the file is cut at each length from nothing to
    // one byte short of whole.
    for (std::size_t at = 0; at < bytes.size(); ++at) {
        std::string changed = bytes;
        changed[at] ^= 4;
        EXPECT_THROW(decodeClipFile(changed), LoadError) << at;
        EXPECT_THROW(decodeClipFile(bytes.substr(0, at)), LoadError) << at;
    }
}

// Anyone can work out a checksum.
TEST(ClipFiles, ChangedWithAMatchingChecksumAreRefusedOrPlaySafely) {
    const std::string bytes = encodeClipFile(sample());
    test::EmptyStage on({64, 48});
    int played = 0;
    // The last four bytes hold the checksum, which withChecksum adds afresh, so only the bytes
    // before them are changed.
    for (std::size_t at = 0; at + 4 < bytes.size(); ++at) {
        for (const char value : {'\x00', '\x48', '\xff'}) {
            std::string body = bytes.substr(0, bytes.size() - 4);
            body[at] = value;
            try {
                const Clip clip = on.stage.instantiate(decodeClipFile(withChecksum(body)));
                on.stage.root().addChild(clip);
                // Ticking, drawing and hit testing use different parts of the decoded data, so
                // they are all tried. An exception other than LoadError fails the test.
                on.screen.tick(2);
                on.screen.picture();
                on.stage.targetAt({4, 4});
                // The stage is shared by the whole loop; without this, accepted clips would pile
                // up on it.
                clip.removeFromParent();
                ++played;
            } catch (const LoadError&) {
                continue;
            }
        }
    }
    // Guards against a decoder that passes by refusing nearly everything.
    EXPECT_GT(played, 100);
}

}  // namespace
}  // namespace vombu
