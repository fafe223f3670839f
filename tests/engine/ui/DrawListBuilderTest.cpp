#include "engine/ui/DrawListBuilder.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using engine::Vec2;

// Glyph-sized textured rectangles (with a glyph's band of the atlas) along a line of text,
// on the screen, across its edges and across a clip's, at canvas scales whose rounding is
// not exact: the texture coordinates of every corner stay within the band. Renderers
// refuse coordinates outside 0..1 and drop the whole batch that holds one.
TEST(DrawListBuilder, ACutRectangleKeepsItsTextureCoordinatesInsideItsBand) {
    const Vec2 uvTL{0.307617188f, 0}, uvBR{0.3125f, 0.021484375f};
    struct Case {
        engine::Vec2i screen;
        float scale;
        Vec2 origin;  // where the rectangles' space starts on the screen, in pixels
        bool clipped;
    };
    for (const Case& c :
         {Case{{768, 1024}, 768.0f / 1080, {256, 59.7333374f}, false},
          Case{{768, 1024}, 768.0f / 1080, {384.7f, 300.1f}, true},
          Case{{1536, 2048}, 1536.0f / 1080, {512, 119.466675f}, false}, Case{{540, 960}, 0.5f, {0, 0}, true}}) {
        SCOPED_TRACE(std::to_string(c.screen.x) + "x" + std::to_string(c.screen.y) + (c.clipped ? " clipped" : ""));
        engine::DrawList list;
        list.screenSize = c.screen;
        engine::DrawListBuilder builder;
        builder.Begin(list);
        builder.SetMatrix({c.scale, 0, 0, -c.scale, c.origin.x, c.origin.y});  // y up
        if (c.clipped) builder.SetClip(true, {101.3f, 57.7f, 333.3f, 417.9f});
        const float across = c.screen.x / c.scale, down = c.screen.y / c.scale;
        for (int i = 0; i < 400; ++i) {
            const float step = static_cast<float>(i) * 11.2500191f;
            builder.Rectangle({15.4687519f + step - c.origin.x / c.scale, -14.928565f, 7.14285755f, 31.4285717f}, uvTL,
                              uvBR, 0xFFFFFFFF);
            builder.Rectangle({-20 + step * 0.37f, -down + step * 0.53f, 23.7f, 31.3f}, uvTL, uvBR, 0xFFFFFFFF);
            builder.Rectangle({-20 + step * 0.61f - across * 0.1f, -step * 0.29f, 23.7f, 31.3f}, uvTL, uvBR,
                              0xFFFFFFFF);
        }
        ASSERT_GT(list.vertices.size(), 100u);  // a good part of them is drawn
        int outside = 0;
        for (const auto& v : list.vertices)
            if (v.uv.x < uvTL.x || v.uv.x > uvBR.x || v.uv.y < uvTL.y || v.uv.y > uvBR.y) ++outside;
        EXPECT_EQ(outside, 0) << "of " << list.vertices.size() << " corners";
    }
}

}  // namespace
