/*
 * Lays out a string for a rectangle and draws its glyphs as textured quads. The work sits behind
 * three caches, each redone when its inputs change: the layout for the rectangle, a separate
 * measurement for the preferred sizes, and the atlas glyphs of the laid-out characters. The query
 * methods and Populate check these caches first, so changed fields are noticed at the next call.
 * layoutVersion_ links layout and glyphs: a new layout raises it, and Populate then fetches the
 * glyphs again.
 */
#include "engine/ui/Text.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/gfx/Font.h"
#include "engine/ui/DrawListBuilder.h"

namespace engine {

namespace {
// The caches rely on this test, so a field that Settings() fills has to be compared here too, or
// changing it would leave an old layout in use.
bool SameSettings(const TextSettings& a, const TextSettings& b) {
    return a.fontSize == b.fontSize && a.alignment == b.alignment && a.wrap == b.wrap && a.truncate == b.truncate &&
           a.lineSpacing == b.lineSpacing && a.richText == b.richText && a.firstLine == b.firstLine;
}
}  // namespace

TextSettings Text::Settings() const {
    TextSettings s;
    s.fontSize = fontSize;
    s.alignment = static_cast<int>(alignment);
    s.wrap = horizontalOverflow == HorizontalWrapMode::Wrap;
    s.truncate = verticalOverflow == VerticalWrapMode::Truncate;
    s.lineSpacing = lineSpacing;
    s.richText = richText;
    // A negative firstLine would turn into a huge number in size_t, so it becomes 0 first.
    s.firstLine = static_cast<size_t>(std::max(0, firstLine));
    return s;
}

void Text::EnsureLayout(const Rect& rect) const {
    TextSettings s = Settings();
    float fit[3] = {bestFit ? 1.0f : 0.0f, minSize, maxSize};
    bool same = cachedFont_ == font.get() && cachedText_ == text && SameSettings(cachedSettings_, s) &&
                cachedRect_ == rect && fit[0] == cachedBestFit_[0] && fit[1] == cachedBestFit_[1] &&
                fit[2] == cachedBestFit_[2];
    if (same) return;
    cachedFont_ = font.get();
    cachedText_ = text;
    cachedSettings_ = s;
    cachedRect_ = rect;
    std::copy(fit, fit + 3, cachedBestFit_);
    ++layoutVersion_;
    if (!font) {
        chars_.clear();
        layout_ = TextLayout();
        resolvedSize_ = fontSize;
        return;
    }
    resolvedSize_ = fontSize;
    if (bestFit && fontSize > 0) {
        // The largest whole size in range whose layout fits the rectangle.
        int lo = static_cast<int>(std::ceil(minSize)), hi = static_cast<int>(std::floor(maxSize));
        // If not even the smallest size fits, that size is used.
        int best = lo;
        while (lo <= hi) {
            // With sizes 10 to 40 the first trial is 25; if it fits, 26 to 40 remain and 33 is
            // next, otherwise 10 to 24.
            int mid = (lo + hi) / 2;
            TextSettings trial = s;
            trial.fontSize = static_cast<float>(mid);
            TextLayout::Parse(text, s, static_cast<float>(mid) / fontSize, chars_);
            layout_.Run(*font, chars_, trial, rect);
            bool fits = layout_.fitsHeight() && (s.wrap || layout_.width() <= rect.width + 1e-3f);
            if (fits) {
                best = mid;
                lo = mid + 1;
            } else {
                hi = mid - 1;
            }
        }
        resolvedSize_ = static_cast<float>(best);
    }
    // The trials leave chars_ and layout_ at the last size tried, which need not be the best one,
    // so the final size is laid out again. This is also the single run when bestFit is off.
    TextLayout::Parse(text, s, resolvedSize_ / (fontSize > 0 ? fontSize : 1), chars_);
    s.fontSize = resolvedSize_;
    layout_.Run(*font, chars_, s, rect);
}

void Text::EnsureMeasured() const {
    TextSettings s = Settings();
    s.firstLine = 0;  // the whole text is measured, scrolled or not
    if (measuredValid_ && measuredFont_ == font.get() && measuredText_ == text && SameSettings(measuredSettings_, s))
        return;
    measuredValid_ = true;
    measuredFont_ = font.get();
    measuredText_ = text;
    measuredSettings_ = s;
    preferredHeightWidth_ = -1;
    preferredWidth_ = 0;
    if (!font) return;
    s.wrap = false;
    s.truncate = false;
    TextLayout::Parse(text, s, 1, measureChars_);
    measure_.Run(*font, measureChars_, s, {0, 0, 0, 0});
    preferredWidth_ = measure_.width();
}

float Text::preferredWidth() const {
    EnsureMeasured();
    return preferredWidth_;
}

float Text::preferredHeight() const {
    EnsureMeasured();
    if (!font) return 0;
    Rect r = transform().rect();
    if (preferredHeightWidth_ != r.width) {
        TextSettings s = Settings();
        s.truncate = false;
        // Height depends on the width available for wrapping, so it is cached per width. This run
        // overwrites measure_, which is why EnsureMeasured copied its width out.
        measure_.Run(*font, measureChars_, s, r);
        preferredHeight_ = measure_.height();
        preferredHeightWidth_ = r.width;
    }
    return preferredHeight_;
}

float Text::resolvedFontSize() const {
    EnsureLayout(transform().rect());
    return resolvedSize_;
}

// The reference points into layout_, so a later call that lays out anew changes what it shows.
const std::vector<PlacedChar>& Text::placedChars() const {
    EnsureLayout(transform().rect());
    return layout_.placed();
}

const std::vector<float>& Text::lineWidths() const {
    EnsureLayout(transform().rect());
    return layout_.lineWidths();
}

const std::vector<PlacedLine>& Text::placedLines() const {
    EnsureLayout(transform().rect());
    return layout_.placedLines();
}

int Text::lineCount() const {
    EnsureLayout(transform().rect());
    return static_cast<int>(layout_.lineCount());
}

int Text::LineAt(int index) const {
    EnsureLayout(transform().rect());
    return static_cast<int>(layout_.LineAt(static_cast<size_t>(std::max(0, index))));
}

int Text::FirstLineShowing(int line) const {
    Rect r = transform().rect();
    EnsureLayout(r);
    if (!font) return 0;
    TextSettings s = Settings();
    // Best fit may have picked another size, and the settings have to match the layout that was
    // run.
    s.fontSize = resolvedSize_;
    return static_cast<int>(layout_.FirstLineShowing(*font, s, static_cast<size_t>(std::max(0, line)), r.height));
}

void Text::Populate(GraphicDrawContext& ctx, const Rect& rect) {
    if (!font || text.empty()) return;
    EnsureLayout(rect);
    const auto& placed = layout_.placed();
    GlyphAtlas& atlas = ctx.glyphs;
    float ppu = ctx.pixelsPerUnit > 0 ? ctx.pixelsPerUnit : 1;
    // glyphCache_ holds pointers into the atlas, index for index with placed; a new layout, atlas
    // generation or pixel scale makes it stale.
    if (glyphLayoutVersion_ != layoutVersion_ || glyphGeneration_ != atlas.generation() || glyphPixelsPerUnit_ != ppu) {
        glyphCache_.assign(placed.size(), nullptr);
        glyphLayoutVersion_ = layoutVersion_;
        glyphPixelsPerUnit_ = ppu;
        uint32_t generation = atlas.generation();
        for (size_t i = 0; i < placed.size(); ++i) {
            const StyledChar& c = placed[i].style;
            if (c.codepoint == ' ' || c.codepoint == '\t') continue;
            int px = std::max(1, static_cast<int>(std::lround(c.size * ppu)));
            glyphCache_[i] = &atlas.Get(*font, c.codepoint, px, c.bold);
            if (atlas.generation() != generation) {
                // The atlas filled up and started over: fetch everything again next frame.
                glyphGeneration_ = 0;
                return;
            }
        }
        glyphGeneration_ = atlas.generation();
    }
    ctx.mesh.SetTexture(atlas.texture());
    Color base = DrawColor(ctx.groupAlpha);
    uint32_t baseRgba = Pack(base);
    for (size_t i = 0; i < placed.size(); ++i) {
        const GlyphAtlas::Glyph* g = glyphCache_[i];
        if (!g || g->width == 0) continue;
        const PlacedChar& pc = placed[i];
        int px = std::max(1, static_cast<int>(std::lround(pc.style.size * ppu)));
        // Glyph metrics are in raster pixels, and px was rounded: size 14.3 at 2 pixels per unit
        // gives 29, so k is 14.3 / 29. px has to be computed just as in the fetch loop.
        float k = pc.style.size / static_cast<float>(px);
        Rect q{pc.pen.x + static_cast<float>(g->left) * k, pc.pen.y + static_cast<float>(g->top - g->height) * k,
               static_cast<float>(g->width) * k, static_cast<float>(g->height) * k};
        uint32_t rgba = baseRgba;
        if (pc.style.hasColor) {
            Color c = pc.style.color * tint;
            // A character's own colour replaces the base colour but still fades with the text:
            // group alpha 0.5 and color.a 0.8 leave 0.4 of its alpha.
            c.a *= ctx.groupAlpha * color.a;
            rgba = Pack(c);
        }
        ctx.mesh.PixelAlignedRectangle(q, g->uvTopLeft, g->uvBottomRight, rgba);
    }
}

}  // namespace engine
