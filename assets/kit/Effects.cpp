/*
 * Builds one-shot particle clips in code. Most of the functions at the end make an `Effect`, which
 * holds a clip and a random source, pass it through `addSwell`, `addSpray`, `addGlints` or the
 * confetti helpers, and return its `art`. Each helper turns shares of the clip into frames with
 * `Effect::life`, then adds children that live for those frames. The order of the calls matters
 * twice: later children lie in front of earlier ones, and each draw from the random source shifts
 * the ones after it.
 */
#include "kit/Effects.hpp"

#include <algorithm>
#include <cmath>

#include "kit/Motions.hpp"
#include "kit/Props.hpp"
#include "runtime/Random.hpp"

namespace vombu::art {
namespace {

constexpr double halfWidth = 730;  // of the widest screen, and a little more
constexpr double offScreenY = 380;
constexpr double middleEdge = 430;  // of the middle 853 that every screen shows, and a little more

Art bit(const std::string& name, const Hue& hue) {
    return drawing("effects/bits#" + name, hue);
}

Art flash(const std::string& name, const Hue& hue) {
    return drawing("effects/flashes#" + name, hue);
}

// The frames on which a particle exists.
using Life = Span;

class Effect {
public:
    Effect(int frames, const Rect& box) : art(Art(frames).box(box).restsAtEnd()) {}

    // Between these shares of the frames that may show something.
    Life life(double begin, double end) const {
        // Frame 1 and the last frame stay empty, so a clip of 24 frames may show something from 2
        // to 23. Callers must keep both shares within 0 and 1, or particles would spill onto the
        // empty frames.
        const Life whole{2, art.frames() - 1};
        return {whole.at(begin), whole.at(end)};
    }
    Child add(const Art& particle, Life life) const {
        return art.add(particle).during(life.first, life.last).decoration();
    }
    double between(double low, double high) { return random.between(low, high); }
    // Even, without looking so: a place in the index-th of `count` equal lanes across the screen.
    double lane(int index, int count) {
        // The lanes run from -730 to 730. Lane 0 of 80 with a draw of 0.5 gives 730 * (2 * 0.5 /
        // 80 - 1), about -721. The draw is a double, which keeps the division from being a
        // whole-number one.
        return halfWidth * (2 * (index + random.next()) / count - 1);
    }

    Art art;

private:
    // Each effect starts its own source from the same value, so its draws depend on its own calls
    // and not on the effects made before it.
    Random random{1};
};

// A step of length 1. As y grows downwards, 0 points right and 90 points down. Its x alone also
// serves as a cosine in degrees for the swaying motions.
Point towards(double degrees) {
    return {std::cos(toRadians(degrees)), std::sin(toRadians(degrees))};
}

// Grows from the middle and fades.
void addSwell(Effect& effect, const Art& art, Life life, double from, double to) {
    // An ease belongs to the stretch that ends at its keyframe. Halfway through, the size has made
    // three quarters of its growth while alpha has lost just a quarter, so the growth is seen
    // before the fade. Alpha reaches 0 as the child leaves, which hides the cut.
    effect.add(art, life)
        .scale({{life.first, from}, {life.last, to, Ease::quadOut}})
        .alpha({{life.first, 1}, {life.last, 0, Ease::quadIn}});
}

struct Spray {
    int count;
    double from, to;  // distances from the middle
    double size = 1;
    // Added to the throw by the end of the flight. A negative value makes the particles rise, as
    // smoke does.
    double fall = 0;
    double spin = 0;  // degrees, at most
};

// Throws the looks outwards in a ring, by turns.
void addSpray(Effect& effect, const std::vector<Art>& looks, const Spray& spray) {
    const double firstAngle = effect.between(0, 360);
    for (int index = 0; index < spray.count; ++index) {
        // Each particle strays over the first 0.4 of its own sector, which looks random but never
        // bunches up. With 12 particles a sector is 30 degrees, the stray at most 12, and
        // neighbours stay at least 18 apart.
        const Point way =
            towards(firstAngle + 360 * (index + effect.between(0, 0.4)) / spray.count);
        // Counted from the starting place, not from the middle, since `at` has already moved the
        // particle out by `from`. With from 20 and to 130 it ends 104 to 143 from the middle. Keep
        // 0.8 * `to` above `from`, or some would fly inwards.
        const Point flight = way * (spray.to * effect.between(0.8, 1.1) - spray.from);
        const Life life = effect.life(0, effect.between(0.8, 1));
        // `looks` must not be empty, as its size divides here. The two y tracks add up: one is the
        // throw, which slows down, the other the fall, which gathers speed. Merging them into one
        // track would lose the arc.
        effect.add(looks[index % looks.size()], life)
            .at(way * spray.from)
            .scaled(spray.size * effect.between(0.75, 1.15))
            .x({{life.first, 0}, {life.last, flight.x, Ease::strongOut}})
            .y({{life.first, 0}, {life.last, flight.y, Ease::strongOut}})
            .y({{life.first, 0}, {life.last, spray.fall, Ease::quadIn}})
            .with(spin(life.first, life.last, effect.between(-1, 1) * spray.spin / 360))
            .scale({{life.first, 0.6},
                    {life.at(0.25), 1, Ease::quadOut},
                    {life.last, 0.1, Ease::quadIn}});
    }
}

Motion glinting(Life life) {
    // Swells over the first 0.4 of the life and shrinks to nothing over the rest, so a glint needs
    // no fade.
    const Keyframes size{
        {life.first, 0.1}, {life.at(0.4), 1, Ease::quadOut}, {life.last, 0, Ease::quadIn}};
    return {{{Property::scaleX, size}, {Property::scaleY, size}}};
}

// Scattered over an area and over the effect's length.
void addGlints(Effect& effect, int count, const Rect& area, double lifeShare) {
    constexpr double goldenAngle = 137.5;  // leaves no clumps
    // Yellow stands twice, so that about half of the glints are yellow.
    const Art looks[] = {bit("sparkle", yellow), bit("sparkle", yellow), bit("sparkle", pink),
                         bit("sparkle", blue)};
    for (int index = 0; index < count; ++index) {
        // Begins are spread evenly, and the last glint ends with the effect: with 10 glints and a
        // share of 0.5 they begin from 0 to 0.5. `count` must be at least 2, because count - 1
        // divides.
        const double begin = (1 - lifeShare) * index / (count - 1);
        const Life life = effect.life(begin, begin + lifeShare);
        // The factor of 0.5 to 1 keeps glints out of the middle, where the thing being celebrated
        // is. They fall in the outer half of the ellipse that fits the area.
        const Point way = towards(goldenAngle * index) * effect.between(0.5, 1);
        effect.add(looks[index % std::size(looks)], life)
            .at(area.centre() + Point{way.x * area.width, way.y * area.height} * 0.5)
            .scaled(effect.between(0.6, 1.2))
            .with(glinting(life));
    }
}

// A loop that all pieces of one look share, which keeps the clip file small.
Art fluttering(const Art& piece, int frames, bool tumbles) {
    // A cosine sampled up to the frame after the last, which is the first again. `cycles` is a
    // whole number, so the value there equals that on frame 1 and the loop has no jump.
    const auto wave = [&](double swing, double degreesLate, int cycles = 1) {
        return sampled(1, frames + 1,
                       [=](double t) { return swing * towards(360 * cycles * t - degreesLate).x; });
    };
    const Art loop(frames);
    // The turn trails the sway by a quarter: the piece is level at either end of its swing and
    // tilted by 38 degrees as it crosses the middle.
    const Child child = loop.add(piece).x(wave(16, 0)).rotation(wave(38, 90));
    // The height runs through 0 to -1 and back twice a loop, so a flat piece seems to turn over.
    if (tumbles) child.scaleY(wave(1, 20, 2));
    return loop;
}

std::vector<Art> confettiPieces() {
    const std::string kinds[] = {"paper", "streamer", "paper", "star", "disc", "paper", "heart"};
    std::vector<Art> pieces;
    // Loop lengths run from 30 to 42 frames, so that different looks drift out of step with each
    // other.
    for (int index = 0; index < std::ssize(kinds) * std::ssize(hues); ++index) {
        const std::string& kind = kinds[index % std::size(kinds)];
        // The fixed scale sits on a child inside this clip, apart from the swings that
        // `fluttering` puts on the clip itself.
        const Art piece;
        piece.add(bit(kind, hueNumber(index))).scaled(kind == "star" ? 0.8 : 1.35);
        pieces.push_back(fluttering(piece, 30 + index % 13, kind == "paper" || kind == "disc"));
    }
    return pieces;
}

Child addPiece(Effect& effect, const Art& piece, Life life) {
    // Pieces of one look start at different places in their shared loop, or they would flutter as
    // one. The cast drops the fraction: in a loop of 30 frames a draw of 0.7 starts on frame 1 and
    // 29.4 on frame 30.
    return effect.add(piece, life)
        .scaled(effect.between(0.8, 1.3))
        .startingAt(1 + static_cast<int>(effect.between(0, piece.frames())));
}

// Shot from the far bottom corner of the screen's middle, to hang in the air at x and sink.
void addShot(Effect& effect, const Art& piece, double x, bool fromLeft) {
    constexpr int riseFrames = 20;
    const Life life = effect.life(effect.between(0, 0.06), effect.between(0.4, 0.85));
    // The rise takes 20 frames, but at most 0.45 of the life, so that a short life still leaves
    // time to sink and the keyframes stay in order. A life from 2 to 102 tops out on 22, one from
    // 2 to 22 on 11.
    const int top = std::min(life.first + riseFrames, life.at(0.45));
    const double height = effect.between(-330, 90);
    // x has no keyframe after the top, so the piece stays in its lane while y carries it down.
    addPiece(effect, piece, life)
        .x({{life.first, fromLeft ? -middleEdge : middleEdge}, {top, x, Ease::strongOut}})
        .y({{life.first, offScreenY},
            {top, height, Ease::strongOut},
            {life.last, offScreenY, Ease::linear}});
}

void addFalling(Effect& effect, const Art& piece, double x, Life life, Ease ease) {
    addPiece(effect, piece, life)
        .x({{life.first, x}, {life.last, x + effect.between(-70, 70), Ease::linear}})
        .y({{life.first, -offScreenY}, {life.last, offScreenY, ease}});
}

}  // namespace

Art confetti(int frames) {
    constexpr int shot = 90, rained = 80;
    const std::vector<Art> pieces = confettiPieces();
    Effect effect(frames, backdropBox);
    // The rain goes in before the shots and so falls behind them.
    for (int index = 0; index < rained; ++index) {
        // The latest begin and the longest stay add up to 0.58 + 0.42 = 1, the end of the effect.
        // Raise one and the other must shrink.
        const double begin = effect.between(0.1, 0.58);
        addFalling(effect, pieces[index * 3 % pieces.size()], effect.lane(index, rained),
                   effect.life(begin, begin + effect.between(0.34, 0.42)), Ease::linear);
    }
    for (int index = 0; index < shot; ++index) {
        const double x = effect.lane(index, shot);
        // Pieces bound for more than 250 off the middle come from their own side, those nearer
        // from either. At x = 100 a draw below -100 sends the piece from the left.
        addShot(effect, pieces[index % pieces.size()], x, x + effect.between(-250, 250) < 0);
    }
    addGlints(effect, 16, Rect::centred(1200, 560), 0.2);
    return effect.art;
}

Art starShower(int frames) {
    constexpr int count = 34;
    const Hue starHues[] = {yellow, pink, yellow, blue, yellow, orange, teal};
    std::vector<Art> stars;
    for (const Hue& hue : starHues) stars.push_back(looping(bit("star", hue), 28, sway, 25));

    Effect effect(frames, backdropBox);
    for (int index = 0; index < count; ++index) {
        // 13 and 34 share no factor, so each star gets a start of its own while neighbouring lanes
        // start far apart: the steps go 0, 13, 26, 5. The latest begin is below 0.35, and 0.65
        // more stays within the effect.
        const double begin = 0.35 * (index * 13 % count) / count;
        addFalling(effect, stars[index % stars.size()], effect.lane(index, count),
                   effect.life(begin, begin + effect.between(0.5, 0.65)), Ease::linear);
    }
    addSwell(effect, flash("halo", yellow), effect.life(0, 0.3), 0.5, 2);
    addSpray(effect, stars, {.count = 12, .from = 20, .to = 290, .size = 1.5, .fall = 120});
    addGlints(effect, 18, Rect::centred(1100, 560), 0.3);
    return effect.art;
}

Art risingBalloons(int frames) {
    constexpr int count = 24;
    constexpr double startY = 400, endY = -540;  // string and all are out of sight
    Effect effect(frames, backdropBox);
    for (int index = 0; index < count; ++index) {
        const double size = 0.55 + 0.45 * index / count;  // the nearest last, so in front
        const double length = 1 - 0.5 * size;             // the nearer, the faster
        // The remainder, 0 to 12, picks a place in the time that the flight leaves over, so begin
        // + length never passes 1. Balloon 1 has remainder 11 and waits 11/12 of its spare time.
        const double begin = (1 - length) * (index * 11 % 13) / 12;
        const Life life = effect.life(begin, begin + length);
        const double phase = effect.between(0, 360);
        // Steps of 5 through 24 lanes visit each lane once, and keep balloons of nearly the same
        // size five lanes apart. The sway of 18 is added to the lane, and `phase` keeps the
        // balloons from swaying together.
        effect.add(balloon(hueNumber(index * 3), allPrints[index % allPrints.size()]), life)
            .at(effect.lane(index * 5 % count, count), 0)
            .scaled(size)
            .x(sampled(life.first, life.last,
                       [=](double t) { return 18 * towards(phase + 500 * t).x; }))
            .y({{life.first, startY}, {life.last, endY, Ease::linear}});
    }
    return effect.art;
}

Art underConfetti(const Art& show) {
    // The confetti starts on frame 2 and is one frame shorter than the show, so both end together:
    // for 130 frames it takes 2 to 130. It is added to `show` itself, not to a copy.
    show.add(confetti(show.frames() - 1)).from(2);
    return show.startsStopped();
}

Art cheerUnderConfetti(const Art& show) {
    const Art holder = Art().box(backdropBox);
    holder.add("cheer", underConfetti(show));
    return holder;
}

Art starBurst(int frames) {
    Effect effect(frames, effectBox);
    addSwell(effect, flash("halo", yellow), effect.life(0, 0.5), 0.5, 1.3);
    addSwell(effect, flash("ring", yellow), effect.life(0, 0.5), 0.3, 1.2);
    // Two rings: small bits that stay near, then larger stars that fly farther and lie in front.
    addSpray(effect, {bit("disc", pink), bit("sparkle", yellow), bit("disc", teal)},
             {.count = 9, .from = 10, .to = 85, .size = 0.7, .fall = 14});
    addSpray(effect,
             {bit("star", yellow), bit("star", pink), bit("star", yellow), bit("star", blue)},
             {.count = 8, .from = 20, .to = 130, .size = 1.05, .fall = 24, .spin = 200});
    return effect.art;
}

Art sparkles(int frames) {
    Effect effect(frames, effectBox);
    addGlints(effect, 10, effectBox, 0.5);
    return effect.art;
}

Art balloonPop(const Hue& hue, int frames) {
    Effect effect(frames, effectBox);
    addSwell(effect, flash("halo", hue), effect.life(0, 0.4), 0.8, 1.1);
    addSwell(effect, flash("rays", hue), effect.life(0, 0.55), 0.7, 1.4);
    addSpray(effect,
             {bit("paper", yellow), bit("disc", pink), bit("paper", teal), bit("star", yellow)},
             {.count = 12, .from = 10, .to = 80, .size = 0.55, .fall = 40, .spin = 300});
    // The shreds take the hue of the balloon and start farther out than the bits above, so the two
    // sprays don't cover each other at first.
    addSpray(effect, {bit("shred", hue)},
             {.count = 8, .from = 50, .to = 125, .size = 1.25, .fall = 50, .spin = 320});
    return effect.art;
}

Art bubblePop(int frames, const Hue& hue) {
    Effect effect(frames, effectBox);
    addSwell(effect, flash("ring", hue), effect.life(0, 0.45), 0.85, 1.15);
    addSpray(effect, {bit("droplet", hue)}, {.count = 12, .from = 72, .to = 125, .fall = 30});
    // Small bubbles drift up by 30 while the droplets above drop by 30.
    addSpray(effect, {bubble(hue)}, {.count = 5, .from = 25, .to = 70, .size = 0.3, .fall = -30});
    addGlints(effect, 4, effectBox, 0.6);
    return effect.art;
}

Art smokePuff(int frames) {
    const Art smoke = flash("smoke", purple);
    Effect effect(frames, effectBox);
    addSpray(effect, {smoke},
             {.count = 8, .from = 30, .to = 85, .size = 0.55, .fall = -24, .spin = 70});
    const Life life = effect.life(0, 0.75);
    // The middle puff lies over the ring of smaller ones and is gone at 0.75, before the first of
    // them can end at 0.8.
    effect.add(smoke, life)
        .scale({{life.first, 0.6},
                {life.at(0.3), 1.15, Ease::quadOut},
                {life.last, 0.1, Ease::quadIn}});
    addGlints(effect, 4, effectBox, 0.5);
    return effect.art;
}

Art briefly(const Art& art, int frames) {
    const Effect effect(frames, effectBox);
    const Life life = effect.life(0, 1);
    // The motions overlap, so the art is never still between them. They run from frame 1 to the
    // last, both of which are empty, so on its first shown frame the art is already on its way in.
    effect.add(art, life)
        .width(effectBox.width)
        .height(effectBox.height)
        .with(popIn(1, life.at(0.25)) + wobble(life.at(0.15), life.at(0.8)) +
              popOut(life.at(0.75), frames));
    return effect.art;
}

Art twinkle(int frames, const Hue& hue) {
    const Art loop(frames);
    // The division drops the fraction: of 40 frames the glint takes 2 to 26, and the other 14 are
    // the dark pause before the loop begins again.
    const Life life{2, frames * 2 / 3};
    loop.add(bit("sparkle", hue)).during(life.first, life.last).with(glinting(life)).decoration();
    return loop.box(Rect::centred(64, 64));
}

}  // namespace vombu::art
