#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

class Font;

// One character after rich-text tags were applied.
struct StyledChar {
    char32_t codepoint = 0;
    float size = 0;  // canvas units
    bool bold = false;
    bool hasColor = false;
    Color color;
};

// A character placed on its line: the pen position of its baseline origin, in the
// text's local space (canvas units, y up).
struct PlacedChar {
    StyledChar style;
    Vec2 pen;
};

// A line that is shown: its characters [begin, end) of the laid-out ones, where the first
// of them is in the placed characters, and the pen on its baseline at its start (after
// alignment). Line breaks belong to no line: each ends the line before it.
struct PlacedLine {
    size_t begin = 0, end = 0;
    size_t firstPlaced = 0;
    Vec2 start;
};

// What a text asks of the layout.
struct TextSettings {
    float fontSize = 40;
    int alignment = 0;     // TextAnchor: 0 upper-left … 8 lower-right
    bool wrap = true;      // horizontal: wrap at the rectangle's width, else overflow
    bool truncate = true;  // vertical: drop lines that do not fit, else overflow
    float lineSpacing = 1;
    bool richText = true;
    size_t firstLine = 0;  // laid-out lines above this one are scrolled out and not shown
};

// Breaks styled text into lines with the font's unhinted advances and places every
// character; the result is independent of the screen (canvas units only).
class TextLayout {
public:
    // Decodes UTF-8 and applies <b>, <color=#RRGGBB[AA]> and <size=N> (when rich).
    static void Parse(std::string_view utf8, const TextSettings& settings, float sizeScale,
                      std::vector<StyledChar>& out);

    // Lays out `chars` in `rect`; `lines` gets each line's width.
    void Run(const Font& font, const std::vector<StyledChar>& chars, const TextSettings& settings, const Rect& rect);

    const std::vector<PlacedChar>& placed() const { return placed_; }
    const std::vector<float>& lineWidths() const { return lineWidths_; }
    const std::vector<PlacedLine>& placedLines() const { return placedLines_; }
    // Widest line and total height of the laid-out text (before truncation).
    float width() const { return width_; }
    float height() const { return height_; }
    bool fitsHeight() const { return fits_; }
    // All laid-out lines, shown or not, and the one a character index is on: the last
    // line starting at or before it (so a line break's index is on the line it ends).
    size_t lineCount() const { return lines_.size(); }
    size_t LineAt(size_t index) const;
    // The smallest first line with which `line` is still shown whole in a rectangle of
    // `height` (`line` itself when it is taller than that).
    size_t FirstLineShowing(const Font& font, const TextSettings& settings, size_t line, float height) const;

private:
    struct Line {
        size_t begin, end;  // range in the chars
        float width;
        float size;  // largest character size on the line
    };
    void BreakLines(const Font& font, const std::vector<StyledChar>& chars, const TextSettings& settings,
                    float maxWidth);
    float Advance(const Font& font, const std::vector<StyledChar>& chars, size_t i) const;

    std::vector<Line> lines_;
    std::vector<float> advances_;
    std::vector<PlacedChar> placed_;
    std::vector<float> lineWidths_;
    std::vector<PlacedLine> placedLines_;
    float width_ = 0;
    float height_ = 0;
    bool fits_ = true;
};

}  // namespace engine
