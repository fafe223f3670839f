#include "game/christmas/CorrectChristmas.h"

#include <gtest/gtest.h>

#include "tests/game/christmas/ChristmasWorld.h"

using casebook::test::ChristmasWorld;

namespace {

TEST(CorrectChristmas, TheCardFlipsUpHoldsFlipsAwayAndGoes) {
    ChristmasWorld w;
    engine::GameObject* card = engine::GameObject::Create("Card");
    engine::GameObject* bg = engine::GameObject::Create("Bg", card);
    engine::GameObject* img = engine::GameObject::Create("Img", bg);
    auto* picture = img->AddComponent<engine::SpriteRenderer>();
    auto* flip = card->AddComponent<game::CorrectChristmas>();
    flip->clueBg = engine::Ref<engine::GameObject>(bg);
    flip->clueImg = engine::Ref<engine::SpriteRenderer>(picture);
    flip->imageSize = 1.5f;
    engine::Ref<engine::GameObject> alive(card);
    flip->SetClue(w.sprite);  // a 1 × 1 picture, fitted to 1.5
    // It starts edge-on: a frame into the flip it is still a sliver.
    EXPECT_FLOAT_EQ(flip->angle(), 90);
    w.te->RunFrames(1);
    EXPECT_LT(bg->transform().localScale.y, 0.15f);
    EXPECT_EQ(picture->sprite, w.sprite);
    EXPECT_FLOAT_EQ(img->transform().localScale.x, 1.5f);
    struct Moment {
        double at;    // seconds after SetClue
        float angle;  // about the horizontal axis
    } moments[] = {{0.25, 45}, {0.5, 0}, {1.5, 0}, {2.0, 0}, {2.25, 45}};
    double now = 1.0 / 60;
    for (const Moment& m : moments) {
        w.te->Advance(m.at - now);
        now = m.at;
        // The default ease is not linear: between the ends only the direction is fixed.
        if (m.angle == 0) {
            EXPECT_NEAR(flip->angle(), 0, 1e-3f) << m.at;
            EXPECT_NEAR(bg->transform().localScale.y, 1, 1e-3f) << m.at;
        } else {
            EXPECT_GT(flip->angle(), 1) << m.at;
            EXPECT_LT(flip->angle(), 89) << m.at;
        }
    }
    EXPECT_TRUE(alive);
    w.te->Advance(0.3);
    EXPECT_FALSE(alive);  // removed itself after the flip back, 2.5 s in
}

}  // namespace
