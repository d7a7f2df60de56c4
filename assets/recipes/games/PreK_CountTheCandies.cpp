#include "bake/studio/Studio.hpp"
#include "kit/Effects.hpp"
#include "kit/Motions.hpp"
#include "kit/Numerals.hpp"
#include "kit/Places.hpp"
#include "kit/Thumbnail.hpp"
#include "kit/Wipes.hpp"
#include "kit/games/BurstRounds.hpp"

namespace vombu::art::recipes {
namespace {

struct Sweet {
    Hue hue;
    std::string print;  // stripes, dots or swirl
};

// By the number of the candy: no two neighbours alike in colour or in print.
const Sweet sweets[] = {{pink, "stripes"},   {orange, "dots"}, {teal, "swirl"}, {purple, "dots"},
                        {yellow, "stripes"}, {blue, "dots"},   {red, "swirl"},  {green, "stripes"},
                        {pink, "dots"},      {blue, "swirl"}};

// The game keeps a candy at scale 1 at rest, 0.75 to 1.2 of that in a round, and 1.5 as it opens.
const Rect candyBox = Rect::centred(180, 120);
constexpr double candyScale = 0.86;  // of the drawing, 200 across
// It keeps hold of a finger that presses as the candy rises away from it.
constexpr Rect fingerRoom{-90, -65, 180, 190};

// The candy's own timeline idles on frames 1 to 59; the game sends it back from 60 to 1, and
// shows the burst on frame 62.
constexpr int idleFrames = 60, openFrame = 62;
// The count is spoken at the burst's frame 6, and 5 frames before its end it shrinks away.
constexpr int burstFrames = 32, popFrame = 4;
// Of the count: it stands out boldly, but keeps clear of its neighbours at 1.5 times this.
constexpr double countHeight = 94;

// `part` is both, left, right or sweet: the whole candy, a twisted end, or the sweet inside.
Art wrapped(const Sweet& sweet, const std::string& part = "both") {
    const Art art;
    art.add(drawing("games/count-candies/candy", sweet.hue,
                    {{"print", sweet.print}, {"side", part}}))
        .scaled(candyScale);
    return art;
}

Art face(const std::string& eyes) {
    const Art art;
    art.add(drawing("props/face#" + eyes)).at(0, -4).scaled(0.62);
    art.add(drawing("props/face#smile")).at(0, -4).scaled(0.62);
    return art;
}

// The count that the burst shows: stopped, its frame k shows k.
Art shownCount(const Hue& hue) {
    constexpr int numbers = 10;
    const Art counted = Art(numbers).startsStopped();
    for (int number = 1; number <= numbers; ++number) {
        counted.add(numeral(number, hue)).height(countHeight).on(number);
    }
    return counted;
}

// It rocks and bobs, and blinks once, coming back to where it began by frame 60.
void addIdle(const Art& item, const Sweet& sweet) {
    constexpr int blink = 38, opened = 41;
    const Motion rocking = sway(1, idleFrames, 5) + floating(1, idleFrames, 5);
    item.add(hitArea(fingerRoom)).during(1, openFrame - 1);
    item.add(wrapped(sweet)).during(1, openFrame - 1).with(rocking);
    item.add(face("eyes")).during(1, blink - 1).with(rocking);
    item.add(face("shut")).during(blink, opened - 1).with(rocking);
    item.add(face("eyes")).during(opened, openFrame - 1).with(rocking);
}

// The ends spring off, the sweet pops in a shower of sparkles, and the count comes up in its place.
Art opening(const Sweet& sweet) {
    constexpr int settled = 10, flown = 16;
    const Art burst = Art(burstFrames).box(candyBox);
    burst.add(starBurst(burstFrames - popFrame)).height(230).from(popFrame);
    burst.add(sparkles(burstFrames - popFrame)).height(240).from(popFrame);
    // The sweet laughs as it swells, and pops.
    const Art sweetInside;
    sweetInside.add(wrapped(sweet, "sweet"));
    sweetInside.add(face("laugh"));
    burst.add(sweetInside)
        .during(1, popFrame + 1)
        .scale({{1, 1}, {popFrame - 1, 1.18}, {popFrame + 1, 0.2}})
        .alpha({{popFrame, 1}, {popFrame + 1, 0}});
    for (const auto& [part, away, turn] :
         {std::tuple{"left", -70.0, -40.0}, {"right", 70.0, 40.0}}) {
        burst.add(wrapped(sweet, part))
            .during(1, flown)
            .x({{popFrame - 1, 0}, {flown, away, Ease::quadOut}})
            .y({{popFrame - 1, 0}, {popFrame + 4, -30, Ease::quadOut}, {flown, 40}})
            .rotation({{popFrame - 1, 0}, {flown, turn}})
            .alpha({{flown - 7, 1}, {flown, 0}});
    }
    // Over all the rest, so that nothing hides the count as it is spoken. One colour for every
    // candy, since a colour each would make ten times the pictures.
    burst.add("balloon_num", shownCount(purple))
        .alpha({{1, 0}, {popFrame - 1, 0}, {popFrame, 1}})
        .scale({{1, 0.3}, {popFrame - 1, 0.3}, {settled - 2, 1.15, Ease::backOut}, {settled, 1}});
    return burst;
}

Art candy(int number) {
    const Sweet& sweet = sweets[number - 1];
    const Art item = Art(openFrame).box(candyBox);
    addIdle(item, sweet);
    item.add("Burst", opening(sweet).startsStopped()).on(openFrame);
    return item;
}

// Drawn over the scene between rounds, played afresh each time. The game places it well above the
// screen, so the cover stands this far below and right of its origin. It closes by frame 24, as
// the whistle blows, and has the screen hidden when the round changes, at frame 60.
constexpr Point coverOffset{73, 990};
Art curtain() {
    constexpr int frames = 84;
    const Art shifted(frames);
    shifted.add(wipe(Wipe::curtain, frames)).at(coverOffset);
    return burstRounds::onceFromTheStart(shifted, frames);
}

// A candy waiting to be tapped, and one that has just burst open to show the count.
Art portrait() {
    constexpr int opened = 12;
    const Art picture;
    picture.add(places::still("sweetshop")).scaled(1.1);
    const Art waiting;
    waiting.add(wrapped(sweets[0]));
    waiting.add(face("eyes"));
    picture.add(waiting).at(-140, -140).turned(-8).scaled(1.45);
    picture.add(still(opening(sweets[2]), opened)).at(160, -130).scaled(1.05);
    picture.add(monster(Species::ollie, red, Act::cheer)).at(0, 340).scaled(1.3);
    return picture;
}

}  // namespace

// Wrapped candies come up into sight to be burst open and counted, and a curtain closes between
// the rounds.
void PreK_CountTheCandies(Studio& studio) {
    const Art clip =
        burstRounds::scene({.backdrop = places::sweetshop(),
                            .prefix = "Candie_",
                            .item = candy,
                            .monster = burstRounds::fourMonsters({{{Species::momo, orange},
                                                                   {Species::lulu, pink},
                                                                   {Species::tok, blue},
                                                                   {Species::pip, green}}}),
                            .roundEffect = burstRounds::starShowerOnce(),
                            .between = curtain()});
    studio.game({.name = "PreK_CountTheCandies",
                 .clip = clip,
                 .thumbnail = thumbnail("Count the Candies", portrait(), pink),
                 .sounds = {"Bg4", "burst the candies_Zarrow"}});
}

}  // namespace vombu::art::recipes
