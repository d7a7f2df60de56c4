#include "kit/games/Archer.hpp"

#include <algorithm>
#include <cmath>

#include "kit/Effects.hpp"
#include "kit/Interface.hpp"
#include "kit/Monsters.hpp"
#include "kit/Motions.hpp"
#include "kit/Numerals.hpp"

namespace vombu::art::archer {
namespace {

// The flight is reckoned in the player's units, so this box and `bowAt` decide where an arrow goes.
// With 760 units to the screen's height, each fixed aim meets its bubble from 4:3 to 20:9.
const Rect playerBox = Rect::centred(350, 0.4 * 760);
constexpr Point feetAt{0, 134};
constexpr double figureScale = 1.55;
constexpr double headLead = 70;  // of a flying arrow's star, before the point that the game moves
constexpr int dotCount = 56;     // steps enough for the longest flight

// In the monster's units, from the point on its chest about which bow and arms turn.
constexpr Point chest{18, -58};  // from its feet
constexpr Point grip{112, 0};
constexpr Point notch{-28, -68};  // from the grip
constexpr double fullDraw = 60;
constexpr double fullBend = 9;  // degrees
constexpr double arrowLength = 120;
constexpr double spanLength = 70;  // of the drawings of the string and the arm

constexpr Point bowAt{figureScale * chest.x, feetAt.y + figureScale* chest.y};
constexpr Hue skin = red;

// The bow's frames. The game starts a flight on `releaseFrame`, while the bow is still drawn.
constexpr int readyFrame = 75, releaseFrame = 96, drawnFrame = 100, slackFrame = 112;

enum State { idle = 1, shooting, waiting, right, wrong };

Art piece(const std::string& id) {
    return drawing("games/archery/bow#" + id, skin);
}

Art arrow() {
    return drawing("games/archery/arrow");
}

// From 0 to 1 as the bow is drawn; once loosed, it twangs about 0.
double pullOn(int frame) {
    if (frame <= drawnFrame) return static_cast<double>(frame) / drawnFrame;
    const double fading = static_cast<double>(slackFrame - frame) / (slackFrame - drawnFrame);
    return -0.3 * fading * std::sin(toRadians(100.0 * (frame - drawnFrame)));
}

Point nockOn(int frame) {
    return {grip.x + notch.x - fullDraw * pullOn(frame), 0};
}

double bendOn(int frame) {
    return fullBend * pullOn(frame);
}

// `side` is 1 for the upper limb and -1 for the lower.
Point notchOn(int frame, double side) {
    const double sine = std::sin(toRadians(bendOn(frame)));
    const double cosine = std::cos(toRadians(bendOn(frame)));
    return grip +
           Point{notch.x * cosine + notch.y * sine, side * (notch.y * cosine - notch.x * sine)};
}

Keyframes onEachFrame(const Art& timeline, const std::function<double(int)>& value) {
    Keyframes keys;
    for (int frame = 1; frame <= timeline.frames(); ++frame) keys.push_back({frame, value(frame)});
    return keys;
}

using Path = std::function<Point(int frame)>;

Child addFollowing(const Art& timeline, const Art& art, const Path& path) {
    return timeline.add(art)
        .x(onEachFrame(timeline, [&](int frame) { return path(frame).x; }))
        .y(onEachFrame(timeline, [&](int frame) { return path(frame).y; }));
}

// Stretched from the one path to the other.
void addSpan(const Art& timeline, const Art& art, const Path& from, const Path& to) {
    const auto way = [&](int frame) { return to(frame) - from(frame); };
    const auto stretch = [&](int frame) {
        return std::hypot(way(frame).x, way(frame).y) / spanLength;
    };
    const auto degrees = [&](int frame) {
        return toDegrees(std::atan2(way(frame).y, way(frame).x));
    };
    addFollowing(timeline, art, from)
        .scaleX(onEachFrame(timeline, stretch))
        .rotation(onEachFrame(timeline, degrees));
}

Art bow() {
    const Art bow = Art(slackFrame).startsStopped().restsAtEnd();
    for (const double side : {1, -1}) {
        addSpan(bow, piece("string"), nockOn, [=](int frame) { return notchOn(frame, side); });
        bow.add(piece("limb")).at(grip).scaled(1, side).rotation(onEachFrame(bow, [=](int frame) {
            return -side * bendOn(frame);
        }));
    }
    bow.add(piece("grip")).at(grip);
    addFollowing(bow, arrow(), nockOn).at(arrowLength, -4).during(1, drawnFrame);
    return bow;
}

Art hands() {
    const Art hands = Art(drawnFrame).startsStopped();
    const Point bowHand = grip + Point{-2, 12};
    const auto stringHand = [](int frame) { return nockOn(frame) + Point{-12, 2}; };
    const auto shoulder = [](int frame) { return Point{-42 - 10 * pullOn(frame), -26}; };
    addSpan(
        hands, piece("arm"),
        [](int) {
            return Point{30, 20};
        },
        [=](int) { return bowHand; });
    hands.add(piece("fist")).at(bowHand);
    addSpan(hands, piece("arm"), shoulder, stringHand);
    addFollowing(hands, piece("fist"), stringHand);
    return hands;
}

// Bow and arms as they are on that frame of the bow.
Art heldBow(int frame) {
    const Art held;
    held.add(bow()).startingAt(frame);
    held.add(hands()).startingAt(std::min(frame, drawnFrame));
    return held;
}

Outfit dressed() {
    return {.head = Gear{drawing("games/archery/cap"), 1.05, {0, -7}},
            .arms = false,
            .turnedRight = true};
}

Art figure(Act act, const Outfit& outfit = dressed()) {
    return monster(Species::pip, skin, act, outfit);
}

Art eyeingTheTarget() {
    constexpr int ticksToLookRight = 78;
    return still(figure(Act::idle), ticksToLookRight);
}

Art atTheReady() {
    const Art ready(framesOf(Act::idle));
    ready.add(figure(Act::idle));
    ready.add(heldBow(readyFrame)).at(chest).turned(-10).with(sway(1, ready.frames() + 1, 3));
    return ready;
}

Art cheering() {
    const Art slackBow;
    slackBow.add(bow()).startingAt(slackFrame).at(Point{} - grip);
    Outfit outfit = dressed();
    outfit.arms = true;
    outfit.rightHand = Gear{slackBow};
    const Art cheer(framesOf(Act::cheer));
    cheer.add(starBurst(cheer.frames())).at(0, -130).height(240);
    cheer.add(figure(Act::cheer, outfit));
    return cheer;
}

Art shakingItsHead() {
    const Art sorry(framesOf(Act::sad));
    sorry.add(figure(Act::sad));
    sorry.add(heldBow(slackFrame))
        .at(chest)
        .rotation({{1, -16}, {9, -3}, {32, -3}, {sorry.frames(), -10}});
    return sorry;
}

// It shows from the moment when the bow's own arrow is gone.
Art flyingArrow() {
    const int shown = drawnFrame - releaseFrame + 2;
    const Art flying = Art(shown).startsStopped().restsAtEnd();
    for (int index = 1; index <= 3; ++index) {
        flying.add(twinkle(12))
            .at(-110 - 40.0 * index, index % 2 == 0 ? 9 : -9)
            .scaled(0.9 - 0.15 * index)
            .startingAt(3 * index)
            .on(shown);
    }
    flying.add(arrow()).at(headLead, 0).scaled(figureScale).on(shown);
    flying.add("head", hitArea(Rect::centred(24, 24))).at(headLead, 0);
    return flying;
}

// It is seen only during a shot: at rest and in its reactions the archer is drawn as one figure.
void addMovingPart(const Art& player, const std::string& name, const Art& part) {
    const auto place = [&] { return player.add(name, part).at(bowAt).scaled(figureScale); };
    place().on(idle).hidden();
    place().during(shooting, waiting);
    place().during(right, wrong).hidden();
}

// The game sets them out along the way that an arrow will fly while the child aims.
void addPathDots(const Art& player) {
    const Art pathDot = dot(yellow);
    for (int index = 1; index <= dotCount; ++index) {
        player.add("dot" + std::to_string(index), pathDot).height(19).hidden().decoration();
    }
}

}  // namespace

Art player() {
    const Art player = Art(wrong).startsStopped().box(playerBox);
    player.label("idle", idle).label("shooting", shooting).label("waitng", waiting);
    player.label("right", right).label("wrong", wrong);
    const auto stand = [&](const std::string& name, const Art& art) {
        return player.add(name, art).at(feetAt).scaled(figureScale);
    };

    player.add(hitArea(playerBox));
    player.add(drawing("games/archery/tub")).at(-196, 164).scaled(1.05).decoration();
    addPathDots(player);
    stand("", atTheReady()).on(idle);
    stand("", eyeingTheTarget()).during(shooting, waiting);
    addMovingPart(player, "bow", bow());
    addMovingPart(player, "hands", hands());
    stand("rightAnswer", cheering()).on(right);
    stand("wrongAnswer", shakingItsHead()).on(wrong);
    player.add("arrow", flyingArrow()).hidden().decoration();
    player.add("tapHand", draggingHand({70, 50}, {-70, 110})).scaled(0.85);
    return player;
}

Art portrait(double aimDegrees) {
    const Art picture;
    picture.add(eyeingTheTarget());
    picture.add(heldBow(drawnFrame)).at(chest).turned(aimDegrees);
    return picture;
}

}  // namespace vombu::art::archer
