/*
 * Turns UTF-8 text into styled characters, then into lines and pen positions. Parse's output is
 * handed to Run, which breaks the lines, picks the ones to show and places them downwards from the
 * top, with y growing upwards. Line ranges index that character vector, not the source string,
 * because applied tags are gone and each code point takes one entry. LineAt and FirstLineShowing
 * read the lines left by the last Run, so they must come after it. Comparisons with the rectangle
 * allow 1e-3, so rounding does not wrap or drop text that just fits.
 */
#include "engine/ui/TextLayout.h"

#include <charconv>

#include "engine/gfx/Font.h"

namespace engine {

namespace {

// Next code point of UTF-8 text (U+FFFD for malformed bytes).
char32_t NextCodepoint(std::string_view s, size_t& i) {
    auto b = static_cast<unsigned char>(s[i++]);
    if (b < 0x80) return b;
    // Continuation bytes the lead byte calls for; -1 marks a continuation byte (0x80 to 0xBF)
    // standing where a lead should be.
    int extra = b >= 0xF0 ? 3 : b >= 0xE0 ? 2 : b >= 0xC0 ? 1 : -1;
    if (extra < 0) return 0xFFFD;
    // Keeps the lead's payload bits: 0xE2 has two extra bytes, so the mask is 0x0F and 2 is left.
    // Followed by 0x82 0xAC it ends as U+20AC.
    char32_t cp = b & (0x3F >> extra);
    for (int k = 0; k < extra; ++k) {
        // The offending byte is not consumed, so it is decoded again as the start of the next
        // character.
        if (i >= s.size() || (static_cast<unsigned char>(s[i]) & 0xC0) != 0x80) return 0xFFFD;
        cp = (cp << 6) | (static_cast<unsigned char>(s[i++]) & 0x3F);
    }
    return cp;
}

// Open tags kept as stacks, so a closing tag brings back the value of the tag around it. For bold
// only the depth matters.
struct StyleState {
    std::vector<bool> bold;
    std::vector<Color> colors;
    std::vector<float> sizes;
};

// Applies a tag at `i` (pointing at '<'); false when it is not a known tag.
bool ApplyTag(std::string_view s, size_t& i, StyleState& st, float sizeScale) {
    size_t close = s.find('>', i);
    if (close == std::string_view::npos) return false;
    std::string_view tag = s.substr(i + 1, close - i - 1);
    if (tag == "b") {
        st.bold.push_back(true);
    } else if (tag == "/b") {
        if (st.bold.empty()) return false;
        st.bold.pop_back();
    } else if (tag.starts_with("color=")) {
        std::string_view v = tag.substr(6);
        if (!v.empty() && v.front() == '"' && v.back() == '"' && v.size() >= 2) v = v.substr(1, v.size() - 2);
        Color c;
        if (!Color::TryParseHtml(v, c)) return false;
        st.colors.push_back(c);
    } else if (tag == "/color") {
        if (st.colors.empty()) return false;
        st.colors.pop_back();
    } else if (tag.starts_with("size=")) {
        std::string_view v = tag.substr(5);
        float size = 0;
        auto [p, ec] = std::from_chars(v.data(), v.data() + v.size(), size);
        // The whole value must be one positive number: "12px" stops at the "p" and the tag is
        // refused.
        if (ec != std::errc() || p != v.data() + v.size() || size <= 0) return false;
        st.sizes.push_back(size * sizeScale);
    } else if (tag == "/size") {
        if (st.sizes.empty()) return false;
        st.sizes.pop_back();
    } else {
        return false;
    }
    i = close + 1;
    return true;
}

bool IsSpace(char32_t c) { return c == ' ' || c == '\t'; }

}  // namespace

void TextLayout::Parse(std::string_view s, const TextSettings& settings, float sizeScale,
                       std::vector<StyledChar>& out) {
    out.clear();
    StyleState st;
    float base = settings.fontSize * sizeScale;
    size_t i = 0;
    while (i < s.size()) {
        // A refused tag leaves `i` on the '<', which is then decoded as an ordinary character, so
        // unknown or unmatched tags show up as literal text.
        if (settings.richText && s[i] == '<' && ApplyTag(s, i, st, sizeScale)) continue;
        StyledChar c;
        c.codepoint = NextCodepoint(s, i);
        c.size = st.sizes.empty() ? base : st.sizes.back();
        c.bold = !st.bold.empty();
        c.hasColor = !st.colors.empty();
        if (c.hasColor) c.color = st.colors.back();
        out.push_back(c);
    }
}

float TextLayout::Advance(const Font& font, const std::vector<StyledChar>& chars, size_t i) const {
    const StyledChar& c = chars[i];
    float a = font.Advance(c.codepoint, c.size, c.bold);
    // The kerning with the character before is folded into this one's advance, at this one's size.
    // Nothing kerns across an explicit line break.
    if (i > 0 && chars[i - 1].codepoint != '\n') a += font.Kerning(chars[i - 1].codepoint, c.codepoint, c.size);
    return a;
}

void TextLayout::BreakLines(const Font& font, const std::vector<StyledChar>& chars, const TextSettings& settings,
                            float maxWidth) {
    lines_.clear();
    advances_.resize(chars.size());
    for (size_t i = 0; i < chars.size(); ++i) advances_[i] = chars[i].codepoint == '\n' ? 0 : Advance(font, chars, i);

    auto finish = [&](size_t begin, size_t end, float fallbackSize) {
        // Trailing spaces take no room at the end of a line.
        size_t visibleEnd = end;
        while (visibleEnd > begin && IsSpace(chars[visibleEnd - 1].codepoint)) --visibleEnd;
        float w = 0, size = 0;
        for (size_t k = begin; k < visibleEnd; ++k) w += advances_[k];
        // Trailing spaces are left out of the width but still count here, so a large space can
        // make its line taller.
        for (size_t k = begin; k < end; ++k) size = std::max(size, chars[k].size);
        // An empty line has no character to take a size from and gets the base font size, which
        // keeps blank lines at a normal height.
        lines_.push_back({begin, end, w, size > 0 ? size : fallbackSize});
    };

    float fallback = settings.fontSize;
    size_t lineStart = 0;
    size_t lastBreak = SIZE_MAX;  // index just after the last space on this line
    float x = 0;
    for (size_t i = 0; i < chars.size(); ++i) {
        char32_t cp = chars[i].codepoint;
        if (cp == '\n') {
            finish(lineStart, i, fallback);
            lineStart = i + 1;
            lastBreak = SIZE_MAX;
            x = 0;
            continue;
        }
        if (IsSpace(cp)) {
            x += advances_[i];
            lastBreak = i + 1;
            continue;
        }
        // With a width of 100 and advances of 20, "aaa bbb" reaches 120 at the second b: the line
        // breaks after the space with width 60, and x restarts at 20 for the b carried over. A
        // word with no space before it on the line breaks at `i` itself. The `i > lineStart` test
        // gives every line at least one character, however narrow the rectangle.
        if (settings.wrap && x + advances_[i] > maxWidth + 1e-3f && i > lineStart) {
            size_t breakAt = lastBreak != SIZE_MAX && lastBreak > lineStart ? lastBreak : i;
            finish(lineStart, breakAt, fallback);
            lineStart = breakAt;
            lastBreak = SIZE_MAX;
            x = 0;
            for (size_t k = lineStart; k < i; ++k) x += advances_[k];
        }
        x += advances_[i];
    }
    // Runs even for empty text or after a final line break, so there is at least one line,
    // possibly empty, for a caret to stand on.
    finish(lineStart, chars.size(), fallback);
}

void TextLayout::Run(const Font& font, const std::vector<StyledChar>& chars, const TextSettings& settings,
                     const Rect& rect) {
    BreakLines(font, chars, settings, rect.width);
    placed_.clear();
    lineWidths_.clear();
    placedLines_.clear();
    width_ = 0;
    height_ = 0;
    for (const Line& l : lines_) {
        width_ = std::max(width_, l.width);
        height_ += font.LineHeight(l.size) * settings.lineSpacing;
    }
    // Alignment 5, for example, gives column 2 and row 1: right-aligned, vertically centred.
    int column = settings.alignment % 3, row = settings.alignment / 3;
    // Which lines are shown: from the first one not scrolled out, and with truncation
    // only those that fit completely.
    const size_t first = std::min(settings.firstLine, lines_.size());
    size_t shown = lines_.size();
    float shownHeight = 0;
    for (size_t li = first; li < lines_.size(); ++li)
        shownHeight += font.LineHeight(lines_[li].size) * settings.lineSpacing;
    // Judged on all lines, whatever is scrolled out or truncated.
    fits_ = height_ <= rect.height + 1e-3f;
    if (settings.truncate && shownHeight > rect.height + 1e-3f) {
        // Adds lines back until one does not fit. Three lines of 40 in a height of 100 leave two
        // shown and a height of 80, which is what the vertical alignment below then works with. If
        // even the first is too tall, nothing is shown.
        shownHeight = 0;
        shown = first;
        for (size_t li = first; li < lines_.size(); ++li) {
            float h = font.LineHeight(lines_[li].size) * settings.lineSpacing;
            if (shownHeight + h > rect.height + 1e-3f) break;
            shownHeight += h;
            ++shown;
        }
    }
    float top = rect.y + rect.height;
    if (row == 1) top = rect.y + rect.height * 0.5f + shownHeight * 0.5f;
    if (row == 2) top = rect.y + shownHeight;
    float y = top;
    for (size_t li = first; li < shown; ++li) {
        const Line& l = lines_[li];
        float lineHeight = font.LineHeight(l.size) * settings.lineSpacing;
        // The font's extra leading, split evenly above and below the glyphs. Line spacing changes
        // the step between lines but not this offset.
        float gap = font.LineHeight(l.size) - (font.Ascender(l.size) - font.Descender(l.size));
        float baseline = y - gap * 0.5f - font.Ascender(l.size);
        float x = rect.x;
        if (column == 1) x = rect.x + (rect.width - l.width) * 0.5f;
        if (column == 2) x = rect.x + rect.width - l.width;
        // Must come before the line's characters are added, as placed_.size() is then the index of
        // its first one.
        placedLines_.push_back({l.begin, l.end, placed_.size(), {x, baseline}});
        for (size_t k = l.begin; k < l.end; ++k) {
            placed_.push_back({chars[k], {x, baseline}});
            x += advances_[k];
        }
        lineWidths_.push_back(l.width);
        y -= lineHeight;
    }
}

size_t TextLayout::LineAt(size_t index) const {
    size_t line = 0;
    for (size_t li = 0; li < lines_.size() && lines_[li].begin <= index; ++li) line = li;
    return line;
}

size_t TextLayout::FirstLineShowing(const Font& font, const TextSettings& settings, size_t line, float height) const {
    if (line >= lines_.size()) return lines_.empty() ? 0 : lines_.size() - 1;
    size_t first = line;
    float h = font.LineHeight(lines_[line].size) * settings.lineSpacing;
    while (first > 0) {
        float above = font.LineHeight(lines_[first - 1].size) * settings.lineSpacing;
        if (h + above > height + 1e-3f) break;
        h += above;
        --first;
    }
    return first;
}

}  // namespace engine
