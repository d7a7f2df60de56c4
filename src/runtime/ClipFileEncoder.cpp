/*
 * Serialises a ClipFile with FlatBuffers and returns the finished bytes by way of withChecksum.
 * Each call of encodeClipFile makes a new Encoder, whose one builder collects the whole file. The
 * add overloads work down from symbols through labels and placements to tracks and keys, and hand
 * back offsets into that builder. FlatBuffers cannot start a string, vector or table while a table
 * is open, so children are written first and the parent then takes their offsets.
 */
#include <clip_generated.h>

#include "runtime/ClipFile.hpp"

namespace vombu {
namespace {

using flatbuffers::Offset;

stored::Rect store(const Rect& rect) {
    return stored::Rect(rect.x, rect.y, rect.width, rect.height);
}

stored::Colour store(Colour colour) {
    return {colour.rgb};
}

// A struct field that may be absent, in the form that the generated functions take.
template <class Value>
struct Optional {
    // The converted copy lives in this wrapper, so the pointer from get() lasts as long as the
    // wrapper does. A temporary passed as an argument survives until the Create call has returned,
    // by which time the struct is copied into the buffer.
    explicit Optional(const std::optional<Value>& from) {
        if (from) value = store(*from);
    }
    auto get() const { return value ? &*value : nullptr; }

    std::optional<decltype(store(Value{}))> value;
};

class Encoder {
    flatbuffers::FlatBufferBuilder out;

    using StoredContent = std::pair<stored::Content, Offset<void>>;

    auto addBytes(const std::string& bytes) {
        return out.CreateVector(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
    }

    template <class Item>
    auto addAll(const std::vector<Item>& items) {
        // decltype does not evaluate items.front(), so an empty list is fine here and gives an
        // empty vector. The element type follows from whichever add overload takes the item.
        std::vector<decltype(add(items.front()))> offsets;
        offsets.reserve(items.size());
        // All items are written before CreateVector starts, because the vector holds offsets to
        // finished tables.
        for (const Item& item : items) offsets.push_back(add(item));
        return out.CreateVector(offsets);
    }

    // A group has no table of its own: the union gets the kind NONE and a null offset.
    StoredContent add(Group) { return {stored::Content::NONE, {}}; }

    StoredContent add(const std::shared_ptr<const Picture>& picture) {
        const auto webp = addBytes(picture->webp);
        const auto area = store(picture->area);
        // The coverage vector is made as an argument, so it is complete before CreatePicture opens
        // its table.
        return {stored::Content::Picture,
                CreatePicture(out, webp, &area, addBytes(picture->coverage)).Union()};
    }

    StoredContent add(const Fill& fill) {
        const auto area = store(fill.area);
        return {stored::Content::Fill, CreateFill(out, &area, Optional(fill.colour).get()).Union()};
    }

    StoredContent add(const TextField& field) {
        const auto& [text, format] = field.lettering;
        const auto area = store(field.area);
        return {stored::Content::TextField,
                CreateTextField(out, out.CreateString(text), &area, format.size, format.colour.rgb,
                                static_cast<std::uint8_t>(format.align), format.outlineWidth,
                                format.outline.rgb)
                    .Union()};
    }

    Offset<stored::Label> add(const Label& label) {
        return stored::CreateLabel(out, out.CreateString(label.name), label.frame);
    }

    Offset<stored::Track> add(const Track& track) {
        std::vector<stored::Key> keys;
        keys.reserve(track.keys.size());
        // Keys are fixed-size structs stored inline in the vector, so they need no offsets, and
        // CreateTrackDirect writes the vector itself before the table.
        for (const Key& key : track.keys) {
            keys.emplace_back(key.value, key.frame, static_cast<std::uint8_t>(key.ease));
        }
        return stored::CreateTrackDirect(out, static_cast<std::uint8_t>(track.property), &keys);
    }

    Offset<stored::Placement> add(const Placement& child) {
        const auto name = out.CreateString(child.name);
        const auto tracks = addAll(child.tracks);
        const Pose& at = child.pose;
        const stored::Pose pose(at.x, at.y, at.scaleX, at.scaleY, at.rotation, at.alpha);
        return CreatePlacement(out, child.symbol, name, child.firstFrame, child.lastFrame,
                               child.startFrame, &pose, tracks, Optional(child.tint).get(),
                               child.hidden, child.decoration, child.onePiece);
    }

    Offset<stored::Symbol> add(const Symbol& symbol) {
        const auto name = out.CreateString(symbol.libraryName);
        // CreateVector needs contiguous elements of the stored type, here 16 bits wide, hence the
        // copy.
        const auto rests =
            out.CreateVector(std::vector<std::uint16_t>(symbol.rests.begin(), symbol.rests.end()));
        const auto labels = addAll(symbol.labels);
        // The type held by the variant picks the add overload, and std::visit requires that all of
        // them return the same type. Kind and offset must stay paired, since the kind tells a
        // reader which table the offset leads to.
        const auto [kind, content] =
            std::visit([this](const auto& held) { return add(held); }, symbol.content);
        const auto placements = addAll(symbol.placements);
        return CreateSymbol(out, name, symbol.frames, symbol.startsStopped, rests, labels,
                            Optional(symbol.box).get(), Optional(symbol.mask).get(), kind, content,
                            placements);
    }

public:
    std::string encode(const ClipFile& file) {
        // The buffer pointer can be had only after finishing, and a finished builder takes no more
        // data, so an Encoder is good for one call. The size is passed along because the bytes may
        // contain zeros.
        FinishClipFileBuffer(out, stored::CreateClipFile(out, addAll(file.symbols)));
        return withChecksum({reinterpret_cast<const char*>(out.GetBufferPointer()), out.GetSize()});
    }
};

}  // namespace

std::string encodeClipFile(const ClipFile& file) {
    return Encoder().encode(file);
}

}  // namespace vombu
