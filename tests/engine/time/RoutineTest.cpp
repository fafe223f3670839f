/*
 * Checks how routines run on a host component: when their waits end, how one routine awaits
 * another, and what cancels them. The tests start a routine on the fixture's host, move the engine
 * clock, then read a counter or vector that the routine writes through a pointer. A cancelled
 * routine shows itself by leaving that value as it was.
 */
#include "engine/time/Routine.h"

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "tests/support/TestEngine.h"

using namespace engine;

namespace {

class Host : public Component {};

Routine CountAfter(double delay, bool realtime, int* counter) {
    if (realtime) {
        co_await WaitForSecondsRealtime(delay);
    } else {
        co_await WaitForSeconds(delay);
    }
    ++*counter;
}

Routine Steps(std::vector<int>* out) {
    out->push_back(1);
    co_await NextFrame();
    out->push_back(2);
    // The child keeps a pointer to the vector's first element while it waits. That pointer stays
    // valid because the next push_back, which may reallocate, runs after the child has finished.
    co_await CountAfter(0.5, false, &(*out)[0]);
    out->push_back(3);
}

class RoutineTest : public ::testing::Test {
protected:
    casebook::test::TestEngine te;
    Host* host = GameObject::Create("Host")->AddComponent<Host>();
};

TEST_F(RoutineTest, GameTimeWaitsStopWhileTimeIsFrozenAndRealTimeWaitsDoNot) {
    int game = 0, real = 0;
    te->time().timeScale = 0;
    host->StartRoutine(CountAfter(1.0, false, &game));
    host->StartRoutine(CountAfter(1.0, true, &real));
    te->Advance(1.1);
    EXPECT_EQ(game, 0);
    EXPECT_EQ(real, 1);
    te->time().timeScale = 1;
    // Stops 0.05 s short of the full wait, so the count would already be 1 if some of the 1.1
    // frozen seconds had been counted.
    te->Advance(0.95);
    EXPECT_EQ(game, 0);
    te->Advance(0.1);
    EXPECT_EQ(game, 1);
}

TEST_F(RoutineTest, ARoutineRunsItsFirstSegmentAtOnceAndAwaitsChildren) {
    std::vector<int> out;
    host->StartRoutine(Steps(&out));
    EXPECT_EQ(out, std::vector<int>{1});
    te->RunFrames(1);
    EXPECT_EQ(out, (std::vector<int>{1, 2}));
    te->Advance(0.5);
    EXPECT_EQ(out, (std::vector<int>{2, 2, 3}));
}

TEST_F(RoutineTest, DeactivatingOrDestroyingTheHostCancelsItsRoutines) {
    int counter = 0;
    host->StartRoutine(CountAfter(0.5, false, &counter));
    host->gameObject()->SetActive(false);
    // Reactivating before the wait is over shows that deactivation cancels the routine and does
    // not merely pause it.
    host->gameObject()->SetActive(true);
    te->Advance(1);
    EXPECT_EQ(counter, 0);

    host->StartRoutine(CountAfter(0.5, true, &counter));
    GameObject::Destroy(host->gameObject());
    te->Advance(1);
    EXPECT_EQ(counter, 0);
    EXPECT_EQ(te->routines().RunningCount(), 0u);
}

TEST_F(RoutineTest, StartingOnAnInactiveHostDoesNothing) {
    int counter = 0;
    host->gameObject()->SetActive(false);
    EXPECT_FALSE(host->StartRoutine(CountAfter(0, false, &counter)));
    te->Advance(1);
    EXPECT_EQ(counter, 0);
}

Routine StopSelf(Component* host, int* counter) {
    co_await NextFrame();
    host->StopAllRoutines();
    ++*counter;  // the routine finishes its segment; it is dropped at its next wait
    co_await NextFrame();
    ++*counter;
}

TEST_F(RoutineTest, ARoutineMayStopItsOwnHostsRoutines) {
    int counter = 0;
    host->StartRoutine(StopSelf(host, &counter));
    te->RunFrames(3);
    EXPECT_EQ(counter, 1);
    EXPECT_EQ(te->routines().RunningCount(), 0u);
}

TEST_F(RoutineTest, StoppedByHandle) {
    int counter = 0;
    RoutineHandle h = host->StartRoutine(CountAfter(0.2, false, &counter));
    EXPECT_TRUE(te->routines().IsRunning(h));
    host->StopRoutine(h);
    te->Advance(0.5);
    EXPECT_EQ(counter, 0);
}

}  // namespace
