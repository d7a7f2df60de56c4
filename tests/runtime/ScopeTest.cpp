/*
 * Exercises scopes, which own whatever is started through them: tweens, timers, loads, sounds,
 * drags and listeners. Work is started on a scope and the screen is ticked by hand at 30 frames a
 * second, so results can be checked against exact frames. Callbacks made by note add a word to one
 * shared string, which shows both what ran and in which order. Scopes can be nested, and
 * cancelling one ends what its inner scopes hold. The tween and sound tests use the same fixture
 * under other names.
 */
#include <gmock/gmock.h>

#include "runtime/Scope.hpp"
#include "support/Player.hpp"
#include "support/Sketch.hpp"

namespace vombu {
namespace {

using namespace art;
using testing::ElementsAre;
using testing::HasSubstr;

struct Scopes : testing::Test, test::EmptyStage {
    Scopes() { bake::writeFile(assets / "beep.mp3", test::tone(500ms)); }

    Action note(std::string word) {
        return [this, word = std::move(word)] { happened += word + " "; };
    }

    // One of everything, most of it due on the next tick.
    void startEverything(Scope& in, const Clip& clip) {
        in.tween(clip, 0s).x(1).then(note("tween"));
        in.everyFrame(note("handler"));
        in.atLastFrame(clip, note("callback"));
        // The missing file makes this follow-up due on the next tick, as the sound cannot play.
        in.play(File::inApp("missing.mp3")).thenEvenIfSilent(note("sound"));
        in.after(10ms, note("timer"));
        in.loadSound(beep, note("load"));
        in.on(clip, Pointer::press, note("press"));
        in.on("event", note("event"));
        in.on(Notice::backKey, note("key"));
        in.loop(beep);
        in.startDrag(clip);
    }

    const File beep = File::inApp("beep.mp3");
    test::Player player{screen};
    Scope scope{stage};
    std::string happened;
};

TEST_F(Scopes, ATickDoesThingsInOrder) {
    startEverything(scope, show(Art(2)));
    screen.tick();
    // The order differs from that in which the things were started, so it is the stage's own.
    // Loads come first and tweens last; the listeners stay quiet because nothing was dispatched.
    EXPECT_EQ(happened, "load timer sound callback handler tween ");
    EXPECT_THAT(player.takeMissingSounds(), ElementsAre("missing.mp3"));
}

TEST_F(Scopes, CancellingFromWithinACallbackEndsEverythingForGood) {
    const Clip clip = show(Art(2));
    Scope round(scope);
    // This load is started before those of the inner scope and loads run first in a tick, so the
    // cancelling happens while everything else is still due.
    scope.loadSound(beep, [&] {
        scope.cancel();
        // A cancelled scope accepts nothing more, even from the callback that cancelled it, so
        // this second round must leave no trace.
        startEverything(round, clip);
    });
    startEverything(round, clip);
    screen.tick(5);
    stage.dispatch("event");
    stage.notify(Notice::backKey);

    EXPECT_EQ(happened, "");
    EXPECT_EQ(stage.runningCount(), 0);
    EXPECT_EQ(stage.soundCount(), 0);
    player.takeMissingSounds();
}

TEST_F(Scopes, OnlyAListenerThatSaysSoRunsInTheDispatchThatCancelledIt) {
    const Clip button = show(hitArea({0, 0, 99, 99}));
    button.setName("home");
    Scope game(stage), round(game);
    // This listener comes first, so the game is already cancelled when the click gets to the other
    // two. The second tap shows that the farewell is granted only in that one dispatch.
    scope.on(button, Pointer::click, [&] { game.cancel(); });
    round.on(button, Pointer::click, note("plain"));
    game.onEvenIfJustCancelled(button, Pointer::click, note("farewell"));
    player.tap(button);
    player.tap(button);
    EXPECT_EQ(happened, "farewell ");
}

TEST_F(Scopes, OnlyAListenerThatAsksForItOutlastsTheNoticeThatCancelsIt) {
    Scope game(stage), round(game);
    scope.on(Notice::deactivate, [&] { game.cancel(); });
    round.on(Notice::deactivate, note("plain"));
    game.onEvenIfJustCancelled(Notice::deactivate, note("farewell"));
    // The exception covers only the notice being delivered, so a listener for another one is
    // simply cancelled.
    game.onEvenIfJustCancelled(Notice::backKey, note("other"));
    stage.notify(Notice::deactivate);
    stage.notify(Notice::deactivate);
    EXPECT_EQ(happened, "farewell ");
}

TEST_F(Scopes, StartingOrListeningTwiceLeavesOne) {
    Poller poller(scope, note("poll"));
    // Each pass makes a new callback, so a repeated listener is recognised by its scope, target
    // and event and not by the function it holds.
    for (int twice = 0; twice < 2; ++twice) {
        poller.start();
        scope.on("event", note("event"));
        scope.on(stage.root(), Pointer::press, note("press"));
    }
    screen.tick();
    stage.dispatch("event");
    stage.press({});
    EXPECT_EQ(happened, "poll event press ");
}

TEST_F(Scopes, TimersKeepTheirBeatAndAreNotRestarted) {
    std::vector<long> once, repeated;
    Timer oneShot(scope, 250ms, Timer::oneShot, [&] { once.push_back(stage.frame()); });
    Timer repeating(scope, 250ms, Timer::repeating, [&] { repeated.push_back(stage.frame()); });
    oneShot.start();
    repeating.start();
    screen.tick(4);
    // At frame 4 the timer is still running, so starting it again changes nothing; a restart would
    // fire at frame 12.
    oneShot.start();
    screen.tick(26);
    EXPECT_THAT(once, ElementsAre(8));
    // 250 ms are 7.5 frames. Moments are counted from the start and rounded up: 7.5, 15, 22.5 and
    // 30 give these frames. Counting from the last firing would drift to 8, 16 and 24.
    EXPECT_THAT(repeated, ElementsAre(8, 15, 23, 30));
}

TEST_F(Scopes, AnErrorStopsOnlyItsOwnCallback) {
    scope.onError([&] {
        happened += "recovery ";
        stage.root()["again"];
    });
    scope.when([] { return true; }, [&] { stage.root()["bg"]; });
    scope.everyFrame(note("next"));
    screen.tick(2);
    // The failed callback is not tried again on the second tick, and an error inside the recovery
    // is reported without starting another recovery.
    EXPECT_EQ(happened, "recovery next next ");
    EXPECT_THAT(player.takeErrors(), ElementsAre(HasSubstr("'bg'"), HasSubstr("'again'")));
}

TEST_F(Scopes, ARetiredObjectLivesUntilTheTickIsOver) {
    auto game = std::make_shared<int>();
    const std::weak_ptr watch = game;
    scope.after(0s, [&] { stage.retire(std::move(game)); });
    // Frame handlers run after timers in a tick, so this looks at the object once it has been
    // retired. The move leaves the stage as its only owner.
    scope.everyFrame([&] { EXPECT_FALSE(watch.expired()); });
    screen.tick();
    EXPECT_TRUE(watch.expired());
}

TEST_F(Scopes, ALoadThatFailsSaysWhichFileAndWhy) {
    bake::writeFile(assets / "bad.clip", "not a clip");
    std::vector<std::string> reasons;
    for (const char* path : {"bad.clip", "absent.clip"}) {
        scope.loadClip(
            File::inApp(path), [](const Clip&) { ADD_FAILURE(); },
            [&](const std::string& reason) { reasons.push_back(reason); });
    }
    screen.tick();
    EXPECT_THAT(reasons, ElementsAre(HasSubstr("bad.clip: it is damaged"),
                                     HasSubstr("absent.clip: No such file")));
}

using Tweens = Scopes;

TEST_F(Tweens, EaseOutAfterTheirDelayAndEndExactlyOnTime) {
    const Clip clip = stage.makeEmpty();
    scope.tween(clip, 1s).x(0.7).delay(200ms).then(note("done"));
    screen.tick(3);
    // Moving the clip during the delay shows that the starting value is read when the delay ends.
    clip.setX(0.3);
    screen.tick(3 + 15);
    // The delay takes 6 ticks and the tween 30, so this is halfway. Easing out gives 1 - 0.5 * 0.5
    // = 0.75 of the way from 0.3 to 0.7, which is 0.6.
    EXPECT_NEAR(clip.x(), 0.6, 1e-9);
    screen.tick(14);
    EXPECT_EQ(happened, "");
    screen.tick();
    // Compared exactly, since the last step must set the target itself without rounding.
    EXPECT_EQ(clip.x(), 0.7);
    EXPECT_EQ(happened, "done ");
}

TEST_F(Tweens, OneThatIsReplacedOrKilledNeverReports) {
    const Clip clip = stage.makeEmpty(), other = stage.makeEmpty();
    scope.tween(clip, 1s).position({90, 90}).then(note("replaced"));
    scope.tween(clip, 1s).scale(2).then(note("scaled"));
    scope.tween(other, 1s).x(30).ease(Ease::linear).then(note("killed"));
    screen.tick(10);
    // The new tween shares x with the position tween and replaces it, while the one for scale runs
    // on and reports.
    scope.tween(clip, 1s).x(-5).then(note("moved"));
    scope.killTweensOf(other);
    screen.tick(40);
    EXPECT_EQ(happened, "scaled moved ");
    EXPECT_EQ(clip.x(), -5);
    // Killed after 10 of its 30 frames, it stays a third of the way along.
    EXPECT_NEAR(other.x(), 10, 1e-9);
}

TEST_F(Tweens, APathPassesThroughItsPoints) {
    const Clip clip = stage.makeEmpty();
    const std::vector<Point> points{{100, 0}, {100, 100}, {-50, 20}};
    scope.tween(clip, 1s).through(points).ease(Ease::linear);
    for (const Point point : points) {
        // Each leg takes a third of the time whatever its length, though the last is the longest.
        screen.tick(10);
        EXPECT_NEAR(clip.x(), point.x, 1e-6);
        EXPECT_NEAR(clip.y(), point.y, 1e-6);
    }
}

TEST_F(Tweens, CountingFramesIgnoresLateTicks) {
    const Clip clip = stage.makeEmpty();
    scope.tweenByFrames(clip, Frames(4)).x(100).ease(Ease::linear);
    // One tick counts as one frame of the four, however much time it brings.
    stage.tick(5s);
    EXPECT_DOUBLE_EQ(clip.x(), 25);
}

TEST(Easing, HasTheExpectedShapes) {
    // Shares above 1 are overshoots and belong to the shape. The strong eases use the fifth power:
    // strongOut at 0.5 is 1 - 0.5^5 = 0.96875.
    const std::tuple<Ease, double, double> cases[] = {
        {Ease::strongOut, 0.5, 0.96875},     {Ease::strongInOut, 0.25, 0.015625},
        {Ease::strongInOut, 0.75, 0.984375}, {Ease::elasticOut, 0.15, 1.353553},
        {Ease::elasticOut, 0.3, 0.875},      {Ease::bounceOut, 1 / 2.75, 1},
        {Ease::bounceOut, 1.5 / 2.75, 0.75}, {Ease::backOut, 0.58, 1.100004}};
    for (const auto& [ease, time, share] : cases) {
        EXPECT_NEAR(eased(ease, time), share, 1e-5) << static_cast<int>(ease) << " at " << time;
    }
}

using Sounds = Scopes;

TEST_F(Sounds, FollowTheStagesClock) {
    const Channel channel = scope.play(beep).then(note("heard")).thenEvenIfSilent(note("over"));
    EXPECT_DOUBLE_EQ(channel.length().count(), 500);
    // The tone lasts 15 ticks, so after 14 it stands at 14 / 30 s and has not reported yet.
    screen.tick(14);
    EXPECT_NEAR(channel.position().count(), 466.7, 0.1);
    EXPECT_EQ(happened, "");
    screen.tick();
    EXPECT_EQ(happened, "heard over ");
    EXPECT_FALSE(channel.playing());
}

TEST_F(Sounds, ThatAreStoppedKeepTheirPositionAndHaveNoFollowUp) {
    Channel one = scope.play(beep).thenEvenIfSilent(note("one"));
    scope.play(beep).thenEvenIfSilent(note("other"));
    screen.tick(3);
    one.stop();
    screen.tick(3);
    stage.stopAllSounds();
    screen.tick(30);
    EXPECT_EQ(happened, "");
    // Three ticks had passed when it was stopped, and the later ones do not move it.
    EXPECT_NEAR(one.position().count(), 100, 1e-6);
}

TEST_F(Sounds, ThatAreDamagedOrSilencedStillLetTheGameGoOn) {
    bake::writeFile(assets / "noise.mp3", "not a sound");
    scope.play(File::inApp("noise.mp3")).then(note("heard")).thenEvenIfSilent(note("damaged"));
    scope.loadSound(File::inApp("noise.mp3"), note("loaded"));
    scope.play(beep).then(note("heard")).thenEvenIfSilent(note("silenced"));
    // Silencing differs from stopping: the follow-up that accepts silence still runs, and on the
    // next tick instead of after the tone's 500 ms.
    stage.silenceAllSounds();
    screen.tick();
    EXPECT_EQ(happened, "damaged silenced ");
    // The file is reported once for playing it and once for loading it; the load's own callback is
    // never called.
    EXPECT_THAT(player.takeMissingSounds(), ElementsAre("noise.mp3", "noise.mp3"));
}

TEST_F(Sounds, ALoopStartsAgainEachTimeItEnds) {
    const Channel loop = scope.loop(beep);
    player.wait(1200ms);
    // Starts at 0, 500 and 1000 ms leave the third round 200 ms old.
    EXPECT_EQ(player.timesHeard("beep"), 3);
    EXPECT_NEAR(loop.position().count(), 200, 1e-6);
}

}  // namespace
}  // namespace vombu
