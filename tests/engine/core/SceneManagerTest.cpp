/*
 * Loads scenes from registered factories, at once or in the background, and checks when the active
 * scene changes. A factory returns the root nodes, and a background load hands back an operation
 * that reports completion or failure. Frames have to run for a background load to finish, and the
 * previous scene stays active until then or if the load fails.
 */
#include "engine/core/SceneManager.h"

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "tests/support/TestEngine.h"

using namespace engine;

namespace {

std::vector<std::unique_ptr<GameObject>> OneRoot(const char* name) {
    std::vector<std::unique_ptr<GameObject>> roots;
    // The root is made dormant and handed over by unique_ptr, so whoever calls the factory owns
    // it.
    roots.push_back(GameObject::CreateDormant(name));
    return roots;
}

TEST(SceneManager, BackgroundLoadSwapsInAfterTheFramesItNeeds) {
    casebook::test::TestEngine te;
    auto& scenes = te->scenes();
    scenes.Register("Home", [](Engine&) { return OneRoot("HomeCanvas"); });
    scenes.Register("Game", [](Engine&) { return OneRoot("GameCanvas"); });
    ASSERT_TRUE(scenes.LoadSceneNow("Home"));
    auto op = scenes.LoadSceneAsync("Game");
    EXPECT_FALSE(op->isDone());
    bool completed = false;
    // The callback writes to a local by reference, so completed must outlive the operation's last
    // frame.
    op->OnCompleted([&](const AsyncOperation& o) { completed = !o.failed(); });
    te->RunFrames(1);
    // One frame isn't enough: the old scene is still active, and the swap comes with the second.
    EXPECT_EQ(scenes.activeName(), "Home");
    EXPECT_FALSE(op->isDone());
    te->RunFrames(1);
    EXPECT_TRUE(op->isDone());
    EXPECT_TRUE(completed);
    EXPECT_EQ(scenes.activeName(), "Game");
    EXPECT_NE(scenes.active().FindByPath("GameCanvas"), nullptr);
    EXPECT_EQ(scenes.active().FindByPath("HomeCanvas"), nullptr);
}

TEST(SceneManager, UnknownOrFailingScenesReportFailureAndKeepTheCurrentScene) {
    casebook::test::TestEngine te;
    auto& scenes = te->scenes();
    scenes.Register("Home", [](Engine&) { return OneRoot("HomeCanvas"); });
    // The return type is spelled out because a body that only throws would otherwise deduce void.
    scenes.Register("Broken", [](Engine&) -> std::vector<std::unique_ptr<GameObject>> {
        throw std::runtime_error("Scenes/Broken.json: bad");
    });
    ASSERT_TRUE(scenes.LoadSceneNow("Home"));
    auto unknown = scenes.LoadSceneAsync("Nowhere");
    // An unregistered name fails inside the call itself, before any frame runs.
    EXPECT_TRUE(unknown->isDone());
    EXPECT_TRUE(unknown->failed());
    auto broken = scenes.LoadSceneAsync("Broken");
    te->RunFrames(3);
    // The factory's exception ends up as a failed operation and doesn't escape from RunFrames.
    EXPECT_TRUE(broken->failed());
    EXPECT_EQ(scenes.activeName(), "Home");
}

TEST(SceneManager, TheLastLoadToFinishDecidesTheScene) {
    casebook::test::TestEngine te;
    auto& scenes = te->scenes();
    scenes.Register("A", [](Engine&) { return OneRoot("a"); });
    scenes.Register("B", [](Engine&) { return OneRoot("b"); });
    auto first = scenes.LoadSceneAsync("A");
    // A is under way but not finished when B is requested, so the two loads overlap.
    te->RunFrames(1);
    auto second = scenes.LoadSceneAsync("B");
    te->RunFrames(4);
    EXPECT_TRUE(first->isDone());
    EXPECT_TRUE(second->isDone());
    EXPECT_EQ(scenes.activeName(), "B");
}

}  // namespace
