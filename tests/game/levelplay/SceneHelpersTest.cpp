/*
 * Checks small scene components and a screen-edge helper on a headless engine, each case with its
 * own nodes. ResizeCamera and ItemContainer are checked straight after being added, with no frame
 * run, so the camera or grid they adjust has to be on the node before them. DirectMoving needs
 * time to advance, and the edge helper is measured after a frame.
 */
#include "game/levelplay/SceneHelpers.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/sprite/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GridLayoutGroup.h"
#include "game/GameComponents.h"
#include "game/levelplay/CustomUtil.h"
#include "tests/support/TestEngine.h"

using casebook::test::TestEngine;

namespace {

// The orthographic size is half the visible height, so the width is 2 * size * screen width /
// screen height. All three cases give 10.8: for 1080x1920, 2 * 9.6 * 1080 / 1920.
TEST(ResizeCamera, KeepsTheSceneWidthOnEveryScreen) {
    struct Case {
        engine::Vec2i screen;
        float size;
    };
    for (const Case& c : {Case{{1080, 1920}, 9.6f}, Case{{1080, 2400}, 12.0f}, Case{{1536, 2048}, 7.2f}}) {
        TestEngine test(c.screen);
        auto* node = engine::GameObject::Create("Camera");
        auto* camera = node->AddComponent<engine::Camera>();
        node->AddComponent<game::ResizeCamera>();
        EXPECT_NEAR(camera->orthographicSize(), c.size, 1e-4) << c.screen.x << "x" << c.screen.y;
    }
}

TEST(ItemContainer, GathersItsGridAtTheUpperCentreOnlyOnAFourByThreeScreen) {
    for (const auto& [screen, alignment] : {std::pair{engine::Vec2i{1536, 2048}, engine::TextAnchor::UpperCenter},
                                            std::pair{engine::Vec2i{1080, 1920}, engine::TextAnchor::UpperLeft}}) {
        TestEngine test(screen);
        auto* node = engine::GameObject::Create("Grid");
        auto* grid = node->AddComponent<engine::GridLayoutGroup>();
        node->AddComponent<game::ItemContainer>();
        EXPECT_EQ(grid->childAlignment, alignment) << screen.x;
    }
}

TEST(DirectMoving, ScrollsLeftAndJumpsBackByOneTileWheneverItPassesZero) {
    TestEngine test;
    auto* node = engine::GameObject::Create("Strip");
    auto* strip = node->AddComponent<game::DirectMoving>();
    strip->speed = -600;  // a strip running right comes back a tile each time x goes above 0
    // Serves as the horizontal length of a tile here, despite its name.
    strip->verticalSize = 1080;
    node->transform().anchoredPosition.x = -100;
    // Speed is subtracted from x, so -600 for half a second moves the strip from -100 to 200, and
    // one tile back makes about -880. The checks give just the range, open at -1080.
    test->Advance(0.5);
    EXPECT_LE(node->transform().anchoredPosition.x, 0);
    EXPECT_GT(node->transform().anchoredPosition.x, -1080);
    strip->speed = 60;
    const float before = node->transform().anchoredPosition.x;
    test->Advance(1);
    EXPECT_NEAR(node->transform().anchoredPosition.x, before - 60, 2);
}

// The box is 200 wide and the screen edges lie at -540 and 540. Centred at -500, its left edge is
// at -600, 60 outside; at 520 its right edge is at 620, 80 outside. At -440 it exactly touches the
// edge, which counts as inside.
TEST(CustomUtil, IsOutScreenSaysWhichSideARectangleSticksOutAndByHowMuch) {
    TestEngine test;
    auto* canvasNode = engine::GameObject::Create("Canvas");
    canvasNode->AddComponent<engine::Canvas>();
    struct Case {
        float x;  // centre, canvas units from the screen's centre (1080 wide)
        int side;
        float pixels;
    };
    for (const Case& c : {Case{0, 0, 0}, Case{-500, -1, 60}, Case{520, 1, 80}, Case{-440, 0, 0}}) {
        auto* node = engine::GameObject::Create("Box", canvasNode);
        node->transform().sizeDelta = {200, 100};
        node->transform().anchoredPosition = {c.x, 0};
        test->RunFrames(1);
        // Starts at -1 so that the cases with no overhang prove the helper writes 0 itself.
        float size = -1;
        EXPECT_EQ(game::CustomUtil::IsOutScreen(node->transform(), engine::Camera::main(), size), c.side) << c.x;
        EXPECT_NEAR(size, c.pixels, 0.5f) << c.x;
        engine::GameObject::Destroy(node);
    }
}

}  // namespace
