#include "bake/studio/Studio.hpp"
#include "kit/Effects.hpp"
#include "kit/Motions.hpp"
#include "kit/Places.hpp"
#include "kit/Thumbnail.hpp"

namespace vombu::art::recipes {
namespace {

// The big mouse is a warm grey, the small one a paler fawn.
struct Mouse {
    const char* fur;
    const char* furDeep;
    double scale;  // of the drawing, 180 high
    Point at;      // its plate, in the backdrop's units
    double plateScale;
};
const Mouse bigMouse{"#d8d0ea", "#a89ccc", 1.0, {-230, 70}, 1.15};
const Mouse smallMouse{"#f4e4cc", "#d4b890", 0.6, {230, 70}, 0.75};

Art part(const std::string& id, const Mouse& mouse) {
    return drawing("games/mice/mouse#" + id, {{"fur", mouse.fur}, {"furDeep", mouse.furDeep}});
}

// Of a meal's timeline: it comes up from behind its plate, nibbles, and swallows on frame 36.
constexpr int mealFrames = 50, upAt = 10, bite = 36, happyUntil = 44;

// Its head, eyes and cheeks, which nibble together.
Art face(const Mouse& mouse, bool chewing) {
    const Art head(mealFrames);
    head.add(part("head", mouse));
    head.add(part("eyesOpen", mouse)).during(1, bite);
    head.add(part("eyesShut", mouse)).during(bite + 1, happyUntil);
    head.add(part("eyesOpen", mouse)).from(happyUntil + 1);
    const Keyframes puff = chewing
                               ? Keyframes{{upAt, 1}, {bite - 4, 1.35}, {bite, 1.7}, {bite + 4, 1}}
                               : Keyframes{{1, 1}};
    head.add(part("cheekLeft", mouse)).scale(puff);
    head.add(part("cheekRight", mouse)).scale(puff);
    return head;
}

Art sitting(const Mouse& mouse, bool chewing) {
    const Art figure(mealFrames);
    figure.add(looping(part("tail", mouse), 40, sway, 10));
    figure.add(part("body", mouse));
    Keyframes nibble{{1, 0}};
    if (chewing) {
        for (int frame = upAt; frame + 3 < bite; frame += 6) {
            nibble.push_back({frame, 0});
            nibble.push_back({frame + 3, 7});
        }
        nibble.push_back({bite, 0});
    }
    figure.add(face(mouse, chewing)).y(nibble);
    figure.add(part("paws", mouse)).y(nibble);
    return figure;
}

// Comes up from behind its plate, eats, beams, and goes back down.
Art meal(const Mouse& mouse) {
    const double height = 190 * mouse.scale;
    const Art eating =
        Art(mealFrames).startsStopped().mask({-200, -1.5 * height, 400, 1.5 * height});
    eating.add(sitting(mouse, true))
        .scaled(mouse.scale)
        .y({{1, height},
            {upAt - 2, -6, Ease::backOut},
            {upAt, 0},
            {bite + 2, 0},
            {bite + 5, -0.12 * height, Ease::quadOut},
            {bite + 8, 0, Ease::quadIn},
            {happyUntil, 0},
            {mealFrames - 1, height, Ease::quadIn}});
    return eating;
}

Art plate(const Mouse& mouse) {
    const Art holder;
    holder.add(part("plate", mouse)).scaled(mouse.plateScale);
    return holder;
}

// A big one and a small one of each: cheese, a strawberry, a cookie, both resting on the board.
Art foods() {
    constexpr double big = 104, small = 52;
    const char* kinds[] = {"noto/cheese-wedge", "noto/strawberry", "noto/cookie"};
    const Art looks = Art(6).startsStopped();
    looks.add(hitArea(Rect::centred(90, 90)));
    for (int frame = 1; const char* kind : kinds) {
        looks.add(drawing(kind)).height(big).on(frame++);
        looks.add(drawing(kind)).at(0, (big - small) / 2).height(small).on(frame++);
    }
    return looks;
}

Art skateboard() {
    const Art board = Art().box({-150, -128, 300, 128});
    board.add(part("skateboard", bigMouse)).at(0, 0);
    board.add("fruit", foods()).at(0, -88);
    return board;
}

Art portrait() {
    const Art picture;
    picture.add(places::still("kitchen"));
    for (const Mouse* mouse : {&bigMouse, &smallMouse}) {
        const Point at{mouse->at.x * 0.6, 120};
        picture.add(still(sitting(*mouse, false))).at(at).scaled(mouse->scale * 1.2);
        picture.add(plate(*mouse)).at(at).scaled(1.1);
    }
    picture.add(drawing("noto/cheese-wedge")).at(-138, 80).height(80);
    picture.add(drawing("noto/cheese-wedge")).at(138, 105).height(40);
    return picture;
}

}  // namespace

// On a kitchen table a big mouse and a small one wait behind their plates, and skateboards bring
// foods, big and small, for each.
void PreK_BigMouseSmallMouse(Studio& studio) {
    const Art bg = Art().box(backdropBox);
    bg.add(places::kitchen());
    int number = 1;
    for (const Mouse* mouse : {&bigMouse, &smallMouse}) {
        bg.add("rat" + std::to_string(number), meal(*mouse)).at(mouse->at).hidden();
        bg.add("place" + std::to_string(number), plate(*mouse)).at(mouse->at);
        bg.add("effe" + std::to_string(number), sparkles(30).startsStopped())
            .at(mouse->at.x, mouse->at.y - 110 * mouse->scale)
            .height(220 * mouse->scale);
        ++number;
    }
    const Art clip;
    clip.add("bg", bg);
    clip.add("skate1", skateboard());
    clip.add("skate2", skateboard());
    clip.add("confity", confetti(120).startsStopped()).hidden();

    studio.game({.name = "PreK_BigMouseSmallMouse",
                 .clip = clip,
                 .thumbnail = thumbnail("Big Mouse, Small Mouse", portrait(), purple),
                 .sounds = {"Bg18", "sort them correctly_Zarrow"}});
}

}  // namespace vombu::art::recipes
