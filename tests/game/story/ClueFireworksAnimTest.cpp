/*
 * Follows the spark that flies from a found clue's mark to its slot: hidden at first, then
 * visible, then gone with one call to the completion callback. World positions are compared with
 * the two ends, while elapsed time decides which stage is expected. A missing end must give no
 * animation at all.
 */
#include "game/story/ClueFireworksAnim.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "game/GameComponents.h"
#include "game/story/UiParticles.h"
#include "tests/support/TestEngine.h"

namespace {

TEST(ClueFireworksAnim, FliesHiddenAtFirstThenShowsAndGoesOutAtTheSlot) {
    casebook::test::TestEngine test;
    game::RegisterGameComponents();
    engine::GameObject* canvas = engine::GameObject::Create("Level");
    canvas->AddComponent<engine::Canvas>();
    engine::GameObject* from = engine::GameObject::Create("Mark", canvas);
    // Canvas units are hundredths of a world unit here, so the start (200, 400) is expected at (2,
    // 4) and the slot (-300, -850) at (-3, -8.5).
    from->transform().anchoredPosition = {200, 400};
    engine::GameObject* to = engine::GameObject::Create("Slot", canvas);
    to->transform().anchoredPosition = {-300, -850};
    test->RunFrames(1);

    int completed = 0;
    game::ClueFireworksAnim* anim = game::ClueFireworksAnim::Show(from, to, [&] { ++completed; });
    ASSERT_NE(anim, nullptr);
    engine::Ref<engine::GameObject> alive = anim->gameObject();
    EXPECT_EQ(anim->gameObject()->parent(), nullptr);  // made at the root of the screen
    engine::GameObject* spark = anim->effect.Get();
    EXPECT_NEAR(spark->transform().position().x, 2.0f, 1e-3);
    EXPECT_NEAR(spark->transform().position().y, 4.0f, 1e-3);
    auto* group = spark->GetComponent<engine::CanvasGroup>();
    ASSERT_NE(group, nullptr);

    test->Advance(0.35);
    EXPECT_FLOAT_EQ(group->alpha, 0);
    // The spark is hidden at 0.35 s and fully shown at 0.45 s, so it must appear between these two
    // checks.
    test->Advance(0.1);
    EXPECT_FLOAT_EQ(group->alpha, 1);
    EXPECT_TRUE(spark->GetComponentInChildren<game::UiParticles>()->isEmitting());
    test->Advance(1.1);  // 1.55 s: the flight has ended at the slot
    EXPECT_NEAR(spark->transform().position().x, -3.0f, 1e-3);
    EXPECT_NEAR(spark->transform().position().y, -8.5f, 1e-3);
    EXPECT_TRUE(alive.IsAlive());
    EXPECT_EQ(completed, 0);
    // At about 1.7 s the object is gone and the callback has run once. At 1.55 s neither had
    // happened, so arriving at the slot does not by itself complete the animation.
    test->Advance(0.15);
    EXPECT_FALSE(alive.IsAlive());
    EXPECT_EQ(completed, 1);
}

TEST(ClueFireworksAnim, NothingFliesWithoutBothEnds) {
    casebook::test::TestEngine test;
    game::RegisterGameComponents();
    engine::GameObject* mark = engine::GameObject::Create("Mark");
    // A null at either end returns null and starts nothing; the empty callback shows that none is
    // needed for this.
    EXPECT_EQ(game::ClueFireworksAnim::Show(mark, nullptr, {}), nullptr);
    EXPECT_EQ(game::ClueFireworksAnim::Show(nullptr, mark, {}), nullptr);
}

}  // namespace
