#include "kit/games/BeltScene.hpp"

#include "kit/Effects.hpp"
#include "kit/Interface.hpp"
#include "kit/Motions.hpp"
#include "kit/Numerals.hpp"
#include "kit/Placeholders.hpp"
#include "kit/Thumbnail.hpp"
#include "kit/games/Belt.hpp"

namespace vombu::art::belt {
namespace {

const std::string conveyorFile = "games/belt/conveyor#", boxFile = "games/belt/box#";

// The game sizes these by their boxes: the strip 0.175 of the screen high, the stand 0.15, a box
// 0.35 and the monster 0.6.
const Rect stripBox = Rect::centred(1600, 112);
constexpr Rect standBox{-800, 0, 1600, 96};
constexpr Rect boxBox{-120, -224, 240, 224};
// The game makes the monster's box 0.6 of the screen high from its feet, which stand behind the
// middle of the belt; it is drawn a little smaller, to leave room above its ears for a hop.
constexpr double monsterBoxHeight = 384;
constexpr double monsterScale = 1.5;

constexpr int wordLooks = 4;
// A box rests on its first frame, and on the others bobs to say "in here".
constexpr int hintFrames = 16;
constexpr Point wordPlace{0, -104};
constexpr Rect wordArea{-80, -28, 160, 56};

// Out of sight until the game first uses them.
constexpr Point offStage{-1000, -1000};

Art boxed(const Art& drawn, const Rect& box) {
    const Art holder = Art().box(box);
    holder.add(drawn);
    return holder;
}

Art stand(const Hue& frame) {
    return boxed(drawing(conveyorFile + "stand", frame), standBox);
}

Art plate(int look) {
    return drawing(boxFile + "plate" + std::to_string(look));
}

// Plates to write a word on, each under the word field `txt`: four, or those given.
Art wordField(std::vector<std::pair<std::string, Art>> plates) {
    if (plates.empty()) {
        for (int look = 1; look <= wordLooks; ++look) plates.emplace_back("", plate(look));
    }
    const Art looks = Art(static_cast<int>(plates.size())).startsStopped();
    for (int frame = 1; const auto& [label, look] : plates) {
        if (!label.empty()) looks.label(label, frame);
        looks.add(look).on(frame++);
    }
    looks.add("txt", textField("", inkText(40), wordArea));
    return looks;
}

// Frame 1 at rest; then a hop with its flaps flapping, over and over while the game wants.
Art sortingBox(const std::string& labelName,
               const std::vector<std::pair<std::string, Art>>& plates) {
    const Art clip = Art(1 + hintFrames).startsStopped().box(boxBox);
    const Keyframes bob{{1, 0},
                        {2, 0},
                        {6, -16, Ease::quadOut},
                        {10, 0, Ease::quadIn},
                        {13, -5},
                        {hintFrames + 1, 0}};
    const Keyframes flap{{1, 0}, {2, 0}, {6, -24}, {10, 6}, {13, -10}, {hintFrames + 1, 0}};
    Keyframes otherFlap = flap;
    for (Keyframe& key : otherFlap) key.value = -key.value;
    const Motion hop =
        Motion{{{Property::y, bob}}} +
        squashing({{1, 1}, {2, 1}, {4, 0.92}, {6, 1.06}, {10, 0.94}, {13, 1}, {hintFrames + 1, 1}});
    clip.add(drawing(boxFile + "boxBack")).with(hop);
    clip.add(drawing(boxFile + "flapLeft")).y(bob).rotation(flap);
    clip.add(drawing(boxFile + "flapRight")).y(bob).rotation(otherFlap);
    clip.add(drawing(boxFile + "boxFront")).with(hop);
    const Art label;
    label.add("text_field", wordField(plates));
    clip.add(labelName, label).at(wordPlace).y(bob).decoration();
    return clip;
}

}  // namespace

Art conveyor(const Hue& frame) {
    return boxed(drawing(conveyorFile + "strip", frame), stripBox);
}

Art box(const std::string& word, int look) {
    return box(word, plate(look));
}

Art box(const std::string& word, const Art& plate) {
    const Art shown;
    shown.add(drawing(boxFile + "boxBack"));
    shown.add(drawing(boxFile + "flapLeft"));
    shown.add(drawing(boxFile + "flapRight"));
    shown.add(drawing(boxFile + "boxFront"));
    shown.add(plate).at(wordPlace);
    shown.add(textField(word, inkText(40), wordArea)).at(wordPlace);
    return shown;
}

// Pleased and waving, thinking and looking about, sorry, and cheering, on four frames that the
// game goes to by their labels; each is a child of the same name.
Art monster(Species species, const Hue& hue) {
    const Rect holder{-monsterScale * 90, -monsterBoxHeight, monsterScale * 180, monsterBoxHeight};
    const auto acting = [&](Act act) {
        const Art one;
        one.add(art::monster(species, hue, act)).scaled(monsterScale);
        return one;
    };
    constexpr int victoryFrames = 3 * 40;
    const Art victory = Art(victoryFrames + 1).restsAtEnd();
    victory.add(acting(Act::cheer)).during(1, victoryFrames);
    victory.add(still(acting(Act::cheer))).on(victoryFrames + 1);

    const Art states = Art(4).startsStopped().box(holder);
    states.label("ideal", 1).label("thinking", 2).label("wrong", 3).label("victory", 4);
    const auto loopOf = [&](Act act) {
        const Art run(framesOf(act));
        run.add(acting(act));
        return run;
    };
    states.add("ideal", loopOf(Act::wave)).on(1);
    states.add("thinking", loopOf(Act::peek)).on(2);
    states.add("wrong", loopOf(Act::sad)).on(3);
    states.add("victory", victory).on(4);
    return states;
}

Art riding(const std::string& child, Art (*thing)(int), const Rect& box) {
    const Art item = Art().box(box);
    item.add(child, allPairs(thing, box));
    return item;
}

Art portrait(const Theme& theme, const Art& place, const Art& left, const Art& right,
             const std::string& word, const std::optional<Art>& plate) {
    // As in the game on a screen 640 high: the belt's middle at 0.625 of it, its top at 0.5375.
    constexpr double beltMiddle = 80, beltTop = 24;
    const Art picture;
    picture.add(place);
    picture.add(still(belt::monster(theme.monster, theme.monsterHue))).at(0, beltMiddle);
    picture.add(stand(theme.frame)).at(0, beltMiddle);
    picture.add(conveyor(theme.frame)).at(0, beltMiddle);
    picture.add(left).at(-180, beltTop);
    picture.add(right).at(180, beltTop);
    picture.add(plate ? box(word, *plate) : box(word, 1)).at(0, 320);
    return picture;
}

Art scene(const Theme& theme) {
    const Art clip;
    clip.add("bg", theme.backdrop);
    clip.add("monster", belt::monster(theme.monster, theme.monsterHue));
    clip.add("stand", stand(theme.frame));
    clip.add("slider1", conveyor(theme.frame));
    clip.add("slider2", conveyor(theme.frame));
    clip.add("big", theme.big);
    clip.add("small", theme.small);
    clip.add("box1", sortingBox("box11", theme.plates));
    clip.add("box2", sortingBox("box22", theme.plates));
    if (theme.foreground) clip.add("fg", *theme.foreground).decoration();
    const Art hand = tappingHand(30);
    if (theme.handTakesPointer) hand.add(hitArea(handBox));
    clip.add("tapHand", hand).at(offStage);
    clip.add("victoryAnimation", starShower(60).startsStopped());
    clip.add("starAnim", starBurst(24).startsStopped()).at(offStage);
    clip.add("confity", confetti(120).startsStopped());
    addScreenPlaceholders(clip, {"victoryPopup"});
    return clip;
}

void game(Studio& studio, const Theme& theme) {
    std::vector<std::string> sounds{"Bg" + std::to_string(theme.loop), "sort them all_Zarrow"};
    for (const std::string& word : theme.words) sounds.push_back(word + "_Zarrow");
    studio.game({.name = theme.name,
                 .clip = scene(theme),
                 .thumbnail = thumbnail(theme.title, theme.portrait, theme.frame),
                 .sounds = sounds});
}

}  // namespace vombu::art::belt
