#include "engine/ui/Canvas.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/ui/CanvasGroup.h"
#include "tests/engine/ui/UiTestSupport.h"

namespace {

using casebook::test::UiScene;
using engine::Vec2;

struct ScreenCase {
    engine::Vec2i screen;
    float scale;         // pixels per canvas unit
    float canvasHeight;  // canvas units
};

class CanvasScreens : public ::testing::TestWithParam<ScreenCase> {};

TEST_P(CanvasScreens, WidthMatchedScalerAndCameraFit) {
    const ScreenCase& c = GetParam();
    UiScene ui(c.screen);
    EXPECT_FLOAT_EQ(ui.canvas->scaleFactor(), c.scale);
    EXPECT_NEAR(ui.canvas->canvasSize().x, 1080.0f, 1e-3);
    EXPECT_NEAR(ui.canvas->canvasSize().y, c.canvasHeight, 1e-2);
    // The main camera shows canvas height ÷ 200 world units above and below its centre.
    EXPECT_NEAR(engine::Camera::main()->orthographicSize(), c.canvasHeight / 200.0f, 1e-4);
    // The root fills the view: its corners are the screen's corners, 100 canvas units per world unit.
    auto corners = ui.canvasNode->transform().GetWorldCorners();
    EXPECT_NEAR(corners[0].x, -5.4f, 1e-4);
    EXPECT_NEAR(corners[0].y, -c.canvasHeight / 200.0f, 1e-4);
    EXPECT_NEAR(corners[2].x, 5.4f, 1e-4);
}

TEST_P(CanvasScreens, AnchorsAndPivotsLandOnTheRightPixels) {
    const ScreenCase& c = GetParam();
    UiScene ui(c.screen);
    // Top-left anchored, pivot top-left, 20 right and 30 down from the corner.
    auto* topLeft = ui.Node("TopLeft", nullptr, {20, -30}, {200, 100}, {0, 1}, {0, 1});
    topLeft->AddComponent<engine::Image>();
    // Bottom-right anchored, centre pivot.
    auto* bottomRight = ui.Node("BottomRight", nullptr, {-150, 100}, {100, 60}, {1, 0});
    bottomRight->AddComponent<engine::Image>();
    // Stretched along the top with 10-unit margins and a height of 80.
    auto* bar = ui.Node("Bar", nullptr, {0, 0}, {-20, 80}, {0, 1}, {0.5f, 1});
    bar->transform().anchorMax = {1, 1};
    bar->AddComponent<engine::Image>();

    const engine::DrawList& list = ui.Draw();
    ASSERT_EQ(list.vertices.size(), 12u);
    float s = c.scale;
    float screenH = static_cast<float>(c.screen.y);
    // Vertices per quad: lower-left, upper-left, upper-right, lower-right (pixels, y down).
    auto expectCorner = [&](size_t vertex, float x, float y) {
        EXPECT_NEAR(list.vertices[vertex].position.x, x, 0.02f) << "vertex " << vertex;
        EXPECT_NEAR(list.vertices[vertex].position.y, y, 0.02f) << "vertex " << vertex;
    };
    expectCorner(1, 20 * s, 30 * s);
    expectCorner(3, 220 * s, 130 * s);
    // Bottom-right: centre at (1080 - 150, 100) canvas units from the lower-left.
    expectCorner(4, (930 - 50) * s, screenH - (100 - 30) * s);
    expectCorner(6, (930 + 50) * s, screenH - (100 + 30) * s);
    expectCorner(5, (930 - 50) * s, screenH - (100 + 30) * s);
    expectCorner(9, 10 * s, 0);
    expectCorner(11, (1080 - 10) * s, 80 * s);
}

INSTANTIATE_TEST_SUITE_P(Screens, CanvasScreens,
                         ::testing::Values(ScreenCase{{1080, 1920}, 1.0f, 1920}, ScreenCase{{1080, 2400}, 1.0f, 2400},
                                           ScreenCase{{720, 1280}, 2.0f / 3.0f, 1920},
                                           ScreenCase{{1440, 2560}, 4.0f / 3.0f, 1920}),
                         [](const auto& p) {
                             return std::to_string(p.param.screen.x) + "x" + std::to_string(p.param.screen.y);
                         });

TEST(Canvas, FollowsTheCameraAndItsSize) {
    UiScene ui;
    auto* camNode = engine::GameObject::Create("Camera");
    auto* cam = camNode->AddComponent<engine::Camera>();
    camNode->transform().anchoredPosition = {3, -2};
    cam->SetOrthographicSize(19.2f);
    ui.te->RunFrames(1);
    EXPECT_EQ(engine::Camera::main(), cam);
    engine::Vec3 p = ui.canvasNode->transform().position();
    EXPECT_FLOAT_EQ(p.x, 3);
    EXPECT_FLOAT_EQ(p.y, -2);
    // Twice the view height: each canvas unit covers twice as many world units.
    EXPECT_NEAR(ui.canvasNode->transform().lossyScale().x, 0.02f, 1e-6);
}

TEST(Canvas, LayersThenOrdersThenOpeningOrderDecideDrawing) {
    UiScene ui;  // a screen-layer canvas
    auto* firstDialog = engine::GameObject::Create("DialogA")->AddComponent<engine::Canvas>();
    firstDialog->sortLayer = engine::SortLayer::Dialog;
    auto* overlay = engine::GameObject::Create("Overlay")->AddComponent<engine::Canvas>();
    overlay->sortLayer = engine::SortLayer::Overlay;
    auto* secondDialog = engine::GameObject::Create("DialogB")->AddComponent<engine::Canvas>();
    secondDialog->sortLayer = engine::SortLayer::Dialog;
    auto* lowDialog = engine::GameObject::Create("DialogLow")->AddComponent<engine::Canvas>();
    lowDialog->sortLayer = engine::SortLayer::Dialog;
    lowDialog->sortingOrder = -1;
    const auto& order = ui.te->Get<engine::RenderSystem>().SortedRootCanvases();
    std::vector<engine::Canvas*> expected{ui.canvas, lowDialog, firstDialog, secondDialog, overlay};
    EXPECT_EQ(order, expected);
}

TEST(Canvas, GroupAlphaMultipliesDownTheTree) {
    UiScene ui;
    auto* panel = ui.Node("Panel", nullptr, {}, {400, 400});
    panel->AddComponent<engine::CanvasGroup>()->alpha = 0.5f;
    auto* inner = ui.Node("Inner", panel, {}, {200, 200});
    inner->AddComponent<engine::CanvasGroup>()->alpha = 0.5f;
    auto* image = inner->AddComponent<engine::Image>();
    image->color = {1, 0, 0, 0.8f};
    const engine::DrawList& list = ui.Draw();
    ASSERT_EQ(list.vertices.size(), 4u);
    EXPECT_EQ(list.vertices[0].color, engine::Color(1, 0, 0, 0.2f).ToRgba8());
    // A group at zero hides the subtree entirely.
    panel->GetComponent<engine::CanvasGroup>()->alpha = 0;
    EXPECT_TRUE(ui.Draw().vertices.empty());
}

}  // namespace
