// The king looks everywhere for the crown on his head, and finds one, two, three and four animals.

#include <cmath>

#include "bake/studio/Studio.hpp"
#include "kit/Effects.hpp"
#include "kit/Monsters.hpp"
#include "kit/Motions.hpp"
#include "kit/Numerals.hpp"
#include "kit/Scenery.hpp"
#include "kit/Storybook.hpp"
#include "kit/Thumbnail.hpp"

namespace vombu::art::recipes {
namespace {

using namespace storybook;

constexpr double kingScale = 1.15;

// Crown and regalia are put on here, whatever the act, so no pose can lose them. Pass false for
// `onTheGround` where a shadow under his feet would be wrong: while he tumbles through the air,
// and in the boat.
Art king(Act act, bool onTheGround = true) {
    return monster(Species::vombu, act,
                   {.head = Gear{drawing("noto/crown"), 0.62, {0, -26}},
                    .body = Gear{drawing("rhymes/king/regalia")},
                    .shadow = onTheGround});
}

Child addKing(const Page& page, const Cues& cues, const std::vector<std::pair<int, Act>>& acts,
              bool onTheGround = true) {
    std::vector<std::pair<int, Art>> looks;
    looks.reserve(acts.size());
    for (const auto& [frame, act] : acts) looks.emplace_back(frame, king(act, onTheGround));
    // The look for a tap takes the same `onTheGround`, or a shadow would turn up in scenes that
    // left it out.
    const Answer laughs{.sound = "laugh/hohoho", .instead = king(Act::cheer, onTheGround)};
    return page.figure("king", inTurn(cues, looks), laughs).scaled(kingScale);
}

// He shakes his head on "no crown", and the crown glints for those who have noticed it.
void addNoCrown(const Page& page, const Cues& cues, Point feet) {
    // The scenes that call this turn him to Act::sad on the same word, so both change together.
    // With his feet at {20, 228} the question mark stands at {140, -22} and the glint at {20, 8}.
    const int no = cues.word(4, "no");
    page.show(questionMark(orange), no, no + 56).at(feet + Point{120, -250}).height(76);
    page.add(sparkles()).at(feet + Point{0, -220}).scaled(0.55).from(cues.word(4, "there"));
}

// It hops as it is counted, and keeps its number to the end of the scene.
void count(const Page& page, const Cues& cues, const Child& animal, int number, int frame,
           Point above) {
    // The hop starts 3 frames ahead of the word, so the animal is already moving when it is sung.
    // Numbers from 1 to 4 take their colour from hues[4] to hues[7]; addBirds colours its birds by
    // the same index, so each bird matches its badge.
    animal.with(hop(frame - 3, frame + 13, 26));
    page.show(badge(number, hues[number + 3]), frame, cues.frames()).at(above);
}

// It is found under the bed, when the valance lifts.
void addKitten(const Page& page, const Cues& cues) {
    const int found = cues.line(3);
    page.figure("kitten", looping(standing("cat", 92), 50, breathe, 0.03), {"animals/Meow"})
        .at(300, 220)
        .with(onEach({cues.word(3, "chair"), cues.word(4, "kitten")},
                     [](int at) { return squashAndStretch(at, at + 16); }));
    page.add(page.part("valance")).scaleY({{found, 1}, {found + 12, 0.12, Ease::backOut}});
    page.show(badge(1, blue), found + 4, cues.frames())
        .at(300, 70)
        .with(pulse(cues.line(4), cues.line(4) + 16, 0.3));
}

// He tumbles out of bed onto the rug, looks about him, and is sorry that no crown is there.
void addTumble(const Page& page, const Cues& cues, Point onTheRug) {
    const int tumbles = cues.word(1, "tumbled"), lands = cues.word(1, "bed");
    const int found = cues.line(3), no = cues.word(4, "no");
    // The shadow belongs to the rug and fades in over the last 12 frames of the fall. One of his
    // own would fly along with him.
    page.shadow(onTheRug, 200).with(fadeIn(lands - 12, lands));
    addKing(page, cues,
            {{1, Act::idle},
             {cues.line(1) - 40, Act::openMouth},
             {cues.line(1), Act::idle},
             {tumbles, Act::cheer},
             {lands + 10, Act::peek},
             {found, Act::idle},
             {no, Act::sad},
             {no + framesOf(Act::sad), Act::idle}},
            false)
        .at(onTheRug)
        .x({{tumbles + 4, -310}, {lands, 0}})
        .y({{tumbles, -66}, {(tumbles + lands) / 2, -170, Ease::quadOut}, {lands, 0, Ease::quadIn}})
        .rotation({{tumbles, 0}, {lands - 8, 32}, {lands, 0}})
        .with(squashAndStretch(lands, lands + 18, 0.25));
    page.add(page.part("quilt")).with(squashAndStretch(tumbles, tumbles + 20, 0.12));
    page.add(smokePuff()).at(onTheRug).scaled(0.8, 0.4).from(lands);
}

Art bedroom(const Cues& cues) {
    constexpr Point onTheRug{20, 228};
    const Page page("king/bedroom", cues);
    page.animal("teddy-bear", 84, {170, 176}, "boing/Boing7");
    page.extra("clock_TAP_ONLYR",
               ringing(standing("alarm-clock", 64), "house/AlarmClock", cues, {30, 75, 120}))
        .at(-108, 97);
    addKitten(page, cues);
    addTumble(page, cues, onTheRug);
    page.show(questionMark(orange), cues.line(2), cues.endOfLine(2)).at(140, -30).height(76);
    addNoCrown(page, cues, onTheRug);
    return page.finished();
}

// Its timeline is as long as the scene, because the lid opens on a word whose frame counts from
// the start of the scene. In kitchen() the king arrives on that same word.
Art steamingPot(const Page& page, const Cues& cues) {
    const int opens = cues.word(1, "look");
    const Art pot(cues.frames());
    pot.add(page.part("pot")).at(0, 0);
    pot.add(page.part("lid"))
        .at(0, -94)
        .with(wobble(10, 40, 5))
        .x({{opens, 0}, {opens + 12, 56}})
        .y({{opens, 0}, {opens + 12, -34, Ease::backOut}})
        .rotation({{opens, 0}, {opens + 12, 62}});
    constexpr int puffFrames = 60;
    const Art puff(puffFrames);
    puff.add(prop("steam"))
        .y({{1, 0}, {puffFrames, -130, Ease::linear}})
        .scale({{1, 0.4}, {puffFrames, 1.4}})
        .with(fadeOut(puffFrames / 2, puffFrames) + fadeIn(1, 8));
    // The starts are 20 frames apart, a third of a puff, so the steam does not come in one burst.
    for (const int each : {0, 1, 2}) {
        pot.add(puff).at(-36 + 22 * each, -104).from(opens + 6 + 20 * each).decoration();
    }
    return pot.restsAtEnd();
}

void addMiceAtPear(const Page& page, const Cues& cues) {
    const int found = cues.line(3);
    const std::vector nibbles{cues.word(3, "sat"), cues.word(3, "nibbled"), cues.word(3, "pear")};
    page.figure("pear", standing("pear", 84), {"boing/Boing1", Answer::squashes})
        .at(280, 128)
        .with(onEach(nibbles, [](int at) { return wobble(at + 3, at + 18, 8); }));
    for (const auto& [number, x, word] : {std::tuple(1, 196.0, "One"), {2, 364.0, "two"}}) {
        const double towardsPear = number == 1 ? 1 : -1;
        const Child mouse =
            page.figure("mouse" + std::to_string(number), standing("mouse", 100),
                        {"animals/Squeak"})
                .at(x, 130)
                .scaled(-towardsPear, 1)
                .with(popIn(found + 5 * number - 8, found + 5 * number + 2))
                .with(onEach(nibbles, [=](int at) { return sway(at, at + 10, 9 * towardsPear); }));
        count(page, cues, mouse, number, cues.word(4, word), {x, 14});
    }
}

Art kitchen(const Cues& cues) {
    constexpr Point byThePot{-260, 232};
    const Page page("king/kitchen", cues);
    const int arrives = cues.word(1, "look"), hot = cues.word(2, "steamy");
    const int found = cues.line(3), no = cues.word(4, "no");

    // Sixteen frames, but breathe runs to 17: that frame would be frame 1 of the next round, so
    // the flames loop without a pause.
    const Art fire(16);
    fire.add(page.part("flames")).at(0, 0).scaled(1.55, 1.25).with(breathe(1, 17, 0.1));
    page.add(fire).at(-50, 156);
    page.figure("pot", steamingPot(page, cues), {"other sounds/BubblesBoiling2", Answer::squashes})
        .at(-50, 136);
    page.figure("teapot", standing("teapot", 78), {"whistle/WhistleShort1", Answer::wobbles})
        .at(346, -29);
    addMiceAtPear(page, cues);

    addKing(page, cues,
            {{1, Act::walk},
             {arrives, Act::peek},
             {hot, Act::openMouth},
             {found, Act::idle},
             {no, Act::sad},
             {no + framesOf(Act::sad), Act::idle}})
        .at(byThePot)
        .with(slideIn(1, arrives, {-400, 0}, Ease::linear));
    addNoCrown(page, cues, byThePot);
    return page.finished();
}

void addFrogs(const Page& page, const Cues& cues) {
    const int leap = cues.word(3, "hop");
    for (const auto& [number, pad, word] :
         {std::tuple(1, Point{60, 224}, "One"), {2, {200, 210}, "two"}, {3, {340, 224}, "three"}}) {
        const int surfaces = cues.line(3) + 5 * number - 8;
        const Child frog =
            page.figure("frog" + std::to_string(number),
                        looping(prop("frog"), 36 + 5 * number, breathe, 0.04), {"animals/Ribbit"})
                .at(pad)
                .with(popIn(surfaces, surfaces + 10) +
                      hop(leap + 3 * number - 9, leap + 3 * number + 23, 150));
        count(page, cues, frog, number, cues.word(4, word), pad - Point{0, 134});
    }
}

// He rows across in the second line, and bobs on the water with his boat and oar.
void addVoyage(const Page& page, const Cues& cues, Point mooring, Point aboard) {
    const int arrives = cues.endOfLine(2), no = cues.word(4, "no");
    // King, boat and oar share this one Motion; with separate ones they could drift apart. Here t
    // runs from 0 to 1, so sin(t * 50) makes about eight bobs over the scene, 3 up and 3 down.
    const Motion voyage =
        slideIn(1, arrives, {-330, 0}, Ease::quadOut) +
        Motion{{{Property::y,
                 sampled(1, cues.frames(), [](double t) { return 3 * std::sin(t * 50); })}}};
    addKing(page, cues,
            {{1, Act::peek},
             {cues.line(2), Act::hold},
             {arrives, Act::idle},
             {no, Act::sad},
             {no + framesOf(Act::sad), Act::idle}},
            false)
        .at(aboard)
        .with(voyage);
    page.figure("boat", prop("boat", red), {"water/Splash", Answer::squashes})
        .at(mooring)
        .with(voyage);
    page.add(inTurn(cues, {{1, looping(prop("oar"), 45, sway, 30)}, {arrives, prop("oar")}}))
        .at(mooring + Point{-52, -52})
        .turned(24)
        .with(voyage);
}

Art moat(const Cues& cues) {
    constexpr Point mooring{-220, 222};
    const Point aboard = mooring - Point{0, 22};
    const Page page("king/moat", cues);

    page.extra("sun_LOOP", beamingSun()).at(-340, -130).scaled(0.9);
    page.extra("gate_OS", soundSpot({184, -36, 92, 100}, "house/Doorbell"));
    page.figure("duck", looping(standing("duck", 70), 44, sway, 3), {"birds/Quack"}).at(136, 70);
    // The flags get paces of 27, 30, 33, 36 and 39, so they do not wave in step.
    for (int pace = 24; const Point pole :
                        {Point{-70, -212}, {130, -220}, {230, -299}, {330, -220}, {490, -212}}) {
        page.add(places::flag(red, pace += 3)).at(pole).scaled(0.8);
    }
    addFrogs(page, cues);
    addVoyage(page, cues, mooring, aboard);
    addNoCrown(page, cues, aboard);
    return page.finished();
}

// They fly in, perch to be counted, and flutter when they tell him where his crown is.
void addBirds(const Page& page, const Cues& cues) {
    const int told = cues.word(4, "up"), head = cues.word(4, "head");
    const char* words[] = {"One", "two", "three", "four"};
    for (int number = 1; number <= 4; ++number) {
        const Point perch{100.0 * number - 40, 114};
        const int setsOff = cues.line(2) + 9 * number - 24, settles = setsOff + 66;
        const Hue& hue = hues[number + 3];
        const Art look = inTurn(
            cues,
            {{1, birdie(hue, true)}, {settles, birdie(hue, false)}, {told, birdie(hue, true)}});
        const Child bird =
            page.figure("birdie" + std::to_string(number), look, {"birds/Tweet"})
                .at(perch)
                .x({{setsOff, 640 - perch.x}, {settles, 0, Ease::quadOut}})
                .y({{setsOff, -250}, {setsOff + 24, -130}, {setsOff + 42, -170}, {settles, 0}})
                .with(onEach({head, head + 24, head + 48, head + 72}, [=](int at) {
                    // Two frames later for each next bird, so the hop runs along the row like a
                    // wave.
                    return hop(at + 2 * number, at + 2 * number + 20, 20);
                }));
        count(page, cues, bird, number, cues.word(3, words[number - 1]), perch - Point{0, 136});
    }
}

Art tower(const Cues& cues) {
    constexpr Point onTheRoof{-130, 236};
    const Point crown = onTheRoof + Point{0, -222};
    const Page page("king/tower", cues);
    const int arrives = cues.word(1, "high"), told = cues.word(4, "up"),
              head = cues.word(4, "head");

    // The wrapper moves the origin from the bell's foot to 66 of its 72 units up, so that it can
    // swing from near the top.
    const Art bell;
    bell.add(standing("bell", 72)).at(0, 66);
    page.extra("bell_TAP_ONLYR", ringing(bell, "instruments/Bells2", cues,
                                         {cues.line(1), head, head + 45, head + 90}))
        .at(-356, -80);

    page.animal("snail", 70, {350, 244}, "boing/Boing7");
    addBirds(page, cues);

    // He fades in during frames 1 to 12 and then moves, growing from 0.6 to full size as if he
    // came nearer.
    addKing(page, cues,
            {{1, Act::walk},
             {arrives, Act::peek},
             {cues.line(3), Act::idle},
             {told, Act::holdUp},
             {head + 8, Act::cheer}})
        .at(onTheRoof)
        .with(slideIn(12, arrives, {-256, -12}, Ease::linear) + fadeIn(1, 12))
        .scale({{12, 0.6}, {arrives - 20, 1}});
    page.add(starBurst()).at(crown).from(told);
    page.add(sparkles()).at(crown).from(head);
    page.add(confetti()).from(head + 8);
    return page.finished();
}

Art cover() {
    const Art picture;
    picture.add(drawing("rhymes/king/tower#picture")).at(-150, 20).scaled(1.2);
    picture.add(king(Act::holdUp)).at(-60, 290).scaled(2.15);
    picture.add(birdie(blue, true)).at(232, -60).scaled(1.7);
    return picture;
}

}  // namespace

void PreK_OldKing(Studio& studio) {
    studio.rhyme({.name = "PreK_OldKing",
                  .thumbnail = thumbnail("Old King Kazoo", cover(), purple),
                  .scenes = {bedroom, kitchen, moat, tower},
                  .lyricsStrip = lyricsStrip("#9068d8")});
}

}  // namespace vombu::art::recipes
