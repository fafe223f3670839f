/*
 * Drives tweens of plain floats and transforms through the engine's frame loop and checks their
 * values, callback counts and lifetime. The fixture starts an engine on a manual clock, makes
 * linear tweens and attaches counters to their callbacks, so most expectations are simple
 * arithmetic on 60 frames per second. A Ref to a tween is how the tests see whether it has been
 * freed. The tests go from plain playback through delays, loops, kills and dying targets to
 * restarts and long frames.
 */
#include "engine/tween/Tween.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "tests/support/TestEngine.h"

using namespace engine;

namespace {

// Counts how often each callback of a tween ran.
struct Calls {
    int start = 0, update = 0, step = 0, complete = 0, kill = 0;
    // Returns the tween so that further settings can be chained. Each setter holds one callback,
    // so a test that later sets its own replaces the counter and has to increment it itself.
    Tween* Watch(Tween* t) {
        return t->OnStart([this] { ++start; })
            ->OnUpdate([this] { ++update; })
            ->OnStepComplete([this] { ++step; })
            ->OnComplete([this] { ++complete; })
            ->OnKill([this] { ++kill; });
    }
};

class TweenTest : public ::testing::Test {
protected:
    void SetUp() override { te->RunFrames(1); }  // past the first frame, whose step is zero

    // A linear tween of `x` to `end`.
    Tween* Move(float& x, float end, float duration) {
        // The value is read through the getter when the tween starts, not when it is made; the
        // delay test below relies on this.
        return tweens.To([&x] { return x; }, [&x](float v) { x = v; }, end, duration)->SetEase(Ease::Linear);
    }
    // Runs one frame of `seconds` (frames are clamped to Time::MAXIMUM_DELTA_TIME).
    void Step(double seconds) {
        // Moves the clock once and runs a single frame, unlike te->Advance, which covers the same
        // time in many short frames. Tests use it to make one frame span several cycles.
        te->manualClock()->Advance(seconds);
        te->Frame();
    }

    casebook::test::TestEngine te;
    // Initialised from te, so it has to be declared after it.
    TweenManager& tweens = te->Get<TweenManager>();
    float x = 0;
    Calls calls;
};

TEST_F(TweenTest, ReachesItsEndExactlyAtItsDurationAndThenDies) {
    Ref<Tween> t = calls.Watch(Move(x, 10, 1));
    te->Advance(0.5);
    EXPECT_NEAR(x, 5, 1e-3);
    EXPECT_NEAR(t->Elapsed(), 0.5, 1e-4);
    // With the 30 frames before, this makes 59 of the 60 frames in one second, so the tween must
    // still be short of its end.
    te->RunFrames(29);
    EXPECT_LT(x, 10);
    EXPECT_TRUE(t.IsAlive());
    EXPECT_TRUE(t->IsPlaying());
    te->RunFrames(1);
    EXPECT_EQ(x, 10);
    EXPECT_FALSE(t.IsAlive());
    EXPECT_EQ(calls.start, 1);
    EXPECT_EQ(calls.step, 1);
    EXPECT_EQ(calls.complete, 1);
    EXPECT_EQ(calls.kill, 1);
    // One update per frame, the finishing frame included.
    EXPECT_EQ(calls.update, 60);
    EXPECT_EQ(tweens.ActiveCount(), 0u);
}

TEST_F(TweenTest, AnOvershootingEaseSwingsPastTheEndAndSettlesOnIt) {
    Move(x, 10, 0.5f)->SetEase(Ease::OutBack);
    float highest = 0;
    for (int i = 0; i < 30; ++i) {
        te->RunFrames(1);
        highest = std::max(highest, x);
    }
    // The peak must lie more than 5% of the distance beyond the end; otherwise the eased value was
    // clamped.
    EXPECT_GT(highest, 10.5f);
    EXPECT_EQ(x, 10);
}

TEST_F(TweenTest, ADelayedRelativeMoveStartsFromWhereTheValueIsWhenTheDelayEnds) {
    // With SetRelative the 10 is an offset from the start value, and that start is not captured
    // until the delay is over.
    Ref<Tween> t = calls.Watch(Move(x, 10, 1)->SetRelative()->SetDelay(0.5f));
    te->Advance(0.25);
    EXPECT_EQ(calls.start, 0);
    EXPECT_EQ(x, 0);
    x = 100;  // something else moves the value during the delay
    te->Advance(0.25);
    EXPECT_EQ(calls.start, 1);
    EXPECT_NEAR(x, 100, 1e-3);
    te->Advance(0.5);
    // Started at 100 and heading for 110, so halfway is 105.
    EXPECT_NEAR(x, 105, 1e-3);
    // One second has passed since creation, but the delay does not count as elapsed time.
    EXPECT_NEAR(t->Elapsed(), 0.5, 1e-4);
    te->Advance(0.5);
    EXPECT_EQ(x, 110);
    EXPECT_EQ(calls.start, 1);
    EXPECT_EQ(calls.complete, 1);
}

TEST_F(TweenTest, FromRunsFromTheGivenValueBackToTheCurrentOne) {
    x = 3;
    Move(x, 10, 1)->From();
    te->RunFrames(1);
    // From swaps the ends, so x runs from 10 to 3 and loses 7/60 per frame.
    EXPECT_NEAR(x, 10 - 7.0f / 60, 1e-3);
    te->Advance(0.5);
    // After 31 frames x is 10 - 7 * 31 / 60, which equals 6.5 - 7/60.
    EXPECT_NEAR(x, 6.5f - 7.0f / 60, 1e-3);
    te->Advance(0.5);
    EXPECT_EQ(x, 3);

    // Relative and from together: from current + offset back to current.
    x = 3;
    // The start becomes 3 + 10 = 13, so halfway back to 3 is 8. The order of From and
    // SetRelative's effects must not turn the offset into an absolute value.
    Move(x, 10, 1)->From()->SetRelative();
    te->Advance(0.5);
    EXPECT_NEAR(x, 8, 1e-3);
    te->Advance(0.5);
    EXPECT_EQ(x, 3);
}

struct LoopCase {
    const char* name;
    LoopType type;
    // Expected values after 0.5 s, 1.5 s and the full 2 s.
    float at05, at15, atEnd;
};

// Adds only the parameter interface, because TestWithParam would bring in a second ::testing::Test
// base beside the one from TweenTest.
class TweenLoopTest : public TweenTest, public ::testing::WithParamInterface<LoopCase> {};

TEST_P(TweenLoopTest, TwoCyclesOfOneSecond) {
    const LoopCase& c = GetParam();
    Ref<Tween> t = calls.Watch(Move(x, 10, 1)->SetLoops(2, c.type));
    // The total covers all loops; passing false gives the length of one cycle.
    EXPECT_EQ(t->Duration(), 2);
    EXPECT_EQ(t->Duration(false), 1);
    te->Advance(0.5);
    EXPECT_NEAR(x, c.at05, 1e-3);
    te->Advance(1.0);
    // This is the middle of the second cycle. Restart runs 0 to 10 again and gives 5, Yoyo runs 10
    // back to 0 and gives 5, and Incremental goes on from 10 to 20 and gives 15.
    EXPECT_NEAR(x, c.at15, 1e-3);
    EXPECT_EQ(calls.step, 1);
    EXPECT_EQ(t->CompletedLoops(), 1);
    te->Advance(0.5);
    EXPECT_EQ(x, c.atEnd);
    EXPECT_EQ(calls.step, 2);
    EXPECT_EQ(calls.complete, 1);
    EXPECT_EQ(calls.kill, 1);
}

INSTANTIATE_TEST_SUITE_P(Loops, TweenLoopTest,
                         ::testing::Values(LoopCase{"Restart", LoopType::Restart, 5, 5, 10},
                                           LoopCase{"Yoyo", LoopType::Yoyo, 5, 5, 0},
                                           LoopCase{"Incremental", LoopType::Incremental, 5, 15, 20}),
                         [](const auto& param) { return std::string(param.param.name); });

TEST_F(TweenTest, EndlessLoopsNeverCompleteAndYoyoSwingsBackAndForth) {
    Ref<Tween> t = calls.Watch(Move(x, 10, 0.5f)->SetLoops(-1, LoopType::Yoyo));
    EXPECT_EQ(t->Duration(), std::numeric_limits<float>::infinity());
    // 10.25 s is 20.5 cycles of 0.5 s, hence 20 finished cycles. Even cycles run up and odd ones
    // down.
    te->Advance(10.25);
    EXPECT_TRUE(t.IsAlive());
    EXPECT_EQ(calls.step, 20);
    EXPECT_NEAR(x, 5, 1e-2);  // halfway up again (cycle 20 runs forwards)
    te->Advance(0.5);
    EXPECT_NEAR(x, 5, 1e-2);  // halfway down
    te->Advance(0.25);
    EXPECT_NEAR(x, 0, 1e-2);
    EXPECT_EQ(calls.complete, 0);
    EXPECT_EQ(calls.kill, 0);
}

TEST_F(TweenTest, RealTimeTweensRunWhileGameTimeIsFrozenAndGameTimeTweensWait) {
    float real = 0, game = 0;
    // SetUpdate(true) makes the tween follow real time, so timeScale does not affect it.
    Move(real, 1, 1)->SetUpdate(true);
    Ref<Tween> frozen = Move(game, 1, 1);
    te->time().timeScale = 0;
    te->Advance(0.5);
    EXPECT_NEAR(real, 0.5, 1e-3);
    EXPECT_EQ(game, 0);
    te->Advance(1.0);
    EXPECT_EQ(real, 1);
    EXPECT_EQ(game, 0);
    EXPECT_TRUE(frozen.IsAlive());
    te->time().timeScale = 2;
    // At double speed 0.25 s of real time is 0.5 s of game time. The frozen tween continues from 0
    // without catching up on the time it missed.
    te->Advance(0.25);
    EXPECT_NEAR(game, 0.5, 1e-3);
}

TEST_F(TweenTest, KillByHandleRunsOnKillOnceAndTheHandleGoesStale) {
    Ref<Tween> t = calls.Watch(Move(x, 10, 1));
    te->Advance(0.5);
    t->Kill();
    // Killed between frames, so it is freed at once instead of at the end of a step.
    EXPECT_FALSE(t.IsAlive());
    EXPECT_EQ(calls.kill, 1);
    EXPECT_EQ(calls.complete, 0);
    const float held = x;
    te->Advance(1);
    EXPECT_EQ(x, held);
    EXPECT_EQ(calls.kill, 1);

    // Kill(true) completes first.
    Calls second;
    Ref<Tween> u = second.Watch(Move(x, 20, 1));
    te->Advance(0.1);
    // Jumps to the end value and fires the completion callback before the kill callback, even
    // though only a tenth of the duration has run.
    u->Kill(true);
    EXPECT_EQ(x, 20);
    EXPECT_EQ(second.complete, 1);
    EXPECT_EQ(second.kill, 1);
    EXPECT_FALSE(u.IsAlive());
}

TEST_F(TweenTest, CallbacksMayKillTweensAndStartNewOnesDuringTheStep) {
    float y = 0;
    Ref<Tween> follower;
    Ref<Tween> first = calls.Watch(Move(x, 1, 0.5f));
    // Replaces the counter set by Watch, so it counts for itself.
    first->OnComplete([&] {
        ++calls.complete;
        // Made during the step: shows its start value in this very frame.
        follower = Move(y, 10, 1)->From();
    });
    Calls selfKilling;
    float z = 0;
    Ref<Tween> quitter = selfKilling.Watch(Move(z, 1, 1));
    quitter->OnUpdate([&] {
        // The kill happens inside the tween's own callback, and the line after it still runs, so
        // the tween and its callback must survive until the step is over.
        if (z > 0.25f) quitter->Kill();
        ++selfKilling.update;
    });
    te->Advance(0.5);
    EXPECT_EQ(x, 1);
    EXPECT_EQ(calls.complete, 1);
    ASSERT_TRUE(follower.IsAlive());
    EXPECT_EQ(y, 10);  // the from value, already applied
    EXPECT_FALSE(quitter.IsAlive());
    EXPECT_EQ(selfKilling.kill, 1);
    // The tolerance covers one frame of 1/60, since the kill comes on the first frame whose value
    // is above 0.25.
    EXPECT_NEAR(z, 0.25f, 0.02f);
    // The follower runs from 10 back to the 0 that y held when it was made.
    te->Advance(1);
    EXPECT_EQ(y, 0);
}

TEST_F(TweenTest, CompleteCalledFromItsOwnCallbackTakesEffectInTheSameStep) {
    Ref<Tween> t = calls.Watch(Move(x, 10, 1));
    t->OnUpdate([&] {
        ++calls.update;
        // x passes 2 after about 0.2 s. The tween then has to jump to 10 and finish within that
        // step, with completion and kill reported once each.
        if (x > 2) t->Complete();
    });
    te->Advance(0.25);
    EXPECT_EQ(x, 10);
    EXPECT_EQ(calls.complete, 1);
    EXPECT_EQ(calls.kill, 1);
    EXPECT_FALSE(t.IsAlive());
}

TEST_F(TweenTest, DestroyingTheTargetKillsItsTweenOnce) {
    GameObject* node = GameObject::Create("Node");
    Ref<Tween> t = calls.Watch(TweenAnchorPosX(node->transform(), 100, 1));
    // The tween was started on the transform but is found under its GameObject.
    EXPECT_TRUE(tweens.IsTweening(node));
    te->Advance(0.5);
    GameObject::Destroy(node);
    te->RunFrames(1);  // the node is freed at the end of this frame
    te->RunFrames(1);  // and its tween notices in the next step
    EXPECT_FALSE(t.IsAlive());
    EXPECT_EQ(calls.kill, 1);
    EXPECT_EQ(calls.complete, 0);
    te->Advance(1);
    EXPECT_EQ(calls.kill, 1);

    // A component target works the same way.
    class Marker : public Component {};
    GameObject* holder = GameObject::Create("Holder");
    Marker* marker = holder->AddComponent<Marker>();
    Calls second;
    // Ties a tween of a plain float to a component. Only the component is destroyed while its
    // GameObject stays, so the check must be on the component itself.
    Ref<Tween> u = second.Watch(Move(x, 5, 1)->SetTarget(marker));
    GameObject::Destroy(marker);
    te->RunFrames(2);
    EXPECT_FALSE(u.IsAlive());
    EXPECT_EQ(second.kill, 1);
}

TEST_F(TweenTest, PausedAndFinishedTweensStillDieWithTheirTarget) {
    GameObject* node = GameObject::Create("Node");
    Calls paused, finished;
    // Neither of these two tweens advances any more, one being paused and the other finished but
    // kept by SetAutoKill(false). The manager must still check their targets or they would stay
    // registered for good.
    paused.Watch(TweenScale(node->transform(), 2, 1))->Pause();
    finished.Watch(TweenRotation(node->transform(), 90, 0.1f)->SetAutoKill(false));
    te->Advance(0.5);
    EXPECT_EQ(finished.complete, 1);
    GameObject::Destroy(node);
    // The first frame frees the node and the second lets the manager notice.
    te->RunFrames(2);
    EXPECT_EQ(paused.kill, 1);
    EXPECT_EQ(finished.kill, 1);
    EXPECT_EQ(tweens.ActiveCount(), 0u);
}

TEST_F(TweenTest, ACallbackThatFreesTheTargetAtOnceStopsTheTweenBeforeItsNextStep) {
    te->scenes().Register("Empty", [](Engine&) { return std::vector<std::unique_ptr<GameObject>>{}; });
    GameObject* node = GameObject::Create("Node");
    Tween* t = calls.Watch(TweenScale(node->transform(), 2, 0.1f)->SetLoops(5));
    // Takes the place of the counter from Watch, hence the increment by hand.
    t->OnStepComplete([&] {
        ++calls.step;
        te->scenes().LoadSceneNow("Empty");  // frees the node before the next cycle
    });
    // The cycle ends lie at 0.1 s and 0.2 s. The target is gone after the first, so the tween must
    // check it again between cycles and not write to the freed transform.
    Step(0.25);  // would cross two cycle ends in this frame
    EXPECT_EQ(calls.step, 1);
    EXPECT_EQ(calls.kill, 1);
    EXPECT_EQ(calls.complete, 0);
}

TEST_F(TweenTest, KillTweensOfKillsOnlyThatTargetsTweens) {
    GameObject* a = GameObject::Create("A");
    GameObject* b = GameObject::Create("B");
    Calls ca, cb;
    // Both tweens of this object share one set of counters, so two kills are expected in ca.
    ca.Watch(TweenScale(a->transform(), 2, 1));
    ca.Watch(TweenRotation(a->transform(), 90, 1));
    cb.Watch(TweenScale(b->transform(), 2, 1));
    te->Advance(0.5);
    EXPECT_EQ(tweens.KillTweensOf(a), 2);
    EXPECT_EQ(ca.kill, 2);
    EXPECT_EQ(cb.kill, 0);
    EXPECT_FALSE(tweens.IsTweening(a));
    EXPECT_TRUE(tweens.IsTweening(b));
    // Passing true completes the tweens before killing them, which puts the scale on its end
    // value.
    EXPECT_EQ(tweens.KillTweensOf(b, true), 1);
    EXPECT_EQ(b->transform().localScale, (Vec2{2, 2}));
    EXPECT_EQ(cb.complete, 1);

    // A follow-up that a completing tween starts on the same target keeps running.
    Ref<Tween> followUp;
    TweenScale(b->transform(), 3, 1)->OnComplete([&] { followUp = TweenScale(b->transform(), 1, 1); });
    te->RunFrames(1);
    // The completion callback adds a tween for the same target while the manager is killing. The
    // result stays 1 and the new tween lives, so only tweens present at the start of the call are
    // affected.
    EXPECT_EQ(tweens.KillTweensOf(b, true), 1);
    EXPECT_TRUE(followUp.IsAlive());
    EXPECT_TRUE(tweens.IsTweening(b));
}

TEST_F(TweenTest, ZeroDurationTweensFinishInTheirFirstStep) {
    // There is no time to divide by here, yet one frame must still deliver start, completion and
    // kill.
    Ref<Tween> t = calls.Watch(Move(x, 7, 0));
    te->RunFrames(1);
    EXPECT_EQ(x, 7);
    EXPECT_FALSE(t.IsAlive());
    EXPECT_EQ(calls.start, 1);
    EXPECT_EQ(calls.complete, 1);
    EXPECT_EQ(calls.kill, 1);

    Calls looped;
    // Loops that take no time must also end within the frame, with a single completion.
    looped.Watch(Move(x, 9, 0)->SetLoops(3));
    te->RunFrames(1);
    EXPECT_EQ(x, 9);
    EXPECT_EQ(looped.complete, 1);
    EXPECT_EQ(looped.kill, 1);
}

TEST_F(TweenTest, CompleteOnAFiniteLoopJumpsToTheEndOfTheLastCycle) {
    Ref<Tween> t = calls.Watch(Move(x, 10, 1)->SetLoops(3, LoopType::Yoyo));
    te->Advance(0.5);
    t->Complete();
    EXPECT_EQ(x, 10);  // three yoyo cycles end up at the end
    // Completing early still reports each cycle that was left, as if all three had been played.
    EXPECT_EQ(calls.step, 3);
    EXPECT_EQ(calls.complete, 1);
    EXPECT_EQ(calls.kill, 1);
    EXPECT_FALSE(t.IsAlive());
}

TEST_F(TweenTest, CompleteOnAnEndlessLoopEndsTheCycleUnderWay) {
    Ref<Tween> t = calls.Watch(Move(x, 10, 1)->SetLoops(-1));
    te->Advance(1.25);
    // The second cycle has run for 0.25 s, and each cycle restarts from 0.
    EXPECT_NEAR(x, 2.5f, 1e-2);
    t->Complete();
    EXPECT_EQ(x, 10);
    // One from the cycle that ended at 1 s and one from the cycle that Complete cut short.
    EXPECT_EQ(calls.step, 2);
    EXPECT_EQ(calls.complete, 1);
    EXPECT_EQ(calls.kill, 1);
    EXPECT_FALSE(t.IsAlive());
}

TEST_F(TweenTest, PausePlayAndRestart) {
    Ref<Tween> t = calls.Watch(Move(x, 10, 1)->SetDelay(0.5f));
    // Half a second of delay, then half of the movement.
    te->Advance(1.0);
    EXPECT_NEAR(x, 5, 1e-3);
    t->Pause();
    EXPECT_FALSE(t->IsPlaying());
    te->Advance(1.0);
    EXPECT_NEAR(x, 5, 1e-3);
    t->Play();
    te->Advance(0.25);
    // Playback resumes at 5, so the paused second has left no trace.
    EXPECT_NEAR(x, 7.5f, 1e-3);
    t->Restart();
    EXPECT_EQ(x, 0);   // back at the captured start at once
    te->Advance(0.5);  // the delay again
    EXPECT_NEAR(x, 0, 1e-3);
    te->Advance(0.5);
    EXPECT_NEAR(x, 5, 1e-3);
    // Restart replays the delay and the movement but does not report a second start.
    EXPECT_EQ(calls.start, 1);
    te->Advance(0.5);
    EXPECT_EQ(calls.complete, 1);
    EXPECT_EQ(calls.kill, 1);
}

TEST_F(TweenTest, WithoutAutoKillAFinishedTweenWaitsToBeRestarted) {
    Ref<Tween> t = calls.Watch(Move(x, 10, 0.5f)->SetAutoKill(false));
    te->Advance(1);
    EXPECT_EQ(x, 10);
    // Stops the test here if the tween was freed, since the lines below use the handle.
    ASSERT_TRUE(t.IsAlive());
    EXPECT_TRUE(t->IsComplete());
    EXPECT_FALSE(t->IsPlaying());
    t->Restart();
    te->Advance(0.25);
    EXPECT_NEAR(x, 5, 1e-3);
    te->Advance(0.25);
    EXPECT_EQ(calls.complete, 2);
    // Finishing twice has not killed it; without auto-kill that takes an explicit Kill.
    EXPECT_EQ(calls.kill, 0);
    t->Kill();
    EXPECT_EQ(calls.kill, 1);
}

// Starts a fade-in from zero the first time it updates.
class Fader : public Component {
public:
    float alpha = 1;
    Ref<Tween> tween;
    int64_t startFrame = 0;

protected:
    void Update() override {
        // Update runs every frame, so the handle doubles as the mark that the fade has been
        // started.
        if (!tween.IsEmpty()) return;
        startFrame = engine().time().frameCount();
        tween = engine()
                    .Get<TweenManager>()
                    .To([this] { return alpha; }, [this](float v) { alpha = v; }, 0.0f, 0.5f)
                    ->From()
                    ->SetEase(Ease::Linear);
    }
};

TEST_F(TweenTest, ATweenMadeInUpdateShowsItsStartThatFrameAndEndsExactlyAfterItsDuration) {
    Fader* fader = GameObject::Create("Fader")->AddComponent<Fader>();
    te->RunFrames(1);  // Start, then Update makes the tween, then the tween step shows it
    ASSERT_FALSE(fader->tween.IsEmpty());
    EXPECT_EQ(fader->alpha, 0);
    // The frame that made the tween used up none of its duration. The fade therefore needs 30
    // further frames, and after 29 it must still be below 1.
    te->RunFrames(29);
    EXPECT_LT(fader->alpha, 1);
    EXPECT_TRUE(fader->tween.IsAlive());
    te->RunFrames(1);
    EXPECT_EQ(fader->alpha, 1);
    EXPECT_FALSE(fader->tween.IsAlive());
}

TEST_F(TweenTest, ALongFrameCrossesSeveralCyclesAndFiresEveryStepComplete) {
    calls.Watch(Move(x, 10, 0.1f)->SetLoops(5));
    // 0.25 s covers two and a half cycles of 0.1 s: two ends are reported and x is left halfway
    // through the third.
    Step(0.25);
    EXPECT_EQ(calls.step, 2);
    EXPECT_NEAR(x, 5, 1e-2);
    // Only 0.25 s of play is left, so the surplus must not produce a sixth cycle.
    Step(0.3);
    EXPECT_EQ(calls.step, 5);
    EXPECT_EQ(x, 10);
    EXPECT_EQ(calls.complete, 1);
}

}  // namespace
