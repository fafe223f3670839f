/*
 * Creates sprites from whole textures and from regions, then checks their rect, pivot, UVs, world
 * size and borders. Rects are measured in pixels from the texture's bottom-left corner, while UV
 * rows count from the top, so the vertical axis flips between them. Invalid input gives a null
 * sprite, except that a bad scale or oversized borders are corrected.
 */
#include "engine/gfx/Sprite.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

void ExpectVec(Vec2 actual, Vec2 expected) {
    EXPECT_FLOAT_EQ(actual.x, expected.x);
    EXPECT_FLOAT_EQ(actual.y, expected.y);
}

TEST(Sprite, WholeTextureIsCentredAtAHundredPixelsPerUnit) {
    auto texture = std::make_shared<Texture>(200, 50);
    texture->name = "panel";
    auto sprite = Sprite::Create(texture);
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->rect(), Rect(0, 0, 200, 50));
    ExpectVec(sprite->pivot(), {0.5f, 0.5f});
    EXPECT_FLOAT_EQ(sprite->pixelsPerUnit(), 100);
    // 200 / 100 = 2 and 50 / 100 = 0.5 world units.
    ExpectVec(sprite->worldSize(), {2.0f, 0.5f});
    ExpectVec(sprite->uvMin(), {0, 0});
    ExpectVec(sprite->uvMax(), {1, 1});
    EXPECT_EQ(sprite->name, "panel");
    EXPECT_EQ(Sprite::Create(nullptr), nullptr);
}

TEST(Sprite, RegionUvsCountRowsFromTheTopWhileTheRectStartsAtTheBottom) {
    auto texture = std::make_shared<Texture>(100, 200);
    // 20 x 40 pixels whose lower-left corner is 10 from the left, 30 from the bottom.
    auto sprite = Sprite::Create(texture, Rect(10, 30, 20, 40), {0, 1}, 50);
    ASSERT_NE(sprite, nullptr);
    // The rect spans 30 to 70 from the bottom, so its upper edge lies at 1 - 70/200 = 0.65 and its
    // lower edge at 0.85. uvMin is therefore the upper-left corner.
    ExpectVec(sprite->uvMin(), {0.10f, 1.0f - 70.0f / 200.0f});
    ExpectVec(sprite->uvMax(), {0.30f, 1.0f - 30.0f / 200.0f});
    // The point is relative to the rect: 30 + 20 = 50 from the bottom gives 0.75.
    ExpectVec(sprite->UvAt({10, 20}), {0.20f, 1.0f - 50.0f / 200.0f});
    ExpectVec(sprite->worldSize(), {0.4f, 0.8f});
    ExpectVec(sprite->pivot(), {0, 1});
}

TEST(Sprite, RectsOutsideTheTextureAreRefusedAndBordersNeverOverlap) {
    auto texture = std::make_shared<Texture>(64, 64);
    // 40 + 30 = 70 runs past the 64-pixel width.
    EXPECT_EQ(Sprite::Create(texture, Rect(40, 0, 30, 10), {0.5f, 0.5f}), nullptr);
    EXPECT_EQ(Sprite::Create(texture, Rect(-1, 0, 10, 10), {0.5f, 0.5f}), nullptr);
    EXPECT_EQ(Sprite::Create(texture, Rect(0, 0, 0, 10), {0.5f, 0.5f}), nullptr);
    // Zero pixels per unit would mean dividing by zero for the world size, so the default of 100
    // takes its place.
    EXPECT_EQ(Sprite::Create(texture, Rect(0, 0, 64, 64), {0.5f, 0.5f}, 0)->pixelsPerUnit(), 100);

    auto sliced = Sprite::Create(texture, Rect(0, 0, 64, 32), {0.5f, 0.5f}, 100, {10, 8, 12, 6});
    EXPECT_FLOAT_EQ(sliced->border().left, 10);
    EXPECT_FLOAT_EQ(sliced->border().bottom, 8);
    EXPECT_FLOAT_EQ(sliced->border().right, 12);
    EXPECT_FLOAT_EQ(sliced->border().top, 6);
    EXPECT_FALSE(sliced->border().IsZero());

    // 50 + 50 exceeds the width of 64 and 30 + 30 the height of 32, so both pairs have to shrink
    // to fit.
    auto tooWide = Sprite::Create(texture, Rect(0, 0, 64, 32), {0.5f, 0.5f}, 100, {50, 30, 50, 30});
    EXPECT_LE(tooWide->border().left + tooWide->border().right, 64);
    EXPECT_LE(tooWide->border().bottom + tooWide->border().top, 32);
}

}  // namespace
