/*
 * Runs a round of taps from one comparison question to the next. begin sets up sounds, clips and a
 * shuffled order of pairs, then getObject places a pair and its question while the clouds part.
 * The tap zones go live when the clouds have gone, and onClickObj compares the tapped zone's word
 * with the one asked. A right answer goes through stars and closing clouds back to getObject, or
 * after the last question through confetti to finish. Clouds, stars and confetti hand over by
 * last-frame callbacks on one scope, transition.
 */
#include "PreK/TapCompareGame.hpp"

namespace vombu::PreK {
namespace {

constexpr int bgLoop = 16;
constexpr int questions = 5, pairs = 9;
constexpr std::string_view shorter = "short";

// Of the screen's height.
constexpr double handHeight = 0.2, cloudsHeight = 0.7, celebrationHeight = 0.5,
                 confettiHeight = 1.01;
constexpr double headerHeight = 0.08, starHeight = 0.15;
constexpr double standsAt = 1 / 1.5;  // where the two stand

}  // namespace

std::string TapCompareGame::header(std::string_view asked) const {
    return "Tap on the " + std::string(asked) + "er object";
}

// This text also names the spoken file, so begin must load it and getObject must say it in the
// same form, small first letter included.
std::string TapCompareGame::prompt(std::string_view asked) const {
    return "tap on the " + std::string(asked) + "er object";
}

void TapCompareGame::begin() {
    loadSounds({effectFile("Sfx/Sfx pick"), effectFile("emotions/UhohLady1"),
                effectFile("Sfx/SfxWindChime1"), effectFile("other sounds/BalloonBurst2"),
                effectFile("emotions/Cheerkids1"), spokenFile(musicFile, prompt(shorter)),
                spokenFile(musicFile, prompt(rules.word)), effectFile("whistle/Whistle17"),
                effectFile("whistle/Whistle19")});
    loop_bg(bgLoop);
    scalingObject();
    arySeq = shuffledRange(1, pairs);
    // getObject takes one off as it asks, so the count runs 4, 3, 2, 1, 0 over the five questions,
    // and five of the nine shuffled pairs are used.
    act_count = questions;
    getObject();
}

void TapCompareGame::scalingObject() {
    const Clip hand = _mainMc["tapHand"];
    scalingheight(hand, handHeight);
    hand.setTakesPointer(false);
    clouds = _mainMc["clouds"];
    clouds.gotoAndStop(1);
    scalingheight(clouds, cloudsHeight);
    big = _mainMc["big"];
    small = _mainMc["small"];
    scalingheight(big, rules.bigHeight);
    scalingheight(small, rules.smallHeight);
    big["big1"].gotoAndStop(1);
    small["small1"].gotoAndStop(1);
    const Clip popup = _mainMc["victoryPopup"];
    fillScreen(popup);
    popup.hide();
    fillScreen(_mainMc["bg"]);
    scalingheight(_mainMc["victoryAnimation"], celebrationHeight);
    scalingheight(_mainMc["confity"], confettiHeight);
    scalingheight(_mainMc["starAnim"], starHeight);
    bigZone = _mainMc["big_"];
    smallZone = _mainMc["small_"];
    for (const Clip& zone : {bigZone, smallZone}) {
        zone.setWidth(_width / 2);
        zone.setHeight(_height);
    }
    const Clip strip = _mainMc["_header"];
    scalingheight(strip, headerHeight);
    placing(strip, _width / 2, strip.height() / 2);
    big.setTakesPointer(false);
    small.setTakesPointer(false);
}

// The clouds part on a new pair, and a new question is asked; the two may be tapped once they
// have gone.
void TapCompareGame::getObject() {
    passClouds(2, "whistle/Whistle17", [this] { setLive(true); });

    question = randomRange(1, 2) == 1 ? std::string(rules.word) : std::string(shorter);
    instSndChannel = say(prompt(question));
    _mainMc["_header.ques"].setText(header(question));
    --act_count;

    const bool bigOnTheRight = randomRange(1, 2) == 1;
    const Clip left = bigOnTheRight ? small : big, right = bigOnTheRight ? big : small;
    const double y = _height * standsAt;
    placing(left, _width / 4, y);
    placing(right, 3 * _width / 4, y);
    // The zones are pushed outwards from the quarter points by half the stand's width. On a screen
    // 1200 wide with a stand of 100, the offset is 50 and the zones go to x = 250 and x = 950.
    const double offset = _mainMc["bg.stand"].width() / 2;
    placing(left == big ? bigZone : smallZone, _width / 4 - offset, _height / 2);
    placing(right == big ? bigZone : smallZone, 3 * _width / 4 + offset, _height / 2);

    const int pair = arySeq.front();
    arySeq.erase(arySeq.begin());
    // One number sets both clips, which keeps big and small in the same pair.
    big["big1"].gotoAndStop(pair);
    small["small1"].gotoAndStop(pair);
}

// Half of the clouds: they close over the scene on frame 1, and part on frame 2.
void TapCompareGame::passClouds(int half, std::string_view whistle, Action then) {
    placing(clouds, _width / 2, _height / 2);
    clouds.show();
    clouds.gotoAndStop(half);
    const Clip cloud = clouds["cloud"];
    cloud.gotoAndPlay(1);
    playEffect(whistle);
    transition.atLastFrame(cloud, [this, cloud, then = std::move(then)] {
        cloud.stop();
        // The clouds are hidden before the next step runs, because that step may be getObject,
        // which shows them again to part them; the other order would hide them at once.
        clouds.hide();
        then();
    });
}

void TapCompareGame::setLive(bool live) {
    for (const Clip& zone : {bigZone, smallZone}) {
        if (live) {
            // The zone is copied into the handler, as the loop's list is gone by the time of a
            // tap.
            scope.on(zone, Pointer::click, [this, zone] { onClickObj(zone); });
        } else {
            scope.off(zone, Pointer::click);
        }
    }
}

// Each tap cuts the question short; a wrong one only says so.
void TapCompareGame::onClickObj(const Clip& zone) {
    playEffect("Sfx/Sfx pick");
    instSndChannel.stop();
    currentObj = zone;
    const std::string_view answer = zone == bigZone ? rules.word : shorter;
    if (answer != question) {
        // The zones stay live after a wrong tap, so a quick second one cuts off the first sound
        // instead of overlaying it.
        wrongSoundChannel.stop();
        wrongSoundChannel = playEffect("emotions/UhohLady1");
        return;
    }
    // This goes first so that a second tap cannot start another transition while this one runs.
    setLive(false);
    if (act_count > 0) {
        playEffect("Sfx/SfxWindChime1");
        animationPlay();
    } else {
        playEffect("other sounds/BalloonBurst2").then([this] {
            playEffect("emotions/Cheerkids1");
        });
        endAnimationPlay();
    }
}

// Stars where the child tapped, and then the clouds close over the pair.
void TapCompareGame::animationPlay() {
    const Clip celebration = _mainMc["victoryAnimation"];
    celebration.setPosition(currentObj.position());
    celebration.gotoAndPlay(1);
    transition.atLastFrame(celebration, [this, celebration] {
        celebration.stop();
        placing(celebration, -_width, -_height);
        passClouds(1, "whistle/Whistle19", [this] { getObject(); });
    });
}

void TapCompareGame::endAnimationPlay() {
    _homeBtn.hide();
    praise(victoryArray);
    const Clip confity = _mainMc["confity"];
    placing(confity, _width / 2, _height / 2);
    confity.gotoAndPlay(1);
    transition.atLastFrame(confity, [this, confity] {
        confity.stop();
        placing(confity, -_width, -_height);
        finish();
    });
}

}  // namespace vombu::PreK
