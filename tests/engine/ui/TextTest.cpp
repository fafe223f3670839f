#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <iterator>

#include "engine/gfx/Font.h"
#include "tests/engine/ui/UiTestSupport.h"

namespace {

using casebook::test::UiScene;
using engine::Vec2;

std::shared_ptr<engine::Font> DemoFont() {
    std::ifstream in(std::string(CASEBOOK_ASSETS_DIR) + "/Fonts/OpenSans-Regular.ttf", std::ios::binary);
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return engine::Font::FromBytes(std::move(bytes), "OpenSans-Regular");
}

// The width of a plain line: the font's advances plus its kerning between neighbours.
float Width(const engine::Font& font, std::string_view s, float size) {
    float w = 0;
    for (size_t i = 0; i < s.size(); ++i) {
        w += font.Advance(static_cast<unsigned char>(s[i]), size);
        if (i > 0) w += font.Kerning(static_cast<unsigned char>(s[i - 1]), static_cast<unsigned char>(s[i]), size);
    }
    return w;
}

struct TextScene : UiScene {
    explicit TextScene(engine::Vec2i screen = {1080, 1920}) : UiScene(screen), font(DemoFont()) {}
    engine::Text* Label(const char* s, Vec2 size, engine::TextAnchor alignment = engine::TextAnchor::UpperLeft) {
        auto* t = Node("Label", nullptr, {0, 0}, size)->AddComponent<engine::Text>();
        t->font = font;
        t->text = s;
        t->fontSize = 40;
        t->alignment = alignment;
        return t;
    }
    std::shared_ptr<engine::Font> font;
};

TEST(Text, WrapsAtWordsAndAlignsEachLineByTheFontsAdvances) {
    TextScene ui;
    ASSERT_TRUE(ui.font);
    float helloWorld = Width(*ui.font, "Hello world", 40);
    float again = Width(*ui.font, "again", 40);
    float boxWidth = helloWorld + 5;  // "Hello world again" does not fit on one line
    auto* text = ui.Label("Hello world again", {boxWidth, 300});
    const auto& placed = text->placedChars();
    ASSERT_EQ(placed.size(), 17u);
    ASSERT_EQ(text->lineWidths().size(), 2u);
    EXPECT_NEAR(text->lineWidths()[0], helloWorld, 1e-3);
    EXPECT_NEAR(text->lineWidths()[1], again, 1e-3);
    float left = -boxWidth / 2;
    EXPECT_NEAR(placed[0].pen.x, left, 1e-3);   // 'H'
    EXPECT_NEAR(placed[12].pen.x, left, 1e-3);  // 'a' starts the second line
    float lineHeight = ui.font->LineHeight(40);
    EXPECT_NEAR(placed[0].pen.y - placed[12].pen.y, lineHeight, 1e-3);
    // The first baseline sits one ascender (plus half the line gap) below the top.
    float gap = lineHeight - (ui.font->Ascender(40) - ui.font->Descender(40));
    EXPECT_NEAR(placed[0].pen.y, 150 - gap / 2 - ui.font->Ascender(40), 1e-3);

    // Right alignment: each line ends at the right edge.
    text->alignment = engine::TextAnchor::LowerRight;
    const auto& right = text->placedChars();
    EXPECT_NEAR(right[12].pen.x + again, boxWidth / 2, 1e-3);
    EXPECT_NEAR(right[0].pen.x + helloWorld, boxWidth / 2, 1e-3);
    // Centred lines are centred on the rectangle; the block is centred vertically.
    text->alignment = engine::TextAnchor::MiddleCenter;
    const auto& centre = text->placedChars();
    EXPECT_NEAR(centre[12].pen.x + again / 2, 0, 1e-3);
    EXPECT_NEAR(centre[0].pen.y, lineHeight - gap / 2 - ui.font->Ascender(40), 1e-3);
}

TEST(Text, OverflowTruncationAndPreferredSizes) {
    TextScene ui;
    auto* text = ui.Label("one two three four", {10, 1000});
    // Wrapping a box narrower than any word gives one word per line (words break by letter
    // only when a single word is wider than the box: here every word is).
    EXPECT_GE(text->lineWidths().size(), 4u);
    text->horizontalOverflow = engine::HorizontalWrapMode::Overflow;
    EXPECT_EQ(text->lineWidths().size(), 1u);
    EXPECT_NEAR(text->preferredWidth(), Width(*ui.font, "one two three four", 40), 1e-3);

    text->text = "a\nb\nc";
    text->transform().sizeDelta = {300, ui.font->LineHeight(40) * 2.5f};
    EXPECT_EQ(text->lineWidths().size(), 2u);  // the third line does not fit and is dropped
    EXPECT_NEAR(text->preferredHeight(), ui.font->LineHeight(40) * 3, 1e-3);
    text->verticalOverflow = engine::VerticalWrapMode::Overflow;
    EXPECT_EQ(text->lineWidths().size(), 3u);
    text->lineSpacing = 1.5f;
    EXPECT_NEAR(text->preferredHeight(), ui.font->LineHeight(40) * 4.5f, 1e-3);
}

TEST(Text, RichTextTagsStyleRunsAndUnknownTagsStayText) {
    TextScene ui;
    auto* text = ui.Label("<b>B</b><color=#FF000080>r</color><size=20>s</size><i>", {2000, 300});
    const auto& placed = text->placedChars();
    ASSERT_EQ(placed.size(), 6u);  // B, r, s and the three visible characters "<i>"
    EXPECT_TRUE(placed[0].style.bold);
    EXPECT_FALSE(placed[1].style.bold);
    EXPECT_TRUE(placed[1].style.hasColor);
    EXPECT_NEAR(placed[1].style.color.a, 128.0f / 255.0f, 1e-4);
    EXPECT_FLOAT_EQ(placed[2].style.size, 20);
    EXPECT_FLOAT_EQ(placed[3].style.size, 40);
    EXPECT_EQ(placed[3].style.codepoint, U'<');
    EXPECT_NEAR(placed[1].pen.x - placed[0].pen.x, ui.font->Advance('B', 40, true), 1e-3);
    text->richText = false;
    EXPECT_EQ(text->placedChars().size(), text->text.size());
}

TEST(Text, BestFitPicksTheLargestSizeThatFits) {
    TextScene ui;
    auto* text = ui.Label("A rather long sentence that needs room", {300, 120});
    text->bestFit = true;
    text->minSize = 10;
    text->maxSize = 80;
    float size = text->resolvedFontSize();
    EXPECT_LT(size, 40);
    EXPECT_GE(size, 10);
    // One size up no longer fits.
    auto* probe = ui.Label(text->text.c_str(), {300, 120});
    probe->fontSize = size + 1;
    probe->verticalOverflow = engine::VerticalWrapMode::Overflow;
    EXPECT_GT(probe->preferredHeight(), 120);
    probe->fontSize = size;
    EXPECT_LE(probe->preferredHeight(), 120 + 1e-3);
}

TEST(Text, GlyphQuadsAreScaledToTheScreenButMeasuredInCanvasUnits) {
    for (engine::Vec2i screen : {engine::Vec2i{1080, 1920}, engine::Vec2i{720, 1280}}) {
        TextScene ui(screen);
        auto* text = ui.Label("Hi there", {600, 100});
        const engine::DrawList& list = ui.Draw();
        // Seven visible glyphs (the space draws nothing), one quad each, in the atlas's batch.
        EXPECT_EQ(list.vertices.size(), 7u * 4u);
        ASSERT_EQ(list.batches.size(), 1u);
        EXPECT_NE(list.batches[0].texture, nullptr);
        // The same canvas layout on both screens.
        EXPECT_NEAR(text->lineWidths()[0], Width(*ui.font, "Hi there", 40), 1e-3);
        // The glyphs were rasterized at the screen's pixel size, so they are sharp there.
        auto& atlas = ui.te->Get<engine::RenderSystem>().glyphs();
        size_t glyphs = atlas.glyphCount();
        int pixelSize = static_cast<int>(std::lround(40 * ui.canvas->scaleFactor()));
        const auto& h = atlas.Get(*ui.font, 'H', pixelSize, false);
        EXPECT_EQ(atlas.glyphCount(), glyphs) << "screen " << screen.x;
        // And the quad of the 'H' is that bitmap's size on screen (within the rounding of the size).
        float quadHeight = list.vertices[0].position.y - list.vertices[1].position.y;
        EXPECT_NEAR(quadHeight, static_cast<float>(h.height), 0.02f * static_cast<float>(h.height));
    }
}

TEST(Text, GlyphQuadsStartOnWholeScreenPixels) {
    // An odd screen width and an off-grid position put the pen between pixels.
    TextScene ui({721, 1283});
    auto* text = ui.Label("Crisp", {400, 100});
    text->transform().anchoredPosition = {0.37f, -0.21f};
    const engine::DrawList& list = ui.Draw();
    ASSERT_EQ(list.vertices.size(), 5u * 4u);
    for (size_t q = 0; q < 5; ++q) {
        const engine::Vec2 corner = list.vertices[q * 4 + 1].position;  // each quad's top-left
        EXPECT_FLOAT_EQ(corner.x, std::round(corner.x)) << "glyph " << q;
        EXPECT_FLOAT_EQ(corner.y, std::round(corner.y)) << "glyph " << q;
    }
}

}  // namespace
