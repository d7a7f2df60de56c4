/*
 * Builds the monsters, the rug and the puzzle slots of games in which a figure is pieced together
 * and then fed to a monster. A monster is a stack of whole-body clips with separate eyes and mouth
 * over them, all placed from one table of face measurements, so that they line up at whatever
 * height is asked for. A slot is a plate, the places for its pieces, the finished figure and the
 * loose pieces, added from back to front. The games reach these children by name, so the empty
 * versions keep the names and nesting of the full ones.
 */
#include "kit/games/PuzzleFeed.hpp"

#include <algorithm>

#include "kit/Effects.hpp"
#include "kit/Motions.hpp"
#include "kit/Placeholders.hpp"
#include "kit/games/Feeding.hpp"

namespace vombu::art::puzzlefeed {
namespace {

const std::string parts = "games/puzzlefeed/parts#";

// Where a species' face is drawn, in the units of `monsterHeight`: the middle of each eye and the
// upper lip, each with the scale that its drawing gives it.
struct Face {
    // From the middle of the feet, with y negative upwards, and the left eye first.
    std::vector<Point> eyes;
    double eyeScale;
    Point mouth;
    double mouthScale;
    std::string iris;
};

// Throws for a species without an entry, so `monster` can draw only these five. At half of
// `monsterHeight`, vombu's lip at -89 comes out at -44.5.
Face faceOf(Species species) {
    switch (species) {
        case Species::vombu: return {{{-24, -122}, {24, -122}}, 1.08, {0, -89}, 1, "#35c7e8"};
        case Species::momo: return {{{-31, -107}, {31, -107}}, 1, {0, -76}, 1.05, "#59c96a"};
        case Species::pip: return {{{-22, -138}, {22, -138}}, 0.93, {0, -102}, 0.85, "#c78cff"};
        case Species::lulu: return {{{-23, -120}, {23, -120}}, 0.92, {0, -93}, 0.75, "#5aa9ff"};
        case Species::tok: return {{{-33, -169}, {33, -169}}, 0.9, {0, -106}, 1.08, "#ffb340"};
        default: throw std::invalid_argument("no face with two eyes for " + drawingOf(species));
    }
}

// A hungry monster lifts its face a little.
constexpr Point hungryLift{0, -3};

// The frames below must lie within these lengths. `bites` must also match the keys by which
// `eating` shrinks the food, or the splashes and sounds drift away from the bites.
constexpr int popFrames = 24, mouthFrames = 16, retreatFrames = 44;
constexpr int slurpFrame = 7, voiceFrame = 8, whistleFrame = 22;
constexpr int bites[] = {4, 11, 18};

// The scale sits on the inner child, so that callers can animate the returned clip without
// disturbing it.
Art acting(Species species, const Hue& hue, Act act, double scale) {
    const Art run(framesOf(act));
    run.add(monster(species, hue, act)).scaled(scale);
    return run;
}

// Starts 1.05 heights down, where the mask hides it, overshoots by 0.08 at frame 16 and settles by
// frame 24. At a height of 200 that is from 210 below to 16 above, and then 0.
Art popping(Species species, const Hue& hue, double height) {
    const Art rising = Art(popFrames).mask(feeding::aboveGround(height));
    rising.add(acting(species, hue, Act::idle, height / monsterHeight))
        .y({{1, 1.05 * height}, {popFrames - 8, -0.08 * height, Ease::backOut}, {popFrames, 0}})
        .with(squashing({{1, 1.1}, {popFrames - 8, 1.06}, {popFrames - 4, 0.9}, {popFrames, 1}}));
    return rising;
}

// It stays put until frame 20, gives a small jump round the whistle at 22, and sinks by frame 42.
// The drop of 1.1 heights is more than its own height, so nothing is left above the ground on the
// frames it rests on.
Art retreating(Species species, const Hue& hue, double height) {
    const Art going = Art(retreatFrames).restsAtEnd().mask(feeding::aboveGround(height));
    going.add(acting(species, hue, Act::cheer, height / monsterHeight))
        .y({{1, 0},
            {whistleFrame - 2, 0},
            {whistleFrame + 2, -0.06 * height, Ease::quadOut},
            {retreatFrames - 2, 1.1 * height, Ease::quadIn}});
    going.label("Sound1", voiceFrame).label("Sound", whistleFrame);
    return going;
}

// Three bites, each with a squash and a splash of juice, and then a gulp.
Art eating(Species species, const Hue& hue, const std::vector<Meal>& meals, double height,
           Point mouth) {
    // The monster, the food and the juice share the length of the chewing act, which keeps them in
    // step.
    const int frames = framesOf(Act::chew);
    const Art meal = Art(frames);
    meal.add(acting(species, hue, Act::chew, height / monsterHeight)).with(feeding::chomping());
    // Stopped, so that it stays on the look that is picked instead of running through them.
    const Art food = Art(static_cast<int>(meals.size())).startsStopped();
    for (int look = 1; const Meal& each : meals) food.add(each.figure).on(look++);
    // Figures are about 300 high, so the food starts at half the monster's height: for a monster
    // of 240 the scale is 0.4 and the figure about 120. It loses a part at each bite and is gone
    // at frame 22, the gulp.
    meal.add("eatingfruit", food)
        .at(mouth + Point{0, 0.03 * height})
        .scaled(0.5 * height / 300)
        .scale({{1, 1}, {4, 0.8}, {11, 0.55}, {18, 0.3}, {22, 0}});
    // Numbered as the frames of `food` are: the second meal is on frame 2 and its splashes are in
    // `Juice2`.
    for (int look = 1; const Meal& each : meals) {
        const Art juice(frames);
        for (const int bite : bites) {
            juice.add(drawing(parts + "splash", each.juice))
                .during(bite, bite + 9)
                .with(popIn(bite, bite + 4) + fadeOut(bite + 5, bite + 9) +
                      drifting(bite, bite + 9, 12));
        }
        meal.add("Juice" + std::to_string(look++), juice)
            .at(mouth + Point{0, 0.05 * height})
            .scaled(height / monsterHeight);
    }
    for (const int bite : bites) meal.label("Sound", bite);
    return meal;
}

// Widest just as the slurp sounds at frame 7, then it rests slightly larger than drawn.
Art opening(const Hue& hue, double scale) {
    const Art mouth = Art(mouthFrames).restsAtEnd();
    mouth.add(drawing(parts + "mouth", hue))
        .scaled(scale)
        .scale({{1, 0.7}, {slurpFrame, 1.2, Ease::backOut}, {11, 1}, {mouthFrames, 1.08}});
    mouth.label("Sound", slurpFrame);
    return mouth;
}

// The art has its origin at its top left corner, so it is moved back by half its size. A place of
// 120 by 80 at scale 0.5 gives a box of 60 by 40 and a shift of -30, -20. Where the place lies is
// left to the caller.
Art centred(const Art& art, const Rect& place, double scale) {
    const Art piece = Art().box(Rect::centred(place.width * scale, place.height * scale));
    piece.add(art).scaled(scale).at(-place.width * scale / 2, -place.height * scale / 2);
    return piece;
}

std::string named(const std::string& stem, int slot) {
    return stem + std::to_string(slot);
}

}  // namespace

Art monster(Species species, const Hue& hue, const std::vector<Meal>& meals, double height) {
    const double scale = height / monsterHeight;
    const Face face = faceOf(species);
    const Point mouth = face.mouth * scale + hungryLift * scale;
    const Art clip = Art().box({-0.6 * height, -height, 1.2 * height, height});
    clip.add("poppingAnimation", popping(species, hue, height));
    clip.add("hungryAnimation", acting(species, hue, Act::openMouth, scale));
    // Without the lift, which belongs only to the hungry face; the parts laid over that face add
    // it.
    clip.add("eatingAnimation", eating(species, hue, meals, height, face.mouth * scale));
    clip.add("retreatAnimation", retreating(species, hue, height));
    const Art whites;
    for (const Point eye : face.eyes) {
        whites.add(drawing(parts + "ball", hue))
            .at(eye * scale + hungryLift * scale)
            .scaled(face.eyeScale * scale);
    }
    clip.add("staticEyes", whites);
    clip.add("mouth", opening(hue, face.mouthScale * scale)).at(mouth);
    for (int number = 1; const Point eye : face.eyes) {
        // The pupil is scaled inside a clip of its own whose origin is the middle of the eye, so
        // turning that clip swings the pupil round the eye.
        const Art turning;
        turning.add(drawing(parts + "pupil", hue, {{"iris", face.iris}}))
            .scaled(face.eyeScale * scale);
        clip.add(named("eye", number++), turning).at(eye * scale + hungryLift * scale);
    }
    // Far larger than the mouth, to be easy to hit: for a height of 200 it is 140 by 110, with its
    // middle 20 below the lip.
    clip.add("hitArea", hitArea(Rect::centred(0.7 * height, 0.55 * height)))
        .at(mouth + Point{0, 0.1 * height});
    return clip;
}

// `looks` stands for the number of meals, so that there is a `Juice` child for each.
Art absentMonster(std::size_t looks) {
    const Art clip;
    const Art meal;
    meal.add("eatingfruit", Art());
    for (std::size_t look = 1; look <= looks; ++look) {
        meal.add(named("Juice", static_cast<int>(look)), Art());
    }
    for (const char* name : {"poppingAnimation", "hungryAnimation"}) clip.add(name, Art());
    clip.add("eatingAnimation", meal);
    for (const char* name : {"retreatAnimation", "staticEyes", "mouth", "eye1", "eye2"}) {
        clip.add(name, Art());
    }
    clip.add("hitArea", hitArea(Rect::centred(10, 10)));
    return clip;
}

Art table(const Hue& hue) {
    const Art rug = Art().box(Rect::centred(820, 256));
    rug.add(drawing(parts + "rug", hue));
    return rug;
}

Art gameClip(const Art& place, const Art& table, const Art& monsters, const std::string& puzzleName,
             const Art& puzzle) {
    const Art clip;
    clip.add("bg", place);
    clip.add("table", table);
    clip.add("Monsters", monsters);
    clip.add(puzzleName, puzzle);
    clip.add("conf", confetti(120).startsStopped());
    addPlaceholders(clip, {"HomeScreen"});
    return clip;
}

// `homes` needs an entry for each piece, since both are read by the same index. The pieces are
// added last, so that they pass over the plate, the places and the figure.
void addSlot(const Art& puzzle, int slot, const Slot& content) {
    // The least width and height of a piece's touch area, 80 on a screen 640 high.
    constexpr double fingerRoom = 0.125 * screenHeight;
    const double scale = content.scale;
    puzzle.add(named("incompletePiece", slot), drawing(parts + "plate", content.plate))
        .at(content.at)
        .scaled(content.plateScale * scale)
        .decoration();
    const std::string stem = "o" + std::to_string(slot) + "_";
    for (std::size_t index = 0; index < content.pieces.size(); ++index) {
        const auto& [solid, hollow, place] = content.pieces[index];
        // Places are measured from the figure's middle: one centred on 60, -40 at scale 0.5 lies
        // 30 right of `at` and 20 above it.
        puzzle.add(stem + std::to_string(index + 1) + "Target", centred(hollow, place, scale))
            .at(content.at + place.centre() * scale)
            .decoration();
    }
    // One box for both frames, so that the size of the figure stays the same when it is lifted.
    const Rect held = Rect::centred(250 * scale, 330 * scale);
    const Art figure = Art().box(held);
    figure.add(content.figure).scaled(scale);
    const Art real = Art(2).startsStopped().box(held);
    // Added before the figure, to glow from behind it.
    real.add(drawing(parts + "glow", yellow)).scaled(scale * 1.3).on(2);
    real.add(figure).on(1);
    real.add(figure).at(0, -10 * scale).scaled(1.1).on(2);
    real.add(hitArea(held));
    puzzle.add(named("real", slot), real).at(content.at);
    for (std::size_t index = 0; index < content.pieces.size(); ++index) {
        const auto& [solid, hollow, place] = content.pieces[index];
        const Art piece = centred(solid, place, scale);
        // Half the shortfall goes on each side. A piece shown 50 by 70 lacks 30, so it grows by 15
        // all round to 80 by 100; one that is large enough is kept from shrinking by the zero.
        const double shortfall = fingerRoom - std::min(place.width, place.height) * scale;
        piece.add(hitArea(Rect::centred(place.width * scale, place.height * scale)
                              .grown(std::max(shortfall / 2, 0.0))));
        puzzle.add(stem + std::to_string(index + 1), piece).at(content.homes[index]).onePiece();
    }
}

// The figure keeps its two frames, so that it can still be sent to either.
void addEmptySlot(const Art& puzzle, int slot) {
    puzzle.add(named("incompletePiece", slot), Art()).hidden();
    puzzle.add(named("real", slot), Art(2).startsStopped()).hidden();
}

}  // namespace vombu::art::puzzlefeed
