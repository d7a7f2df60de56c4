/*
 * Turns the bytes of a clip file into symbols, throwing a LoadError at the first check that fails.
 * The whole is checked first, for size, checksum and structure; then the Decoder reads the symbols
 * in stored order. That order matters, because a child must be read and weighed before its
 * parents. Budgets for list bytes and pixels run on across the whole file. The result holds
 * copies, so the bytes may go afterwards.
 */
#include <clip_generated.h>
#include <webp/decode.h>
#include <zlib.h>

#include <algorithm>
#include <cmath>
#include <map>

#include "runtime/ClipFile.hpp"
#include "runtime/Errors.hpp"

namespace vombu {
namespace {

constexpr std::size_t checksumBytes = 4;
constexpr int maxDepth = 32;
constexpr long maxClipsAtOnce = 20'000;
// Each text on show is typeset and gets pixels of its own, so it counts as many clips.
constexpr long clipsPerText = 100, clipsPerLetter = 5;
constexpr int maxPictureSide = 8192;
constexpr long maxPicturePixels = 16'000'000;
constexpr long maxFilePixels = 120'000'000;
constexpr std::size_t maxTextBytes = 1000;
constexpr double maxNumber = 1e6;

void require(bool condition, const char* otherwise) {
    if (!condition) throw LoadError(otherwise);
}

std::string checksumOf(std::string_view body) {
    const uLong checksum = crc32_z(0, reinterpret_cast<const Bytef*>(body.data()), body.size());
    std::string bytes;
    // Low byte first, whatever the machine: 0x11223344 becomes 44 33 22 11.
    for (int shift = 0; shift < 32; shift += 8) bytes += static_cast<char>(checksum >> shift);
    return bytes;
}

double number(float value) {
    // NaN fails this comparison as well, so it is refused along with the infinities.
    require(std::abs(value) <= maxNumber, "a number is out of range");
    return value;
}

// Accepts 0 up to `last`, so an enum that gains a member at its end needs the calls to name the
// new one.
template <class Enum>
Enum choice(std::uint8_t value, Enum last) {
    require(value <= static_cast<std::uint8_t>(last), "it needs a newer version of the app");
    return static_cast<Enum>(value);
}

int frameOf(int frame, const Symbol& symbol) {
    require(1 <= frame && frame <= symbol.frames, "a frame lies outside its timeline");
    return frame;
}

Rect rect(const stored::Rect& from) {
    return {number(from.x()), number(from.y()), number(from.width()), number(from.height())};
}

std::optional<Rect> rect(const stored::Rect* from) {
    return from ? std::optional(rect(*from)) : std::nullopt;
}

std::optional<Colour> colour(const stored::Colour* from) {
    return from ? std::optional(Colour{from->rgb()}) : std::nullopt;
}

class Decoder {
public:
    explicit Decoder(std::size_t fileBytes) : bytesLeft(fileBytes) {}

    ClipFile decode(const stored::ClipFile& from) {
        require(from.symbols()->size() > 0, "it has no root");
        for (const auto* stored : *from.symbols()) {
            // The symbol joins the list after it is read, so the list's size is the bound that
            // keeps a placement from naming its own parent. Weighing follows at once, which keeps
            // weights and symbols at the same indexes.
            file.symbols.push_back(symbol(*stored));
            weigh(file.symbols.back());
        }
        return std::move(file);
    }

private:
    struct Weight {
        int depth = 1;
        long clipsAtOnce = 1;
    };

    // Many tables can point at one list, which would make a small file unpack into a vast one.
    template <class Item>
    void spend(const flatbuffers::Vector<Item>& list) {
        // Charged at the stored size on each use, shared lists too. In a body of 1000 bytes, a
        // list of 200 can be read five times; the sixth finds 0 left. The comparison comes before
        // the subtraction, as the unsigned count would wrap round.
        const std::size_t bytes = list.size() * flatbuffers::IndirectHelper<Item>::element_stride;
        require(bytes <= bytesLeft, "it repeats itself beyond its size");
        bytesLeft -= bytes;
    }

    template <class Byte>
    std::string bytes(const flatbuffers::Vector<Byte>* from) {
        if (!from) return {};
        spend(*from);
        return {reinterpret_cast<const char*>(from->data()), from->size()};
    }

    template <class Item, class Read>
    auto all(const flatbuffers::Vector<Item>* from, Read read) {
        // Inside decltype the call is not evaluated, so a null list is not touched here. Further
        // down, the list is charged before room for it is reserved.
        std::vector<decltype(read(from->Get(0)))> items;
        if (!from) return items;
        spend(*from);
        items.reserve(from->size());
        for (const auto item : *from) items.push_back(read(item));
        return items;
    }

    std::shared_ptr<const Picture> picture(const stored::Picture& from) {
        Picture to{.webp = bytes(from.webp()),
                   .area = rect(*from.area()),
                   .coverage = bytes(from.coverage())};
        // This takes the size from the picture's header without decoding the pixels, so a picture
        // that ends early can still pass; its length is compared next.
        require(WebPGetInfo(from.webp()->data(), from.webp()->size(), &to.width, &to.height),
                "a picture is damaged");
        // A WebP file says in its second word how many bytes follow that.
        std::uint32_t following = 0;
        to.webp.copy(reinterpret_cast<char*>(&following), sizeof following, 4);
        // The count leaves out itself and the word before it, 8 bytes: a picture of 100 bytes
        // stores 92. Extra bytes are refused like missing ones.
        require(flatbuffers::EndianScalar(following) + std::size_t{8} == to.webp.size(),
                "a picture is cut short");
        // Both limits are needed: 8192 by 2000 keeps to the side but has 16,384,000 pixels. The
        // bound on the sides also keeps the cell count below within an int.
        require(std::max(to.width, to.height) <= maxPictureSide &&
                    long{to.width} * to.height <= maxPicturePixels,
                "a picture is too large");
        pixels += long{to.width} * to.height;
        require(pixels <= maxFilePixels, "its pictures are too large together");
        const int cells = Picture::cells(to.width) * Picture::cells(to.height);
        // Picture::covers indexes these bits unchecked, so the length must match. 10 by 6 pixels
        // make 3 by 2 cells, and 6 bits take (6 + 7) / 8 = 1 byte.
        require(to.coverage.empty() || std::ssize(to.coverage) == (cells + 7) / 8,
                "a picture's coverage does not fit it");
        return std::make_shared<Picture>(std::move(to));
    }

    TextField textField(const stored::TextField& from) {
        const TextFormat format{.size = number(from.size()),
                                .colour = {from.colour()},
                                .align = choice(from.align(), Align::right),
                                .outlineWidth = number(from.outline_width()),
                                .outline = {from.outline()}};
        require(format.size >= 1 && format.outlineWidth >= 0 && format.outlineWidth <= format.size,
                "a text has an impossible format");
        require(from.text()->size() <= maxTextBytes, "a text is too long");
        return {{bytes(from.text()), format}, rect(*from.area())};
    }

    Content content(const stored::Symbol& from) {
        if (const auto* held = from.content_as_Picture()) return picture(*held);
        if (const auto* held = from.content_as_TextField()) return textField(*held);
        if (const auto* held = from.content_as_Fill()) {
            return Fill{rect(*held->area()), colour(held->colour())};
        }
        return Group{};
    }

    Track track(const stored::Track& from) {
        Track to{
            choice(from.property(), Property::alpha), all(from.keys(), [](const auto* key) {
                return Key{key->frame(), number(key->value()), choice(key->ease(), Ease::hold)};
            })};
        // Track::at runs a binary search and may read the first key unasked, so it needs at least
        // one, in order. Two on one frame pass, and at() then starts from the later one.
        require(!to.keys.empty() && std::ranges::is_sorted(to.keys, {}, &Key::frame),
                "keyframes are missing or out of order");
        return to;
    }

    Placement placement(const stored::Placement& from, const Symbol& parent) {
        // Only symbols read before the parent can be its children, which rules out cycles.
        require(from.symbol() < file.symbols.size(), "a symbol holds itself or an unknown one");
        require(from.first_frame() <= from.last_frame(), "a child leaves before it comes");
        const stored::Pose& pose = *from.pose();
        // The first and last frame belong to the parent's timeline, the start frame to the child's
        // own. The parent is still half built here; its frame count is all that is used.
        return {.symbol = from.symbol(),
                .name = bytes(from.name()),
                .firstFrame = frameOf(from.first_frame(), parent),
                .lastFrame = frameOf(from.last_frame(), parent),
                .startFrame = frameOf(from.start_frame(), file.symbols[from.symbol()]),
                .pose = {number(pose.x()), number(pose.y()), number(pose.scale_x()),
                         number(pose.scale_y()), number(pose.rotation()), number(pose.alpha())},
                .tracks = all(from.tracks(), [this](const auto* held) { return track(*held); }),
                .tint = colour(from.tint()),
                .hidden = from.hidden(),
                .decoration = from.decoration(),
                .onePiece = from.one_piece()};
    }

    Symbol symbol(const stored::Symbol& from) {
        require(from.frames() >= 1, "a timeline has no frames");
        Symbol to{.libraryName = bytes(from.library_name()),
                  .frames = from.frames(),
                  .startsStopped = from.starts_stopped(),
                  .box = rect(from.box()),
                  .mask = rect(from.mask()),
                  .content = content(from)};
        to.rests = all(from.rests(), [&](int frame) { return frameOf(frame, to); });
        to.labels = all(from.labels(), [&](const auto* label) {
            return Label{bytes(label->name()), frameOf(label->frame(), to)};
        });
        // Clip finds the current section by a binary search, which needs this order.
        require(std::ranges::is_sorted(to.labels, {}, &Label::frame), "labels are out of order");
        to.placements = all(from.placements(), [&](const auto* at) { return placement(*at, to); });
        return to;
    }

    static long ownWeight(const Content& content) {
        const auto* field = std::get_if<TextField>(&content);
        // A text of 10 bytes weighs 100 + 5 * 10 = 150.
        return field ? clipsPerText + clipsPerLetter * std::ssize(field->lettering.text) : 1;
    }

    // A few symbols that each hold the next many times over would make millions of clips.
    void weigh(const Symbol& symbol) {
        Weight weight;
        std::map<int, long> clipsArriving;  // by frame; leaving counts negative
        for (const Placement& child : symbol.placements) {
            const Weight& inner = weights[child.symbol];
            weight.depth = std::max(weight.depth, inner.depth + 1);
            clipsArriving[child.firstFrame] += inner.clipsAtOnce;
            // The child is still there on its last frame. One leaving at 10 and one coming at 11
            // meet in the same entry and are not counted together.
            clipsArriving[child.lastFrame + 1] -= inner.clipsAtOnce;
        }
        long clips = weight.clipsAtOnce = ownWeight(symbol.content);
        // The running sum gives the peak. With an own weight of 1, 3 clips on frames 1 to 10 and 5
        // on frames 8 to 20, the changes are +3, +5, -3, -5 and the sum runs 4, 9, 6, 1, so the
        // peak is 9.
        for (const auto& [frame, arriving] : clipsArriving) {
            weight.clipsAtOnce = std::max(weight.clipsAtOnce, clips += arriving);
        }
        require(weight.depth <= maxDepth, "its symbols are nested too deeply");
        require(weight.clipsAtOnce <= maxClipsAtOnce, "it shows too many clips at once");
        weights.push_back(weight);
    }

    ClipFile file;
    std::vector<Weight> weights;  // of file.symbols
    std::size_t bytesLeft;
    long pixels = 0;
};

}  // namespace

std::shared_ptr<const ClipFile> decodeClipFile(std::string_view bytes) {
    require(bytes.size() <= ClipFile::maxBytes, "it is too large");
    require(bytes.size() > checksumBytes, "it is cut short");
    // The length check above keeps this subtraction from wrapping, and the size limit comes before
    // the checksum has to read every byte.
    const std::string_view body = bytes.substr(0, bytes.size() - checksumBytes);
    require(bytes.ends_with(checksumOf(body)), "it is damaged or cut short");
    // Its numbers are read in place. A copy has the alignment for that.
    if (reinterpret_cast<std::uintptr_t>(bytes.data()) % alignof(std::uint32_t) != 0) {
        return decodeClipFile(std::string(bytes));
    }

    // The checksum shows that the bytes arrived whole, not that they form a valid buffer; the
    // verifier checks that before the accessors follow any offset.
    flatbuffers::Verifier verifier(reinterpret_cast<const std::uint8_t*>(body.data()), body.size());
    require(stored::VerifyClipFileBuffer(verifier), "it is not a clip file");
    return std::make_shared<ClipFile>(
        Decoder(body.size()).decode(*stored::GetClipFile(body.data())));
}

std::string withChecksum(std::string_view body) {
    return std::string(body) + checksumOf(body);
}

}  // namespace vombu
