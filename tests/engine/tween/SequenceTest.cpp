/*
 * Checks how a sequence places tweens, intervals, callbacks and other sequences on one timeline,
 * and how it ends. A test builds a sequence through the fixture's TweenManager, moves the engine's
 * manual clock and compares plain floats, counters or logged strings with values worked out from
 * the timeline. A sequence that completes is killed unless auto-kill is off, so tests that ask
 * about one afterwards hold a Ref, which can tell that it is gone, and not the raw pointer.
 */
#include "engine/tween/Sequence.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "tests/support/TestEngine.h"

using namespace engine;

namespace {

class SequenceTest : public ::testing::Test {
protected:
    void SetUp() override { te->RunFrames(1); }

    // The tween refers to v itself, so v must outlive it. The linear ease lets expected values be
    // read straight off the time: half the duration is half the way. Unless the tween is put in a
    // sequence, it runs on its own.
    Tween* Move(float& v, float end, float duration) {
        return tweens.To([&v] { return v; }, [&v](float n) { v = n; }, end, duration)->SetEase(Ease::Linear);
    }
    // Moves the clock by the whole amount and then runs a single frame, so that several items or
    // callbacks fall into the same update.
    void Step(double seconds) {
        te->manualClock()->Advance(seconds);
        te->Frame();
    }

    casebook::test::TestEngine te;
    // Must stay below te: members are initialised in the order of declaration, and this reference
    // comes from the engine.
    TweenManager& tweens = te->Get<TweenManager>();
    float x = 0, y = 0, z = 0, w = 0;
    std::vector<std::string> log;
};

TEST_F(SequenceTest, AppendJoinAndInsertPlaceItemsOnTheTimeline) {
    Sequence* s = tweens.NewSequence();
    s->Append(Move(x, 10, 1))              // x: 0..1
        ->Join(Move(y, 10, 0.5f))          // y: 0..0.5
        ->Append(Move(x, 20, 1))           // x again: 1..2, from wherever the first move left it
        ->Insert(0.25f, Move(z, 1, 0.5f))  // z: 0.25..0.75
        ->Join(Move(w, 1, 0.25f))          // w joins the inserted item: 0.25..0.5
        ->AppendInterval(0.5f)
        ->AppendCallback([&] { log.push_back("end"); });
    // The inserted pair ends at 0.75 and adds nothing to the length: two moves of 1 s and the
    // interval of 0.5 s give 2.5.
    EXPECT_FLOAT_EQ(s->Duration(), 2.5f);

    te->Advance(0.25);
    EXPECT_NEAR(x, 2.5, 1e-3);
    EXPECT_NEAR(y, 5, 1e-3);
    EXPECT_NEAR(z, 0, 1e-3);
    EXPECT_NEAR(w, 0, 1e-3);
    te->Advance(0.25);
    EXPECT_NEAR(y, 10, 1e-3);
    EXPECT_NEAR(z, 0.5, 1e-3);
    EXPECT_NEAR(w, 1, 1e-3);
    // Now at 1.5: the second move on x took 10 as its start, so halfway to 20 is 15.
    te->Advance(1.0);
    EXPECT_NEAR(x, 15, 1e-3);
    EXPECT_NEAR(z, 1, 1e-3);
    te->Advance(0.5);
    EXPECT_EQ(x, 20);
    EXPECT_TRUE(log.empty());  // the interval still runs
    te->Advance(0.5);
    EXPECT_EQ(log, std::vector<std::string>{"end"});
    EXPECT_EQ(tweens.ActiveCount(), 0u);
}

TEST_F(SequenceTest, CallbacksFireOnceAtTheirTimesInOrderEvenWithinOneLongFrame) {
    Sequence* s = tweens.NewSequence();
    // Added out of order on purpose: "fifth" comes after "half" here but must fire before it,
    // since the time on the timeline decides.
    s->InsertCallback(0, [&] { log.push_back("zero"); })
        ->InsertCallback(0.5f, [&] { log.push_back("half"); })
        ->InsertCallback(0.2f, [&] { log.push_back("fifth"); })
        ->InsertCallback(1.0f, [&] { log.push_back("one"); })
        ->OnComplete([&] { log.push_back("complete"); })
        ->OnKill([&] { log.push_back("kill"); });
    te->RunFrames(1);
    EXPECT_EQ(log, std::vector<std::string>{"zero"});
    // One frame of 1/60 s and 0.45 s make about 0.467, still short of 0.5; the two frames after
    // this check reach it.
    te->Advance(0.45);
    EXPECT_EQ(log, (std::vector<std::string>{"zero", "fifth"}));
    te->RunFrames(2);
    EXPECT_EQ(log, (std::vector<std::string>{"zero", "fifth", "half"}));
    Step(0.3);
    // This frame goes from 0.8 to 1.1, so the last callback, the completion and the kill all fall
    // into it, in that order.
    Step(0.3);
    EXPECT_EQ(log, (std::vector<std::string>{"zero", "fifth", "half", "one", "complete", "kill"}));
}

TEST_F(SequenceTest, ItemsReadTheirStartValuesWhenTheyAreReached) {
    // A heart shake: four short moves of one value, each starting where the last ended.
    Sequence* s = tweens.NewSequence();
    s->Append(Move(x, 2, 0.1f))->Append(Move(x, 0, 0.1f))->Append(Move(x, -2, 0.1f))->Append(Move(x, 0, 0.1f));
    // The checks fall in the middle of the first three moves: 0 to 2 gives 1, 2 to 0 gives 1, and
    // 0 to -2 gives -1.
    te->Advance(0.05);
    EXPECT_NEAR(x, 1, 1e-3);
    te->Advance(0.1);
    EXPECT_NEAR(x, 1, 1e-3);
    te->Advance(0.1);
    EXPECT_NEAR(x, -1, 1e-3);
    Step(0.15);  // one frame over the end of the last two
    EXPECT_EQ(x, 0);

    // The same chain crossed in a single frame still hands each move the right start.
    float y0 = 5;
    Sequence* fast = tweens.NewSequence();
    // The moves go 5 to 8, 8 to 6, then 3 up from 6, which makes 9. A relative move that had read
    // its start too early, at 5, would end at 8.
    fast->Append(Move(y0, 8, 0.05f))->Append(Move(y0, 6, 0.05f))->Append(Move(y0, 3, 0.05f)->SetRelative());
    Step(0.3);
    EXPECT_EQ(y0, 9);
}

struct Flight {
    int credited = 0;
    int iconsDone = 0;
    int iconsKilled = 0;
};

// A reward flight: a master sequence on real time holding one small sequence per icon,
// which credits the reward once whether it ends or is stopped early.
Ref<Sequence> StartFlight(TweenManager& tweens, GameObject* overlay, Flight& flight, int icons) {
    Sequence* master = tweens.NewSequence();
    // The target ties the master to the overlay, so destroying the overlay kills the flight.
    master->SetUpdate(true)->SetTarget(overlay)->AppendInterval(0.01f);
    for (int i = 0; i < icons; ++i) {
        GameObject* icon = GameObject::Create("Icon" + std::to_string(i), overlay);
        icon->transform().localScale = {0.05f, 0.05f};
        Sequence* own = tweens.NewSequence();
        // The path is the longer of the two joined items, so each icon's sequence lasts 0.8 s
        // although the scale is done after 0.3 s.
        own->Append(TweenScale(icon->transform(), 1, 0.3f))
            ->Join(TweenPath(icon->transform(), {{1, 1, 0}, {2, 3, 0}}, 0.8f))
            ->OnComplete([&flight, icon] {
                // The kill callback below also runs after a normal completion, so iconsDone counts
                // icons that arrived and iconsKilled counts those that ended in either way.
                ++flight.iconsDone;
                GameObject::Destroy(icon);
            })
            ->OnKill([&flight] { ++flight.iconsKilled; });
        // Starts are 0.05 s apart: 0.01, 0.06, 0.11 and so on. Once inserted, the icon's sequence
        // follows the master's clock, so it runs on real time without asking for it.
        master->Insert(0.01f + 0.05f * static_cast<float>(i), own);
    }
    // The credit hangs on the kill and not on completion because a kill follows both a normal end
    // and an early stop; a completion callback would miss the latter.
    master->OnKill([&flight] { ++flight.credited; });
    return master;
}

TEST_F(SequenceTest, AMasterSequenceOfIconSequencesCreditsOnceWhenItEnds) {
    GameObject* overlay = GameObject::Create("Overlay");
    Flight flight;
    Ref<Sequence> master = StartFlight(tweens, overlay, flight, 4);
    // The fourth icon starts at 0.01 + 3 * 0.05 = 0.16 and flies for 0.8 s, so the master ends at
    // 0.96.
    EXPECT_NEAR(master->Duration(), 0.01f + 0.15f + 0.8f, 1e-5);
    te->time().timeScale = 0;  // a dialog froze game time: the flight goes on
    // The first icon lands at 0.81, so nothing is done at 0.5, while at 1.0 all four are.
    te->Advance(0.5);
    EXPECT_EQ(flight.credited, 0);
    EXPECT_EQ(flight.iconsDone, 0);
    te->Advance(0.5);
    EXPECT_EQ(flight.iconsDone, 4);
    EXPECT_EQ(flight.iconsKilled, 4);
    EXPECT_EQ(flight.credited, 1);
    EXPECT_FALSE(master.IsAlive());
    // The further frames let the destroyed icons leave the overlay and show that no second credit
    // arrives.
    te->RunFrames(2);
    EXPECT_EQ(overlay->childCount(), 0u);
    EXPECT_EQ(flight.credited, 1);
}

TEST_F(SequenceTest, AMasterSequenceStoppedEarlyCreditsOnceByEveryRoute) {
    // Killed by its handle.
    {
        GameObject* overlay = GameObject::Create("Overlay");
        Flight flight;
        Ref<Sequence> master = StartFlight(tweens, overlay, flight, 3);
        te->Advance(0.3);
        // The counters are read with no frame in between, so the kill must run the master's and
        // the icons' callbacks before it returns.
        master->Kill();
        EXPECT_EQ(flight.credited, 1);
        EXPECT_EQ(flight.iconsKilled, 3);
        EXPECT_EQ(flight.iconsDone, 0);
        te->Advance(1);
        EXPECT_EQ(flight.credited, 1);
        GameObject::Destroy(overlay);
        te->RunFrames(1);
    }
    // Its overlay destroyed (a scene change).
    {
        GameObject* overlay = GameObject::Create("Overlay");
        Flight flight;
        Ref<Sequence> master = StartFlight(tweens, overlay, flight, 3);
        te->Advance(0.3);
        // Nobody kills the master here: it has to notice within two frames that its target is
        // gone.
        GameObject::Destroy(overlay);
        te->RunFrames(2);
        EXPECT_FALSE(master.IsAlive());
        EXPECT_EQ(flight.credited, 1);
        EXPECT_EQ(flight.iconsKilled, 3);
        te->Advance(1);
        EXPECT_EQ(flight.credited, 1);
    }
    // Killed from inside one of its own icon callbacks.
    {
        GameObject* overlay = GameObject::Create("Overlay");
        Flight flight;
        Ref<Sequence> master = StartFlight(tweens, overlay, flight, 3);
        float probe = 0;
        Sequence* killer = tweens.NewSequence();
        // The callback holds its own copy of the handle. Inserted at 0.02 and 0.2 s long, this
        // tween completes at 0.22, while every icon is still in flight, so the master is killed in
        // the middle of updating its own items.
        killer->Append(Move(probe, 1, 0.2f))->OnComplete([master] { master->Kill(); });
        master->Insert(0.02f, killer);
        te->Advance(0.3);
        EXPECT_FALSE(master.IsAlive());
        EXPECT_EQ(flight.credited, 1);
        EXPECT_EQ(flight.iconsKilled, 3);
        EXPECT_EQ(flight.iconsDone, 0);
    }
    // Completed early.
    {
        GameObject* overlay = GameObject::Create("Overlay");
        Flight flight;
        Ref<Sequence> master = StartFlight(tweens, overlay, flight, 3);
        te->RunFrames(3);
        // After three frames, about 0.05 s, the second and third icons (0.06 and 0.11) have not
        // been reached. Completing must still run them to their end, which is why all three count
        // as done.
        master->Complete();
        EXPECT_EQ(flight.iconsDone, 3);
        EXPECT_EQ(flight.credited, 1);
    }
}

TEST_F(SequenceTest, EngineShutdownMidFlightCreditsOnce) {
    // Lives outside the block because the kill callbacks write to it while the engine is being
    // destroyed.
    Flight flight;
    {
        casebook::test::TestEngine other;
        other->RunFrames(1);
        GameObject* overlay = GameObject::Create("Overlay");
        StartFlight(other->Get<TweenManager>(), overlay, flight, 2);
        other->Advance(0.3);
        EXPECT_EQ(flight.credited, 0);
    }
    EXPECT_EQ(flight.credited, 1);
    EXPECT_EQ(flight.iconsKilled, 2);
}

TEST_F(SequenceTest, KillingTheParentFromAChildCallbackStopsEverythingAtOnce) {
    int kills = 0;
    Sequence* s = tweens.NewSequence();
    Ref<Sequence> handle = s;
    Tween* child = Move(x, 1, 0.5f);
    // The check comes first because the handle may already be dead when the callback runs.
    child->OnUpdate([handle] {
        if (handle) handle->Kill();
    });
    child->OnKill([&] { log.push_back("child killed"); });
    // The child comes before the move on y, so its kill lands in the same update before y has had
    // its turn.
    s->Append(child)->Join(Move(y, 1, 0.5f))->AppendCallback([&] { log.push_back("late"); })->OnKill([&] { ++kills; });
    te->Advance(1);
    EXPECT_EQ(kills, 1);
    EXPECT_EQ(log, std::vector<std::string>{"child killed"});
    EXPECT_EQ(y, 0);  // the joined move, after the killing child, never ran
    EXPECT_FALSE(handle.IsAlive());
}

TEST_F(SequenceTest, AnEndlessRealTimeBlinkRepeatsItsCycleExactly) {
    float alpha = 0.1f;
    int cycles = 0;
    Sequence* blink = tweens.NewSequence();
    // One cycle is 1 + 0.2 + 1 + 0.2 = 2.4 s. The callback at 0 marks the start of each cycle.
    blink->Append(Move(alpha, 1, 1))
        ->AppendInterval(0.2f)
        ->Append(Move(alpha, 0.1f, 1))
        ->AppendInterval(0.2f)
        ->InsertCallback(0, [&] { ++cycles; })
        ->SetLoops(-1)
        ->SetUpdate(true);
    te->time().timeScale = 0;
    te->Advance(0.5);
    EXPECT_NEAR(alpha, 0.55f, 1e-3);
    te->Advance(1.2);
    EXPECT_NEAR(alpha, 0.1f + 0.9f * 0.5f, 1e-3);  // fading out, halfway
    // Three whole cycles later the phase is the same. The time is 8.9 s, and cycles began at 0,
    // 2.4, 4.8 and 7.2, hence the count of four.
    te->Advance(2.4 * 3);
    EXPECT_NEAR(alpha, 0.1f + 0.9f * 0.5f, 1e-3);
    EXPECT_EQ(cycles, 4);
}

TEST_F(SequenceTest, AYoyoSequenceRunsItsTimelineBackwards) {
    Sequence* s = tweens.NewSequence();
    // One pass is 2 s long, so on the way back a time t stands at 4 - t: 2.5 s is 1.5 on the
    // timeline and 3.5 s is 0.5.
    s->Append(Move(x, 10, 1))->Append(Move(y, 10, 1))->SetLoops(2, LoopType::Yoyo);
    te->Advance(1.5);
    EXPECT_NEAR(x, 10, 1e-3);
    EXPECT_NEAR(y, 5, 1e-3);
    te->Advance(1.0);  // backwards: halfway back through y
    EXPECT_NEAR(x, 10, 1e-3);
    EXPECT_NEAR(y, 5, 1e-3);
    te->Advance(1.0);  // halfway back through x, y at its start
    EXPECT_NEAR(x, 5, 1e-3);
    EXPECT_NEAR(y, 0, 1e-3);
    te->Advance(0.5);
    EXPECT_EQ(x, 0);
    EXPECT_EQ(y, 0);
}

TEST_F(SequenceTest, GoingBackwardsRunsNestedLoopsBackwardsAndFiresCallbacksItCrosses) {
    std::vector<float> hits;
    Sequence* s = tweens.NewSequence();
    s->Append(Move(x, 10, 0.5f)->SetLoops(2))  // two restarting cycles inside one second
        ->InsertCallback(0, [&] { hits.push_back(0); })
        ->InsertCallback(0.5f, [&] { hits.push_back(0.5f); })
        ->InsertCallback(1, [&] { hits.push_back(1); })
        ->SetLoops(2, LoopType::Yoyo);
    te->Advance(0.75);
    EXPECT_NEAR(x, 5, 1e-3);  // the second inner cycle
    te->Advance(0.5);
    EXPECT_NEAR(x, 5, 1e-3);  // backwards at 0.75: the second inner cycle again
    // At 0.5 the inner cycles meet: x could be 10, the end of the first, or 0, the start of the
    // second. The end wins in both directions, so a value does not depend on the way it was
    // reached.
    te->Advance(0.25);
    EXPECT_NEAR(x, 10, 1e-3);  // back at 0.5: the end of the first inner cycle, as going forwards
    EXPECT_EQ(hits, (std::vector<float>{0, 0.5f, 1, 0.5f}));
    te->Advance(0.25);
    EXPECT_NEAR(x, 5, 1e-3);  // back at 0.25: the first inner cycle
    te->Advance(0.25);
    EXPECT_EQ(x, 0);
    // The one at the end fired once at the turn; the one at the start fires again on arrival.
    EXPECT_EQ(hits, (std::vector<float>{0, 0.5f, 1, 0.5f, 0}));
}

TEST_F(SequenceTest, AnOvershootingEaseOnASequenceMovesItsItemsBackAndForth) {
    Sequence* s = tweens.NewSequence();
    s->Append(Move(x, 10, 0.5f))->Append(Move(y, 10, 0.5f))->SetEase(Ease::OutBack);
    float highestY = 0;
    for (int i = 0; i < 60; ++i) {
        te->RunFrames(1);
        highestY = std::max(highestY, y);
    }
    // If y followed the overshoot, a timeline at 1.05 s would be 0.55 s into its 0.5 s move and
    // put it at 11.
    EXPECT_EQ(highestY, 10);  // the timeline overshoots its end, the items clamp at theirs
    te->RunFrames(1);
    EXPECT_EQ(x, 10);
    EXPECT_EQ(y, 10);
}

TEST_F(SequenceTest, RestartLoopsPutItemsBackAndFireCallbacksAgain) {
    int hits = 0;
    Sequence* s = tweens.NewSequence();
    s->Append(Move(x, 10, 0.5f))->Append(Move(x, 0, 0.5f))->InsertCallback(0.25f, [&] { ++hits; })->SetLoops(3);
    // This is 0.25 s into the second cycle, so x has started again from 0 and the callback has
    // fired at 0.25 and 1.25.
    te->Advance(1.25);
    EXPECT_NEAR(x, 5, 1e-3);
    EXPECT_EQ(hits, 2);
    te->Advance(1.0);
    EXPECT_EQ(hits, 3);
    EXPECT_EQ(tweens.ActiveCount(), 1u);
    te->Advance(1.0);
    EXPECT_EQ(tweens.ActiveCount(), 0u);
    EXPECT_EQ(x, 0);
}

TEST_F(SequenceTest, PrependIntervalDelayAndEaseShapeTheWholeTimeline) {
    Sequence* s = tweens.NewSequence();
    // The prepended interval pushes the move that is already there to 0.5..1.5. The delay comes
    // before the timeline and is not part of its duration, and the ease bends the timeline as a
    // whole, interval included.
    s->Append(Move(x, 10, 1))->PrependInterval(0.5f)->SetDelay(0.25f)->SetEase(Ease::InQuad);
    EXPECT_FLOAT_EQ(s->Duration(), 1.5f);
    te->Advance(0.25 + 0.75);  // timeline at (0.75 / 1.5)^2 * 1.5 = 0.375 s: still the interval
    EXPECT_NEAR(x, 0, 1e-3);
    te->Advance(0.6);  // timeline at (1.35 / 1.5)^2 * 1.5 = 1.215 s: 0.715 into the move
    EXPECT_NEAR(x, 7.15f, 1e-2);
    // 1.9 s less the delay of 0.25 is 1.65, past the end at 1.5.
    te->Advance(0.3);
    EXPECT_EQ(x, 10);
}

TEST_F(SequenceTest, ItemsAddedAfterTheStartExtendOrCatchUp) {
    Sequence* s = tweens.NewSequence();
    Ref<Sequence> handle = s;
    s->Append(Move(x, 10, 1));
    te->Advance(0.5);
    s->Append(Move(y, 10, 1));           // starts where the sequence now ends: at 1
    s->Insert(0.25f, Move(z, 1, 0.5f));  // already in the past: catches up at the next step
    EXPECT_FLOAT_EQ(s->Duration(), 2);
    // One frame of 1/60 s takes the time to about 0.517, so z stands 0.267 s into its 0.5 s move,
    // as if it had been there from the start.
    te->RunFrames(1);
    EXPECT_NEAR(z, (0.5f + 1.0f / 60 - 0.25f) / 0.5f, 1e-3);
    te->Advance(1.0);
    // The extra frame makes this 0.517 s into the move, about 5.17, hence the wide tolerance.
    EXPECT_NEAR(y, 5, 0.2);
    te->Advance(0.5);
    EXPECT_EQ(y, 10);
    EXPECT_FALSE(handle.IsAlive());

    // A tween that already runs on its own is not taken; it carries on alone.
    float v = 0;
    Ref<Tween> loose = Move(v, 1, 1);
    te->Advance(0.1);
    Sequence* other = tweens.NewSequence();
    // The loose tween has already run for 0.1 s, so the append adds no item and leaves it
    // un-nested; it still reaches 1 by itself.
    other->Append(loose.Get());
    EXPECT_EQ(other->itemCount(), 0u);
    EXPECT_FALSE(loose->IsNested());
    te->Advance(1);
    EXPECT_EQ(v, 1);
}

TEST_F(SequenceTest, NestedEndlessLoopsPlayOnceAndNestedTweensFollowTheirSequence) {
    Sequence* inner = tweens.NewSequence();
    // An endless item would leave the outer sequence without an end, so it counts as one cycle:
    // 0.5 + 0.5 = 1.
    inner->Append(Move(x, 10, 0.5f))->SetLoops(-1);
    Sequence* outer = tweens.NewSequence();
    Ref<Tween> nested = inner;
    outer->Append(inner)->Append(Move(y, 1, 0.5f));
    EXPECT_FLOAT_EQ(outer->Duration(), 1);
    EXPECT_TRUE(nested->IsNested());
    nested->Complete();  // ignored: a nested tween is driven by its sequence
    te->Advance(0.25);
    EXPECT_NEAR(x, 5, 1e-3);
    outer->Pause();
    // The nested tween reports the state of its parent, and x stays at 5 through the paused
    // second.
    EXPECT_FALSE(nested->IsPlaying());
    te->Advance(1);
    EXPECT_NEAR(x, 5, 1e-3);
    outer->Play();
    te->Advance(0.75);
    EXPECT_EQ(x, 10);
    EXPECT_EQ(y, 1);
}

TEST_F(SequenceTest, RestartRewindsTheItemsAndReplaysTheCallbacks) {
    int starts = 0;
    Sequence* s = tweens.NewSequence();
    Ref<Sequence> handle = s;
    // Auto-kill is off so that the sequence survives its end; the handle is still alive in the
    // last check.
    s->InsertCallback(0, [&] { ++starts; })->Append(Move(x, 10, 1))->Append(Move(y, 10, 1))->SetAutoKill(false);
    te->Advance(1.5);
    EXPECT_NEAR(y, 5, 1e-3);
    // The values are checked before any frame runs, so the restart itself must put both items back
    // to 0. The callback at 0 then fires a second time.
    s->Restart();
    EXPECT_EQ(x, 0);
    EXPECT_EQ(y, 0);
    te->Advance(0.5);
    EXPECT_EQ(starts, 2);
    EXPECT_NEAR(x, 5, 1e-3);
    EXPECT_EQ(y, 0);
    te->Advance(1.5);
    EXPECT_EQ(y, 10);
    EXPECT_TRUE(handle.IsAlive());
}

TEST_F(SequenceTest, ANestedTweenWhoseTargetDiesIsKilledAndTheSequenceGoesOn) {
    GameObject* doomed = GameObject::Create("Doomed");
    GameObject* kept = GameObject::Create("Kept");
    int doomedKills = 0, completes = 0;
    Sequence* s = tweens.NewSequence();
    s->Append(TweenAnchorPosX(doomed->transform(), 100, 1)->OnKill([&] { ++doomedKills; }))
        ->Join(TweenAnchorPosX(kept->transform(), 100, 1)->SetEase(Ease::Linear))
        ->Append(TweenAnchorPosY(kept->transform(), 50, 0.5f))
        ->OnComplete([&] { ++completes; });
    te->Advance(0.5);
    GameObject::Destroy(doomed);
    te->Advance(0.25);
    // Only the tween on the destroyed node ends. At 0.75 s its joined neighbour is at 75 of 100,
    // and the append at 1 s keeps its place, so the sequence still completes at 1.5.
    EXPECT_EQ(doomedKills, 1);
    EXPECT_NEAR(kept->transform().anchoredPosition.x, 75, 1e-2);
    te->Advance(1);
    EXPECT_EQ(kept->transform().anchoredPosition, (Vec2{100, 50}));
    EXPECT_EQ(completes, 1);
    // The end of the sequence must not kill the lost item a second time.
    EXPECT_EQ(doomedKills, 1);
}

TEST_F(SequenceTest, CompleteFiresTheCallbacksItSkips) {
    Sequence* s = tweens.NewSequence();
    s->Append(Move(x, 10, 1))
        ->AppendCallback([&] { log.push_back("a"); })
        ->Append(Move(y, 10, 1))
        ->AppendCallback([&] { log.push_back("b"); })
        ->OnComplete([&] { log.push_back("complete"); });
    te->Advance(0.2);
    // At 0.2 s the move on y has not begun, yet it too is taken to its end. All of this happens
    // inside the call: the skipped callbacks fire in timeline order, and the sequence's own
    // completion comes last.
    s->Complete();
    EXPECT_EQ(x, 10);
    EXPECT_EQ(y, 10);
    EXPECT_EQ(log, (std::vector<std::string>{"a", "b", "complete"}));
}

}  // namespace
