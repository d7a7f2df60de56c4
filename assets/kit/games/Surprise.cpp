/*
 * Builds the eggs, the surprises that come out of them and the clip that holds both. An egg is one
 * timeline: it falls in, has three single frames that each hold a rocking child, more cracked each
 * time, and then breaks open. A surprise is a second timeline, cut up by `moments`, on which the
 * caller's two tricks are added to the figure's rise and exit. The tricks are plain functions from
 * a first and last frame to a motion, so that any of them can fill either moment.
 */
#include "kit/games/Surprise.hpp"

#include "kit/Effects.hpp"
#include "kit/Motions.hpp"
#include "kit/Placeholders.hpp"

namespace vombu::art::surprise {
namespace {

const Rect eggBox = Rect::centred(300, 0.65 * screenHeight);
constexpr double halfEgg = 200;  // from its middle to its foot

// These come to 10, 16, 19 and 38. The three rocking frames take 16 to 18, which is why the
// opening starts three after `stop`. The entrance has keys of its own at 12, 14 and 15, which must
// stay between the landing and the stop.
constexpr int landing = 10, stop = 16, opening = stop + 3, last = opening + 19;
// More than the height of the screen, so that the egg comes from above it.
constexpr double dropHeight = 760;

// An empty `part` draws the whole egg; otherwise it names a piece of the drawing, such as "#top".
Art eggPart(const std::string& part, const Hue& hue, const std::string& pattern) {
    return drawing("games/surprise/egg" + part, hue, {{"pattern", pattern}});
}

// With its origin at its foot, so that it squashes and rocks there.
Art standing(const Art& look) {
    // Callers put the result at `halfEgg`, which cancels this shift: the egg looks unmoved but
    // turns about its foot.
    const Art upright;
    upright.add(look).at(0, -halfEgg);
    return upright;
}

// `frames` must be more than 22. The egg is still from there to the end, and the key after the
// last frame equals the first, so the loop has no jump. The calls below give pauses of 14, 8 and 4
// frames with wider swings, so the egg grows more restless as it cracks.
Art rocking(const Art& look, int frames, double degrees) {
    const Art rock = Art(frames).label("stop", 2);
    rock.add(standing(look))
        .at(0, halfEgg)
        .rotation({{1, 0},
                   {2, 0},
                   {7, -degrees},
                   {13, degrees},
                   {18, -degrees / 2},
                   {22, 0},
                   {frames + 1, 0}});
    return rock;
}

Art cracked(const Art& whole, const Art& crack) {
    const Art egg;
    egg.add(whole);
    egg.add(crack);
    return egg;
}

// It widens as it flattens, and back, to seem to keep its bulk. It is upright and at full size on
// frame 15, so that the rocking egg can take its place on 16 unseen.
void addEntrance(const Art& egg, const Art& whole) {
    egg.add(standing(whole))
        .at(0, halfEgg)
        .during(1, stop - 1)
        .y({{1, -dropHeight}, {landing, 0, Ease::quadIn}})
        .scaleY({{1, 1.08}, {landing - 1, 1.08}, {landing, 0.82}, {12, 1.08}, {14, 0.97}, {15, 1}})
        .scaleX({{1, 0.95}, {landing - 1, 0.95}, {landing, 1.14}, {12, 0.95}, {14, 1.02}, {15, 1}});
}

// It shivers, the top flies off with a flash, and the bottom sinks away.
void addOpening(const Art& egg, const Hue& hue, const std::string& pattern) {
    constexpr int flies = opening + 5;
    // Both halves get the same shiver, so that they move as one egg until the top leaves at frame
    // 24.
    const Motion shiver = shake(opening, flies, 8);
    egg.add(eggPart("#bottom", hue, pattern))
        .during(opening, last - 1)
        .with(shiver + fadeOut(last - 8, last - 1))
        .y({{last - 10, 0}, {last - 1, 60, Ease::quadIn}});
    // Between the halves in depth. It begins at frame 25 and its 14 frames end on 38, the last.
    egg.add(starBurst(last - flies)).at(0, -60).height(520).from(flies + 1);
    // Gone by frame 37, as the bottom is, so neither half is left on the frame where the egg
    // rests.
    egg.add(eggPart("#top", hue, pattern))
        .during(opening, last - 1)
        .with(shiver + fadeOut(last - 6, last - 1))
        .y({{flies, 0}, {last - 1, -420, Ease::quadOut}})
        .x({{flies, 0}, {last - 1, 140}})
        .rotation({{flies, 0}, {last - 1, 200}});
}

}  // namespace

Art egg(const Hue& hue, const std::string& pattern) {
    const Art whole = eggPart("", hue, pattern);
    const Art egg = Art(last).startsStopped().restsAtEnd().box(eggBox).label("stop", stop);
    addEntrance(egg, whole);
    egg.add("soundcheck", rocking(whole, 36, 4)).on(stop);
    egg.add("soundcheck2", rocking(cracked(whole, eggPart("#crack1", hue, pattern)), 30, 6))
        .on(stop + 1);
    // The second crack is drawn in place of the first, not on top of it.
    egg.add("soundcheck3", rocking(cracked(whole, eggPart("#crack2", hue, pattern)), 26, 8))
        .on(stop + 2);
    addOpening(egg, hue, pattern);
    return egg;
}

// The tricks must come already timed to their moments, as only the rise and the exit are timed
// here. The second comes before the first, at frame 30 against 54.
Art surprise(const Art& figure, const Rect& box, const std::string& secondLabel,
             const Motion& secondTrick, const Motion& firstTrick) {
    // The figure is up three frames before its name is said.
    constexpr int out = 12;
    const Art shown = Art(moments.frames)
                          .startsStopped()
                          .restsAtEnd()
                          .box(box)
                          .label(secondLabel, moments.second)
                          .label("stop", moments.first);
    shown.add(sparkles(moments.leaving)).at(0, -80).height(560);
    shown.add(figure)
        .during(1, moments.frames - 1)
        .y({{1, 140}, {out, -80, Ease::backOut}})
        .scale({{1, 0.2}, {out, 1, Ease::backOut}})
        .with(secondTrick + firstTrick + popOut(moments.leaving, moments.frames - 1));
    return shown;
}

// Two equal bites: from 30 to 50, one ends and the next begins at 40.
Motion munch(int first, int last) {
    const Span span{first, last};
    return squashAndStretch(first, span.at(0.5), 0.16) + squashAndStretch(span.at(0.5), last, 0.16);
}

Motion laugh(int first, int last) {
    return wobble(first, last, 12);
}

Motion twirl(int first, int last) {
    return spin(first, last, 1);
}

// The second hop is lower, as if it were losing force.
Motion bounce(int first, int last) {
    const Span span{first, last};
    return hop(first, span.at(0.5), 90) + hop(span.at(0.5), last, 60);
}

// Both axes share the keys, so the shape is kept. From 30 to 50 it is largest at 35 and 45.
Motion beat(int first, int last) {
    const Span span{first, last};
    const Keyframes growing{
        {first, 1}, {span.at(0.25), 1.18}, {span.at(0.5), 1}, {span.at(0.75), 1.18}, {last, 1}};
    return {{{Property::scaleX, growing}, {Property::scaleY, growing}}};
}

// An arch from left to right, highest in the middle, leaning towards the side it is on. All three
// properties end at zero, which leaves the figure where it was.
Motion swoop(int first, int last) {
    const Span span{first, last};
    return {
        {{Property::x, {{first, 0}, {span.at(0.3), -240}, {span.at(0.7), 240}, {last, 0}}},
         {Property::y, {{first, 0}, {span.at(0.5), -120}, {last, 0}}},
         {Property::rotation, {{first, 0}, {span.at(0.3), -20}, {span.at(0.7), 20}, {last, 0}}}}};
}

Motion dance(int first, int last) {
    const Span span{first, last};
    return {
        {{Property::rotation, {{first, 0}, {span.at(0.25), -14}, {span.at(0.75), 14}, {last, 0}}},
         {Property::x, {{first, 0}, {span.at(0.25), -40}, {span.at(0.75), 40}, {last, 0}}}}};
}

Art clip(const Art& backdrop, std::span<const EggLook> eggs,
         const std::vector<std::pair<int, Art>>& surprises, const std::vector<Species>& crowd) {
    const Art root;
    root.add("bg", backdrop);
    // Eggs are numbered by their order from 1, while surprises bring their own numbers. Surprises
    // are added later, to show in front of the eggs.
    for (int index = 1; const EggLook& look : eggs) {
        root.add("egg" + std::to_string(index++), egg(look.hue, look.pattern));
    }
    for (const auto& [number, surprise] : surprises) {
        root.add("anim" + std::to_string(number), surprise).decoration();
    }
    addScreenPlaceholders(root, {"homeBg"});
    addPlaceholders(root, {"loadingScreen"});

    const Art cheer = Art(finaleFrames).box(backdropBox);
    // Starting on frame 2, the crowd is one frame shorter than the clip, so that both end
    // together.
    cheer.add(cheeringCrowd(finaleFrames - 1, crowd, 860)).from(2);
    root.add("conf", underConfetti(cheer)).decoration();
    return root;
}

}  // namespace vombu::art::surprise
