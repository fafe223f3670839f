/*
 * Checks tweens on UI components and the camera by advancing engine time and reading the animated
 * values back. Linear easing makes the halfway values predictable, and a second advance past the
 * end checks that a tween lands on its target. The last test destroys the target in mid-tween.
 */
#include "engine/ui/UiTweens.h"

#include <gtest/gtest.h>

#include "engine/tween/Easing.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "tests/engine/ui/UiTestSupport.h"

namespace {

using casebook::test::UiScene;

TEST(UiTweens, AnimateGraphicsGroupsFillsTextsAndTheCamera) {
    UiScene ui;
    auto* image = ui.ImageNode("Circle", nullptr, {}, {100, 100});
    auto* group = image->gameObject()->AddComponent<engine::CanvasGroup>();
    auto* label = ui.Node("Label", nullptr, {}, {100, 100})->AddComponent<engine::Text>();
    auto* camNode = engine::GameObject::Create("Camera");
    auto* cam = camNode->AddComponent<engine::Camera>();

    engine::TweenAlpha(*image, 0, 1)->SetEase(engine::Ease::Linear);
    engine::TweenColor(*label, {1, 0, 0, 1}, 1)->SetEase(engine::Ease::Linear);
    engine::TweenAlpha(*group, 0.5f, 1)->SetEase(engine::Ease::Linear);
    engine::TweenFillAmount(*image, 0, 1)->SetEase(engine::Ease::Linear);
    engine::TweenOrthographicSize(*cam, 19.2f, 1)->SetEase(engine::Ease::Linear);
    ui.te->Advance(0.5);
    EXPECT_NEAR(image->color.a, 0.5f, 0.02f);
    EXPECT_NEAR(label->color.g, 0.5f, 0.02f);
    // Halfway from 1 to the target 0.5, not to 0.
    EXPECT_NEAR(group->alpha, 0.75f, 0.02f);
    EXPECT_NEAR(image->fillAmount, 0.5f, 0.02f);
    // The size starts at 9.6, so halfway to 19.2 is 14.4.
    EXPECT_NEAR(cam->orthographicSize(), 14.4f, 0.1f);
    // 1.1 s in total, past the 1 s duration, so the end values can be compared without a
    // tolerance.
    ui.te->Advance(0.6);
    EXPECT_FLOAT_EQ(image->fillAmount, 0);
    EXPECT_FLOAT_EQ(cam->orthographicSize(), 19.2f);

    engine::TweenTypewriter(*label, "Case closed", 1.1f);
    ui.te->Advance(0.5);
    // The text has 11 characters; partway through, some but not all must show.
    EXPECT_LT(label->text.size(), 11u);
    EXPECT_GT(label->text.size(), 0u);
    ui.te->Advance(0.7);
    EXPECT_EQ(label->text, "Case closed");
}

TEST(UiTweens, ATweenDiesWithItsComponent) {
    UiScene ui;
    auto* image = ui.ImageNode("Fading", nullptr, {}, {100, 100});
    bool killed = false;
    // Only 0.4 s of this 1 s tween ever pass, so the kill cannot come from its finishing.
    engine::TweenAlpha(*image, 0, 1)->OnKill([&] { killed = true; });
    ui.te->Advance(0.2);
    engine::GameObject::Destroy(image->gameObject());
    ui.te->Advance(0.2);
    EXPECT_TRUE(killed);
}

}  // namespace
