/*
 * Turns a recipe's tree of designs into a flat list of symbols, then into finished clip files in
 * the cache. planClip() lets a Planner add the designs depth first, so that children get lower
 * indexes than their parents, settle how sharply pictures are painted, and sum it up in a digest.
 * bakeClips() leaves out plans whose digest the cache has, paints the pictures that are not there
 * yet and then assembles the files. Assembling reads the pictures back from the cache, so painting
 * must come first.
 */
#include "bake/art/ClipPlan.hpp"

#include <algorithm>
#include <cmath>
#include <utility>

#include "bake/art/Flatten.hpp"
#include "bake/support/BakeError.hpp"
#include "bake/support/Parallel.hpp"
#include "runtime/Errors.hpp"

namespace vombu::bake {
namespace {

using art::combine;
using art::Design;
using art::Part;

constexpr double pixelsPerUnit = Picture::bakedScreenHeight / art::screenHeight;
constexpr double maxPictureSide = 8000;
constexpr double maxPicturePixels = 15e6;

// Several motions of one property can only be stored as their sum, frame by frame.
Track merged(const Track& first, const Track& second) {
    Track sum{first.property};
    const int last = std::max(first.keys.back().frame, second.keys.back().frame);
    // Both tracks need a key, as trackOf() sees to. The sum gets a key on every frame from the
    // earlier start to the later end, which thin() then cuts down.
    for (int frame = std::min(first.keys[0].frame, second.keys[0].frame); frame <= last; ++frame) {
        sum.keys.push_back({frame, combine(sum.property, first.at(frame), second.at(frame))});
    }
    return sum;
}

// Drops the keys that a straight line between their neighbours passes closer than an eye can tell.
void thin(Track& track) {
    const bool factor = track.property == Property::scaleX || track.property == Property::scaleY ||
                        track.property == Property::alpha;
    const double tolerance = factor ? 0.002 : 0.1;
    const std::vector<Key> all = std::exchange(track.keys, {track.keys.front()});
    // The slopes from the last key kept that pass all those dropped since.
    double lowest = -HUGE_VAL, highest = HUGE_VAL;
    for (std::size_t index = 1; index < all.size(); ++index) {
        const Key& from = track.keys.back();
        const Key& key = all[index];
        // The last key stays, and so does one that eases, precedes one that eases, or shares its
        // frame with a neighbour, where a slope would divide by zero.
        if (index + 1 < all.size() && key.ease == Ease::linear &&
            all[index + 1].ease == Ease::linear && from.frame < key.frame &&
            key.frame < all[index + 1].frame) {
            const auto slopeTo = [&](const Key& to, double offset) {
                return (to.value + offset - from.value) / (to.frame - from.frame);
            };
            // With a tolerance of 0.1, x of 0, 1.05 and 2 on frames 1 to 3 allows slopes of 0.95
            // to 1.15; the slope onwards is 1, so the middle key goes.
            lowest = std::max(lowest, slopeTo(key, -tolerance));
            highest = std::min(highest, slopeTo(key, tolerance));
            const double onwards = slopeTo(all[index + 1], 0);
            if (lowest <= onwards && onwards <= highest) continue;
        }
        track.keys.push_back(key);
        // The slopes start from the last key kept, so a new one makes them void.
        lowest = -HUGE_VAL;
        highest = HUGE_VAL;
    }
}

std::vector<Track> tracksOf(const art::Motion& motion, Pose pose) {
    std::vector<Track> tracks;
    for (const auto& [property, keyframes] : motion.tracks) {
        Track track = art::trackOf(property, keyframes);
        const auto earlier = std::ranges::find(tracks, property, &Track::property);
        if (earlier == tracks.end()) {
            tracks.push_back(std::move(track));
        } else {
            *earlier = merged(*earlier, track);
        }
    }
    for (Track& track : tracks) {
        for (Key& key : track.keys) {
            // Stored keys hold the final value: a pose at x 100 and a key of 5 give 105. This
            // comes before thin(), so that its tolerances apply to final values.
            key.value = combine(track.property, pose[track.property], key.value);
        }
        thin(track);
    }
    return tracks;
}

double largestScale(const Placement& child) {
    double largest = std::max(std::abs(child.pose.scaleX), std::abs(child.pose.scaleY));
    for (const Track& track : child.tracks) {
        if (track.property != Property::scaleX && track.property != Property::scaleY) continue;
        // The keys already include the pose, so the two are compared and not multiplied; a
        // mirrored -1.5 counts as 1.5.
        for (const Key& key : track.keys) largest = std::max(largest, std::abs(key.value));
    }
    return largest;
}

// In steps, so that clips which show a drawing at about the same size share its cached picture.
double sharpnessFor(const Drawing& drawing, double scale) {
    constexpr double stepsToDouble = 4;
    // Four steps to a doubling, rounded up except just above a step: 1.1 becomes 2^(1/4), about
    // 1.19, but 1.04 goes down to 1. The scale must be above 0 for the logarithm.
    const double stepped =
        std::exp2(std::ceil(std::log2(scale) * stepsToDouble - 0.25) / stepsToDouble);
    const Rect& view = drawing.viewBox;
    // The two limits hold the picture's size down: a view of 100 by 100 gets at most 80 pixels per
    // unit by its side, but about 38.7 by its area.
    return std::min({pixelsPerUnit * stepped, maxPictureSide / std::max(view.width, view.height),
                     std::sqrt(maxPicturePixels / (view.width * view.height))});
}

class Planner {
public:
    Planner(std::string name, const Drawings& drawings)
        : plan{std::move(name)}, drawings(drawings) {}

    ClipPlan planned(const art::Art& root) {
        add(root.design());
        settleSharpness();
        // The skeleton holds neither the pictures nor how sharply they are painted, so both go
        // into the digest beside it, and settleSharpness() has to run first.
        std::string pictures;
        for (const auto& [index, order] : plan.pictures) {
            pictures += std::to_string(index) + order.digest();
        }
        for (const auto& [index, sharpness] : plan.flattened) {
            pictures += std::to_string(index) + "@" + std::to_string(sharpness);
        }
        const std::string skeleton = encodeClipFile(plan.file);
        decodeClipFile(skeleton);  // what the app would refuse is best refused here
        plan.digest = digestOf({"clip", skeleton, pictures});
        return std::move(plan);
    }

private:
    std::size_t add(const Design& design) {
        // Known by address, so a design shown twice is walked once; the designs must stay where
        // they are meanwhile.
        if (const auto known = indexes.find(&design); known != indexes.end()) return known->second;
        return indexes[&design] = design.drawing ? addDrawing(design) : addTimeline(design);
    }

    std::size_t addDrawing(const Design& design) {
        const Symbol& extras = design.symbol;
        if (!design.parts.empty() || extras.box || extras.mask) {
            throw BakeError(design.drawing->name,
                            "a drawing takes no children, box or mask; put it in an Art");
        }
        // Designs of the same name and parameters share a symbol. The index is that of the next
        // symbol, so one must be pushed whenever the entry is new.
        const auto [entry, isNew] = drawn.try_emplace(*design.drawing, plan.file.symbols.size());
        if (isNew) {
            const auto drawing = drawings.get(*design.drawing);
            plan.pictures[entry->second] = {drawing};
            plan.file.symbols.push_back({.box = drawing->box});
            // A drawing has no placements, but this keeps magnifications in step with the symbols.
            magnifications.emplace_back();
        }
        return entry->second;
    }

    std::size_t addTimeline(const Design& design) {
        Symbol symbol = design.symbol;
        std::vector<double> magnification;
        for (const auto& part : design.parts) {
            try {
                symbol.placements.push_back(place(*part, symbol.frames));
            } catch (const std::runtime_error& error) {
                // An error gathers the names of the children on its way up; a child without one
                // adds nothing.
                if (part->placement.name.empty()) throw;
                throw BakeError(part->placement.name, error.what());
            }
            magnification.push_back(largestScale(symbol.placements.back()) * part->sharpness);
        }
        // Recipes call the kit afresh for every monster and sparkle; the file needs each once.
        std::string likeness = encodeClipFile({{symbol}}) + (design.flattened ? "flat" : "");
        // The factors include Part::sharpness, which the encoded symbol lacks; without them,
        // timelines that differ in it alone would be merged.
        for (const double factor : magnification) likeness += std::to_string(factor);
        const auto [entry, isNew] =
            timelines.try_emplace(digestOf({likeness}), plan.file.symbols.size());
        if (isNew) {
            // Its sharpness is 0 until settleSharpness() fills it in.
            if (design.flattened) plan.flattened.try_emplace(entry->second);
            plan.file.symbols.push_back(std::move(symbol));
            magnifications.push_back(std::move(magnification));
        }
        return entry->second;
    }

    Placement place(const Part& part, int parentFrames) {
        Placement child = part.placement;
        // Comes first: the label, pivot and box below are looked up by the child's symbol.
        child.symbol = add(part.art.design());
        child.lastFrame = part.lastFrame.value_or(parentFrames);
        if (!part.startLabel.empty()) {
            child.startFrame = frameLabelled(part.startLabel, child.symbol);
        }
        if (child.firstFrame < 1 || child.firstFrame > child.lastFrame ||
            child.lastFrame > parentFrames || child.startFrame < 1 ||
            child.startFrame > part.art.frames()) {
            throw LoadError("a child is placed on, or starts at, a frame that is not there");
        }

        // A drawing's box is measured from its pivot. Placed at that pivot, the drawing is back
        // where its own file has it.
        const auto picture = plan.pictures.find(child.symbol);
        const Point pivot =
            picture == plan.pictures.end() ? Point{} : picture->second.drawing->pivot;
        child.pose.x = part.position.value_or(pivot).x;
        child.pose.y = part.position.value_or(pivot).y;
        if (part.width || part.height) {
            const Rect box = boxOf(child.symbol, child.startFrame);
            if (box.empty()) throw LoadError("a child that is given a size has no box");
            // The smaller fit wins, which keeps the proportions: a box of 100 by 20 given width 50
            // and height 20 is scaled by 0.5. A side that is not given counts as infinite and so
            // does not decide.
            const double fit = std::min(part.width.value_or(HUGE_VAL) / box.width,
                                        part.height.value_or(HUGE_VAL) / box.height);
            child.pose.scaleX *= fit;
            child.pose.scaleY *= fit;
        }
        // Comes last, since the keys take in the position and scale settled above.
        child.tracks = tracksOf(part.motion, child.pose);
        return child;
    }

    int frameLabelled(const std::string& name, std::size_t symbol) const {
        const auto& labels = plan.file.symbols[symbol].labels;
        const auto label = std::ranges::find(labels, name, &Label::name);
        if (label == labels.end()) throw LoadError("there is no label '" + name + "'");
        return label->frame;
    }

    // As the children were placed, before any keyframe moves them.
    Rect boxOf(std::size_t index, int frame) const {
        // The symbol's own box counts before its content, and the content before its children.
        // Those are measured at their start frame, whichever frame is asked for here.
        const Symbol& symbol = plan.file.symbols[index];
        if (symbol.box) return *symbol.box;
        if (const auto* fill = std::get_if<Fill>(&symbol.content)) return fill->area;
        if (const auto* field = std::get_if<TextField>(&symbol.content)) return field->area;
        Rect box;
        for (const Placement& child : symbol.placements) {
            if (!child.covers(frame)) continue;
            box = box.united(child.pose.matrix()(boxOf(child.symbol, child.startFrame)));
        }
        return box;
    }

    // Each drawing is painted for the largest size at which the clip shows it.
    void settleSharpness() {
        // Keeps the scale above 0 for the logarithm in sharpnessFor(), even for a child scaled to
        // 0.
        constexpr double smallest = 0.01;
        std::vector<double> scales(plan.file.symbols.size(), smallest);
        // The root was added last and is shown at its own size.
        scales.back() = 1;
        // Backwards, parents before children, so a scale is final when it is passed on. A drawing
        // shown at 1.5 in a symbol that is shown at 2 needs 3; a second place that needs 1 changes
        // nothing.
        for (std::size_t index = scales.size(); index-- > 0;) {
            const auto& children = plan.file.symbols[index].placements;
            for (std::size_t child = 0; child < children.size(); ++child) {
                double& scale = scales[children[child].symbol];
                scale = std::max(scale, scales[index] * magnifications[index][child]);
            }
        }
        for (auto& [index, order] : plan.pictures) {
            order.pixelsPerUnit = sharpnessFor(*order.drawing, scales[index]);
        }
        for (auto& [index, sharpness] : plan.flattened) sharpness = pixelsPerUnit * scales[index];
    }

    ClipPlan plan;
    const Drawings& drawings;
    std::map<const Design*, std::size_t> indexes;
    std::map<art::DrawingName, std::size_t> drawn;
    std::map<Digest, std::size_t> timelines;
    std::vector<std::vector<double>> magnifications;  // of each placement of each symbol
};

// The cache keeps a picture as a clip file of one symbol.
void paintInto(const Cache& cache, const PictureOrder& order) {
    const auto picture = std::make_shared<const Picture>(paintPicture(order));
    cache.put(order.digest(), encodeClipFile({{Symbol{.content = picture}}}));
}

void assembleInto(const Cache& cache, const ClipPlan& plan) {
    ClipFile file = plan.file;
    for (const auto& [index, order] : plan.pictures) {
        // Relies on bakeClips() having painted what was missing; the one symbol in that file holds
        // the picture.
        const auto painted = decodeClipFile(readFile(cache.file(order.digest())));
        file.symbols[index].content = painted->symbols.front().content;
    }
    for (const auto& [index, sharpness] : plan.flattened) flatten(file, index, sharpness);
    const std::string bytes = encodeClipFile(file);
    // The finished file is read back before it is stored, so one that does not load stays out of
    // the cache.
    try {
        decodeClipFile(bytes);
    } catch (const LoadError& error) {
        throw BakeError(plan.name, error.what());
    }
    cache.put(plan.digest, bytes);
}

}  // namespace

ClipPlan planClip(const std::string& name, const art::Art& root, const Drawings& drawings) {
    try {
        return Planner(name, drawings).planned(root);
    } catch (const std::runtime_error& error) {
        throw BakeError(name, error.what());
    }
}

std::size_t bakeClips(const std::vector<ClipPlan>& plans, const Cache& cache) {
    std::vector<const ClipPlan*> missing;
    // Keyed by digest, so a picture that several clips need is painted once.
    std::map<Digest, const PictureOrder*> unpainted;
    for (const ClipPlan& plan : plans) {
        if (cache.has(plan.digest)) continue;
        missing.push_back(&plan);
        for (const auto& [index, order] : plan.pictures) {
            if (!cache.has(order.digest())) unpainted[order.digest()] = &order;
        }
    }
    const std::vector orders(unpainted.begin(), unpainted.end());
    inParallel(orders.size(), [&](std::size_t index) { paintInto(cache, *orders[index].second); });
    inParallel(missing.size(), [&](std::size_t index) { assembleInto(cache, *missing[index]); });
    return missing.size();
}

}  // namespace vombu::bake
