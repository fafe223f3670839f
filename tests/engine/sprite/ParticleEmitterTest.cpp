/*
 * Follows one particle burst from Play to its end in a headless engine, checking positions, drawn
 * vertices, fading and the playing flag. Time is advanced by hand, so ages can be compared with
 * the lifetime.
 */
#include "engine/sprite/ParticleEmitter.h"

#include <gtest/gtest.h>

#include "engine/ui/RenderSystem.h"
#include "tests/support/TestEngine.h"

namespace {

TEST(ParticleEmitter, BurstsFallFadeAndEnd) {
    casebook::test::TestEngine te;
    auto* node = engine::GameObject::Create("Boom");
    node->transform().anchoredPosition = {1, 2};
    auto* e = node->AddComponent<engine::ParticleEmitter>();
    e->burstCount = 12;
    e->lifetime = 0.5f;
    // With no starting speed, gravity alone moves the particles, so any drop in height comes from
    // it.
    e->speed = 0;
    e->gravity = {0, -4};
    e->duration = 0.2f;  // the burst only: no emission rate
    EXPECT_FALSE(e->isPlaying());
    e->Play();
    ASSERT_EQ(e->particles().size(), 12u);
    EXPECT_EQ(e->particles()[0].position, (engine::Vec2{1, 2}));
    te->RunFrames(1);
    // Each particle is drawn as a quad, so 12 particles give 48 vertices.
    EXPECT_EQ(te->Get<engine::RenderSystem>().lastDrawList().vertices.size(), 12u * 4u);
    te->Advance(0.25);
    // This refers into the emitter's list, so it must not be used after the next Advance, which
    // empties that list.
    const auto& p = e->particles()[0];
    EXPECT_LT(p.position.y, 2.0f);  // falling
    EXPECT_NEAR(e->ColorAt(p).a, 1.0f - p.age / p.lifetime, 1e-5);
    // More than 0.55 s have now passed, beyond both the 0.5 s lifetime and the 0.2 s duration.
    te->Advance(0.3);
    EXPECT_TRUE(e->particles().empty());
    EXPECT_FALSE(e->isPlaying());
    e->Play();
    e->Stop(true);
    EXPECT_FALSE(e->isPlaying());
}

}  // namespace
