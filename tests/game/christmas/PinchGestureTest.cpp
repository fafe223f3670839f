/*
 * Checks two ways of zooming with two fingers. PinchGesture hangs its object under a new parent
 * and scales that parent about the fingers' midpoint, with a reset on a release below scale 1 or
 * on a double tap; PinchZoom scales its own object by the change in finger distance. GestureWorld
 * places the picture away from the origin, so a reset that loses its position shows.
 */
#include "game/levelplay/PinchGesture.h"

#include <gtest/gtest.h>

#include "game/levelplay/PinchZoom.h"
#include "tests/game/christmas/ChristmasWorld.h"

using casebook::test::ChristmasWorld;
using game::PinchGesture;

namespace {

struct GestureWorld : ChristmasWorld {
    GestureWorld() {
        picture = engine::GameObject::Create("Picture");
        picture->transform().anchoredPosition = {1, 2};
        gesture = picture->AddComponent<PinchGesture>();
        // The parent exists once this frame has run, and Scale() needs it.
        te->RunFrames(1);
    }
    engine::Vec2 Scale() const { return gesture->parentObject()->transform().localScale; }
    void Pinch(engine::Vec2 centreWorld, float from, float to, int frames = 20) {
        te->injector().Pinch(Screen(centreWorld), from, to, frames);
        // Plays the whole queued gesture and one frame more, so the lift of the fingers is handled
        // too.
        te->RunFrames(te->injector().PendingFrames() + 1);
    }
    engine::GameObject* picture = nullptr;
    PinchGesture* gesture = nullptr;
};

TEST(PinchGesture, HangsTheObjectUnderAZoomNodeWithoutMovingIt) {
    GestureWorld w;
    ASSERT_TRUE(w.gesture->parentObject());
    EXPECT_EQ(w.gesture->parentObject()->name(), "ParentObject");
    EXPECT_EQ(w.picture->parent(), w.gesture->parentObject());
    // The parent sits at the picture's position with both signs turned, yet the picture keeps its
    // place in the world.
    const engine::Vec3 parent = w.gesture->parentObject()->transform().position();
    EXPECT_FLOAT_EQ(parent.x, -1);
    EXPECT_FLOAT_EQ(parent.y, -2);
    EXPECT_FLOAT_EQ(w.picture->transform().position().x, 1);
    EXPECT_FLOAT_EQ(w.picture->transform().position().y, 2);
    // The world point of the screen's top-right corner: half the 10.8 × 19.2 view.
    EXPECT_NEAR(w.gesture->screenSize().x, 5.4f, 1e-3f);
    EXPECT_NEAR(w.gesture->screenSize().y, 9.6f, 1e-3f);
}

TEST(PinchGesture, SpreadingZoomsAboutTheMidpointUpToSix) {
    GestureWorld w;
    // A point of the picture under the fingers' midpoint stays under it while it zooms.
    const engine::Vec2 centre{0.5f, 1.5f};
    // Taken before the pinch; mapped back through the zoomed transform, it must land on the centre
    // again.
    const engine::Vec2 local = w.picture->transform().InverseTransformPoint(centre);
    w.Pinch(centre, 200, 600);
    EXPECT_GT(w.Scale().x, 1.5f);
    EXPECT_FLOAT_EQ(w.Scale().x, w.Scale().y);
    const engine::Vec2 now = w.picture->transform().TransformPoint(local);
    EXPECT_NEAR(now.x, centre.x, 0.02f);
    EXPECT_NEAR(now.y, centre.y, 0.02f);
    for (int i = 0; i < 5; ++i) w.Pinch(centre, 200, 900);
    EXPECT_FLOAT_EQ(w.Scale().x, PinchGesture::MAXSCALE);
}

TEST(PinchGesture, ZoomedOutBelowOneItSnapsBackWhenAFingerLifts) {
    GestureWorld w;
    w.Pinch({0, 0}, 700, 200, 12);
    // Back at scale 1 in its starting place, although the pinch took it below 1.
    EXPECT_FLOAT_EQ(w.Scale().x, 1);
    EXPECT_FLOAT_EQ(w.picture->transform().position().x, 1);
    EXPECT_FLOAT_EQ(w.picture->transform().position().y, 2);
}

TEST(PinchGesture, ADoubleTapResetsAtAnyScale) {
    GestureWorld w;
    w.Pinch({3, 3}, 200, 700);
    ASSERT_GT(w.Scale().x, 1.5f);
    // One tap is not enough.
    w.te->injector().Tap(w.Screen({0, 0}));
    // Half a second at 60 frames a second parts this tap from the next two, which are queued
    // together and form the double tap.
    w.te->RunFrames(30);
    EXPECT_GT(w.Scale().x, 1.5f);
    w.te->injector().Tap(w.Screen({0, 0}));
    w.te->injector().Tap(w.Screen({0, 0}));
    w.te->RunFrames(6);
    EXPECT_FLOAT_EQ(w.Scale().x, 1);
    EXPECT_FLOAT_EQ(w.picture->transform().position().x, 1);
    EXPECT_FLOAT_EQ(w.picture->transform().position().y, 2);
}

TEST(PinchZoom, ScalesItsObjectBetweenOneAndTwo) {
    ChristmasWorld w;
    engine::GameObject* node = engine::GameObject::Create("Zoomed");
    auto* zoom = node->AddComponent<game::PinchZoom>();
    w.te->RunFrames(1);
    w.te->injector().Pinch({540, 960}, 200, 500, 10);
    w.te->RunFrames(12);
    EXPECT_NEAR(zoom->scale, 1.3f, 0.02f);  // 300 pixels × 0.001
    EXPECT_FLOAT_EQ(node->transform().localScale.x, zoom->scale);
    // 900 pixels would add 0.9 to 1.3, which passes the limit of 2.
    w.te->injector().Pinch({540, 960}, 100, 1000, 10);
    w.te->RunFrames(12);
    EXPECT_FLOAT_EQ(zoom->scale, 2);
    // Each closing takes off 900 × 0.001 = 0.9: the first leaves 1.1 and the second would reach
    // 0.2, so the scale stops at 1.
    for (int i = 0; i < 2; ++i) w.te->injector().Pinch({540, 960}, 1000, 100, 10);
    w.te->RunFrames(24);
    EXPECT_FLOAT_EQ(zoom->scale, 1);
}

}  // namespace
