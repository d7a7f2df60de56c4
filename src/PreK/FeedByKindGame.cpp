#include "PreK/FeedByKindGame.hpp"

#include <algorithm>

namespace vombu::PreK {
namespace {

constexpr int bgLoop = 10;
constexpr int rounds = 3;
constexpr int looksEach = 5;  // of a kind, on consecutive frames

// Of the screen's height.
constexpr double bgHeight = 1.1, confettiHeight = 1.01;

// Of the confetti's timeline.
constexpr int cheerFrame = 8, measuredFrame = 15;

constexpr Millis shrinkTime = 500ms;
constexpr double shrunk = 0.01;

}  // namespace

void FeedByKindGame::begin() {
    if (rules.home) {
        scalingheight(_homeBtn, rules.home->height);
        placing(_homeBtn, rules.home->at.x * _width, rules.home->at.y * _width);
    }
    bg = _mainMc["bg"];
    bg.gotoAndStop(1);
    scalingheight(bg, bgHeight);
    placing(bg, _width / 2, _height / 2);
    bg.gotoAndStop(2);
    monsters = bg["monsters"];
    confetti = bg["confetti"];
    monster[0].clip = monsters["Monster1"];
    monster[1].clip = monsters["Monster2"];
    for (const Clip& food : monsters.childrenContaining("fruit")) {
        mcArray.push_back(food);
        posArr.push_back(food.position());
        food.gotoAndStop(1);
        // and so does whatever holds its look.
        for (Clip inner = look(food); inner != food; inner = inner.parent()) inner.gotoAndStop(1);
    }
    loadSounds({effectFile("emotions/UhohLady1"), effectFile("eating/EatingSwallowing1"),
                effectFile("other sounds/BalloonBurst2"), effectFile("emotions/Cheerkids1")});
    if (rules.burps) loadSounds({effectFile("eating/Burp2")});
    loop_bg(bgLoop);
    poll.start();
    startGame();
}

// Two monsters come up, each of a kind, and the foods of both kinds lie about.
void FeedByKindGame::startGame() {
    bg["cover"].hide();
    if (rules.sizesConfetti) {
        confetti.gotoAndStop(measuredFrame);
        confetti.setHeight(confettiHeight * _height);  // in `bg`'s units, under its scale
    }
    confetti.gotoAndStop(1);
    confetti.hide();
    monLastAnimComplete = 0;
    eatenFoods.clear();
    Game::say("feed the monsters");
    for (std::size_t index = 0; index < mcArray.size(); ++index) {
        mcArray[index].show();
        mcArray[index].setPosition(posArr[index]);
        mcArray[index].setScale(rules.foodScale);
    }
    monster[0].kind = randomRange(rules.firstKinds[0], rules.firstKinds[1]);
    monster[1].kind = randomRange(rules.secondKinds[0], rules.secondKinds[1]);
    for (Monster& each : monster) {
        each.eaten = 0;
        each.done = false;
        if (badgeOf(each).empty()) each.clip.gotoAndStop(each.kind);
        enter(each, up);
        watched(each, up).gotoAndPlay(1);
    }
    deal();
    armFoods(true);
}

// Each food goes to either monster at even odds, until one has its share; each gets a different
// look of its monster's kind.
void FeedByKindGame::deal() {
    for (Monster& each : monster) each.looks.clear();
    for (const Clip& food : mcArray) {
        int chosen = randomRange(0, 1);
        while (std::ssize(monster[chosen].looks) >= rules.foodsEach) chosen = randomRange(0, 1);
        Monster& owner = monster[chosen];
        const int first = looksEach * owner.kind - (looksEach - 1), last = looksEach * owner.kind;
        look(food).gotoAndStop(drawUnused(first, last, owner.looks));
    }
}

// An eaten food takes no press, even while it is still shrinking away.
void FeedByKindGame::armFoods(bool armed) {
    for (const Clip& food : mcArray) {
        if (armed && std::ranges::find(eatenFoods, food) == eatenFoods.end()) {
            scope.on(food, Pointer::press, [this, food] { startFruitDrag(food); });
        } else {
            scope.off(food, Pointer::press);
        }
    }
}

FeedByKindGame::Monster& FeedByKindGame::ownerOf(const Clip& food) {
    const int frame = look(food).currentFrame();
    const auto& first = monster[0].looks;
    return std::ranges::find(first, frame) != first.end() ? monster[0] : monster[1];
}

// Its kind is said, and its monster waits for it, mouth open.
void FeedByKindGame::startFruitDrag(const Clip& food) {
    enter(ownerOf(food), idle);
    sayKindOf(food);
    dragger.pickUp(food, [this] { fn_stopDrag(); });
    food.bringToFront();
}

// A word does not start again while it is being said, nor, where one word is said at a time, any
// word while another is. A label with no word says nothing.
void FeedByKindGame::sayKindOf(const Clip& food) {
    const std::string_view label = look(food).frameLabel();
    const auto word = std::ranges::find(rules.words, label, &Word::label);
    if (word == rules.words.end()) return;
    const std::string_view key = rules.wordForEachKind ? word->word : std::string_view{};
    if (std::ranges::find(saying, key) != saying.end()) return;
    saying.push_back(key);
    Game::say(word->word).thenEvenIfSilent([this, key] { std::erase(saying, key); });
}

// Into its own monster's mouth, it is eaten; into the other's, refused; anywhere else it goes back.
void FeedByKindGame::fn_stopDrag() {
    const Clip food = dragger.piece();
    Monster& owner = ownerOf(food);
    Monster& other = &owner == &monster[0] ? monster[1] : monster[0];
    const Clip mouth = holder(owner)[rules.mouth];  // its monster waits, mouth open, on idle
    if (food.overlaps(mouth)) {
        armFoods(false);
        eatenFoods.push_back(food);
        owner.done = ++owner.eaten == rules.foodsEach;
        food.setPosition(monsters.globalToLocal(mouth.stagePosition()));
        enter(owner, eating);
        scope.tween(food, shrinkTime)
            .scale(shrunk * food.scaleX())
            .ease(Ease::strongInOut)
            .then([this, food] {
                food.hide();
                armFoods(true);
            });
        return;
    }
    const bool refuses = rules.refusesOnlyWhenIdle ? shows(other, idle) : !other.done;
    if (refuses && food.overlaps(holder(other)[rules.mouth])) {
        playEffect("emotions/UhohLady1");
        enter(other, refusal);
    }
    dragger.putBack();
}

void FeedByKindGame::onEnterFrame() {
    for (Monster& each : monster) {
        watch(each);
        keepKind(each);
    }
    if (confetti.currentFrame() == cheerFrame) {
        playEffect("emotions/Cheerkids1");
        if (rules.homeGoesAtCheer && gameCount >= rounds) _homeBtn.hide();
    }
    if (confetti.atSecondToLastFrame()) {
        confetti.stop();
        if (gameCount < rounds) {
            startGame();
        } else {
            finish();
        }
    }
}

// Each state runs its course and leads to the next: up and refusal to idle, eating to idle or to
// victory, victory to down, and down out of sight.
void FeedByKindGame::watch(Monster& each) {
    const auto ended = [&](State state, bool onLastFrame) {
        const Clip clip = watched(each, state);
        return onLastFrame ? clip.atLastFrame() : clip.atSecondToLastFrame();
    };
    if (shows(each, up)) {
        if (ended(up, rules.upEndsOnItsLastFrame)) enter(each, idle);
    } else if (shows(each, refusal)) {
        if (ended(refusal, rules.refusalEndsOnItsLastFrame)) enter(each, idle);
    } else if (shows(each, eating)) {
        const std::string_view label = watched(each, eating).frameLabel();
        if (rules.burps && label == "burp") playEffect("eating/Burp2");
        if (label == "eating") playEffect("eating/EatingSwallowing1");
        if (ended(eating, false)) {
            enter(each, each.done ? victory : idle);
            armFoods(true);
        }
    } else if (shows(each, down)) {
        if (!ended(down, false)) return;
        const bool last = ++monLastAnimComplete == 2;
        if (last || !rules.firstDownWaitsUp) {
            const Clip going = watched(each, down);
            going.gotoAndStop(going.totalFrames());
        } else {
            enter(each, up);
            watched(each, up).gotoAndStop(1);
        }
        if (last) celebrate();
    } else if (shows(each, victory)) {
        if (ended(victory, false)) enter(each, down);
    }
}

void FeedByKindGame::celebrate() {
    ++gameCount;
    confetti.show();
    confetti.gotoAndPlay(1);
    if (gameCount >= rounds && !rules.homeGoesAtCheer) _homeBtn.hide();
    playEffect("other sounds/BalloonBurst2");
    praise(appreciationWords);
}

Clip FeedByKindGame::holder(const Monster& each) const {
    return rules.holder.empty() ? each.clip : each.clip[rules.holder];
}

Clip FeedByKindGame::watched(const Monster& each, State state) const {
    return holder(each)[rules.clips[state]];
}

void FeedByKindGame::enter(const Monster& each, State state) const {
    holder(each).gotoAndStop(rules.frames[state]);
    if (!badgeOf(each).empty()) showKind(each, state);
}

// The state clip just entered shows the kind at once; going down keeps it to the end.
void FeedByKindGame::showKind(const Monster& each, State state) const {
    watched(each, state)[badgeOf(each)].gotoAndStop(each.kind);
}

// A state's timeline may remake its badge, so it is shown again every frame. Whatever rises
// with the monster shows the kind, until the moment it is up.
void FeedByKindGame::keepKind(const Monster& each) const {
    if (badgeOf(each).empty()) return;
    if (shows(each, up)) {
        const Clip rising = watched(each, up);
        if (rising.atSecondToLastFrame()) return;
        for (const Clip& part : rising.children()) part.gotoAndStop(each.kind);
        return;
    }
    for (const State state : {idle, eating, refusal, victory}) {
        if (shows(each, state)) showKind(each, state);
    }
}

std::string_view FeedByKindGame::badgeOf(const Monster& each) const {
    return rules.badges[&each == &monster[0] ? 0 : 1];
}

bool FeedByKindGame::shows(const Monster& each, State state) const {
    return holder(each).currentFrame() == rules.frames[state];
}

}  // namespace vombu::PreK
