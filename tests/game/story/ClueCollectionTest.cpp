/*
 * Follows the popup for a newly collected clue from its first frame to its removal. The clock is
 * moved in steps that land just before or after each change, and scale and alpha are read at each
 * stop: the picture grows in, the title follows, all hold, then the clue shrinks before the light
 * behind it fades.
 */
#include "game/story/ClueCollection.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "game/GameComponents.h"
#include "game/levelplay/ClueCacheManager.h"
#include "tests/support/TestEngine.h"

namespace {

TEST(ClueCollection, TheClueSwellsInAtItsOwnSizeThenTheTitleHoldsAndAllShrinkAway) {
    casebook::test::TestEngine test;
    game::RegisterGameComponents();
    engine::GameObject* canvas = engine::GameObject::Create("Canvas");
    canvas->AddComponent<engine::Canvas>();
    auto sprite = game::ClueCacheManager::Instance().GetSprite("brass_key");
    ASSERT_NE(sprite, nullptr);

    game::ClueCollection* popup = game::ClueCollection::Collect(canvas, sprite);
    ASSERT_NE(popup, nullptr);
    // The popup removes itself at the end, so its life is watched through a reference.
    engine::Ref<engine::GameObject> alive = popup->gameObject();
    engine::Image* clue = popup->clueImage.Get();
    engine::Image* bg = popup->background.Get();
    engine::GameObject* title = popup->title.Get();
    EXPECT_EQ(popup->gameObject()->parent(), canvas);
    EXPECT_EQ(clue->sprite, sprite);
    EXPECT_EQ(clue->transform().size(), (engine::Vec2{267, 286}));

    EXPECT_FLOAT_EQ(clue->alpha(), 0);
    EXPECT_NEAR(clue->transform().localScale.x, 0.2f, 1e-4);
    EXPECT_NEAR(bg->transform().localScale.x, 0.25f, 1e-4);
    test->Advance(0.42);
    EXPECT_FLOAT_EQ(clue->alpha(), 1);
    EXPECT_FLOAT_EQ(clue->transform().localScale.x, 1);
    EXPECT_FLOAT_EQ(bg->alpha(), 1);
    EXPECT_LT(title->GetComponent<engine::CanvasGroup>()->alpha, 1);  // the title follows the picture
    test->Advance(0.42);
    EXPECT_FLOAT_EQ(title->GetComponent<engine::CanvasGroup>()->alpha, 1);
    EXPECT_FLOAT_EQ(title->transform().localScale.x, 1);

    // The two steps of 0.42 s and this one add up to about 1.98 s, just short of the hide, so the
    // clue must still be fully visible.
    test->Advance(2.0 - 0.86);  // the hide starts 2 s after the popup
    EXPECT_FLOAT_EQ(clue->alpha(), 1);
    test->Advance(0.45);
    EXPECT_NEAR(clue->transform().localScale.x, 0, 1e-4);
    EXPECT_GT(bg->alpha(), 0);  // the light goes 0.2 s later
    // At about 2.73 s both the clue and the later light are done, and the popup must have gone.
    test->Advance(0.3);
    EXPECT_FALSE(alive.IsAlive());
}

}  // namespace
