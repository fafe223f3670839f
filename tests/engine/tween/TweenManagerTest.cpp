/*
 * Checks how the tween manager owns its tweens: what happens to them at engine shutdown, when a
 * tween killed in the middle of a step is freed, and that two engines do not share any. Callbacks
 * record what they observe into variables outside the tween, which the tests read once the step or
 * the engine is over.
 */
#include "engine/tween/TweenManager.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tween.h"
#include "tests/support/TestEngine.h"

using namespace engine;

namespace {

// Global because the module is gone by the time the test reads it; -1 means that no Wallet has
// been destroyed yet.
int g_walletCreditsAtDestruction = -1;

// A module made after the tween manager, so destroyed before it.
class Wallet final : public EngineModule {
public:
    explicit Wallet(Engine&) {}
    ~Wallet() override { g_walletCreditsAtDestruction = credits; }
    int credits = 0;
};

TEST(TweenManager, ShutdownKillsRunningTweensOnceWhileTargetsAndModulesStillExist) {
    g_walletCreditsAtDestruction = -1;
    int kills = 0;
    bool targetAliveAtKill = false;
    {
        casebook::test::TestEngine te;
        Engine& engine = te.engine();
        te->RunFrames(1);
        GameObject* node = GameObject::Create("Node");
        Ref<GameObject> nodeRef = node;
        // Endless loops keep the tween running until the engine closes, so only the shutdown can
        // kill it.
        TweenScale(node->transform(), 2, 1)->SetLoops(-1)->OnKill([&] {
            ++kills;
            targetAliveAtKill = nodeRef.IsAlive();
            engine.Get<Wallet>().credits += 10;  // a reward credited as the app closes
        });
        // Creates the module now, after the tween manager. A final balance of 10 rather than 0
        // then proves that the kill callback ran before the modules were torn down.
        engine.Get<Wallet>();
        te->Advance(0.5);
    }
    EXPECT_EQ(kills, 1);
    EXPECT_TRUE(targetAliveAtKill);
    EXPECT_EQ(g_walletCreditsAtDestruction, 10);
}

TEST(TweenManager, TweensKilledDuringTheStepAreFreedAtItsEnd) {
    casebook::test::TestEngine te;
    TweenManager& tweens = te->Get<TweenManager>();
    te->RunFrames(1);
    float x = 0;
    Ref<Tween> a = tweens.To([&] { return x; }, [&](float v) { x = v; }, 1.0f, 1.0f);
    bool aliveInsideStep = false;
    // This tween exists for its setter, which kills the other one while the manager is still
    // stepping.
    Ref<Tween> b = tweens.To([] { return 0.0f; },
                             [&](float) {
                                 if (a) {
                                     a->Kill();
                                     aliveInsideStep = a.IsAlive() && !a->IsActive();
                                 }
                             },
                             1.0f, 1.0f);
    te->RunFrames(1);
    EXPECT_TRUE(aliveInsideStep);  // still there while the step runs, but already inactive
    EXPECT_FALSE(a.IsAlive());
    EXPECT_TRUE(b.IsAlive());
    EXPECT_EQ(tweens.ActiveCount(), 1u);
    // Outside a step nothing is deferred, so the handle is stale as soon as the call returns.
    tweens.KillAll();
    EXPECT_EQ(tweens.ActiveCount(), 0u);
    EXPECT_FALSE(b.IsAlive());
}

TEST(TweenManager, EachEngineHasItsOwnTweens) {
    casebook::test::TestEngine first;
    first->RunFrames(1);
    float x = 0;
    first->Get<TweenManager>().To([&] { return x; }, [&](float v) { x = v; }, 1.0f, 0.5f)->SetEase(Ease::Linear);
    {
        casebook::test::TestEngine second;
        second->RunFrames(1);
        EXPECT_EQ(second->Get<TweenManager>().ActiveCount(), 0u);
        second->Advance(1);
    }
    // A full second in the second engine must not have moved a tween of the first.
    EXPECT_EQ(x, 0);
    // Half of the 0.5 s duration, so x is halfway to 1.
    first->Advance(0.25);
    EXPECT_NEAR(x, 0.5f, 1e-3);
}

}  // namespace
