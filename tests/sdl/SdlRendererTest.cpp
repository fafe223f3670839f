#include "engine/backend/sdl/SdlRenderer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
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
    Rect clip{40, 8, 16, 16};
    DrawListBuilder b(SIZE, CLEAR);
    b.Quad(32, 0, 64, 32, GREEN, nullptr, &clip).Quad(0, 32, 32, 64, RED);
    Texture frame = RenderAndCapture(b.list());
    EXPECT_TRUE(Near(frame.GetPixel(48, 16), GREEN));
    EXPECT_TRUE(Near(frame.GetPixel(34, 2), CLEAR_PIXEL));  // inside the quad, outside the clip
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
    for (int y = 0; y < 2340; ++y)
        for (int x = 0; x < 1080; ++x)
            quarters.SetPixel(x, y, y < 1170 ? (x < 540 ? RED : GREEN) : (x < 540 ? BLUE : WHITE));
    DrawListBuilder b(SCREEN, CLEAR);
    b.Quad(0, -210, 1080, 2130, WHITE, &quarters);
    backend->Render(b.list());
    Texture frame(1, 1);
    ASSERT_TRUE(backend->CaptureScreen(frame));
    for (auto [x, y, expected] : {std::tuple{10, 10, RED},
                                  {1070, 10, GREEN},
                                  {10, 1910, BLUE},
                                  {1070, 1910, WHITE},
                                  {530, 950, RED},
                                  {550, 970, WHITE},
                                  {540, 300, GREEN},
                                  {300, 1500, BLUE}})
        EXPECT_TRUE(Near(frame.GetPixel(x, y), expected)) << x << "," << y;
}

// An offscreen software backend of `size` drawing the fast way or the reference way.
std::unique_ptr<SdlBackend> Software(engine::Vec2i size, engine::SoftwareDrawing drawing) {
    SdlBackendOptions options;
    options.mode = SdlBackendOptions::Mode::Offscreen;
    options.size = size;
    options.audio = false;
    options.softwareDrawing = drawing;
    return SdlBackend::Create(options);
}

// SDL 2.26's triangle filler samples wrong texels and crashes once 4 x (twice the area) x
// (the largest texel coordinate) passes 2^31: for a right triangle of side s over a whole
// T x T picture that is s^2 * T > 2^29. Each case is one triangle just inside the bound
// (drawn whole) and one just past where SDL fails (drawn in pieces); both must show every
// texel where it belongs.
TEST(SdlRenderer, TrianglesPastTheFillersLimitAreDrawnInPiecesAndBothSidesLookRight) {
    struct Case {
        int texture, side;
        bool split;
    };
    for (Case c : {Case{1024, 700, false}, Case{1024, 730, true}, Case{256, 1400, false}, Case{256, 1460, true},
                   Case{2048, 490, false}, Case{2048, 530, true}}) {
        SCOPED_TRACE(::testing::Message() << c.texture << " texels, side " << c.side);
        Texture picture(c.texture, c.texture);
        picture.filter = engine::TextureFilter::Point;
        for (int y = 0; y < c.texture; ++y)
            for (int x = 0; x < c.texture; ++x)
                picture.SetPixel(x, y,
                                 (static_cast<uint32_t>(x & 0xFF) << 24) | (static_cast<uint32_t>(y & 0xFF) << 16) |
                                     (static_cast<uint32_t>((x >> 8) * 16 + (y >> 8)) << 8) | 0xFF);
        const engine::Vec2i size{c.side + 2, c.side + 2};
        auto backend = Software(size, engine::SoftwareDrawing::Fast);
        ASSERT_TRUE(backend);
        DrawListBuilder b(size, CLEAR);
        const auto s = static_cast<float>(c.side);
        b.list().vertices = {{{0, 0}, {0, 0}, WHITE}, {{s, 0}, {1, 0}, WHITE}, {{s, s}, {1, 1}, WHITE}};
        b.Batch({0, 1, 2}, &picture, nullptr);
        backend->Render(b.list());
        EXPECT_EQ(backend->drawer().stats().split, c.split ? 1 : 0);
        Texture frame(1, 1);
        ASSERT_TRUE(backend->CaptureScreen(frame));
        int wrong = 0, samples = 0;
        for (int y = 2; y < c.side - 2; y += 13) {
            for (int x = y + 3; x < c.side - 2; x += 13) {
                const uint32_t got = frame.GetPixel(x, y);
                const float u = (static_cast<float>(x) + 0.5f) / s * static_cast<float>(c.texture);
                const float v = (static_cast<float>(y) + 0.5f) / s * static_cast<float>(c.texture);
                bool near = false;
                for (int dy = -2; dy <= 2 && !near; ++dy)
                    for (int dx = -2; dx <= 2 && !near; ++dx) {
                        const int tx = static_cast<int>(u) + dx, ty = static_cast<int>(v) + dy;
                        near =
                            tx >= 0 && ty >= 0 && tx < c.texture && ty < c.texture && picture.GetPixel(tx, ty) == got;
                    }
                ++samples;
                wrong += !near;
            }
        }
        EXPECT_GT(samples, 500);
        EXPECT_EQ(wrong, 0) << "of " << samples << " samples";
    }
}

// A smooth picture with a few hard edges, as photos and drawn art are.
Texture Painting(int w, int h, uint32_t seed) {
    Texture t(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const auto r = static_cast<uint32_t>(128 + 100 * std::sin(0.013 * x + seed));
            const auto g = static_cast<uint32_t>(128 + 100 * std::cos(0.011 * y + 0.007 * x));
            const auto bl = static_cast<uint32_t>(((x / 64 + y / 64 + seed) % 2) ? 200 : 60);
            const uint32_t a = ((x * 3 + y) % 97 < 80) ? 0xFF : 0x80;
            t.SetPixel(x, y, (r << 24) | (g << 16) | (bl << 8) | (seed % 2 ? 0xFF : a));
        }
    return t;
}

// How far two frames are apart: the mean channel difference and the share of pixels with a
// channel more than 48 apart (an edge a pixel off, a texel picked the other side of a seam).
struct FrameDifference {
    double mean = 0, far = 0;
};
FrameDifference Compare(const Texture& a, const Texture& b) {
    FrameDifference d;
    uint64_t sum = 0, far = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const uint32_t p = a.GetPixel(x, y), q = b.GetPixel(x, y);
            int worst = 0;
            for (int shift = 8; shift < 32; shift += 8) {
                const int diff =
                    std::abs(static_cast<int>((p >> shift) & 0xFF) - static_cast<int>((q >> shift) & 0xFF));
                sum += static_cast<uint64_t>(diff);
                worst = std::max(worst, diff);
            }
            far += worst > 48;
        }
    const double pixels = static_cast<double>(a.width()) * a.height();
    d.mean = static_cast<double>(sum) / (3 * pixels);
    d.far = static_cast<double>(far) / pixels;
    return d;
}

// The fast software path against the reference (textured triangles in small pieces, no
// rectangle path) on a busy portrait screen: photos, opaque and translucent pictures, a
// mirrored and an upside-down copy, atlas pieces with fractional texture coordinates,
// text-like glyph quads, a clipped list, a rotated picture, a gradient panel and a round
// badge (triangles), and one large textured triangle past the filler's limit.
TEST(SdlRenderer, TheFastSoftwarePathDrawsABusyScreenAsTheReferenceDoes) {
    constexpr engine::Vec2i SCREEN{1080, 1920};
    Texture photo = Painting(1024, 683, 1), art = Painting(512, 512, 2), glyphs = Painting(256, 128, 3);
    DrawListBuilder b(SCREEN, CLEAR);
    b.Quad(0, 0, 1080, 1920, 0x1B2430FF);
    b.Quad(0, 200, 1080, 920, WHITE, &photo).Quad(0, 960, 1080, 1680, 0xFFFFFFC0, &art);
    auto quad = [&](float x0, float y0, float x1, float y1, engine::Vec2 uv0, engine::Vec2 uv1, uint32_t color,
                    const Texture* t, const Rect* clip = nullptr) {
        auto base = static_cast<uint32_t>(b.list().vertices.size());
        b.list().vertices.push_back({{x0, y0}, uv0, color});
        b.list().vertices.push_back({{x1, y0}, {uv1.x, uv0.y}, color});
        b.list().vertices.push_back({{x1, y1}, uv1, color});
        b.list().vertices.push_back({{x0, y1}, {uv0.x, uv1.y}, color});
        b.Batch({base, base + 1, base + 2, base, base + 2, base + 3}, t, clip);
    };
    quad(40, 40, 540, 540, {1, 0}, {0, 1}, WHITE, &art);         // mirrored
    quad(560, 40, 1060, 540, {0, 1}, {1, 0}, 0xFFE0C0FF, &art);  // upside down, tinted
    for (int i = 0; i < 60; ++i) {
        const float x = static_cast<float>((i * 97) % 1000), y = static_cast<float>(600 + (i * 53) % 1200);
        const float u = 0.1f * static_cast<float>(i % 9);
        quad(x, y, x + 64, y + 64, {u + 0.013f, 0.27f}, {u + 0.095f, 0.3621f}, 0xFFFFFFD0, &art);
    }
    for (int c = 0; c < 34; ++c) {
        const float u = static_cast<float>(c % 16) / 16.0f;
        quad(60 + static_cast<float>(c) * 28, 1750, 82 + static_cast<float>(c) * 28, 1780, {u, 0},
             {u + 1.0f / 16, 0.25f}, 0xF2E8D5FF, &glyphs);
    }
    Rect clip{40, 1800, 1000, 100};
    for (int i = 0; i < 15; ++i)
        b.Quad(40 + static_cast<float>(i) * 80, 1790, 110 + static_cast<float>(i) * 80, 1910, 0x2B3A4FFF, nullptr,
               &clip);
    // A picture turned a little: its corners are not on a rectangle's axes.
    {
        auto base = static_cast<uint32_t>(b.list().vertices.size());
        b.list().vertices.push_back({{300, 700}, {0, 0}, WHITE});
        b.list().vertices.push_back({{700, 760}, {1, 0}, WHITE});
        b.list().vertices.push_back({{640, 1160}, {1, 1}, WHITE});
        b.list().vertices.push_back({{240, 1100}, {0, 1}, WHITE});
        b.Batch({base, base + 1, base + 2, base, base + 2, base + 3}, &art, nullptr);
    }
    // A panel shading from top to bottom.
    {
        auto base = static_cast<uint32_t>(b.list().vertices.size());
        b.list().vertices.push_back({{100, 1200}, {0, 0}, 0x804020FF});
        b.list().vertices.push_back({{500, 1200}, {0, 0}, 0x804020FF});
        b.list().vertices.push_back({{500, 1400}, {0, 0}, 0x20408080});
        b.list().vertices.push_back({{100, 1400}, {0, 0}, 0x20408080});
        b.Batch({base, base + 1, base + 2, base, base + 2, base + 3}, nullptr, nullptr);
    }
    b.Fan({800, 1300}, 90, 24, 0xC0A040FF);
    // One textured triangle larger than the filler can take whole.
    {
        auto base = static_cast<uint32_t>(b.list().vertices.size());
        b.list().vertices.push_back({{0, 1000}, {0, 0}, 0xFFFFFFA0});
        b.list().vertices.push_back({{1080, 1100}, {1, 0}, 0xFFFFFFA0});
        b.list().vertices.push_back({{200, 1900}, {0.5f, 1}, 0xFFFFFFA0});
        b.Batch({base, base + 1, base + 2}, &photo, nullptr);
    }

    auto fast = Software(SCREEN, engine::SoftwareDrawing::Fast);
    auto reference = Software(SCREEN, engine::SoftwareDrawing::Pieces);
    ASSERT_TRUE(fast && reference);
    fast->Render(b.list());
    reference->Render(b.list());
    EXPECT_GT(fast->drawer().stats().rectangles, 100);
    EXPECT_EQ(fast->drawer().stats().split, 1);
    EXPECT_EQ(reference->drawer().stats().rectangles, 0);
    Texture a(1, 1), r(1, 1);
    ASSERT_TRUE(fast->CaptureScreen(a));
    ASSERT_TRUE(reference->CaptureScreen(r));
    const FrameDifference d = Compare(a, r);
    // Rectangles are copied with the picture's own filtering where the pieces sample the
    // nearest texel: hard edges inside a scaled picture soften by a pixel, nothing more.
    EXPECT_LT(d.mean, 1.5) << "far: " << d.far;
    EXPECT_LT(d.far, 0.025) << "mean: " << d.mean;
    // And the comparison sees a real fault: the same screen without its mirrored copy.
    b.list().batches.erase(b.list().batches.begin() + 3);
    fast->Render(b.list());
    ASSERT_TRUE(fast->CaptureScreen(a));
    EXPECT_GT(Compare(a, r).far, 0.05);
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
