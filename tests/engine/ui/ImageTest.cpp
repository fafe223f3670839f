/*
 * Checks the geometry that images put into the draw list: cutting at the screen edge, radial and
 * linear fills, sliced borders, aspect, masks and batching. Most tests build a UiScene, set up
 * image nodes, call Draw and compare the resulting vertices, usually after CanvasPoints has turned
 * pixels back into canvas units. Quad corners run lower-left, upper-left, upper-right,
 * lower-right, so p[0] and p[2] are enough to fix a rectangle. The last test loads an image from a
 * JSON template instead.
 */
#include "engine/ui/Image.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/gfx/Sprite.h"
#include "engine/gfx/Texture.h"
#include "engine/res/Resources.h"
#include "engine/ui/DrawListBuilder.h"
#include "engine/ui/RectMask2D.h"
#include "tests/engine/res/AssetFolder.h"
#include "tests/engine/ui/UiTestSupport.h"

namespace {

using casebook::test::UiScene;
using engine::Vec2;

// Canvas-space positions (origin at the canvas centre, y up) of a draw list's vertices
// on a 1080 × 1920 screen, where a canvas unit is a pixel.
std::vector<Vec2> CanvasPoints(const engine::DrawList& list) {
    std::vector<Vec2> out;
    // Half the screen size is subtracted and y is flipped, so pixel (540, 860) becomes (0, 100).
    // The constants hold only for a 1080 × 1920 scene.
    for (const auto& v : list.vertices) out.push_back({v.position.x - 540, 960 - v.position.y});
    return out;
}

void ExpectPoint(Vec2 actual, Vec2 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-2);
    EXPECT_NEAR(actual.y, expected.y, 1e-2);
}

TEST(Image, PartsOffTheScreenAreCutWithTheirTextureBand) {
    UiScene ui;
    // A tall backdrop that runs past the top and bottom of the screen.
    auto texture = std::make_shared<engine::Texture>(1080, 2340);
    auto* image = ui.ImageNode("Backdrop", nullptr, {0, 0}, {1080, 2340});
    image->sprite = engine::Sprite::Create(texture);
    const engine::DrawList& list = ui.Draw();
    // One quad remains after the cut: its corners move to the screen edge and no extra ones are
    // added.
    ASSERT_EQ(list.vertices.size(), 4u);
    // Each bound starts beyond the opposite extreme, so the first vertex replaces it and the
    // corner order does not matter.
    float minY = 1e9f, maxY = -1e9f, minV = 1e9f, maxV = -1e9f;
    for (const auto& v : list.vertices) {
        minY = std::min(minY, v.position.y), maxY = std::max(maxY, v.position.y);
        minV = std::min(minV, v.uv.y), maxV = std::max(maxV, v.uv.y);
    }
    // Only the screen's rows are drawn, with the matching band of the texture (210 of 2340 cut each side).
    EXPECT_NEAR(minY, 0, 1e-3);
    EXPECT_NEAR(maxY, 1920, 1e-3);
    EXPECT_NEAR(minV, 210.0f / 2340.0f, 1e-4);
    EXPECT_NEAR(maxV, 2130.0f / 2340.0f, 1e-4);
}

TEST(Image, RadialFillAQuarterFromTheTopClockwiseIsAQuarterFan) {
    UiScene ui;
    auto* image = ui.ImageNode("Circle", nullptr, {0, 0}, {200, 200});
    image->type = engine::ImageType::Filled;
    image->fillMethod = engine::FillMethod::Radial360;
    image->fillOrigin = engine::Image::ORIGIN_360_TOP;
    image->fillClockwise = true;
    // A quarter is 90 degrees, from the top middle to the right middle. The sweep passes the
    // corner at 45 degrees, which needs a vertex of its own: centre, start, corner and end make
    // four.
    image->fillAmount = 0.25f;
    const engine::DrawList& list = ui.Draw();
    auto p = CanvasPoints(list);
    ASSERT_EQ(p.size(), 4u);
    ASSERT_EQ(list.indices.size(), 6u);
    // A fan from the centre: top middle, top-right corner, right middle.
    ExpectPoint(p[0], {0, 0});
    ExpectPoint(p[1], {0, 100});
    ExpectPoint(p[2], {100, 100});
    ExpectPoint(p[3], {100, 0});
    // Both triangles share the centre, vertex 0.
    EXPECT_EQ(list.indices, (std::vector<uint32_t>{0, 1, 2, 0, 2, 3}));

    // Counter-clockwise the same quarter covers the top-left instead.
    image->fillClockwise = false;
    p = CanvasPoints(ui.Draw());
    // The centre and the top middle stay where they were; only the points after them are mirrored
    // to the left.
    ExpectPoint(p[2], {-100, 100});
    ExpectPoint(p[3], {-100, 0});

    // An eighth from the bottom ends on the lower-left corner.
    image->fillClockwise = true;
    image->fillOrigin = engine::Image::ORIGIN_360_BOTTOM;
    // Clockwise from the bottom runs to the left. 45 degrees stops exactly on the square's corner,
    // so corner and end are one point and a single triangle is left.
    image->fillAmount = 0.125f;
    p = CanvasPoints(ui.Draw());
    ASSERT_EQ(p.size(), 3u);
    ExpectPoint(p[1], {0, -100});
    ExpectPoint(p[2], {-100, -100});

    // An empty fill must give no vertices at all, not a fan of zero area.
    image->fillAmount = 0;
    EXPECT_TRUE(ui.Draw().vertices.empty());
}

TEST(Image, LinearFillsShrinkTheQuadAndItsTextureCoordinates) {
    UiScene ui;
    auto texture = std::make_shared<engine::Texture>(64, 32);
    auto* image = ui.ImageNode("Bar", nullptr, {0, 0}, {400, 40});
    image->sprite = engine::Sprite::Create(texture);
    image->type = engine::ImageType::Filled;
    image->fillMethod = engine::FillMethod::Horizontal;
    image->fillOrigin = engine::Image::ORIGIN_RIGHT;
    // A quarter of 400 units is 100, kept at the right end: x from 100 to 200. The texture is
    // cropped rather than squeezed, so u runs from 0.75 to 1.
    image->fillAmount = 0.25f;
    const engine::DrawList& list = ui.Draw();
    auto p = CanvasPoints(list);
    ASSERT_EQ(p.size(), 4u);
    ExpectPoint(p[0], {100, -20});
    ExpectPoint(p[2], {200, 20});
    EXPECT_NEAR(list.vertices[0].uv.x, 0.75f, 1e-5);
    EXPECT_NEAR(list.vertices[2].uv.x, 1.0f, 1e-5);
    ASSERT_EQ(list.batches.size(), 1u);
    EXPECT_EQ(list.batches[0].texture, texture.get());
}

TEST(Image, SlicedKeepsItsBordersAndShrinksThemWhenTooSmall) {
    UiScene ui;
    auto texture = std::make_shared<engine::Texture>(30, 30);
    auto* image = ui.ImageNode("Panel", nullptr, {0, 0}, {300, 100});
    // All four borders are 10 pixels of a 30-pixel texture, which leaves a 10-pixel centre to
    // stretch.
    image->sprite = engine::Sprite::Create(texture, {0, 0, 30, 30}, {0.5f, 0.5f}, 100, {10, 10, 10, 10});
    image->type = engine::ImageType::Sliced;
    auto p = CanvasPoints(ui.Draw());
    ASSERT_EQ(p.size(), 36u);  // nine quads
    // The lower-left quad is the 10 × 10 corner; the centre quad stretches.
    ExpectPoint(p[0], {-150, -50});
    ExpectPoint(p[2], {-140, -40});
    // Quads go out four vertices at a time, so index 16 starts the fifth of nine, the centre. It
    // begins where the corner quad ends and measures 280 × 80.
    ExpectPoint(p[16], {-140, -40});
    ExpectPoint(p[18], {140, 40});
    // 12 units high: the borders share the height in proportion and the middle row vanishes.
    image->transform().sizeDelta = {300, 12};
    p = CanvasPoints(ui.Draw());
    EXPECT_EQ(p.size(), 24u);
    ExpectPoint(p[2], {-140, 0});
}

TEST(Image, NativeSizeAndPreservedAspect) {
    UiScene ui;
    auto texture = std::make_shared<engine::Texture>(200, 100);
    // The 10 × 10 start differs from the texture's size, so the check below can pass only if
    // SetNativeSize changed it.
    auto* image = ui.ImageNode("Photo", nullptr, {0, 0}, {10, 10});
    image->sprite = engine::Sprite::Create(texture);
    image->SetNativeSize();
    EXPECT_EQ(image->transform().size(), (Vec2{200, 100}));
    image->transform().sizeDelta = {400, 400};
    // A 2:1 picture in a 400 × 400 box keeps the full width and takes half the height, centred: y
    // from -100 to 100.
    image->preserveAspect = true;
    auto p = CanvasPoints(ui.Draw());
    ExpectPoint(p[0], {-200, -100});
    ExpectPoint(p[2], {200, 100});
}

TEST(Image, AMaskClipsItsChildrenInTheBatchAndCullsWhatLiesOutside) {
    UiScene ui;
    auto* viewport = ui.Node("Viewport", nullptr, {0, 0}, {400, 200});
    viewport->AddComponent<engine::RectMask2D>();
    ui.ImageNode("Inside", viewport, {0, 0}, {100, 100});
    // This child spans 750 to 850 across, while the mask ends at 200.
    ui.ImageNode("Outside", viewport, {800, 0}, {100, 100});
    ui.ImageNode("After", nullptr, {0, 500}, {100, 100});
    const engine::DrawList& list = ui.Draw();
    ASSERT_EQ(list.vertices.size(), 8u);  // the child beyond the mask is not drawn at all
    ASSERT_EQ(list.batches.size(), 2u);
    EXPECT_TRUE(list.batches[0].clipped);
    // The clip is in screen pixels with y down: left is 540 - 200 = 340 and top is 960 - 100 =
    // 860.
    EXPECT_EQ(list.batches[0].clip, (engine::Rect{340, 860, 400, 200}));
    // The node after the mask must not inherit its clip. Neither drawn image has a sprite, so it
    // is the change of clip that splits the batches.
    EXPECT_FALSE(list.batches[1].clipped);
}

TEST(Image, ConsecutiveQuadsWithTheSameTextureShareABatch) {
    UiScene ui;
    auto t1 = std::make_shared<engine::Texture>(8, 8);
    auto t2 = std::make_shared<engine::Texture>(8, 8);
    auto s1 = engine::Sprite::Create(t1), s2 = engine::Sprite::Create(t2);
    for (int i = 0; i < 3; ++i) ui.ImageNode("A", nullptr, {float(i) * 10, 0}, {5, 5})->sprite = s1;
    ui.ImageNode("B", nullptr, {0, 100}, {5, 5})->sprite = s2;
    // This returns to the first texture but cannot join the first batch, because B is drawn in
    // between and the drawing order must hold.
    ui.ImageNode("C", nullptr, {0, 200}, {5, 5})->sprite = s1;
    const engine::DrawList& list = ui.Draw();
    ASSERT_EQ(list.batches.size(), 3u);
    // Three quads of six indices make 18; B takes the next six, so the last batch starts at 24.
    EXPECT_EQ(list.batches[0].indexCount, 18u);
    EXPECT_EQ(list.batches[1].texture, t2.get());
    EXPECT_EQ(list.batches[2].firstIndex, 24u);
}

}  // namespace

TEST(ImageTemplateTest, ATemplateSetsTheImageTypeUnderItsOwnName) {
    casebook::test::AssetFolder folder;
    // In a component's JSON "type" already names the component, so the image's own type is read
    // from "imageType". The file has to be written before LoadPrefab asks for it by name, without
    // the extension.
    folder.Write("Sliced.json", R"({"format": 1, "name": "Sliced",
        "components": [{"type": "Image", "imageType": "sliced", "fillCenter": false}]})");
    engine::GameObject* prefab = folder->Get<engine::Resources>().LoadPrefab("Sliced");
    ASSERT_NE(prefab, nullptr);
    auto* image = prefab->GetComponent<engine::Image>();
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->type, engine::ImageType::Sliced);
    // The sliced test above gets its centre quad without setting this field, so false here shows
    // that the template's value was applied.
    EXPECT_FALSE(image->fillCenter);
}
