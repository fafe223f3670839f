/*
 * Draws small hand-built draw lists through an offscreen SDL backend, reads the frame back and
 * compares single pixels with colours worked out by hand. The fixture opens a fresh 64 by 64
 * backend for each of its tests, so cached textures and captured frames do not carry over from one
 * to the next. The usual path is builder, RenderAndCapture, then GetPixel and Near; the cache and
 * capture tests also call the backend directly. The large backdrop test opens its own backend
 * because it needs a full portrait screen.
 */
#include "engine/backend/sdl/SdlRenderer.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <tuple>

#include "engine/backend/sdl/SdlBackend.h"
#include "engine/backend/sdl/SdlTextureCache.h"
#include "engine/gfx/Texture.h"
#include "tests/sdl/DrawListBuilder.h"

namespace {

using casebook::test::DrawListBuilder;
using engine::Color;
using engine::Rect;
using engine::SdlBackend;
using engine::SdlBackendOptions;
using engine::Texture;

constexpr uint32_t RED = 0xFF0000FF;
constexpr uint32_t GREEN = 0x00FF00FF;
constexpr uint32_t BLUE = 0x0000FFFF;
constexpr uint32_t WHITE = 0xFFFFFFFF;
constexpr Color CLEAR{0.0f, 0.0f, 0.2f, 1.0f};
// CLEAR in bytes: 0.2 * 255 = 51 = 0x33 for blue, and full alpha.
constexpr uint32_t CLEAR_PIXEL = 0x000033FF;

// Channels of 0xRRGGBBAA within a small tolerance (renderers round differently).
::testing::AssertionResult Near(uint32_t actual, uint32_t expected, int tolerance = 3) {
    // Goes from alpha in the lowest byte up to red. The bytes become signed before the
    // subtraction, so 0x7F against 0x80 gives -1 and passes instead of wrapping round to a huge
    // value.
    for (int shift = 0; shift < 32; shift += 8) {
        int a = static_cast<int>((actual >> shift) & 0xFF), e = static_cast<int>((expected >> shift) & 0xFF);
        if (std::abs(a - e) > tolerance)
            return ::testing::AssertionFailure() << std::hex << "pixel 0x" << actual << " is not near 0x" << expected;
    }
    return ::testing::AssertionSuccess();
}

class SdlRendererTest : public ::testing::Test {
protected:
    static constexpr engine::Vec2i SIZE{64, 64};

    void SetUp() override {
        SdlBackendOptions options;
        options.mode = SdlBackendOptions::Mode::Offscreen;
        options.size = SIZE;
        options.audio = false;
        std::string error;
        backend_ = SdlBackend::Create(options, &error);
        // A fatal failure in SetUp keeps the test body from running, so the tests can use backend_
        // without checking it.
        ASSERT_TRUE(backend_) << error;
    }

    // Renders and reads the frame back.
    Texture RenderAndCapture(const engine::DrawList& list) {
        backend_->Render(list);
        // The 1 by 1 size is only a start: the capture has to bring the texture to the screen's
        // size, which the first test asserts.
        Texture frame(1, 1);
        // EXPECT and not ASSERT, because the fatal macros return without a value and this function
        // has to return a texture.
        EXPECT_TRUE(backend_->CaptureScreen(frame));
        return frame;
    }

    std::unique_ptr<SdlBackend> backend_;
};

TEST_F(SdlRendererTest, ColouredQuadsFillTheirAreaOverTheClearColour) {
    DrawListBuilder b(SIZE, CLEAR);
    // The four numbers are left, top, right and bottom edges, so the red quad covers pixels 8 to
    // 23 both ways.
    b.Quad(8, 8, 24, 24, RED).Quad(40, 40, 56, 56, GREEN);
    Texture frame = RenderAndCapture(b.list());
    ASSERT_EQ(frame.width(), SIZE.x);
    ASSERT_EQ(frame.height(), SIZE.y);
    EXPECT_TRUE(Near(frame.GetPixel(16, 16), RED));
    // Close to the left and bottom edges, so a quad two pixels too far right or too high would
    // miss it.
    EXPECT_TRUE(Near(frame.GetPixel(9, 22), RED));
    EXPECT_TRUE(Near(frame.GetPixel(48, 48), GREEN));
    EXPECT_TRUE(Near(frame.GetPixel(30, 30), CLEAR_PIXEL));
    EXPECT_TRUE(Near(frame.GetPixel(16, 40), CLEAR_PIXEL));  // y is down: the red quad is at the top
    EXPECT_TRUE(Near(frame.GetPixel(2, 2), CLEAR_PIXEL));
}

TEST_F(SdlRendererTest, ClipRectangleLimitsItsBatchOnly) {
    // Unlike a quad, a Rect is position and size: this one covers x 40 to 55 and y 8 to 23, wholly
    // inside the green quad.
    Rect clip{40, 8, 16, 16};
    DrawListBuilder b(SIZE, CLEAR);
    b.Quad(32, 0, 64, 32, GREEN, nullptr, &clip).Quad(0, 32, 32, 64, RED);
    Texture frame = RenderAndCapture(b.list());
    EXPECT_TRUE(Near(frame.GetPixel(48, 16), GREEN));
    EXPECT_TRUE(Near(frame.GetPixel(34, 2), CLEAR_PIXEL));   // inside the quad, outside the clip
    EXPECT_TRUE(Near(frame.GetPixel(60, 28), CLEAR_PIXEL));
    EXPECT_TRUE(Near(frame.GetPixel(4, 60), RED));  // the next batch is not clipped
}

TEST_F(SdlRendererTest, EmptyClipDrawsNothing) {
    // Zero width with a height left over. An empty clip must hide the whole batch and not be taken
    // for a missing clip, which would paint the screen red.
    Rect empty{10, 10, 0, 5};
    DrawListBuilder b(SIZE, CLEAR);
    b.Quad(0, 0, 64, 64, RED, nullptr, &empty);
    Texture frame = RenderAndCapture(b.list());
    EXPECT_TRUE(Near(frame.GetPixel(32, 32), CLEAR_PIXEL));
    EXPECT_TRUE(Near(frame.GetPixel(10, 10), CLEAR_PIXEL));
}

TEST_F(SdlRendererTest, TexturedQuadSamplesItsTextureTopRowFirst) {
    Texture checker(2, 2);
    // With linear filtering the probes would pick up about 8 of 255 from a neighbouring texel,
    // more than Near allows, since a pixel's centre is half a pixel off the texel's centre.
    checker.filter = engine::TextureFilter::Point;
    checker.SetPixel(0, 0, RED);
    checker.SetPixel(1, 0, GREEN);
    checker.SetPixel(0, 1, BLUE);
    checker.SetPixel(1, 1, WHITE);
    DrawListBuilder b(SIZE, CLEAR);
    // Two texels over 32 pixels make blocks of 16, so probes at 8 and 24 fall in the middle of
    // each block.
    b.Quad(0, 0, 32, 32, WHITE, &checker);
    Texture frame = RenderAndCapture(b.list());
    EXPECT_TRUE(Near(frame.GetPixel(8, 8), RED));
    EXPECT_TRUE(Near(frame.GetPixel(24, 8), GREEN));
    EXPECT_TRUE(Near(frame.GetPixel(8, 24), BLUE));
    EXPECT_TRUE(Near(frame.GetPixel(24, 24), WHITE));
    EXPECT_TRUE(Near(frame.GetPixel(48, 48), CLEAR_PIXEL));
}

TEST(SdlRenderer, AFullScreenBackdropOfALargeTextureDrawsWhole) {
    // The software renderer gets big textured triangles in pieces; a portrait backdrop
    // taller than the screen must still come out whole, each part from its texture band.
    constexpr engine::Vec2i SCREEN{1080, 1920};
    SdlBackendOptions options;
    options.mode = SdlBackendOptions::Mode::Offscreen;
    options.size = SCREEN;
    options.audio = false;
    std::string error;
    auto backend = SdlBackend::Create(options, &error);
    ASSERT_TRUE(backend) << error;
    // Taller than the screen, running past its top and bottom edges.
    Texture quarters(1080, 2340);
    // Four colours meet at column 540 and row 1170, so a piece drawn with the wrong part of the
    // texture shows up as a wrong colour.
    for (int y = 0; y < 2340; ++y)
        for (int x = 0; x < 1080; ++x) quarters.SetPixel(x, y, y < 1170 ? (x < 540 ? RED : GREEN) : (x < 540 ? BLUE : WHITE));
    DrawListBuilder b(SCREEN, CLEAR);
    // From -210 to 2130 is 2340 rows, the texture's own height, so texels map one to one and
    // texture row 1170 lands on screen row 960, the middle.
    b.Quad(0, -210, 1080, 2130, WHITE, &quarters);
    backend->Render(b.list());
    Texture frame(1, 1);
    ASSERT_TRUE(backend->CaptureScreen(frame));
    // Corners first, then two points 10 pixels either side of the centre, where a wrong seam would
    // show. Column 540 is the first green one, so a shift of one texel would turn it red.
    for (auto [x, y, expected] : {std::tuple{10, 10, RED}, {1070, 10, GREEN}, {10, 1910, BLUE}, {1070, 1910, WHITE},
                                  {530, 950, RED}, {550, 970, WHITE}, {540, 300, GREEN}, {300, 1500, BLUE}})
        EXPECT_TRUE(Near(frame.GetPixel(x, y), expected)) << x << "," << y;
}

TEST_F(SdlRendererTest, VertexColourTintsTheTexture) {
    Texture white(4, 4);
    white.Fill(WHITE);
    DrawListBuilder b(SIZE, CLEAR);
    // The vertex colour multiplies the texel, and white leaves it unchanged; a renderer that
    // ignored it would draw white.
    b.Quad(0, 0, 64, 64, 0x00FF00FF, &white);
    EXPECT_TRUE(Near(RenderAndCapture(b.list()).GetPixel(32, 32), GREEN));
}

TEST_F(SdlRendererTest, AlphaBlendsOverWhatIsBelow) {
    Texture halfWhite(4, 4);
    halfWhite.Fill(0xFFFFFF80);
    DrawListBuilder b(SIZE, Color::Black());
    b.Quad(0, 0, 32, 64, 0xFF000080)             // half red, untextured
        .Quad(32, 0, 64, 64, WHITE, &halfWhite)  // half white from the texture's alpha
        .Quad(0, 32, 64, 64, 0x0000FF40);        // a quarter blue over both
    Texture frame = RenderAndCapture(b.list());
    // Alpha 0x80 is about 0.5, so red over black gives 255 * 0.5, about 0x80.
    EXPECT_TRUE(Near(frame.GetPixel(16, 16), 0x800000FF, 4));
    EXPECT_TRUE(Near(frame.GetPixel(48, 16), 0x808080FF, 4));
    // Alpha 0x40 is about a quarter: red keeps 128 * 0.75 = 96 = 0x60 and blue gains 64 = 0x40.
    // The grey side gets 96 + 64 = 160 = 0xA0 in blue. The batches must blend in list order for
    // these values to come out.
    EXPECT_TRUE(Near(frame.GetPixel(16, 48), 0x600040FF, 4));
    EXPECT_TRUE(Near(frame.GetPixel(48, 48), 0x6060A0FF, 4));
}

TEST_F(SdlRendererTest, TriangleFanFillsItsPolygon) {
    DrawListBuilder b(SIZE, CLEAR);
    b.Fan({32, 32}, 20, 12, RED);
    Texture frame = RenderAndCapture(b.list());
    EXPECT_TRUE(Near(frame.GetPixel(32, 32), RED));
    // This probe and the next lie 16 and 15 pixels from the centre, within the radius of 20; the
    // two after them are about 25 away.
    EXPECT_TRUE(Near(frame.GetPixel(32, 16), RED));
    EXPECT_TRUE(Near(frame.GetPixel(47, 32), RED));
    EXPECT_TRUE(Near(frame.GetPixel(14, 14), CLEAR_PIXEL));  // the box's corner lies outside the circle
    EXPECT_TRUE(Near(frame.GetPixel(50, 50), CLEAR_PIXEL));
}

TEST_F(SdlRendererTest, BrokenBatchesAreSkippedAndTheRestDrawn) {
    Texture empty(0, 0);
    DrawListBuilder b(SIZE, CLEAR);
    b.Quad(0, 0, 32, 32, RED, &empty).Quad(32, 32, 64, 64, GREEN);
    engine::DrawBatch pastTheEnd;
    // 600 indices from the sixth on run far past the end of a list holding two quads.
    pastTheEnd.firstIndex = 6;
    pastTheEnd.indexCount = 600;
    // Goes in front, so the green quad appears only if drawing carries on after both broken
    // batches.
    b.list().batches.insert(b.list().batches.begin(), pastTheEnd);
    Texture frame = RenderAndCapture(b.list());
    EXPECT_TRUE(Near(frame.GetPixel(16, 16), CLEAR_PIXEL));
    EXPECT_TRUE(Near(frame.GetPixel(48, 48), GREEN));
}

TEST_F(SdlRendererTest, TexturesUploadOncePerVersionAndGoWhenUnused) {
    auto texture = std::make_shared<Texture>(8, 8);
    texture->Fill(RED);
    auto& cache = backend_->textureCache();
    {
        // The list refers to the texture by plain pointer, so it lives in an inner block that ends
        // before the texture is released.
        DrawListBuilder b(SIZE, CLEAR);
        b.Quad(0, 0, 32, 32, WHITE, texture.get()).Quad(32, 0, 64, 32, WHITE, texture.get());
        // Two quads in three frames use the texture six times, yet one upload has to serve them
        // all.
        for (int i = 0; i < 3; ++i) backend_->Render(b.list());
        EXPECT_EQ(cache.uploads(), 1);

        texture->Fill(GREEN);
        texture->MarkDirty();
        Texture frame = RenderAndCapture(b.list());
        EXPECT_EQ(cache.uploads(), 2);
        EXPECT_TRUE(Near(frame.GetPixel(16, 16), GREEN));
        // The new version takes the place of the old one and adds no second entry.
        EXPECT_EQ(cache.size(), 1u);
    }
    texture.reset();
    DrawListBuilder nothing(SIZE, CLEAR);
    // Eviction is driven by rendered frames, so empty ones are enough. The extra 30 leave room for
    // an entry that goes a little after the limit.
    for (uint64_t i = 0; i <= engine::SdlTextureCache::EVICT_AFTER_FRAMES + 30; ++i) backend_->Render(nothing.list());
    EXPECT_EQ(cache.size(), 0u);
}

TEST_F(SdlRendererTest, CaptureNeedsARenderedFrameAndFollowsResize) {
    Texture frame(1, 1);
    EXPECT_FALSE(backend_->CaptureScreen(frame));
    ASSERT_TRUE(backend_->Resize({48, 80}));
    EXPECT_EQ(backend_->ScreenSize(), (engine::Vec2i{48, 80}));
    DrawListBuilder b({48, 80}, CLEAR);
    // Rows 60 to 79 reach below the old height of 64, so the red probe at row 70 exists only if
    // the resize took effect.
    b.Quad(0, 60, 48, 80, RED);
    frame = RenderAndCapture(b.list());
    EXPECT_EQ(frame.width(), 48);
    EXPECT_EQ(frame.height(), 80);
    EXPECT_TRUE(Near(frame.GetPixel(24, 70), RED));
    EXPECT_TRUE(Near(frame.GetPixel(24, 10), CLEAR_PIXEL));
    EXPECT_FALSE(backend_->Resize({0, 80}));
}

}  // namespace
