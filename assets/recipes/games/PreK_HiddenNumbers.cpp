/*
 * Builds a game in which five copies of a number hide in three places. Each place is one frame of
 * a stopped clip, holding its cast, a named empty marker at each hiding spot and the copies
 * themselves. A copy is made of nested clips: the outer frame picks its value from 1 to 10, and
 * inside that one clip holds its looks and another the bubble of a catch. The same lists of spots
 * also fill a sheet on which every spot can be seen at once.
 */
#include "bake/studio/Studio.hpp"
#include "kit/Effects.hpp"
#include "kit/Monsters.hpp"
#include "kit/Motions.hpp"
#include "kit/Numerals.hpp"
#include "kit/Placeholders.hpp"
#include "kit/Places.hpp"
#include "kit/Props.hpp"
#include "kit/Thumbnail.hpp"
#include "kit/Wipes.hpp"

namespace vombu::art::recipes {
namespace {

constexpr double hiddenHeight = 60;
constexpr double bubbleHeight = 124;
// A hue for each copy of the number that hides in a picture.
constexpr Hue inks[] = {red, blue, purple, orange, blue};

// These are frame numbers within a copy's looks. The last one also serves as the length of that
// clip, so a new look must keep `resting` the highest or change the length too.
enum Look { twinkling = 1, popping = 2, resting = 3 };

// castOf unpacks these fields by position, so their order here and the names there must change
// together.
struct Onlooker {
    Species species;
    Point feet;
    double height;
    Act act;
    Outfit outfit = {};
};

struct Picture {
    std::string place;
    std::vector<Onlooker> cast;
    // All are within a 4:3 screen, a finger apart, and below y = -172, where numbers pop.
    std::vector<Point> spots;
};

Gear hat(const std::string& id) {
    return {drawing("games/hidden/hats#" + id)};
}

// sceneOf puts the copies on the first spots of the list, here the five from (-352, -62) to (-2,
// -106), and a marker on all fourteen. In each picture the second onlooker stands at an x of 490
// or -492, well outside the spots, which stay within 362 of the middle.
Picture toyRoom() {
    return {
        "toy-room",
        {{Species::vombu, {-40, 262}, 176, Act::peek}, {Species::lulu, {490, 250}, 142, Act::idle}},
        {{-352, -62},
         {-268, 28},
         {-352, 118},
         {-150, -108},
         {-2, -106},
         {156, -104},
         {-128, 38},
         {104, 52},
         {313, 20},
         {-330, 244},
         {-204, 196},
         {112, 250},
         {238, 218},
         {362, 252}}};
}

Picture bakery() {
    return {"bakery",
            {{Species::momo, {-130, 296}, 160, Act::idle, {.head = hat("chef")}},
             {Species::ollie, {490, 270}, 142, Act::peek, {.head = hat("chef")}}},
            {{-322, -104},
             {-322, 50},
             {-150, -72},
             {-52, -72},
             {128, -98},
             {338, -92},
             {341, 40},
             {-128, 40},
             {112, 140},
             {112, 42},
             {-344, 238},
             {26, 248},
             {214, 250},
             {352, 244}}};
}

Picture pirateCove() {
    return {"pirate-cove",
            {{Species::pip, {60, 270}, 160, Act::peek, {.head = hat("pirate")}},
             {Species::zib, {-492, 270}, 156, Act::idle, {.head = hat("pirate")}}},
            {{-84, -112},
             {84, -92},
             {-120, 46},
             {6, 62},
             {-336, -72},
             {-318, 72},
             {236, -106},
             {356, 18},
             {240, 92},
             {-350, 222},
             {-222, 236},
             {-86, 252},
             {226, 240},
             {358, 226}}};
}

std::vector<Picture> pictures() {
    return {toyRoom(), bakery(), pirateCove()};
}

Art twinkleOf(const Art& figure) {
    constexpr int frames = 32;
    const Art all(frames);
    // The scale begins and ends at 1, so the numeral meets its resting look without a jump. At its
    // largest, on frame 9, it is 60 * 1.25 = 75 high, still less than the 80 of the hit area.
    all.add(figure)
        .height(hiddenHeight)
        .with(wobble(1, frames, 12))
        .scale({{1, 1}, {9, 1.25}, {frames, 1}});
    all.add(sparkles(frames)).height(100);
    return all.restsAtEnd();
}

Art inBubble(const Art& figure) {
    const Art all = Art().box(Rect::centred(160, 160));
    all.add(drawing("games/hidden/pearl"));
    all.add(bubble());
    all.add(figure).height(100);
    return all;
}

// Blank until it is played, when it grows over the hidden numeral.
Art catching(const Art& figure) {
    constexpr int frames = 20;
    const Art all = Art(frames).startsStopped();
    // The burst is one frame shorter than the clip because it begins on the second: its 19 frames
    // fill 2 to 20 and end with the bubble's.
    all.add(starBurst(frames - 1)).height(170).from(2);
    all.add(looping(inBubble(figure), 40, sway, 7))
        .height(bubbleHeight)
        .from(2)
        .scale({{2, 0.7}, {10, 1, Ease::backOut}});
    return all.restsAtEnd();
}

// There is no numeral in it, since a pop may begin again while it is seen.
Art pop(const Hue& hue) {
    constexpr int frames = 18;
    const Art all(frames);
    all.add(bubblePop(frames, hue)).height(170).startingAt(2);
    all.add(starBurst(frames)).height(190);
    return all.restsAtEnd();
}

// The game shows the copy's number by its frame.
Art hiddenNumber(const Hue& hue) {
    constexpr int highest = 10;
    const Art numbers = Art(highest).startsStopped();
    for (int value = 1; value <= highest; ++value) {
        const Art figure = numeral(value, hue);
        const Art looks = Art(resting).startsStopped();
        // Given no frame of its own, unlike the looks after it, so that a finger finds the copy in
        // whichever look it shows. It is larger than the numeral, which is only 60 high.
        looks.add(hitArea(Rect::centred(80, 80)));
        looks.add("n1", twinkleOf(figure)).on(twinkling);
        looks.add(figure).height(hiddenHeight).on(resting);
        looks.add("n2", pop(hue)).on(popping);
        // Starting at `resting` shows the plain numeral first; from frame 1 the copy would open on
        // its twinkle.
        numbers.add("n", looks).startingAt(resting).on(value);
        numbers.add("bubble", catching(figure)).on(value);
    }
    return numbers;
}

Art castOf(const Picture& picture) {
    // Both states use the same feet and height, so an onlooker changes its act without moving or
    // growing. Whatever its own act, it cheers in the second state, in the same outfit.
    const Art watching, cheering;
    for (const auto& [species, feet, height, act, outfit] : picture.cast) {
        watching.add(monster(species, act, outfit)).at(feet).height(height);
        cheering.add(monster(species, Act::cheer, outfit)).at(feet).height(height);
    }
    return states({watching, cheering});
}

Art sceneOf(const Picture& picture, const std::vector<Art>& numbers) {
    const Art scene = Art().box(backdropBox);
    scene.add("tapless", places::still(picture.place));
    scene.add("cast", castOf(picture)).decoration();
    for (int index = 0; const Point spot : picture.spots) {
        // The names count from 1, so the spot at index 0 is `obj1`. The marker draws nothing and
        // only holds a place.
        scene.add("obj" + std::to_string(++index), Art()).at(spot);
    }
    // There must be no more numbers than spots, since both are read with one index; five copies to
    // fourteen spots keeps to this. With an empty list, as allSpots passes, the scene has its
    // markers but no copies.
    for (std::size_t index = 0; index < numbers.size(); ++index) {
        scene.add("num" + std::to_string(index + 1), numbers[index]).at(picture.spots[index]);
    }
    return scene;
}

// The game changes the picture 49 frames before the end; the curtain opens soon after that.
Art transition() {
    // Of 72 frames, 49 before the end is frame 23, while the wipe runs from frame 2 to 51. A
    // change to either length moves the change of picture against the curtain, and may let it be
    // seen.
    const Art h1 = Art(72).startsStopped();
    h1.add(wipe(Wipe::curtain, 50)).from(2);
    const Art all = Art().box(backdropBox);
    all.add("h1", h1);
    return all;
}

// Every spot of every picture, filled.
Art allSpots() {
    const Art sheet;
    for (double top = 0; const Picture& picture : pictures()) {
        sheet.add(sceneOf(picture, {})).at(0, top);
        for (const Point spot : picture.spots) {
            // Ten is the highest value and has two digits, so it shows how much room a spot needs.
            sheet.add(numeral(10, purple)).height(hiddenHeight).at(spot.x, spot.y + top);
        }
        top += screenHeight;
    }
    return sheet;
}

Art portrait() {
    const Art picture;
    picture.add(places::still("toy-room")).scaled(1.15).at(-60, 0);
    picture.add(monster(Species::zib, Act::idle)).at(-165, 290).height(420);
    picture.add(drawing("games/hidden/magnifier")).at(110, -50).scaled(1.75);
    // It shares the magnifier's position and is added after it, so the numeral lies over the lens.
    picture.add(numeral(5, red)).at(110, -50).height(240);
    picture.add(drawing("scenery/star")).at(215, -165).scaled(3);
    return picture;
}

}  // namespace

// Numbers hide in a toy room, a bakery and a pirates' cove.
void PreK_HiddenNumbers(Studio& studio) {
    // The copies are made once, one for each ink, and the same five are placed in every picture.
    std::vector<Art> numbers;
    for (const Hue& hue : inks) numbers.push_back(hiddenNumber(hue));

    const std::vector<Picture> all = pictures();
    const Art clip = Art(std::ssize(all)).startsStopped();
    for (int frame = 1; const Picture& picture : all) {
        // Each picture goes by the same name on a frame of its own, so the order of pictures() is
        // the order of the frames.
        clip.add("mainMovieClip", sceneOf(picture, numbers)).on(frame++);
    }
    addScreenPlaceholders(clip, {"gameover"});
    // The confetti and the transition are added after the pictures so that they lie over them, and
    // stay hidden until wanted.
    clip.add("ani2", confetti(76).startsStopped()).scaled(1.1).hidden();
    clip.add("transition1", transition()).hidden();

    studio.sheet("hiding-spots", allSpots());
    studio.game({.name = "PreK_HiddenNumbers",
                 .delivery = Delivery::withApp,
                 .clip = clip,
                 .thumbnail = thumbnail("Hidden Numbers", portrait(), orange),
                 .sounds = {"Bg3", "find the hidden numbers_Zarrow"}});
}

}  // namespace vombu::art::recipes
