#include "bake/studio/Studio.hpp"
#include "kit/Effects.hpp"
#include "kit/Interface.hpp"
#include "kit/Motions.hpp"
#include "kit/Places.hpp"
#include "kit/Scenery.hpp"
#include "kit/Thumbnail.hpp"

namespace vombu::art::recipes {
namespace {

// The game rests every egg on this frame of its own timeline.
constexpr int restFrame = 36;
// Of the hatching: it cracks, the star chimes and the baby calls; the game praises at frame 70 and
// moves on at the second-to-last, so the labels keep clear of the last two frames.
constexpr int crackFrame = 24, splitFrame = 34, starFrame = 40, callFrame = 52, hatchFrames = 80;

// The game makes an egg as wide as its box; the egg sits in a little nest at the foot of it.
const Rect eggBox = Rect::centred(160, 210);
constexpr double eggDrawn = 170;  // of the egg itself
constexpr Point eggAt{0, -12}, nestAt{0, 74};

// Each kind differs in its outline and its print as well as its colour, and hatches its own baby.
struct EggKind {
    Hue hue;
    const char* print;
    double wide, tall;  // of the plain egg's outline
    const char* baby;
};
const EggKind kinds[] = {
    {pink, "zigzag", 0.86, 1.06, "noto/front-facing-baby-chick"},
    {blue, "dots", 1.14, 0.92, "noto/duck"},
    {yellow, "stars", 1, 1, "noto/turtle"},
    {teal, "rings", 0.94, 1.02, "noto/lizard"},
};
constexpr int kindCount = std::size(kinds), eggsOfEachKind = 4;

Art shell(const EggKind& kind, const std::string& part = "") {
    const Art egg;
    egg.add(drawing("games/surprise/egg" + part, kind.hue, {{"pattern", kind.print}}))
        .height(eggDrawn)
        .scaled(kind.wide, kind.tall);
    return egg;
}

Art nest() {
    const Art lining;
    lining.add(drawing("scenery/nest")).height(68);
    return lining;
}

// Still on its first frame; then it shivers, cracks, splits, and out comes the baby, who calls
// and bobs in the open shell until the row moves on.
Art hatching(const EggKind& kind) {
    const Art clip = Art(hatchFrames).startsStopped().restsAtEnd().box(eggBox);
    clip.label("stop", crackFrame).label("starSnd", starFrame).label("bird", callFrame);
    clip.add(nest()).at(nestAt);
    clip.add(shell(kind))
        .at(eggAt)
        .during(1, splitFrame - 1)
        .with(wobble(2, crackFrame, 6) + shake(crackFrame, splitFrame - 1, 5));
    clip.add(shell(kind, "#crack1")).at(eggAt).during(crackFrame, splitFrame - 1);
    clip.add(shell(kind, "#crack2")).at(eggAt).during(crackFrame + 5, splitFrame - 1);

    const int out = splitFrame + 2;
    clip.add(drawing(kind.baby))
        .at(0, -48)
        .height(104)
        .from(out)
        .with(popIn(out, out + 7) + hop(callFrame, callFrame + 10, 24) +
              squashAndStretch(callFrame + 12, hatchFrames - 4, 0.08));
    clip.add(shell(kind, "#bottom")).at(eggAt).from(splitFrame);
    clip.add(shell(kind, "#top"))
        .at(eggAt)
        .during(splitFrame, splitFrame + 14)
        .y({{splitFrame, eggAt.y}, {splitFrame + 14, eggAt.y - 130, Ease::quadOut}})
        .rotation({{splitFrame, 0}, {splitFrame + 14, -60}})
        .with(fadeOut(splitFrame + 9, splitFrame + 14));
    clip.add(starBurst(26)).at(0, -70).height(230).during(starFrame, starFrame + 25).decoration();
    return clip;
}

// Frame 1 the whole egg, hatching when the game plays it; frame 2 the empty place in its nest.
Art egg(const EggKind& kind) {
    const Art look = Art(2).startsStopped().box(eggBox);
    look.add("viber", hatching(kind)).on(1);
    look.add(nest()).at(nestAt).on(2);
    look.add(drawing("games/eggs/gap")).at(eggAt).height(eggDrawn).on(2);
    const Art clip = Art(restFrame).startsStopped().box(eggBox);
    clip.add("eggVibration", look);
    return clip;
}

// The egg to drag, lifted over its shadow on the grass; it rocks gently to be picked.
Art option(const EggKind& kind) {
    const Art clip = Art().box(eggBox);
    clip.add(hitArea(eggBox));
    clip.add("shadow", drawing("games/eggs/shadow")).at(0, 90).height(30);
    clip.add(looping(shell(kind), 96, sway, 4)).at(eggAt);
    return clip;
}

Art pond() {
    const places::Scene scene("reed-pond");
    scene.add(places::wandering(scene.part("duck"), 720, {90, 4})).at(-420, 108).scaled(0.8);
    scene.add(places::cloud("#ffd4c0")).at(-300, -150).scaled(0.5);
    scene.add(places::bird("#b890c8", 420)).at(120, -230).scaled(0.6);
    scene.add(places::butterfly(purple, 300)).at(420, 210).scaled(0.6);
    return scene.art();
}

// The four babies come out on the bank and bounce, each in its own time, under the confetti.
Art babiesParade() {
    const Art show(finaleFrames);
    for (int index = 0; index < kindCount; ++index) {
        const EggKind& kind = kinds[index];
        const int first = 4 + 6 * index;
        const Art baby;
        baby.add(drawing(kind.baby)).height(96).at(0, -48);
        show.add(looping(baby, 24 + 4 * index, squashAndStretch, 0.12))
            .at(-195 + 130 * index, 190)
            .from(first)
            .with(popIn(first, first + 8));
    }
    return underConfetti(show);
}

// Pink, blue, pink, and an empty nest, with the blue egg on its way to it.
Art portrait() {
    const Art picture;
    picture.add(places::still("reed-pond"));
    for (int place = 0; place < 3; ++place) {
        picture.add(egg(kinds[place % 2])).at(-180 + 120 * place, -40).scaled(0.72);
    }
    const Art empty;
    empty.add(nest()).at(nestAt);
    empty.add(drawing("games/eggs/gap")).at(eggAt).height(eggDrawn);
    picture.add(empty).at(180, -40).scaled(0.72);
    picture.add(option(kinds[1])).at(110, 150).scaled(0.95);
    picture.add(hand()).at(135, 190).height(110);
    return picture;
}

}  // namespace

// A row of painted eggs sits in little nests on the shore of a pond at sunrise; one nest is
// empty, and the egg that fits the pattern is dragged into it. Then the whole row hatches.
void PreK_PatternEggs(Studio& studio) {
    constexpr Point offScreen{-5000, -5000};
    const Art clip;
    clip.add("bg", pond());
    for (int digit = 1; const EggKind& kind : kinds) {
        for (int copy = 1; copy <= eggsOfEachKind; ++copy) {
            clip.add("egg" + std::to_string(digit) + "_" + std::to_string(copy), egg(kind))
                .at(offScreen);
        }
        ++digit;
    }
    for (int digit = 1; const EggKind& kind : kinds) {
        clip.add("optionEgg" + std::to_string(digit++), option(kind)).at(offScreen);
    }
    clip.add("tapHand", hand()).at(offScreen);
    clip.add("confity", babiesParade()).hidden().decoration();

    studio.game({.name = "PreK_PatternEggs",
                 .clip = clip,
                 .thumbnail = thumbnail("Pattern Eggs", portrait(), orange),
                 .sounds = {"Bg17", "complete the pattern_Zarrow"}});
}

}  // namespace vombu::art::recipes
