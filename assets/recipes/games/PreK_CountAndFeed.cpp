#include <cmath>

#include "bake/studio/Studio.hpp"
#include "kit/Effects.hpp"
#include "kit/Interface.hpp"
#include "kit/Motions.hpp"
#include "kit/Numerals.hpp"
#include "kit/Placeholders.hpp"
#include "kit/Places.hpp"
#include "kit/Thumbnail.hpp"
#include "kit/games/Feeding.hpp"

namespace vombu::art::recipes {
namespace {

const std::string parts = "games/feed/picnic#", hued = "games/feed/picnic-hued#";

// The kinds, 1 to 5, by the frame of each fruit.
const char* const fruitKinds[] = {"noto/red-apple", "noto/banana", "noto/strawberry", "noto/pear",
                                  "noto/tangerine"};
constexpr double fruitSize = 74;
constexpr int mostFruits = 10, rowLength = 5;  // two rows on the table

// The four that come in turn, each in its own hue.
constexpr Species monsters[] = {Species::vombu, Species::zib, Species::momo, Species::lulu};
constexpr double monsterSize = 230;

// Where things stand in the backdrop. The table's origin is the middle of its top's front edge.
constexpr Point tableAt{-60, 120};
constexpr Point monsterAt{310, 268};
constexpr Point basketAt{-60, 252};
// The feed button in its own screen-wide box, which the game sizes by the screen's width.
constexpr Point buttonAt{-700, 205};
constexpr double buttonScale = 0.88;  // 150 across

// On the table: the front row first, then the back one, each from left to right.
Point slotOf(int number) {
    const int column = (number - 1) % rowLength, row = (number - 1) / rowLength;
    return {84.0 * (column - 2) + (row == 0 ? -21 : 21), row == 0 ? -34.0 : -74.0};
}

// Frames 1 to 5 are the kinds.
Art fruit() {
    std::vector<Art> looks;
    for (const char* kind : fruitKinds) {
        const Art look = Art().box(Rect::centred(fruitSize, fruitSize));
        look.add(drawing(kind)).height(fruitSize);
        looks.push_back(look);
    }
    return states(looks);
}

Art fruitTable() {
    const Art table;
    table.add("table", drawing(parts + "table"));
    for (int number = mostFruits; number >= 1; --number) {
        table.add("fruit" + std::to_string(number), fruit())
            .at(slotOf(number))
            .scaled(number > rowLength ? 0.92 : 1);
    }
    return table;
}

// It comes up from below the screen and lands with a bounce.
Art tableArriving() {
    constexpr int frames = 24;
    const Art arriving = Art(frames).startsStopped();
    arriving.add(drawing(parts + "table"))
        .y({{1, 420}, {17, -12, Ease::quadOut}, {frames, 0}})
        .with(squashing({{1, 1}, {17, 1}, {20, 0.94}, {frames, 1}}));
    return arriving;
}

// The basket of fruit that the fruits come out of, which pops up at the start of every count.
Art basket() {
    const Art circle(90);
    circle.add("fruit1", drawing(parts + "basket")).scaled(0.8);
    const Art wheel;
    wheel.add("circle", circle).with(sway(1, 90, 2));
    return wheel;
}

// A board of the five fruits that hangs at the top of the screen and swings as each monster comes.
Art board() {
    constexpr int frames = 40;
    const Art hanging = Art(frames).startsStopped().box({-125, 0, 250, 154});
    hanging.add(drawing(parts + "board"))
        .rotation({{1, 0}, {8, 7}, {18, -5}, {27, 3}, {34, -1}, {frames, 0}});
    return hanging;
}

Art feedButton() {
    const Art holder = Art().box(backdropBox);
    const Art button = Art().box(Rect::centred(170, 170));
    button.add(drawing(parts + "feedButton"));
    holder.add("button", button).at(buttonAt).scaled(buttonScale);
    return holder;
}

// Juice that sprays from its mouth at each chomp.
Art juice(int frames, int openFrames) {
    const Art spray(frames);
    const Point mouth = feeding::mouthOf(monsterSize);
    const Hue* const drops[] = {&orange, &yellow, &pink, &red, &yellow, &orange};
    for (const int chomp : {5, 13, 21}) {
        const int first = openFrames + chomp;
        for (int index = 0; const Hue* hue : drops) {
            const double side = index % 2 == 0 ? -1 : 1, reach = 30 + 12 * (index / 2);
            spray.add(drawing(hued + "drop", *hue))
                .at(mouth + Point{0, 30})
                .scaled(1.7)
                .during(first, first + 10)
                .x({{first, 0}, {first + 10, side * 1.6 * reach, Ease::quadOut}})
                .y({{first, 0}, {first + 4, -10 - 3.0 * index}, {first + 10, 40, Ease::quadIn}})
                .alpha({{first, 1}, {first + 7, 1}, {first + 10, 0}});
            ++index;
        }
    }
    return spray;
}

// The fruits fly from their places on the table into its open mouth, one after another, and it
// chomps them all.
Art eating(int number) {
    constexpr int openFrames = 32, smileFrames = 8, flight = 10, hump = 90;
    const Species species = monsters[number - 1];
    const std::string name = "monster" + std::to_string(number);
    const Art inner =
        feeding::gobbling(species, hueOf(species), monsterSize, openFrames, smileFrames);
    inner.add("juice", juice(inner.frames(), openFrames));
    for (const int chomp : {5, 13, 21}) inner.label("PS_eating/Chew1.mp3", openFrames + chomp);
    inner.label("PS_eating/EatingSwallowing1.mp3", openFrames + 31);

    const Art clip(inner.frames());
    clip.add(name + "_inner", inner);
    const Point mouth = feeding::mouthOf(monsterSize);
    for (int index = 1; index <= mostFruits; ++index) {
        const Point from = tableAt + slotOf(index) - monsterAt;
        const int first = 3 + 2 * (index - 1), last = first + flight;
        const auto along = [=](double from, double to, double lift) {
            return [=](double t) { return (to - from) * t - lift * 4 * t * (1 - t); };
        };
        clip.add("fruit" + std::to_string(index), fruit())
            .at(from)
            .scaled(index > 5 ? 0.92 : 1)
            .x(sampled(first, last, along(from.x, mouth.x, 0)))
            .y(sampled(first, last, along(from.y, mouth.y + 6, hump)))
            .scale({{first, 1}, {last, 0.4, Ease::quadIn}})
            .alpha({{last, 1}, {last + 1, 0}});
    }
    return clip;
}

Art waiting(Species species) {
    return feeding::beggingOnItsToes(species, hueOf(species), monsterSize);
}

// Frame n shows the number n on a badge, whose child "frm" + n has it in five colours.
Art numberBadges() {
    const Hue* const looks[] = {&red, &blue, &green, &purple, &orange};
    const Art badges = Art(mostFruits).startsStopped();
    for (int number = 1; number <= mostFruits; ++number) {
        std::vector<Art> coloured;
        for (const Hue* hue : looks) {
            const Art badge;
            badge.add(drawing(hued + "badge", *hue));
            badge.add(whiteNumeral(number, *hue)).height(96);
            coloured.push_back(badge);
        }
        badges.add("frm" + std::to_string(number), states(coloured)).on(number);
    }
    return badges;
}

// It burps, stretching tall, and then hops for joy under the number of fruits it ate.
Art burping(Species species) {
    constexpr int burpFrames = 14;
    const int frames = burpFrames + framesOf(Act::cheer);
    const double scale = monsterSize / monsterHeight;
    const Art clip(frames);
    clip.add(still(monster(species, hueOf(species), Act::chew), framesOf(Act::chew) - 2))
        .scaled(scale)
        .during(1, burpFrames)
        .with(squashAndStretch(1, burpFrames, 0.22));
    clip.add(monster(species, hueOf(species), Act::cheer)).scaled(scale).from(burpFrames + 1);
    clip.add(smokePuff(20))
        .at(feeding::mouthOf(monsterSize) + Point{56, 20})
        .height(90)
        .during(2, 21);
    const Point badgeAt{0, -monsterSize - 90};
    clip.add("numFrame", numberBadges()).at(badgeAt).scaled(0.8).with(popIn(2, 12));
    clip.add(sparkles(30)).at(badgeAt).height(180).during(6, 35);
    return clip;
}

Art retreating(Species species) {
    const Art leaving = feeding::walkingOff(species, hueOf(species), monsterSize, 560);
    leaving.label("PS_boing/Boing7.mp3", 6).label("PS_boing/Boing7.mp3", 26);
    return leaving;
}

void addMonsters(const Art& bg) {
    for (int number = 1; const Species species : monsters) {
        const std::string name = "monster" + std::to_string(number);
        const Hue& hue = hueOf(species);
        bg.add(name + "_appear", feeding::walkingIn(species, hue, monsterSize, 560)).at(monsterAt);
        bg.add(name + "_beforefeeding", waiting(species)).at(monsterAt);
        bg.add(name, eating(number)).at(monsterAt);
        bg.add(name + "_burp", burping(species)).at(monsterAt);
        bg.add(name + "_retreatAnimation", retreating(species)).at(monsterAt);
        ++number;
    }
}

// All four come up along the foot of the screen, before the empty table, and dance under the
// confetti.
Art finale() {
    const Art show = Art(120).box(backdropBox);
    show.add(drawing(parts + "table")).at(tableAt).from(2);
    show.add(cheeringCrowd(119, {std::begin(monsters), std::end(monsters)}, 720)).from(2);
    return underConfetti(show);
}

Art backdrop() {
    const Art bg = Art().box(backdropBox);
    bg.add(places::picnic());
    bg.add("tableup", tableArriving()).at(tableAt);
    bg.add("fruittable", fruitTable()).at(tableAt);
    bg.add("wheel", basket()).at(basketAt);
    addMonsters(bg);
    // Tapping from the right, so that it stays on the screen at the side of the button.
    bg.add("dragHand", tappingHand()).at(-440, 188).turned(-40).decoration();
    bg.add("confity", finale()).decoration();
    return bg;
}

Art portrait() {
    constexpr Point table{-90, 110}, eater{190, 300};
    const Art picture;
    picture.add(places::still("picnic"));
    picture.add(drawing(parts + "table")).at(table);
    for (const int number : {2, 3, 4}) {
        picture.add(drawing(fruitKinds[0])).at(table + slotOf(number)).height(fruitSize);
    }
    const Species species = monsters[2];
    picture.add(still(monster(species, hueOf(species), Act::openMouth), 12))
        .at(eater)
        .scaled(1.1 * monsterSize / monsterHeight);
    picture.add(drawing(fruitKinds[0])).at(eater + Point{-120, -280}).height(fruitSize).turned(-20);
    return picture;
}

}  // namespace

// At a picnic in a sunny wood, fruits come onto the table to be counted, and a hungry monster
// eats them all at the press of a button.
void PreK_CountAndFeed(Studio& studio) {
    const Art clip;
    clip.add("bg", backdrop());
    clip.add("displayfruit", board()).decoration();
    clip.add("feed_btn", feedButton());
    addPlaceholders(clip, {"gameOverPanel"});
    studio.game({.name = "PreK_CountAndFeed",
                 .clip = clip,
                 .thumbnail = thumbnail("Count and Feed", portrait(), orange),
                 .sounds = {"Bg1", "feed the monster_Zarrow"}});
}

}  // namespace vombu::art::recipes
