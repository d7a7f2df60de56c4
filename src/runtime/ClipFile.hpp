#pragma once

#include <memory>
#include <string_view>
#include <variant>
#include <vector>

#include "runtime/Easing.hpp"
#include "runtime/Pose.hpp"
#include "runtime/Style.hpp"

// What a .clip file holds. It never changes once loaded; clips are its running instances.
namespace vombu {

constexpr std::string_view clipExtension = ".clip";

struct Picture {
    // Pictures are as sharp as a screen of this many pixels from top to bottom needs.
    static constexpr double bakedScreenHeight = 1280;
    static constexpr int cellSize = 4;  // pixels along the side of a cell of `coverage`

    std::string webp;
    int width = 0, height = 0;  // pixels
    Rect area;                  // where it lies in its symbol
    // Where a finger finds something: a bit for each cell, row by row, the lowest bit first.
    // Empty if that is everywhere.
    std::string coverage;

    static int cells(int pixels) { return (pixels + cellSize - 1) / cellSize; }
    bool covers(Point point) const;
};

// A plain, upright rectangle. Without a colour it is a hit area: felt but not seen.
struct Fill {
    Rect area;
    std::optional<Colour> colour;
};

// Text stands in the vertical middle of its area. If it is too long it goes on two lines, where
// there is room for them, and shrinks as far as it must. Without an area it grows rightwards and
// downwards from the origin.
struct TextField {
    Lettering lettering;
    Rect area;
};

// A group draws nothing but its children.
struct Group {};
using Content = std::variant<Group, std::shared_ptr<const Picture>, Fill, TextField>;

struct Key {
    int frame = 1;
    double value = 0;
    Ease ease = Ease::linear;  // of the way here from the key before
};

struct Track {
    Property property = Property::x;
    std::vector<Key> keys;  // at least one, by rising frame

    double at(int frame) const;
};

// One child on a stretch of its parent's timeline.
struct Placement {
    std::size_t symbol = 0;  // its index in the file, always below the parent's own
    std::string name;
    int firstFrame = 1, lastFrame = 1;
    int startFrame = 1;  // the frame of its own timeline on which the child appears
    Pose pose;
    std::vector<Track> tracks;  // each overrides one property of `pose`
    std::optional<Colour> tint;
    bool hidden = false;
    bool decoration = false;  // the pointer goes through it and all its parts
    bool onePiece = false;    // a press on any of its parts is aimed at the child itself

    bool covers(int frame) const { return firstFrame <= frame && frame <= lastFrame; }
};

struct Symbol {
    std::string libraryName;  // if not empty, code can make the symbol by this name
    int frames = 1;
    bool startsStopped = false;
    std::vector<int> rests;     // frames at which playing stops
    std::vector<Label> labels;  // by rising frame
    std::optional<Rect> box;    // in place of the union of the children's
    std::optional<Rect> mask;   // nothing outside it is seen or touched
    Content content;
    std::vector<Placement> placements;  // from back to front
};

struct ClipFile {
    static constexpr std::size_t maxBytes = 64 << 20;

    std::vector<Symbol> symbols;  // the last one is the root
};

// Trusts nothing in `bytes`, and throws a LoadError that says what is wrong with them.
std::shared_ptr<const ClipFile> decodeClipFile(std::string_view bytes);

std::string encodeClipFile(const ClipFile& file);

// `body` followed by its checksum, as every clip file ends.
std::string withChecksum(std::string_view body);

}  // namespace vombu
