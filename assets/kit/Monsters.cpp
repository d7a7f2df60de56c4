/*
 * Builds monsters from three things: a table of joints for each species, the motions of an act,
 * and an outfit. `Rig` hangs a chain of bones from the ground through the whole body to the torso
 * and on to face and limbs, so a part moves with all that it hangs from. `assembled` then puts the
 * drawings on one timeline from back to front. `host` and `cheeringCrowd` set such finished
 * monsters into longer clips.
 */
#include "kit/Monsters.hpp"

#include <cmath>

#include "bake/art/Bone.hpp"
#include "kit/MonsterActs.hpp"

namespace vombu::art {
namespace {

constexpr Point palm{0, 44};    // from the shoulder, of a hanging arm
constexpr double faceTurn = 4;  // how far the face slides when the monster is turned

// Where the joints are in a monster's drawing; of a pair, the left one.
struct Build {
    const char* name;
    Hue hue;
    // The origin is on the ground between the feet, so left is negative x and up is negative y.
    Point shoulder, ear;
    std::optional<Point> tail;
    double foot;               // x
    double crown, lip, belly;  // y
    double hatScale;
    double eyeScale;  // of its smallest eye
};

// In the order of `Species`.
constexpr Build builds[] = {
    {"vombu", purple, {-67, -80}, {-60, -131}, {}, -32, -163, -89, -42, 1, 1.08},
    {"zib", teal, {-43, -84}, {-15, -168}, {}, -22, -168, -86, -44, 0.8, 1.38},
    {"momo", orange, {-76, -72}, {-48, -128}, {}, -40, -142, -76, -34, 1, 1},
    {"pip", green, {-52, -82}, {-44, -98}, Point{50, -38}, -33, -171, -102, -46, 0.85, 0.93},
    {"lulu", pink, {-68, -88}, {-54, -154}, {}, -23, -172, -93, -48, 1, 0.92},
    {"tok", blue, {-60, -84}, {-62, -109}, {}, -29, -192, -106, -50, 0.9, 0.9},
    {"ollie", red, {-56, -86}, {-54, -155}, Point{0, -55}, -22, -185, -99, -48, 1, 0.8},
};

// The reference stays good for as long as the program runs, which `Rig` relies on. The index is
// not checked, so a new species needs its row at the same place.
const Build& buildOf(Species species) {
    return builds[static_cast<std::size_t>(species)];
}

// Puts the parts of one drawing on one timeline, from the back to the front.
class Rig {
public:
    Rig(Species species, const Hue& hue, Act act, const Outfit& outfit)
        : species(species), hue(hue), act(act), outfit(outfit) {}

    // The order of these calls is the order of depth. Tail, ears and feet go behind the body, the
    // face before the hat that may cover it, and the arms last, over what is worn on the belly.
    // The right arm uses the mirrored torso, so its motion can be written as for a left one.
    Art assembled() const {
        if (outfit.shadow) addShadow();
        if (build.tail) addTail(*build.tail);
        addEars();
        addFeet();
        torso.carry(timeline, part("body"));
        addFace();
        attach(outfit.head, torso.limb({0, build.crown}), build.hatScale);
        attach(outfit.body, torso.limb({0, build.belly}));
        addArm(torso, acting.leftArm, outfit.leftHand);
        addArm(torso.mirrored(), acting.rightArm, outfit.rightHand);
        return timeline.box(monsterBox);
    }

private:
    Art part(const std::string& id, Parameters parameters = {}) const {
        return drawing(drawingOf(species) + "#" + id, hue, std::move(parameters));
    }

    void addShadow() const {
        // Hangs from the ground and not from the whole body, so the shadow stays down when the
        // monster hops. `foot` is negative, so subtracting it widens the shadow: -32 gives 1.1,
        // -22 about 0.94.
        ground.limb({}, acting.shadow)
            .carry(timeline, drawing("monsters/parts/trim#ground", purple))
            .scaled(0.6 - build.foot / 64, 1)  // wider for a wider stance
            .decoration();
    }

    // A walker trails its tail. Tentacles begin in the middle, and wagging would sink them.
    void addTail(Point root) const {
        // Mirroring puts the tail on the other side, behind a monster that faces right.
        const Bone rump = act == Act::walk || outfit.turnedRight ? torso.mirrored() : torso;
        rump.bent(root, root.x == 0 ? Motion{} : acting.tail).carry(timeline, part("tail"));
    }

    void addEars() const {
        for (const Bone& side : {torso, torso.mirrored()}) {
            side.bent(build.ear, acting.ears).carry(timeline, part("ear"));
        }
    }

    void addFeet() const {
        // Feet hang from the whole body, not from the torso, so they stay put when the torso leans
        // or is squashed.
        const Bone right = whole.mirrored();
        // A walker's feet are closer together, and both point ahead.
        const bool walks = act == Act::walk;
        const double x = walks ? build.foot * 0.7 : build.foot;
        // On the mirrored bone -x lands on the left again, but the foot drawn there points right.
        // With a foot at -32 the walker's feet stand at -22.4 and 22.4.
        const Bone left =
            walks ? right.limb({-x, 0}, acting.leftFoot) : whole.limb({x, 0}, acting.leftFoot);
        left.carry(timeline, part("foot"));
        right.limb({x, 0}, acting.rightFoot).carry(timeline, part("foot"));
    }

    void addFace() const {
        const Bone face = torso.limb({outfit.turnedRight ? faceTurn : 0, 0}, acting.face);
        face.carry(timeline, part("cheeks"));

        // A child of the face, so the irises move with the head and add their own way to it.
        const Bone gaze = face.limb({}, gazeToFit());
        forEach(acting.eyes, [&](const std::string& look, int first, int last) {
            const auto show = [&](const Bone& bone, const std::string& layer) {
                bone.carry(timeline, part("eyes", {{"eyes", layer}}), "", first, last);
            };
            // These two looks are one drawing without irises. The others are three layers, with
            // the iris between the white and the lid so that the lid can cover it.
            if (look == "joy" || look == "shut") return show(face, look);
            show(face, "white");
            show(gaze, "iris");
            show(face, "lid-" + look);
        });

        const Bone jaw = face.bent({0, build.lip}, acting.jaw);
        forEach(acting.mouth, [&](const std::string& look, int first, int last) {
            jaw.carry(timeline, part("mouth", {{"mouth", look}}), "", first, last);
        });
    }

    // So that an iris stays inside a small eye, and travels far enough in a big one.
    Motion gazeToFit() const {
        Motion gaze = acting.gaze;
        // An eye scale of 1.38 turns a gaze of 4 into 5.52. The tracks of a copy are changed, so
        // `acting` stays as the act gave it.
        for (auto& [property, keys] : gaze.tracks) keys = times(keys, build.eyeScale);
        return gaze;
    }

    void addArm(const Bone& side, const Motion& motion, const std::optional<Gear>& held) const {
        const Bone arm = side.limb(build.shoulder, act == Act::hold ? reachingIn() : motion);
        // What is held goes in before the arm, so the hand closes over it. `upright` keeps it
        // level however far the arm has turned. It is attached even when the outfit leaves the
        // arms out.
        attach(held, arm.limb(palm).upright());
        if (outfit.arms) arm.carry(timeline, part("arm"));
    }

    // Brings the palm to the edge of what is held before the belly.
    Motion reachingIn() const {
        constexpr double edge = -46;
        // A palm 44 below the shoulder moves sideways by 44 times the sine of the turn. From a
        // shoulder at -67 it must move 21 inwards to reach -46, which takes about -28.5 degrees. A
        // shoulder outside -90 to -2 would have no answer, as the sine would pass 1.
        const double degrees = toDegrees(std::asin((build.shoulder.x - edge) / palm.y));
        return {{{Property::rotation, {{1, degrees}}}}};
    }

    void attach(const std::optional<Gear>& gear, const Bone& place, double fit = 1) const {
        if (!gear) return;
        // The offset shrinks with the gear, so a hat at 0.8 sits on the head just as it does at
        // full size.
        place.limb(gear->offset * fit)
            .carry(timeline, gear->art, gear->name)
            .scaled(gear->scale * fit);
    }

    void forEach(const std::vector<Expression>& looks,
                 const std::function<void(const std::string&, int, int)>& show) const {
        for (std::size_t index = 0; index < looks.size(); ++index) {
            // A look ends on the frame before the next begins, and the last one runs to the end of
            // the act. In a wave the mouth smiles from 1 to 5, laughs from 6 to 41 and smiles from
            // 42 to 48. The list must be in order of `from`.
            const int last = index + 1 < looks.size() ? looks[index + 1].from - 1 : acting.frames;
            show(looks[index].look, looks[index].from, last);
        }
    }

    Species species;
    Hue hue;
    Act act;
    // Only a reference, so the outfit must outlive the rig. `monster` uses the rig up within one
    // statement.
    const Outfit& outfit;
    // Members are set up in the order they stand in, and from here on each needs earlier ones:
    // `acting` needs `act`, the timeline needs the length of `acting`, and each bone needs the one
    // before. Keep this order.
    const Build& build = buildOf(species);
    Acting acting = actingOf(act);
    Art timeline{acting.frames};
    Bone ground{acting.frames};
    Bone whole = ground.limb({}, acting.whole);
    Bone torso = whole.limb({}, acting.torso);
};

}  // namespace

Art monster(Species species, const Hue& hue, Act act, const Outfit& outfit) {
    return Rig(species, hue, act, outfit).assembled();
}

Art monster(Species species, Act act, const Outfit& outfit) {
    return monster(species, hueOf(species), act, outfit);
}

// Calm on frame 1, and after each reaction on a frame of its own, where it rests.
Art host(Species species, const Outfit& outfit) {
    // Frame 1 and a rest after each of the two reactions. With 40 frames of cheer and 45 of sad
    // the clip has 88: cheer from 2 to 41, rest on 42, sad from 43 to 87, rest on 88.
    constexpr int calmFrames = 3;
    const Art calm = monster(species, Act::idle, outfit);
    const Art all = Art(calmFrames + framesOf(Act::cheer) + framesOf(Act::sad)).startsStopped();
    all.add(calm).on(1);
    for (int first = 2; const Act act : {Act::cheer, Act::sad}) {
        const int rest = first + framesOf(act);
        // The label marks where the game starts a reaction, and the rest stops the clip before it
        // runs on into the next one.
        all.label(act == Act::cheer ? "cheer" : "sad", first).restsAt(rest);
        all.add(monster(species, act, outfit)).during(first, rest - 1);
        all.add(calm).on(rest);
        first = rest + 1;
    }
    return all.box(monsterBox);
}

Art cheeringCrowd(int frames, const std::vector<Species>& crowd, double width,
                  const Outfit& outfit) {
    constexpr double sunk = 300;
    constexpr int moveFrames = 11, lagFrames = 2;
    const Art all = Art(frames).box(backdropBox).restsAtEnd();
    for (int index = 0; const Species species : crowd) {
        // Each monster comes up two frames after the one before it, but they all leave together.
        // For four of them the last is up on 19, so the clip needs at least 31 frames to keep the
        // keyframes in order.
        const int first = 2 + lagFrames * index, last = frames - 1;
        // Everyone stands in the middle of an equal share of the width: four across 800 stand at
        // -300, -100, 100 and 300. Starting 7 frames apart in the cheer keeps them from hopping as
        // one.
        all.add(monster(species, Act::cheer, outfit))
            .at(width * ((index + 0.5) / std::ssize(crowd) - 0.5), backdropBox.bottom() - 8)
            .scaled(0.9)
            .during(first, last)
            .startingAt(1 + 7 * index)
            .y({{first, sunk},
                {first + moveFrames, 0, Ease::backOut},
                {last - moveFrames, 0},
                {last, sunk, Ease::backIn}})
            .decoration();
        ++index;
    }
    return all;
}

int framesOf(Act act) {
    return actingOf(act).frames;
}

Hue hueOf(Species species) {
    return buildOf(species).hue;
}

std::string drawingOf(Species species) {
    return std::string("monsters/") + buildOf(species).name;
}

Point bellyOf(Species species) {
    return {0, buildOf(species).belly};
}

Point shoulderOf(Species species) {
    // The table has the left shoulder, so the sign of x is turned for the right one: (-67, -80)
    // becomes (67, -80).
    const Point left = buildOf(species).shoulder;
    return {-left.x, left.y};
}

}  // namespace vombu::art
