#include "bake/studio/Studio.hpp"
#include "kit/Effects.hpp"
#include "kit/Interface.hpp"
#include "kit/Motions.hpp"
#include "kit/Scenery.hpp"
#include "kit/Thumbnail.hpp"

namespace vombu::art::recipes {
namespace {

// The eight looks of a plank, on frames 2 to 9; each has a mark of its own as well as a colour.
struct Look {
    const Hue& hue;
    const char* mark;
};
const Look looks[] = {{red, "heart"},     {orange, "triangle"}, {yellow, "star"},
                      {green, "diamond"}, {blue, "circle"},     {purple, "square"},
                      {pink, "hexagon"},  {teal, "pentagon"}};

constexpr int plankCount = 8;
constexpr double plankWidth = 72;
const Rect plankBox = Rect::centred(plankWidth, 70);
// The row's top edge is level with the grassy tops of the cliffs, so the mouse walks straight on.
constexpr Point rowAt{0, 65};
// The game lays the two answers out by the tray's width, which is six planks less 140 so that
// the pair sits in its middle, and raises the tray to 173.
const Rect trayBox{-146, -40, 292, 90};
constexpr Point trayAt{0, 173};
// Where the mouse stops, at the far end of the bridge, with its nose at the cheese.
constexpr Point cheeseAt{235, 30};

// The mouse's box on every act; the game sizes it by its height. Its origin is on the ground
// under its middle, so that at the start it stands on the cliff edge and in view at 4:3.
const Rect mouseBox{-110, -140, 210, 140};
constexpr double noseAhead = 90;
constexpr Point neck{-50, -68};
constexpr int idleFrames = 60, strideFrames = 12, mealFrames = 60;

Art plank(const Look& look) {
    return drawing("games/bridge/plank", look.hue, {{"mark", look.mark}});
}

// Frame 1 the broken plank, frames 2 to 9 the looks. The drop target is there on every frame.
Art plankLooks() {
    std::vector<Art> frames{drawing("games/bridge/broken")};
    for (const Look& look : looks) frames.push_back(plank(look));
    const Art plank = states(frames).box(plankBox);
    plank.add("b1", Art().box(plankBox)).hidden().decoration();
    return plank;
}

Art row() {
    const Art planks = Art().box(Rect::centred(plankCount * plankWidth, plankBox.height));
    for (int place = 0; place < plankCount; ++place) {
        planks.add("mis" + std::to_string(place + 1), plankLooks())
            .at((place - (plankCount - 1) / 2.0) * plankWidth, 0)
            .startingAt(2 + place % 2);
    }
    return planks;
}

// A loose plank to drag; the game sets its look.
Art answer() {
    const Art loose;
    loose.add(hitArea(plankBox));
    std::vector<Art> frames{plank(looks[0])};
    for (const Look& look : looks) frames.push_back(plank(look));
    loose.add("n", states(frames));
    return loose;
}

Art tray() {
    const Art board = Art().box(trayBox);
    board.add(drawing("games/bridge/tray"));
    board.add("A1", answer()).at(-78.5, 0);
    board.add("A2", answer()).at(78.5, 0);
    return board;
}

// Its origin is where the mouse stops, a nose's length short of the wedge.
Art cheese() {
    const Art wedge;
    wedge.add(drawing("noto/cheese-wedge")).at(noseAhead + 48, -40).height(86);
    wedge.add(twinkle(50)).at(noseAhead + 60, -70).scaled(0.5).decoration();
    return wedge;
}

Art part(const std::string& id) {
    return drawing("games/bridge/mouse#" + id);
}

Art eyes(int frames, int blinkAt) {
    const Art blinking(frames);
    blinking.add(part("eyeOpen")).during(1, blinkAt - 1);
    blinking.add(part("eyeShut")).during(blinkAt, blinkAt + 3);
    blinking.add(part("eyeOpen")).from(blinkAt + 4);
    return blinking;
}

Art head(int frames, const Art& eyesOf, const Keyframes& cheekPuff = {{1, 1}}) {
    // Its origin is the neck, about which it turns.
    const Art face(frames);
    face.add(part("head")).at(0, 0);
    face.add(eyesOf).at(-neck.x, -neck.y);
    face.add(part("cheek")).at(10, 4).scale(cheekPuff);
    return face;
}

// Breathes, looks about with a flick of the tail, and blinks.
Art idle() {
    const Art pose(idleFrames);
    pose.add(part("tail")).with(sway(1, idleFrames, 12));
    pose.add(part("hindLeg"));
    pose.add(part("body")).with(breathe(1, idleFrames, 0.03));
    pose.add(part("scarfEnd")).with(sway(1, idleFrames, 6));
    pose.add(part("foreLeg"));
    pose.add(part("scarf"));
    pose.add(head(idleFrames, eyes(idleFrames, 44)))
        .at(neck)
        .rotation({{1, 0}, {15, -6}, {30, 0}, {45, 4}, {idleFrames, 0}});
    return pose;
}

// One stride: the legs swing in turn, the body bounds and stretches, the tail and scarf stream.
Art run() {
    const Art stride(strideFrames);
    const int mid = strideFrames / 2;
    const Keyframes swing{{1, -35}, {mid, 35}, {strideFrames, -35}};
    const Keyframes swingBack{{1, 35}, {mid, -35}, {strideFrames, 35}};
    stride.add(part("tail")).rotation({{1, -10}, {mid, 8}, {strideFrames, -10}});
    stride.add(part("hindLeg")).rotation(swing);
    stride.add(part("body"));
    stride.add(part("scarfEnd"))
        .rotation({{1, -12}, {mid / 2, 6}, {mid, -12}, {strideFrames, -12}});
    stride.add(part("foreLeg")).rotation(swingBack);
    stride.add(part("scarf"));
    stride.add(head(strideFrames, part("eyeOpen"))).at(neck);
    const Art bounding(strideFrames);
    bounding.add(stride)
        .y({{1, 0},
            {mid / 2, -10, Ease::quadOut},
            {mid, 0, Ease::quadIn},
            {mid + mid / 2, -10, Ease::quadOut},
            {strideFrames, 0, Ease::quadIn}})
        .with(squashing({{1, 0.94},
                         {mid / 2, 1.05},
                         {mid, 0.94},
                         {mid + mid / 2, 1.05},
                         {strideFrames, 0.94}}));
    return bounding;
}

// Sits up with a crumb of the cheese, nibbles it away with puffed cheeks, and beams.
Art eat() {
    constexpr int swallow = 40;
    const Art meal(mealFrames);
    Keyframes nibble{{1, 0}};
    for (int frame = 4; frame + 3 < swallow; frame += 6) {
        nibble.push_back({frame, 0});
        nibble.push_back({frame + 3, 6});
    }
    nibble.push_back({swallow, 0});
    const Keyframes puff{{1, 1}, {swallow - 4, 1.4}, {swallow, 1.7}, {swallow + 4, 1}};
    meal.add(part("tail")).with(sway(1, mealFrames, 14));
    meal.add(part("hindLeg"));
    meal.add(part("body"));
    meal.add(part("scarfEnd")).with(sway(1, mealFrames, 8));
    const Art happy(mealFrames);
    happy.add(part("eyeOpen")).during(1, swallow);
    happy.add(part("eyeShut")).from(swallow + 1);
    meal.add(part("scarf"));
    meal.add(head(mealFrames, happy, puff)).at(neck).y(nibble);
    meal.add(drawing("noto/cheese-wedge"))
        .at(8, -46)
        .height(38)
        .during(1, swallow)
        .scale({{1, 1}, {swallow - 2, 0.3}, {swallow, 0}});
    meal.add(part("foreLeg")).rotation({{1, -60}, {swallow, -60}, {swallow + 4, 0}}).y(nibble);
    const Art hopping(mealFrames);
    hopping.add(meal).with(hop(swallow + 4, mealFrames - 2, 26));
    return hopping;
}

Art mouse() {
    const Art acts = Art(3).startsStopped().box(mouseBox);
    acts.add("idle", idle()).at(noseAhead, 0).on(1);
    acts.add("run", run()).at(noseAhead, 0).on(2);
    acts.add("eat", eat()).at(noseAhead, 0).on(3);
    return acts;
}

Art gorge() {
    const places::Scene scene("gorge");
    scene.add(places::cloud("#dbeefb")).at(-300, -200).scaled(0.5);
    scene.add(places::cloud("#dbeefb")).at(520, -230).scaled(0.4);
    scene.add(places::bird("#8ca4d0", 480)).at(-120, -230).scaled(0.6);
    scene.add(places::bird("#8ca4d0", 420)).at(60, -120).scaled(0.4);
    scene.add(places::butterfly(orange, 300)).at(-620, -20).scaled(0.5);
    return scene.art();
}

Art bridgeScene() {
    const Art scene = Art().box(backdropBox);
    scene.add(gorge());
    scene.add("container", row()).at(rowAt);
    scene.add("cheese", cheese()).at(cheeseAt);
    scene.add("anscontainer", tray()).at(trayAt);
    return scene;
}

Art clifftop() {
    const Art meadow = Art().box(backdropBox);
    meadow.add(drawing("places/gorge#clifftop"));
    meadow.add(places::butterfly(yellow, 340)).at(-200, -40).scaled(0.5).decoration();
    meadow.add(places::cloud("#dbeefb")).at(200, -210).scaled(0.45).decoration();
    return meadow;
}

// Stars rain over the mended bridge.
Art mended() {
    return starShower(45).startsStopped();
}

// The mouse hops for joy among wedges of cheese, under the confetti.
Art feast() {
    const Art show(finaleFrames);
    for (int index = 0; index < 4; ++index) {
        const int first = 6 + 8 * index;
        show.add(drawing("noto/cheese-wedge"))
            .at(-300 + 200 * index, -170)
            .height(80)
            .from(first)
            .with(popIn(first, first + 8) + hop(first + 20, first + 40, 30));
    }
    return underConfetti(show);
}

// The near half of a bridge of red and blue planks, one gone, with the mouse waiting and the blue
// plank on its way.
Art portrait() {
    constexpr int gapAt = 4;
    const Art view;
    view.add(still(gorge()));
    const Art planks;
    for (int place = 0; place < plankCount; ++place) {
        planks
            .add(place == gapAt ? drawing("games/bridge/broken")
                                : plank(looks[place % 2 == 0 ? 0 : 4]))
            .at((place - (plankCount - 1) / 2.0) * plankWidth, 0);
    }
    view.add(planks).at(rowAt);
    view.add(still(idle())).at(-plankCount * plankWidth / 2 + noseAhead, 30);
    view.add(plank(looks[4])).at(10, 170).turned(-12);
    view.add(hand()).at(30, 210).height(110);
    const Art picture;
    picture.add(view).at(130, 0);
    return picture;
}

}  // namespace

// Over a mountain gorge a mouse waits at the end of a bridge of painted planks with one broken.
// Mending it with the plank that keeps the pattern lets the mouse run across to its cheese.
void PreK_PatternBridge(Studio& studio) {
    const Art clip;
    clip.add("mainMovieClip", bridgeScene());
    clip.add("tempBg", clifftop());
    clip.add("mouse1", mouse()).at(-2000, 0);
    clip.add("ani2", mended()).hidden();
    clip.add("ani1", feast()).hidden();

    studio.game({.name = "PreK_PatternBridge",
                 .clip = clip,
                 .thumbnail = thumbnail("Pattern Bridge", portrait(), teal),
                 .sounds = {"Bg22", "Fix the broken bridge"}});
}

}  // namespace vombu::art::recipes
