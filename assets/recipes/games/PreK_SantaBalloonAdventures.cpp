#include <cmath>
#include <numbers>
#include <optional>

#include "bake/studio/Studio.hpp"
#include "kit/Effects.hpp"
#include "kit/Motions.hpp"
#include "kit/Placeholders.hpp"
#include "kit/Props.hpp"
#include "kit/Thumbnail.hpp"
#include "kit/games/Walk.hpp"

namespace vombu::art::recipes {
namespace {

// --- Santa -----------------------------------------------------------------------------------

// The game makes him 0.55 of the screen high round his middle, which puts his feet at 0.94 of it.
constexpr double walkerHeight = 0.55 * screenHeight;
const Rect walkerBox = Rect::centred(330, walkerHeight);
constexpr double santaScale = 1.55;  // of his drawing, 200 high
constexpr Point feet{0, 160};
// A step, and a jump, take as long: he lands from a jump into the walk where the jump had got to.
constexpr int stepFrames = 16;
constexpr int takeOff = 7;  // of the jump: the game boings here

Art part(const std::string& id) {
    return drawing("walks/santa#" + id, red);
}

// A cycle of `stepFrames` that ends where it began: cos(2π t) over the steps, `phase` turns late.
Keyframes wave(double amount, double phase = 0, double cycles = 1, double offset = 0) {
    return sampled(1, stepFrames, [=](double share) {
        const double t = share * (stepFrames - 1) / stepFrames;
        return offset + amount * std::cos(2 * std::numbers::pi * (cycles * t - phase));
    });
}

// How each part moves in one cycle; empty keyframes leave it still.
struct Moves {
    Keyframes backLeg, frontLeg, arm, sack, head, bodyY, bodyTurn;
    Motion whole;
    std::optional<Span> armsUp = {};  // frames with both arms raised
    bool holdsBunch = false;          // his back hand is raised, holding balloons
};

// Where his raised back hand holds on, from his feet, in his drawing's units.
constexpr Point raisedHand{-33, -196};

Art santa(const Moves& moves, int frames = stepFrames) {
    const auto moved = [](const Child& child, const Keyframes& turns) {
        return turns.empty() ? child : child.rotation(turns);
    };
    const auto lowered = [&](const Child& child) {
        return moves.armsUp ? child.alpha({{1, 1},
                                           {moves.armsUp->first - 1, 1, Ease::linear},
                                           {moves.armsUp->first, 0, Ease::linear},
                                           {moves.armsUp->last, 0, Ease::linear},
                                           {moves.armsUp->last + 1, 1, Ease::linear}})
                            : child;
    };
    const auto raised = [&](const Child& child) {
        return child.alpha({{1, 0},
                            {moves.armsUp->first - 1, 0, Ease::linear},
                            {moves.armsUp->first, 1, Ease::linear},
                            {moves.armsUp->last, 1, Ease::linear},
                            {moves.armsUp->last + 1, 0, Ease::linear}});
    };

    const Art body(frames);
    moved(body.add(part("sack")), moves.sack);
    if (moves.holdsBunch) {
        body.add(part("armUpBack"));
    } else {
        lowered(moved(body.add(part("backArm")), moves.sack));
        if (moves.armsUp) raised(body.add(part("armUpBack")));
    }
    if (moves.armsUp) raised(body.add(part("armUpFront")));
    body.add(part("body"));
    lowered(moved(body.add(part("arm")), moves.arm));
    moved(body.add(part("head")), moves.head);

    const Art figure(frames);
    moved(figure.add(part("backLeg")), moves.backLeg);
    moved(figure.add(part("leg")), moves.frontLeg);
    Child upper = figure.add(body);
    if (!moves.bodyY.empty()) upper = upper.y(moves.bodyY);
    if (!moves.bodyTurn.empty()) upper.rotation(moves.bodyTurn);

    const Art holder(frames);
    if (!moves.holdsBunch) holder.add(part("shadow")).at(feet).scaled(santaScale);
    holder.add(figure).at(feet).scaled(santaScale).with(moves.whole);
    return holder;
}

// He strides along, swinging his arm, his sack bobbing on his back.
Art walking() {
    return santa({.backLeg = wave(24),
                  .frontLeg = wave(24, 0.5),
                  .arm = wave(22),
                  .sack = wave(3, 0.25, 2),
                  .head = wave(3, 0.1, 2),
                  .bodyY = wave(3, 0, 2, -3),
                  .bodyTurn = wave(1.5, 0.5)});
}

// Hanging from a bunch of balloons, he sails along above the snow with his legs swinging.
Art flying() {
    constexpr int frames = 48;
    constexpr double lift = 40;
    constexpr double stringEnd = 204;  // below a balloon's middle, at its size in the kit
    constexpr double scale = 0.5;      // of the lower balloons; the upper are a quarter larger
    const Point hand{feet.x + santaScale * raisedHand.x, feet.y - lift + santaScale * raisedHand.y};
    const Art hanging(frames);
    hanging.add(part("shadow")).at(feet).scaled(santaScale * 0.7).alpha({{1, 0.6}});
    // Each string runs from its balloon down to his hand.
    const std::pair<const Hue*, double> bunch[] = {
        {&red, -26}, {&green, 24}, {&yellow, -8}, {&blue, 10}, {&purple, -2}};
    const Art balloons(frames);
    for (int index = 0; const auto& [hue, degrees] : bunch) {
        const double turn = degrees * std::numbers::pi / 180;
        const double size = scale * (index++ < 2 ? 1.0 : 1.25), length = size * stringEnd;
        balloons.add(looping(balloon(*hue), 40 + 6 * index, sway, 3))
            .at(hand.x + length * std::sin(turn), hand.y - length * std::cos(turn))
            .scaled(size)
            .turned(degrees)
            .decoration();
    }
    hanging.add(balloons);
    hanging
        .add(santa({.backLeg = wave(16, 0, 1, 12),
                    .frontLeg = wave(16, 0.5, 1, 20),
                    .arm = wave(10, 0, 1, -30),
                    .head = wave(4, 0.2, 1, -4),
                    .bodyTurn = wave(2, 0.5, 1, 5),
                    .holdsBunch = true}))
        .at(0, -lift);
    // The wind of his flight streams past behind him.
    for (int index = 0; index < 3; ++index) {
        const int start = 2 + index * 15;
        hanging.add(drawing("walks/santa-balloons#wind", blue))
            .at(-200, -80 + index * 70)
            .decoration()
            .x({{start, 40}, {start + 15, -60, Ease::linear}})
            .alpha({{1, 0}, {start, 0}, {start + 5, 0.9}, {start + 15, 0}});
    }
    return looping(hanging, frames, floating, 10);
}

// He crouches, springs up with both arms high, and lands with a bump.
Art jumping() {
    const Keyframes flight{
        {1, 0}, {takeOff, 0}, {10, -90, Ease::quadOut}, {13, 0, Ease::quadIn}, {stepFrames, 0}};
    const Keyframes legs{{1, 0}, {5, 10}, {takeOff, -6}, {10, 16}, {13, 0}, {stepFrames, 0}};
    const Motion squash = squashing(
        {{1, 1}, {5, 0.84}, {takeOff, 1.12}, {10, 1}, {13, 1.05}, {14, 0.86}, {stepFrames, 1}});
    return santa({.backLeg = legs,
                  .frontLeg = legs,
                  .arm = {{1, 0}, {5, 16}, {stepFrames, 0}},
                  .head = {{1, 0}, {5, 8}, {10, -8}, {14, 6}, {stepFrames, 0}},
                  .whole = Motion{{{Property::y, flight}}} + squash,
                  .armsUp = Span{takeOff, 13}});
}

// Walking with `a1` on frame 1, flying on frame 2, jumping with `a3` on frame 3.
Art walker() {
    const Art states = Art(3).startsStopped().box(walkerBox);
    states.add("a1", walking()).on(1);
    states.add(flying()).on(2);
    states.add("a3", jumping()).on(3);
    return states;
}

// --- Balloons --------------------------------------------------------------------------------

// The game makes a balloon 0.31 to 0.49 of the screen high, round its middle; its ribbon hangs
// below that.
constexpr double balloonHeight = 0.4 * screenHeight;
const Rect balloonBox = Rect::centred(160, balloonHeight);
// It keeps hold of a finger that presses as it floats away to the left, at three times its pace
// when the walk speeds up.
constexpr Rect fingerRoom{-85, -128, 210, 210};
constexpr int floatFrames = 60, popFrames = 18;

struct Look {
    Hue hue;
    Print print;
    std::string emblem = {};  // of walks/santa-balloons
};

const Look plainLooks[] = {
    {red, Print::plain},    {blue, Print::dots},    {yellow, Print::stars}, {green, Print::stripes},
    {purple, Print::bands}, {pink, Print::hearts},  {teal, Print::zigzag},  {orange, Print::dots},
    {blue, Print::stars},   {red, Print::stripes},  {green, Print::plain},  {pink, Print::bands},
    {teal, Print::dots},    {purple, Print::stars}, {orange, Print::zigzag}};

Art face(const Look& look, double height) {
    const Art whole;
    whole.add(balloon(look.hue, look.print)).at(0, -26).height(height);
    if (!look.emblem.empty()) {
        whole.add(drawing("walks/santa-balloons#" + look.emblem, look.hue))
            .at(0, -34)
            .height(height * 0.42);
        whole.add(twinkle(44)).at(-46, -140).scaled(0.7).decoration();
        whole.add(twinkle(52)).at(54, -40).scaled(0.5).decoration();
    }
    return whole;
}

// It rests on frame 1, and bobs and sways on its ribbon as it plays.
Art floater(const Look& look, bool armed) {
    const Art item = Art(floatFrames).box(balloonBox);
    if (armed) item.add(hitArea(fingerRoom));
    item.add(face(look, 0.76 * balloonHeight)).with(floating(1, floatFrames, 5));
    return item;
}

// Shreds of the balloon's hue fly out where it was, too fast to need the sharpness of what stays.
Art burst(const Hue& hue, const Rect& box, double sharpness = 0.6) {
    const Art pop = Art(popFrames).startsStopped().restsAtEnd().box(box);
    pop.add(balloonPop(hue, popFrames)).at(0, -26).height(box.height * 0.9).sharpness(sharpness);
    pop.add(sparkles(popFrames)).at(0, -26).height(box.height * 0.7).sharpness(sharpness);
    return pop;
}

// A friendly balloon with a face, for the groups and the swarm.
Art friendly(const Hue& hue, Print print, double height, int frames) {
    const Art whole;
    whole.add(balloon(hue, print)).height(height);
    whole.add(drawing("props/face#eyes")).at(0, -height * 0.16).height(height * 0.13);
    whole.add(drawing("props/face#smile")).at(0, -height * 0.1).height(height * 0.12);
    return looping(whole, frames, sway, 5);
}

// The giant: a huge balloon in a Santa hat, with a face, rising up the middle of the screen.
constexpr double giantHeight = 1.5 * screenHeight;
const Rect giantBox = Rect::centred(700, giantHeight);

Art giant(const Hue& hue) {
    const Art whole = Art(90).box(giantBox);
    whole.add(hitArea(Rect::centred(600, 800))).at(0, -60);
    const Art body;
    body.add(balloon(hue, Print::stars)).at(0, -110).height(900);
    body.add(drawing("props/face#laugh")).at(0, -220).height(190);
    body.add(drawing("walks/santa-balloons#hat", red)).at(-20, -520).height(230).turned(-10);
    // Soft shapes in smooth gradients: half as sharp as a screen 1280 high would need.
    whole.add(body).with(sway(1, 90, 3)).sharpness(0.5);
    return whole;
}

// Fifteen balloons with faces in a loose crowd, each with its burst beside it.
const Rect swarmBox = Rect::centred(1200, 620);
Art swarm() {
    const Art crowd = Art().box(swarmBox);
    const Point places[] = {{-500, -160}, {-320, -230}, {-140, -170}, {40, -240},  {220, -180},
                            {400, -230},  {520, -120},  {-430, 40},   {-250, -20}, {-60, 30},
                            {120, -30},   {300, 40},    {-340, 210},  {-40, 200},  {240, 210}};
    // Five looks, each three times over.
    const std::pair<const Hue*, Print> looks[] = {{&red, Print::dots},
                                                  {&yellow, Print::stars},
                                                  {&teal, Print::stripes},
                                                  {&purple, Print::hearts},
                                                  {&orange, Print::zigzag}};
    for (int number = 1; const Point place : places) {
        const auto& [hue, print] = looks[number % std::size(looks)];
        const Art one = Art(1).box(Rect::centred(150, 190));
        one.add(hitArea(Rect::centred(150, 190)));
        one.add(friendly(*hue, print, 200, 50 + 3 * number)).at(0, 10);
        crowd.add("many" + std::to_string(number), one).at(place);
        crowd.add("many" + std::to_string(number) + "burst", burst(*hue, Rect::centred(150, 190)))
            .at(place)
            .hidden();
        ++number;
    }
    return crowd;
}

// The reward: stars shoot up from the foot of the screen, where the game puts it.
Art reward() {
    constexpr int frames = 40;
    const Art show = Art(frames).startsStopped().restsAtEnd().box({-360, -288, 720, 288});
    const Point bursts[] = {{-240, -120}, {0, -190}, {240, -120}, {-120, -220}, {120, -220}};
    for (int index = 0; const Point at : bursts) {
        const int start = 2 + 4 * index++;
        show.add(starBurst(24)).at(at).height(200).from(start);
        show.add(sparkles(24)).at(at.x, at.y + 60).height(150).from(start + 2);
    }
    return show;
}

// --- The thumbnail ---------------------------------------------------------------------------

Art portrait(const walk::Scenery& scenery) {
    const Art picture;
    picture.add(still(scenery.far));
    picture.add(still(scenery.tiles[1])).at(-900, -330);
    picture.add(still(face({yellow, Print::plain, "bolt"}, 190))).at(160, -150);
    picture.add(still(face({blue, Print::dots}, 170))).at(-60, -200).turned(-8);
    picture.add(still(face({pink, Print::stars}, 150))).at(250, 60).turned(10);
    picture.add(walk::number(4)).at(-60, -20).scaled(1.5);
    picture.add(still(walker(), 5)).at(-150, 120).scaled(1.05);
    return picture;
}

}  // namespace

// Santa walks through the snow on Christmas Eve, popping balloons and counting them.
void PreK_SantaBalloonAdventures(Studio& studio) {
    const walk::Scenery scenery = walk::scenery("christmas-eve");
    const Art clip(3);
    walk::addScenery(clip, scenery);
    clip.add("character", walker());

    // The pool: fifteen plain balloons, then the special ones, whose names the game reads.
    struct Balloon {
        std::string name;
        Look look;
    };
    std::vector<Balloon> pool;
    for (int number = 1; const Look& look : plainLooks) {
        pool.push_back({"balloon" + std::to_string(number++), look});
    }
    const Balloon specials[] = {{"balloon16spl2", {orange, Print::plain, "flock"}},
                                {"balloon17spl2", {green, Print::plain, "flock"}},
                                {"balloon18spl2", {purple, Print::plain, "flock"}},
                                {"balloon19spl1", {yellow, Print::plain, "bolt"}},
                                {"balloon20spl4", {pink, Print::plain, "swarm"}},
                                {"balloon21spl3", {blue, Print::plain, "crown"}},
                                {"balloon22spl3", {red, Print::plain, "crown"}},
                                {"balloon23spl3", {teal, Print::plain, "crown"}},
                                {"balloon24spl5", {purple, Print::dots, "whistle"}},
                                {"balloon25spl6", {yellow, Print::stripes, "bell"}}};
    pool.insert(pool.end(), std::begin(specials), std::end(specials));
    for (const Balloon& one : pool) {
        clip.add(one.name, floater(one.look, true)).hidden();
        const std::string plain = one.name.substr(0, one.name.find("spl"));
        clip.add(plain + "burst", burst(one.look.hue, balloonBox)).hidden();
    }

    // Three groups of four, which rise from below.
    for (int number = 1; number <= 12; ++number) {
        const Hue& hue = hues[(number - 1) / 4 * 3 % hues.size()];
        const std::string name = "awsm" + std::to_string(number);
        const Art one = Art(1).box(balloonBox);
        one.add(hitArea(fingerRoom)).at(-25, 0);
        one.add(friendly(hue, Print::stars, 0.76 * balloonHeight, 54 + 4 * number)).at(0, -26);
        clip.add(name, one).hidden();
        clip.add(name + "burst", burst(hue, balloonBox)).hidden();
    }
    const Hue* giantHues[] = {&blue, &red, &teal};
    for (int number = 1; number <= 3; ++number) {
        const std::string name = "big" + std::to_string(number);
        clip.add(name, giant(*giantHues[number - 1])).hidden();
        clip.add(name + "burst", burst(*giantHues[number - 1], giantBox, 0.3)).hidden();
    }
    clip.add("many", swarm()).hidden();
    clip.add("confetti", reward()).decoration().hidden();
    walk::addNumbers(clip);
    addPlaceholders(clip, {"cover", "endScreen"});
    clip.add("confettiFinal", walk::finale()).decoration();

    studio.game({.name = "PreK_SantaBalloonAdventures",
                 .clip = clip,
                 .thumbnail = thumbnail("Santa's Balloons", portrait(scenery), red),
                 .sounds = {"Bg8", "pop the balloons_Zarrow"}});
}

}  // namespace vombu::art::recipes
