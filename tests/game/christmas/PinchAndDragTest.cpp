#include "game/levelplay/PinchAndDrag.h"

#include <gtest/gtest.h>

#include "tests/game/christmas/ChristmasWorld.h"

using casebook::test::ChristmasWorld;
using game::PinchAndDrag;

namespace {

// A 21.6 × 38.4 picture (twice the screen each way) centred on the origin.
constexpr engine::Rect BOUNDS{-10.8f, -19.2f, 21.6f, 38.4f};

TEST(PinchAndDrag, TheViewStaysInsideTheBounds) {
    struct Case {
        engine::Vec2 wanted;
        float size, aspect;
        engine::Vec2 expected;
    } cases[] = {
        {{0, 0}, 9.6f, 0.5625f, {0, 0}},
        {{100, 0}, 9.6f, 0.5625f, {10.8f - 5.4f, 0}},
        {{-100, -100}, 9.6f, 0.5625f, {-10.8f + 5.4f, -19.2f + 9.6f}},
        {{3, 50}, 2, 0.5625f, {3, 17.2f}},
        {{5, 5}, 30, 0.5625f, {0, 0}},  // a view larger than the picture is centred on it
    };
    for (const Case& c : cases) {
        const engine::Vec2 p = PinchAndDrag::ClampToBounds(c.wanted, c.size, c.aspect, BOUNDS.min(), BOUNDS.max());
        EXPECT_NEAR(p.x, c.expected.x, 1e-4f);
        EXPECT_NEAR(p.y, c.expected.y, 1e-4f);
    }
}

struct PinchWorld : ChristmasWorld {
    PinchWorld() {
        pinch = cameraNode->AddComponent<PinchAndDrag>();
        te->RunFrames(1);
        pinch->SetBounds(BOUNDS);
    }
    float Size() const { return camera->orthographicSize(); }
    PinchAndDrag* pinch = nullptr;
};

TEST(PinchAndDrag, PinchingZoomsBetweenTwoAndTwelve) {
    PinchWorld w;
    EXPECT_FLOAT_EQ(w.pinch->targetSize(), 9.6f);  // the first pinch starts from the scene's own size
    // Spreading the fingers zooms in: a smaller view.
    w.te->injector().Pinch({540, 960}, 200, 600, 20);
    w.te->RunFrames(25);
    w.te->Advance(0.6);
    EXPECT_NEAR(w.Size(), 9.6f - 400 * 0.005f, 0.05f);
    for (int i = 0; i < 4; ++i) w.te->injector().Pinch({540, 960}, 100, 1000, 20);
    w.te->RunFrames(100);
    w.te->Advance(0.6);
    EXPECT_FLOAT_EQ(w.Size(), PinchAndDrag::MIN_SIZE);
    for (int i = 0; i < 6; ++i) w.te->injector().Pinch({540, 960}, 1000, 100, 20);
    w.te->RunFrames(150);
    w.te->Advance(0.6);
    EXPECT_FLOAT_EQ(w.Size(), PinchAndDrag::MAX_SIZE);
}

TEST(PinchAndDrag, AFastDragGlidesOnAfterTheReleaseButStopsAtTheEdge) {
    PinchWorld w;
    // Dragging the finger left by 200 pixels moves the view right by as much of the world.
    w.te->injector().Drag({700, 960}, {500, 960}, 10);
    w.te->RunFrames(13);
    const float afterDrag = w.camera->worldPosition().x;
    // (one frame of the glide has run since the release)
    EXPECT_GE(afterDrag, 200 * 19.2f / 1920 - 0.01f);
    EXPECT_LT(afterDrag, 200 * 19.2f / 1920 + 0.15f);
    w.te->Advance(1.1);
    const float glided = w.camera->worldPosition().x;
    EXPECT_GT(glided, afterDrag + 0.5f);
    // A fling towards the edge ends exactly at it.
    w.te->injector().Drag({1000, 960}, {100, 960}, 3);
    w.te->RunFrames(6);
    w.te->Advance(1.2);
    EXPECT_NEAR(w.camera->worldPosition().x, 10.8f - 5.4f, 1e-3f);
    EXPECT_NEAR(w.camera->worldPosition().y, 0, 1e-3f);
}

}  // namespace
