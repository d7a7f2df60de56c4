// The clip loader, and playing, touching and drawing whatever it accepts. An input is a file
// without its checksum, which anyone can work out.

#include <array>

#include "Rig.hpp"
#include "runtime/ClipFile.hpp"
#include "runtime/Errors.hpp"
#include "support/RandomFinger.hpp"

// Supplied by libFuzzer: its ordinary mutation of raw bytes.
extern "C" std::size_t LLVMFuzzerMutate(char* data, std::size_t size, std::size_t maxSize);

namespace vombu::test {
namespace {

// The bytes from encodeClipFile end with a checksum this long, which inputs do not carry.
constexpr std::size_t checksumBytes = 4;

// Puts the checksum on before decoding. Only LoadError counts as a refusal; any other exception
// escapes and stops the fuzzer.
std::shared_ptr<const ClipFile> accepted(std::string_view body) {
    try {
        return decodeClipFile(withChecksum(body));
    } catch (const LoadError&) {
        return nullptr;
    }
}

// Changed bytes seldom get past the verifier, so this changes what a file says instead.
class Rewriter {
public:
    Rewriter(ClipFile& file, unsigned seed) : file(file), random(seed) {}

    // Makes one change. A file without symbols gets one, since there is nothing to pick from;
    // otherwise that happens one time in four. The values 5 to 7 fall to default, so a placement
    // is the likeliest thing to change in a chosen symbol.
    void changeSomething() {
        if (file.symbols.empty() || below(4) == 0) return addSymbol();
        const std::size_t index = below(file.symbols.size());
        Symbol& symbol = file.symbols[index];
        switch (below(8)) {
            case 0: symbol.content = content(); break;
            case 1: symbol.frames += amount(); break;
            case 2: (below(2) ? symbol.mask : symbol.box) = rect(); break;
            case 3: symbol.rests.push_back(1 + below(symbol.frames)); break;
            case 4: addChildren(symbol, index); break;
            default:
                if (!symbol.placements.empty()) {
                    change(symbol.placements[below(symbol.placements.size())], symbol);
                }
        }
    }

private:
    // Results serve as indexes, so `limit` itself has to be left out.
    int below(std::size_t limit) { return random.between(0, limit); }
    int amount() { return anyOf(std::array{1, 1, 1, 1, 2, 3, 10, 40, 200, 1000}, random); }
    double number() {
        constexpr double extremes[] = {0, 1e-38, 1e-6, 0.01, 0.5, 1, 2, 45, 90, 500, 32768, 1e6};
        return anyOf(extremes, random) * (below(5) == 0 ? -1 : 1);
    }
    Rect rect() {
        return below(2) ? Rect{0, 0, 99, 60} : Rect{number(), number(), number(), number()};
    }

    // A lossless picture of one colour takes the same few bytes whatever size its header states.
    std::string webp() {
        std::string bytes(
            "RIFF\x1a\0\0\0WEBPVP8L\x0d\0\0\0\x2f\0\0\0\x10\x07\x10\x11\x11\x88\x88\xfe\x07\0", 34);
        constexpr std::size_t sizeAt = 21;
        // Width less one goes into the low 14 bits, height less one into the next 14 and the alpha
        // flag into bit 28. The largest value, 1000 * 4 = 4000, stays below 16384 and so cannot
        // spill into the next field.
        const std::uint32_t header =
            amount() * below(5) | amount() * below(5) << 14 | below(2) << 28;
        for (int byte = 0; byte < 4; ++byte) bytes[sizeAt + byte] = header >> 8 * byte;
        return bytes;
    }

    Content content() {
        switch (below(4)) {
            case 0: return std::make_shared<Picture>(Picture{.webp = webp(), .area = rect()});
            case 1: return Fill{rect(), Colour{0x336699}};
            case 2: {
                std::string text;
                for (int count = amount(); count > 0; --count) {
                    // The byte \xff never occurs in valid UTF-8, so the text can be malformed.
                    text += anyOf(std::string("W7 \n\xff"), random);
                }
                return TextField{{text, {.size = number(), .outlineWidth = number()}}, rect()};
            }
            default: return Group{};
        }
    }

    void addSymbol() {
        Symbol symbol{.content = content()};
        // The new symbol is not in the list yet, but size() is the index it will get.
        addChildren(symbol, file.symbols.size());
        file.symbols.push_back(std::move(symbol));
    }

    // A child refers only to a symbol before its parent, so these additions cannot make a symbol
    // contain itself. Taking the one directly before half of the time builds deep chains, and
    // inserting up to 1000 copies makes crowded parents.
    void addChildren(Symbol& parent, std::size_t index) {
        if (index == 0) return;
        Placement child{.symbol = below(2) ? index - 1 : below(index), .lastFrame = parent.frames};
        change(child, parent);
        parent.placements.insert(parent.placements.end(), amount(), child);
    }

    void change(Placement& child, const Symbol& parent) {
        const auto property = static_cast<Property>(below(static_cast<int>(Property::alpha) + 1));
        const auto ease = static_cast<Ease>(below(static_cast<int>(Ease::hold) + 1));
        switch (below(6)) {
            case 0:
                // The second key falls on frame 1 to 4, and so sometimes on the same frame as the
                // first.
                child.tracks.push_back({property, {{1, number()}, {1 + below(4), number(), ease}}});
                break;
            case 1: child.firstFrame = child.lastFrame = 1 + below(parent.frames); break;
            case 2: child.tint = Colour{0xff0000}; break;
            case 3: child.pose.scaleX = child.pose.scaleY = number(); break;
            default: child.pose[property] = number();
        }
    }

    ClipFile& file;
    Random random;
};

}  // namespace

void tryInput(const std::string& input) {
    const auto file = accepted(input);
    if (!file) return;
    // This clears the log as well, so an error found at the end comes from this input.
    Rig& rig = Rig::cleared();
    const Clip clip = rig.stage.instantiate(file);
    rig.stage.root().addChild(clip);
    for (const int frame : {1, clip.totalFrames()}) {
        clip.gotoAndPlay(frame);
        rig.screen.picture();
        rig.screen.tick(2);
        for (const Point point : {Point{0, 0}, Point{50, 30}}) rig.stage.targetAt(point).stageBox();
    }
    insist(!rig.sawAnError(), "an accepted clip does not play");
}

// Even seeds mutate bytes, odd ones rewrite the decoded file. For an input that does not decode,
// the rewrite starts from a new, default ClipFile.
extern "C" std::size_t LLVMFuzzerCustomMutator(char* data, std::size_t size, std::size_t maxSize,
                                               unsigned seed) {
    if (seed % 2 == 0) return LLVMFuzzerMutate(data, size, maxSize);
    const auto decoded = accepted({data, size});
    ClipFile file = decoded ? *decoded : ClipFile();
    Rewriter(file, seed).changeSomething();
    const std::string bytes = encodeClipFile(file);
    // Leaves out the checksum, which accepted() adds again, and cuts at maxSize, the room there is
    // in `data`.
    return bytes.copy(data, std::min(bytes.size() - checksumBytes, maxSize));
}

}  // namespace vombu::test
