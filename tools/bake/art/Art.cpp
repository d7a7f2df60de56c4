/*
 * Builds the descriptions that recipes are made of. Art and Child are handles on a shared Design
 * and Part: their methods are const yet change what is shared, so a change to a symbol shows
 * wherever it has been placed. add() appends a Part to the Design, and the Child it returns goes
 * on to set that Part. still() works on copies of the parts it has to change, so the art it is
 * given stays as it was.
 */
#include "bake/art/Art.hpp"

#include <algorithm>
#include <cstdio>

#include "bake/art/Design.hpp"

namespace vombu::art {
namespace {

Art holding(Content content) {
    Art art;
    art.design().symbol.content = std::move(content);
    return art;
}

std::string hex(Colour colour) {
    // Eight bytes hold the #, six digits and the closing zero, and the mask keeps it to six
    // digits: 0xff becomes #0000ff.
    char text[8];
    std::snprintf(text, sizeof text, "#%06x", colour.rgb & 0xffffff);
    return text;
}

// A start label wins over the start frame, which is used when the symbol has no such label.
int startFrameOf(const Part& part) {
    const auto& labels = part.art.design().symbol.labels;
    const auto label = std::ranges::find(labels, part.startLabel, &Label::name);
    return label == labels.end() ? part.placement.startFrame : label->frame;
}

// The frames that a timeline shows on this many ticks and at their start.
std::vector<int> framesShown(const Symbol& symbol, int start, int ticks) {
    // The result has ticks + 1 entries. Three ticks of a four-frame loop from frame 3 give 3, 4,
    // 1, 2; four ticks from 1 with a rest at 3 give 1, 2, 3, 3, 3. A rest counts only when it is
    // reached, so a start on one plays on.
    std::vector<int> shown{start};
    for (bool stopped = symbol.startsStopped; ticks > 0; --ticks) {
        shown.push_back(stopped ? shown.back() : shown.back() % symbol.frames + 1);
        stopped = stopped || std::ranges::count(symbol.rests, shown.back()) > 0;
    }
    return shown;
}

// Gives the part a stopped copy of its art, at the frame that it reaches after these ticks.
void freeze(Part& part, int ticks) {
    // A copy, because part.art is replaced below while the old parts are still being read.
    const Design original = part.art.design();
    if (original.parts.empty()) return;
    const std::vector<int> shown = framesShown(original.symbol, startFrameOf(part), ticks);
    if (ticks > 0) {
        part.placement.startFrame = shown.back();
        // A label left here would win over the frame that was just set.
        part.startLabel.clear();
    }
    part.art = Art();
    part.art.design().symbol = original.symbol;
    part.art.design().flattened = original.flattened;
    part.art.startsStopped();
    for (const auto& child : original.parts) {
        const auto absent = [&](int frame) {
            return frame < child->placement.firstFrame || frame > child->lastFrame.value_or(frame);
        };
        // Counts back from the last frame shown to the latest one without the child, since a child
        // starts afresh when its frames are entered. If the parent showed 1 to 5 and the child
        // exists from 3, it was there for three frames and has made two ticks of its own. At zero
        // it is not seen at the end and is left out.
        const int framesPresent =
            std::find_if(shown.rbegin(), shown.rend(), absent) - shown.rbegin();
        if (framesPresent == 0) continue;
        freeze(*part.art.design().parts.emplace_back(std::make_shared<Part>(*child)),
               framesPresent - 1);
    }
}

}  // namespace

Keyframes sampled(int first, int last, const std::function<double(double)>& value) {
    Keyframes keys;
    for (int frame = first; frame <= last; ++frame) {
        // The max keeps a single frame from dividing by zero; its share is 0. From 1 to 5 the
        // shares are 0, 0.25, 0.5, 0.75 and 1.
        const double share = static_cast<double>(frame - first) / std::max(last - first, 1);
        keys.push_back({frame, value(share), Ease::linear});
    }
    return keys;
}

Motion operator+(Motion first, const Motion& second) {
    first.tracks.insert(first.tracks.end(), second.tracks.begin(), second.tracks.end());
    return first;
}

Child Child::at(Point position) const {
    part->position = position;
    return *this;
}

Child Child::scaled(double x, double y) const {
    // Factors multiply with earlier ones, so mirrored() and then scaled(2) give -2 and 2, whereas
    // at(), turned() and faded() replace what was set before.
    part->placement.pose.scaleX *= x;
    part->placement.pose.scaleY *= y;
    return *this;
}

Child Child::height(double units) const {
    part->height = units;
    return *this;
}

Child Child::width(double units) const {
    part->width = units;
    return *this;
}

Child Child::turned(double degrees) const {
    part->placement.pose.rotation = degrees;
    return *this;
}

Child Child::faded(double alpha) const {
    part->placement.pose.alpha = alpha;
    return *this;
}

Child Child::tinted(Colour colour) const {
    part->placement.tint = colour;
    return *this;
}

Child Child::sharpness(double factor) const {
    part->sharpness = factor;
    return *this;
}

Child Child::during(int first, int last) const {
    part->lastFrame = last;
    return from(first);
}

Child Child::from(int first) const {
    part->placement.firstFrame = first;
    return *this;
}

Child Child::startingAt(int frame) const {
    part->placement.startFrame = frame;
    return *this;
}

Child Child::startingAt(std::string label) const {
    part->startLabel = std::move(label);
    return *this;
}

Child Child::hidden() const {
    part->placement.hidden = true;
    return *this;
}

Child Child::decoration() const {
    part->placement.decoration = true;
    return *this;
}

Child Child::onePiece() const {
    part->placement.onePiece = true;
    return *this;
}

Child Child::with(const Motion& motion) const {
    // Tracks are appended, so a second x() joins the first instead of replacing it.
    part->motion = std::move(part->motion) + motion;
    return *this;
}

Art::Art(int frames) : held(std::make_shared<Design>()) {
    held->symbol.frames = frames;
}

Child Art::add(std::string instanceName, const Art& child) const {
    held->parts.push_back(std::make_shared<Part>(Part{child, {.name = std::move(instanceName)}}));
    return Child(held->parts.back());
}

Art Art::label(std::string name, int frame) const {
    auto& labels = held->symbol.labels;
    // Keeps the labels sorted by frame, whatever order they are given in; one for a frame that
    // already has a label goes after it.
    labels.insert(std::ranges::upper_bound(labels, frame, {}, &Label::frame),
                  {std::move(name), frame});
    return *this;
}

Art Art::startsStopped() const {
    held->symbol.startsStopped = true;
    return *this;
}

Art Art::restsAt(int frame) const {
    held->symbol.rests.push_back(frame);
    return *this;
}

Art Art::box(const Rect& fixed) const {
    held->symbol.box = fixed;
    return *this;
}

Art Art::mask(const Rect& window) const {
    held->symbol.mask = window;
    return *this;
}

Art Art::flattened(const Rect& window) const {
    held->flattened = true;
    // The window is kept as the mask, so a later mask() would replace it.
    return mask(window);
}

int Art::frames() const {
    return held->symbol.frames;
}

Parameters parametersOf(const Hue& hue) {
    return {{"hue", std::string(hue.name)},
            {"pale", hex(hue.pale)},
            {"light", hex(hue.light)},
            {"deep", hex(hue.deep)},
            {"dark", hex(hue.dark)}};
}

Art drawing(std::string name, Parameters parameters) {
    Art art;
    art.design().drawing = {std::move(name), std::move(parameters)};
    return art;
}

Art drawing(std::string name, const Hue& hue, Parameters parameters) {
    for (auto& shade : parametersOf(hue)) parameters.push_back(std::move(shade));
    return drawing(std::move(name), std::move(parameters));
}

Art textField(std::string text, const TextFormat& format, const Rect& area) {
    return holding(TextField{{std::move(text), format}, area});
}

Art rectangle(const Rect& area, Colour colour) {
    return holding(Fill{area, colour});
}

Art hitArea(const Rect& area) {
    return holding(Fill{area});
}

Art states(const std::vector<Art>& looks) {
    const Art timeline(looks.size());
    // Three looks take frames 1, 2 and 3, one each, which is the length that the timeline was
    // given.
    for (int frame = 1; const Art& look : looks) timeline.add(look).on(frame++);
    return timeline.startsStopped();
}

Art still(const Art& art, int ticks) {
    const Art holder;
    holder.add(art);
    // The part belongs to the new holder, so freezing it leaves other placements of the same art
    // moving.
    freeze(*holder.design().parts.front(), ticks);
    return holder;
}

}  // namespace vombu::art
