/*
 * Loads the shipped fonts from the assets folder and checks glyph lookup, metrics, kerning,
 * rasterizing and the refusal of bad bytes. Most checks compare two results of the same font, at
 * two sizes or with and without bold, so few numbers depend on the typeface. A font that fails to
 * load comes back as null, and each test stops there.
 */
#include "engine/gfx/Font.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <numeric>
#include <string_view>

using namespace engine;

namespace {

// A file that cannot be opened gives an empty vector, so the failure shows up in the parser's
// error.
std::vector<uint8_t> ReadAsset(const std::string& relative) {
    std::ifstream in(std::string(CASEBOOK_ASSETS_DIR) + "/" + relative, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The expectation here only reports; null is still returned, so callers assert before they use the
// font.
std::shared_ptr<Font> LoadShipped(const std::string& file) {
    std::string error;
    auto font = Font::FromBytes(ReadAsset("Fonts/" + file), file, &error);
    EXPECT_NE(font, nullptr) << error;
    return font;
}

// Sums the alpha bytes, so a fully covered pixel counts 255 and an edge pixel its share.
int Coverage(const GlyphBitmap& g) { return std::accumulate(g.alpha.begin(), g.alpha.end(), 0); }

TEST(Font, ShippedFontsLoadAndHaveTheLatinGlyphs) {
    for (const char* file : {"OpenSans-Regular.ttf", "OpenSans-Bold.ttf", "RobotoSlab-Bold.otf"}) {
        auto font = LoadShipped(file);
        ASSERT_NE(font, nullptr) << file;
        for (char32_t c : std::u32string_view(U"AZaz09?!,.é€"))
            EXPECT_TRUE(font->HasGlyph(c)) << file << " " << uint32_t(c);
        EXPECT_FALSE(font->HasGlyph(U'\U0001F600')) << file;
    }
}

TEST(Font, MetricsScaleLinearlyWithTheSize) {
    auto font = LoadShipped("OpenSans-Regular.ttf");
    ASSERT_NE(font, nullptr);
    EXPECT_GT(font->Ascender(20), 0);
    EXPECT_LT(font->Descender(20), 0);
    // The descender is negative, so subtracting it adds the depth below the baseline.
    EXPECT_GE(font->LineHeight(20), font->Ascender(20) - font->Descender(20) - 0.01f);
    // Everything is compared with size 20: for 48 the factor is 48 / 20 = 2.4.
    for (float size : {7.0f, 13.5f, 48.0f, 100.0f}) {
        float k = size / 20.0f;
        EXPECT_NEAR(font->Ascender(size), font->Ascender(20) * k, 1e-3f);
        EXPECT_NEAR(font->Descender(size), font->Descender(20) * k, 1e-3f);
        EXPECT_NEAR(font->LineHeight(size), font->LineHeight(20) * k, 1e-3f);
        for (char32_t c : {U'W', U'i', U'l', U' '}) {
            EXPECT_NEAR(font->Advance(c, size), font->Advance(c, 20) * k, 1e-3f) << uint32_t(c);
        }
    }
    EXPECT_GT(font->Advance(U'W', 20), font->Advance(U'i', 20));
    // Synthetic bold widens the pen advance by a twenty-fourth of the size.
    EXPECT_NEAR(font->Advance(U'W', 48, true), font->Advance(U'W', 48) + 2.0f, 1e-3f);
}

TEST(Font, KerningPullsClassicPairsTogetherAndScales) {
    auto font = LoadShipped("OpenSans-Regular.ttf");
    ASSERT_NE(font, nullptr);
    float av = font->Kerning(U'A', U'V', 40);
    EXPECT_LT(av, 0);
    EXPECT_NEAR(font->Kerning(U'A', U'V', 80), av * 2, 1e-3f);
    // A pair with a glyph the font lacks has no kerning, and is no error.
    EXPECT_FLOAT_EQ(font->Kerning(U'A', U'\U0001F600', 40), 0);
}

TEST(Font, GlyphsRasterizeToCoverageThatGrowsWithSizeAndBold) {
    auto font = LoadShipped("OpenSans-Regular.ttf");
    ASSERT_NE(font, nullptr);
    GlyphBitmap a32 = font->Rasterize(U'A', 32);
    ASSERT_GT(a32.width, 0);
    ASSERT_GT(a32.height, 0);
    // One byte per pixel with no padding between rows.
    ASSERT_EQ(a32.alpha.size(), size_t(a32.width * a32.height));
    EXPECT_EQ(*std::max_element(a32.alpha.begin(), a32.alpha.end()), 255);
    // A capital stands on the baseline and reaches about 70% of the size above it.
    EXPECT_NEAR(a32.top, 23, 2);
    // 70% of 32 is 22.4; the slack of 2 covers rounding to whole pixels. Height equals top because
    // nothing hangs below the baseline.
    EXPECT_NEAR(a32.height, 23, 2);
    EXPECT_NEAR(a32.advance, font->Advance(U'A', 32), 1e-4f);

    GlyphBitmap a64 = font->Rasterize(U'A', 64);
    EXPECT_NEAR(a64.height, a32.height * 2, 2);
    // Doubling the size doubles both sides, so the area grows fourfold. The tolerance is a tenth
    // of the expected sum.
    EXPECT_NEAR(double(Coverage(a64)), Coverage(a32) * 4.0, Coverage(a32) * 0.4);

    GlyphBitmap bold = font->Rasterize(U'A', 32, true);
    EXPECT_GT(Coverage(bold), Coverage(a32) * 1.1);
    EXPECT_GT(bold.advance, a32.advance);

    GlyphBitmap space = font->Rasterize(U' ', 32);
    // A space has no pixels but still moves the pen.
    EXPECT_EQ(space.width, 0);
    EXPECT_GT(space.advance, 0);
    EXPECT_TRUE(font->Rasterize(U'A', 0).alpha.empty());
}

TEST(Font, BytesThatAreNotAFontGiveAnError) {
    std::string error;
    EXPECT_EQ(Font::FromBytes({}, "empty", &error), nullptr);
    EXPECT_FALSE(error.empty());
    std::vector<uint8_t> junk(4096, 0x5A);
    EXPECT_EQ(Font::FromBytes(junk, "junk", &error), nullptr);
    EXPECT_NE(error.find("junk"), std::string::npos);
    std::vector<uint8_t> cut = ReadAsset("Fonts/OpenSans-Regular.ttf");
    // Keeps the genuine start of a font file, so looking at its first bytes alone would not be
    // enough to refuse it.
    cut.resize(200);
    EXPECT_EQ(Font::FromBytes(cut, "cut", &error), nullptr);
}

}  // namespace
