/*
 * Runs the level transition card on simulated time. One test follows the looping segment of its
 * progress bar frame by frame, the other plays the exit animation on a card that was never shown.
 * Both create the overlay from the prefab template and find the card among its children, so the
 * expected numbers depend on the widths in that template.
 */
#include "game/ui/navigation/LevelTransition.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/res/Resources.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "tests/game/ui/UiTestAssets.h"

namespace {

TEST(LevelTransitionTest, TheSegmentSweepsAcrossTheBarAndStartsOverPastItsEnd) {
    casebook::test::UiAssets assets;
    assets.AddNavigationTemplates();
    engine::GameObject* overlay =
        engine::GameObject::Instantiate(*assets->Get<engine::Resources>().LoadPrefab("Prefabs/Transition/Level"));
    auto* card = overlay->GetComponentInChildren<game::LevelTransition>();
    ASSERT_NE(card, nullptr);
    // Half the bar (600) plus half of three segment widths (3 × 100).
    EXPECT_FLOAT_EQ(card->progressAnimWidth(), 450);
    EXPECT_FLOAT_EQ(card->progressPosX(), -450);
    engine::RectTransform& segment = card->progress->transform();
    EXPECT_FLOAT_EQ(segment.anchoredPosition.x, -450);

    assets->Advance(1);
    // One second at 500 units per second takes the segment from -450 to about 50, still short of
    // the end at 450, so no wrap can have happened before the counting starts.
    EXPECT_NEAR(card->progressPosX(), -450 + 500, 1);
    int wraps = 0;
    float last = card->progressPosX();
    for (int frame = 0; frame < 180; ++frame) {
        assets->RunFrames(1);
        float x = card->progressPosX();
        EXPECT_GE(x, -450);
        EXPECT_LE(x, 450);
        EXPECT_FLOAT_EQ(segment.anchoredPosition.x, x);
        // The segment moves only to the right, so a smaller x means a wrap. It restarts exactly at
        // -450 and does not carry the overshoot over.
        if (x < last) {
            ++wraps;
            EXPECT_FLOAT_EQ(x, -450);
        }
        last = x;
    }
    // 900 units per sweep at 500 units per second: one or two wraps in three seconds.
    EXPECT_GE(wraps, 1);
    EXPECT_LE(wraps, 2);
}

TEST(LevelTransitionTest, ExitsAtOnceWhenItHadNotBeenShownAtAll) {
    casebook::test::UiAssets assets;
    assets.AddNavigationTemplates();
    engine::GameObject* overlay =
        engine::GameObject::Instantiate(*assets->Get<engine::Resources>().LoadPrefab("Prefabs/Transition/Level"));
    auto* card = overlay->GetComponentInChildren<game::LevelTransition>();
    int done = 0;
    card->PlayGoneAnim([&] { ++done; });
    // At 0.55 s the title is already invisible but the callback has to wait. By 0.65 s in total it
    // has run exactly once, with the bar's group at zero as well.
    assets->Advance(0.55);
    EXPECT_EQ(done, 0);
    EXPECT_FLOAT_EQ(card->title->alpha(), 0);
    assets->Advance(0.1);
    EXPECT_EQ(done, 1);
    EXPECT_FLOAT_EQ(card->progressBar->GetComponent<engine::CanvasGroup>()->alpha, 0);
}

}  // namespace
