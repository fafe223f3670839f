/*
 * Checks when scheduled tasks run and when they are dropped. Tasks are tied to a host component
 * and count either game time, which follows the time scale, or real time, which does not. The
 * tests advance the engine in steps just short of and just past the delay and watch two counters.
 */
#include "game/foundation/Timer.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "tests/support/TestEngine.h"

namespace {

class Screen : public engine::Component {};

class TimerTest : public ::testing::Test {
protected:
    casebook::test::TestEngine te;
    Screen* screen = engine::GameObject::Create("Screen")->AddComponent<Screen>();
    int game = 0;
    int real = 0;
};

TEST_F(TimerTest, GameTimeTasksWaitWhileTimeIsFrozenAndRealTimeTasksDoNot) {
    te->time().timeScale = 0;
    game::Timer::Schedule(
        1, [this] { ++game; }, screen);
    game::Timer::ScheduleRealtime(
        1, [this] { ++real; }, screen);
    te->Advance(0.9);
    EXPECT_EQ(real, 0);
    te->Advance(0.2);
    EXPECT_EQ(real, 1);
    // Five frozen seconds add nothing to the game-time task. Once time runs again it still needs
    // its full second, so 0.9 is too early and 1.1 is enough.
    te->Advance(5);
    EXPECT_EQ(game, 0);
    te->time().timeScale = 1;
    te->Advance(0.9);
    EXPECT_EQ(game, 0);
    te->Advance(0.2);
    EXPECT_EQ(game, 1);
    te->Advance(3);
    EXPECT_EQ(game, 1);  // once only
    EXPECT_EQ(real, 1);
}

TEST_F(TimerTest, TasksOfADestroyedOrDeactivatedHostNeverRun) {
    game::Timer::Schedule(
        0.5f, [this] { ++game; }, screen);
    game::Timer::ScheduleRealtime(
        0.5f, [this] { ++real; }, screen);
    engine::GameObject::Destroy(screen->gameObject());
    te->Advance(1);
    EXPECT_EQ(game + real, 0);

    auto* other = engine::GameObject::Create("Other")->AddComponent<Screen>();
    game::Timer::Schedule(
        0.5f, [this] { ++game; }, other);
    // Deactivating the host cancels the task for good: switching it on again does not bring it
    // back.
    other->gameObject()->SetActive(false);
    te->Advance(1);
    other->gameObject()->SetActive(true);
    te->Advance(1);
    EXPECT_EQ(game, 0);

    // A task without a host is dropped, not run unattended.
    game::Timer::Schedule(
        0.5f, [this] { ++game; }, nullptr);
    te->Advance(1);
    EXPECT_EQ(game, 0);
}

}  // namespace
