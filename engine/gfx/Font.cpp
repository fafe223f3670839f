/*
 * Wraps a FreeType face held in memory and answers metric, kerning and glyph bitmap queries for
 * it. FromBytes opens the library and the face, and the font it returns owns both through Impl.
 * Metrics are read in font units and multiplied by Scale, so they don't depend on the pixel size
 * last set on the face; Rasterize alone sets that size. The const methods still fill the glyph and
 * advance caches in Impl, which the header's one-thread rule covers.
 */
#include "engine/gfx/Font.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H
#include FT_OUTLINE_H

#include <algorithm>
#include <cstdlib>
#include <unordered_map>

namespace engine {

namespace {

// Synthetic bold widens outlines by this fraction of the pixel size, as FreeType's own
// slot emboldening does, and the pen advance grows by the same amount.
constexpr float BOLD_STRENGTH = 1.0f / 24.0f;
// Rasterize returns an empty bitmap with a zero advance above this size.
constexpr int MAX_RASTER_SIZE = 4096;

// FT_Error_String returns null when FreeType was built without its message table, so the numeric
// code stands in.
std::string FreeTypeMessage(const char* what, FT_Error code) {
    const char* text = FT_Error_String(code);
    return std::string(what) + ": " + (text ? text : "FreeType error " + std::to_string(code));
}

}  // namespace

// The destructor body runs before the members are destroyed, so the face is closed while `bytes`
// still exists. `bytes` must not be resized or reassigned once the face is open.
struct Font::Impl {
    std::vector<uint8_t> bytes;  // FreeType reads the face from this memory for its lifetime
    FT_Library library = nullptr;
    FT_Face face = nullptr;
    // Pixel size last set on the face, 0 before the first; lets Rasterize skip setting the same
    // size again.
    int rasterSize = 0;
    std::unordered_map<char32_t, FT_UInt> glyphIndex;
    std::unordered_map<FT_UInt, float> advanceUnits;

    ~Impl() {
        // The face belongs to the library, so it goes first. Either may still be null when
        // FromBytes gave up early.
        if (face) FT_Done_Face(face);
        if (library) FT_Done_FreeType(library);
    }

    // Pixels per font unit. With 2048 units per em at size 32 it is 1/64, so an advance of 1024
    // units becomes 16 pixels. FromBytes refuses a face with zero units per em, which keeps this
    // division valid.
    float Scale(float pixelSize) const { return pixelSize / static_cast<float>(face->units_per_EM); }

    // Index 0 means the face has no glyph for the codepoint; that answer is cached too.
    FT_UInt GlyphIndex(char32_t codepoint) {
        auto it = glyphIndex.find(codepoint);
        if (it != glyphIndex.end()) return it->second;
        FT_UInt index = FT_Get_Char_Index(face, static_cast<FT_ULong>(codepoint));
        glyphIndex.emplace(codepoint, index);
        return index;
    }

    float AdvanceUnits(FT_UInt index) {
        auto it = advanceUnits.find(index);
        if (it != advanceUnits.end()) return it->second;
        FT_Fixed advance = 0;
        float units = 0;
        // FT_LOAD_NO_SCALE gives the advance in font units, so one cached value serves all sizes.
        // A failed lookup is cached as 0 and not tried again.
        if (FT_Get_Advance(face, index, FT_LOAD_NO_SCALE, &advance) == 0) units = static_cast<float>(advance);
        advanceUnits.emplace(index, units);
        return units;
    }
};

std::shared_ptr<Font> Font::FromBytes(std::vector<uint8_t> bytes, std::string name, std::string* error) {
    // Captures `name` by reference, so `name` may be moved from only after the last possible
    // failure.
    auto fail = [&](const std::string& message) -> std::shared_ptr<Font> {
        if (error) *error = name + ": " + message;
        return nullptr;
    };
    if (bytes.empty()) return fail("no font data");
    auto impl = std::make_unique<Impl>();
    impl->bytes = std::move(bytes);
    if (FT_Error e = FT_Init_FreeType(&impl->library)) return fail(FreeTypeMessage("FreeType", e));
    if (FT_Error e = FT_New_Memory_Face(impl->library, impl->bytes.data(), static_cast<FT_Long>(impl->bytes.size()), 0,
                                        &impl->face)) {
        // Keeps ~Impl from closing a face that never opened.
        impl->face = nullptr;
        return fail(FreeTypeMessage("not a font", e));
    }
    if (!FT_IS_SCALABLE(impl->face) || impl->face->units_per_EM == 0) return fail("not a scalable font");
    // GlyphIndex passes Unicode codepoints, so the face has to look them up in its Unicode
    // charmap.
    FT_Select_Charmap(impl->face, FT_ENCODING_UNICODE);
    auto font = std::shared_ptr<Font>(new Font());
    font->impl_ = std::move(impl);
    font->name_ = std::move(name);
    return font;
}

// Defined here because unique_ptr needs the complete Impl to delete it.
Font::~Font() = default;

float Font::Ascender(float pixelSize) const {
    return static_cast<float>(impl_->face->ascender) * impl_->Scale(pixelSize);
}

float Font::Descender(float pixelSize) const {
    return static_cast<float>(impl_->face->descender) * impl_->Scale(pixelSize);
}

float Font::LineHeight(float pixelSize) const {
    return static_cast<float>(impl_->face->height) * impl_->Scale(pixelSize);
}

float Font::Advance(char32_t codepoint, float pixelSize, bool bold) const {
    float advance = impl_->AdvanceUnits(impl_->GlyphIndex(codepoint)) * impl_->Scale(pixelSize);
    return bold ? advance + pixelSize * BOLD_STRENGTH : advance;
}

float Font::Kerning(char32_t left, char32_t right, float pixelSize) const {
    if (!FT_HAS_KERNING(impl_->face)) return 0;
    FT_UInt a = impl_->GlyphIndex(left), b = impl_->GlyphIndex(right);
    // Glyph 0 is the fallback box, for which a kerning pair has no meaning.
    if (a == 0 || b == 0) return 0;
    FT_Vector delta{0, 0};
    if (FT_Get_Kerning(impl_->face, a, b, FT_KERNING_UNSCALED, &delta) != 0) return 0;
    return static_cast<float>(delta.x) * impl_->Scale(pixelSize);
}

bool Font::HasGlyph(char32_t codepoint) const { return impl_->GlyphIndex(codepoint) != 0; }

GlyphBitmap Font::Rasterize(char32_t codepoint, int pixelSize, bool bold) const {
    GlyphBitmap out;
    if (pixelSize <= 0 || pixelSize > MAX_RASTER_SIZE) return out;
    // Set before anything below can fail, so a blank or failed glyph still moves the pen.
    out.advance = Advance(codepoint, static_cast<float>(pixelSize), bold);
    FT_Face face = impl_->face;
    if (impl_->rasterSize != pixelSize) {
        if (FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(pixelSize)) != 0) return out;
        impl_->rasterSize = pixelSize;
    }
    if (FT_Load_Glyph(face, impl_->GlyphIndex(codepoint), FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0) return out;
    FT_GlyphSlot slot = face->glyph;
    if (slot->format != FT_GLYPH_FORMAT_OUTLINE) return out;
    // Outline coordinates are in 1/64 pixel: at size 48 the strength is 48 / 24 * 64 = 128, or two
    // pixels. This has to happen before the outline is rendered.
    if (bold) FT_Outline_Embolden(&slot->outline, static_cast<FT_Pos>(pixelSize * BOLD_STRENGTH * 64.0f));
    if (FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL) != 0) return out;
    const FT_Bitmap& bitmap = slot->bitmap;
    if (bitmap.pixel_mode != FT_PIXEL_MODE_GRAY) return out;
    out.width = static_cast<int>(bitmap.width);
    out.height = static_cast<int>(bitmap.rows);
    out.left = slot->bitmap_left;
    out.top = slot->bitmap_top;
    out.alpha.resize(static_cast<size_t>(out.width) * static_cast<size_t>(out.height));
    const int pitch = std::abs(bitmap.pitch);
    for (int y = 0; y < out.height; ++y) {
        // A negative pitch stores the rows bottom-up.
        int row = bitmap.pitch >= 0 ? y : out.height - 1 - y;
        // Rows are copied one at a time because the pitch may be wider than the bitmap, while
        // `alpha` is tightly packed.
        std::copy_n(bitmap.buffer + static_cast<ptrdiff_t>(row) * pitch, out.width,
                    out.alpha.begin() + static_cast<ptrdiff_t>(y) * out.width);
    }
    return out;
}

}  // namespace engine
