/*
 * Exercises a UI particle component by counting its sparks and reading their positions as time is
 * stepped by hand. Each test builds a Fixture holding an engine, a canvas and one node with the
 * component, sets the fields it cares about, calls Play, then advances time and looks at sparks().
 * Fields have to be set before Play, because the burst is already out when Play returns.
 */
#include "game/story/UiParticles.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "tests/support/TestEngine.h"

namespace {

using casebook::test::TestEngine;

struct Fixture {
    TestEngine test;
    engine::GameObject* canvas = engine::GameObject::Create("Canvas");
    engine::GameObject* node = engine::GameObject::Create("Sparks", canvas);
    game::UiParticles* sparks = nullptr;
    Fixture() {
        canvas->AddComponent<engine::Canvas>();
        sparks = node->AddComponent<game::UiParticles>();
        // No gravity and no lifetime variation, so a spark's age alone decides when it dies: 1 s
        // after it appears.
        sparks->gravity = {0, 0};
        sparks->lifetime = 1;
        sparks->lifetimeVariation = 0;
        test->RunFrames(1);
    }
};

TEST(UiParticles, ABurstLivesItsLifetimeAndEmissionAddsSparksForItsDuration) {
    Fixture f;
    f.sparks->burstCount = 8;
    f.sparks->emissionRate = 30;
    f.sparks->duration = 0.5f;
    f.sparks->Play();
    EXPECT_EQ(f.sparks->sparks().size(), 8u);
    // 0.5 s at 30 sparks per second adds 15 to the burst of 8; the tolerance of 1 absorbs frame
    // rounding.
    f.test->Advance(0.5);
    EXPECT_NEAR(static_cast<int>(f.sparks->sparks().size()), 8 + 15, 1);
    EXPECT_FALSE(f.sparks->isEmitting());
    f.test->Advance(0.52);  // the burst has died, the emitted ones are still out
    EXPECT_NEAR(static_cast<int>(f.sparks->sparks().size()), 15, 1);
    // The clock is now at 1.52 s, and the last spark left by about 0.5 s, so its 1 s has run out
    // too.
    f.test->Advance(0.5);
    EXPECT_FALSE(f.sparks->isPlaying());
}

TEST(UiParticles, WorldSparksStayBehindWhenTheNodeMovesLocalOnesGoAlong) {
    for (bool world : {false, true}) {
        Fixture f;
        f.sparks->simulateInWorld = world;
        f.sparks->speed = 0;
        f.sparks->burstCount = 1;
        f.sparks->Play();
        engine::Vec3 start = f.node->transform().position();
        f.node->transform().anchoredPosition = {300, 0};
        f.test->RunFrames(1);
        engine::Vec2 p = f.sparks->sparks().at(0).position;
        // A world spark stores a world position and has to be brought into the node's space, while
        // a local one is stored there already.
        engine::Vec2 whereDrawn = world ? f.node->transform().InverseTransformPoint(p) : p;
        // A world spark is now 300 canvas units behind the node; a local one sits on it.
        EXPECT_NEAR(whereDrawn.x, world ? -300 : 0, 1e-3) << "world " << world;
        if (world) {
            EXPECT_NEAR(p.x, start.x, 1e-4);
        }
    }
}

TEST(UiParticles, StopKeepsLiveSparksUnlessCleared) {
    Fixture f;
    f.sparks->burstCount = 4;
    f.sparks->Play();
    f.sparks->Stop();
    EXPECT_EQ(f.sparks->sparks().size(), 4u);
    f.sparks->Stop(true);
    EXPECT_TRUE(f.sparks->sparks().empty());
    f.sparks->Play();
    // Deactivating the node drops live sparks at once, with no frame in between.
    f.node->SetActive(false);
    EXPECT_TRUE(f.sparks->sparks().empty());
}

}  // namespace
