#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/TypeRegistry.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/GlyphAtlas.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/TextLayout.h"

namespace engine {

class Font;

enum class HorizontalWrapMode { Wrap, Overflow };
enum class VerticalWrapMode { Truncate, Overflow };

// A label: text in a font at a size in canvas units, aligned to one of nine points of
// its rectangle, wrapped at its width, with simple rich text (<b>, <color=#RRGGBB[AA]>,
// <size=N>). Measured in canvas units with the font's own advances, so the layout is
// the same on every screen; drawn from glyphs rasterized at the screen's pixel size.
class Text : public Graphic, public ILayoutElement {
public:
    std::shared_ptr<Font> font;
    std::string text;
    float fontSize = 40;
    TextAnchor alignment = TextAnchor::UpperLeft;
    HorizontalWrapMode horizontalOverflow = HorizontalWrapMode::Wrap;
    VerticalWrapMode verticalOverflow = VerticalWrapMode::Truncate;
    float lineSpacing = 1;
    bool richText = true;
    // Shrinks (or grows) the size within [minSize, maxSize] to the largest that fits.
    bool bestFit = false;
    float minSize = 10;
    float maxSize = 40;
    // Laid-out lines above this one are scrolled out of the box and not drawn (a field of
    // several lines scrolls its text this way to keep the caret in sight).
    int firstLine = 0;

    void SetText(std::string value) { text = std::move(value); }

    // Width of the text on one line per explicit line break; height at the current width.
    float preferredWidth() const override;
    float preferredHeight() const override;
    // The size used after best fit.
    float resolvedFontSize() const;
    // Characters placed by the last layout (for tests and caret placement).
    const std::vector<PlacedChar>& placedChars() const;
    // The laid-out lines' widths.
    const std::vector<float>& lineWidths() const;
    // The shown lines, with where their characters start (for caret placement).
    const std::vector<PlacedLine>& placedLines() const;
    // How many lines the text is laid out in, shown or scrolled out, and the one a
    // character is on.
    int lineCount() const;
    int LineAt(int index) const;
    // The smallest first line with which `line` is still shown whole in the rectangle.
    int FirstLineShowing(int line) const;

    void Populate(GraphicDrawContext& ctx, const Rect& rect) override;

private:
    TextSettings Settings() const;
    // Lays the text out in `rect` unless nothing changed since last time.
    void EnsureLayout(const Rect& rect) const;

    mutable TextLayout layout_;
    mutable std::vector<StyledChar> chars_;
    mutable std::string cachedText_;
    mutable const Font* cachedFont_ = nullptr;
    mutable TextSettings cachedSettings_;
    mutable Rect cachedRect_{0, 0, -1, -1};
    mutable float cachedBestFit_[3] = {-1, -1, -1};
    mutable float resolvedSize_ = 0;
    mutable uint64_t layoutVersion_ = 0;

    // Preferred sizes, measured again only when the text, font or settings change.
    void EnsureMeasured() const;
    mutable TextLayout measure_;
    mutable std::vector<StyledChar> measureChars_;
    mutable std::string measuredText_;
    mutable const Font* measuredFont_ = nullptr;
    mutable TextSettings measuredSettings_;
    mutable bool measuredValid_ = false;
    mutable float preferredWidth_ = 0;
    mutable float preferredHeight_ = 0;
    mutable float preferredHeightWidth_ = -1;

    // Atlas lookups of the placed glyphs, kept while the layout, pixel density and atlas stay.
    std::vector<const GlyphAtlas::Glyph*> glyphCache_;
    uint64_t glyphLayoutVersion_ = ~0ull;
    uint32_t glyphGeneration_ = 0;
    float glyphPixelsPerUnit_ = 0;
};

}  // namespace engine

CASEBOOK_ENUM_NAMES(engine::HorizontalWrapMode, "wrap", "overflow");
CASEBOOK_ENUM_NAMES(engine::VerticalWrapMode, "truncate", "overflow");
