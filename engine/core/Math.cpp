/*
 * Converts colours between float components, hexadecimal text and a packed 32-bit value.
 */
#include "engine/core/Math.h"

#include <cstdio>

namespace engine {

namespace {
int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}
}  // namespace

// Collects into comps and writes out only on success, so a failed parse leaves it unchanged. Six
// digits keep alpha at 1: "#FF8000" gives 1, 128/255, 0, 1.
bool Color::TryParseHtml(std::string_view text, Color& out) {
    if (!text.empty() && text.front() == '#') text.remove_prefix(1);
    if (text.size() != 6 && text.size() != 8) return false;
    float comps[4] = {1, 1, 1, 1};
    for (size_t i = 0; i < text.size() / 2; ++i) {
        int hi = HexDigit(text[i * 2]), lo = HexDigit(text[i * 2 + 1]);
        if (hi < 0 || lo < 0) return false;
        comps[i] = static_cast<float>(hi * 16 + lo) / 255.0f;
    }
    out = {comps[0], comps[1], comps[2], comps[3]};
    return true;
}

// Clamping first keeps a channel from spilling into its neighbour; red takes the top byte. A
// component of 0.5 becomes lround(127.5) = 128.
uint32_t Color::ToRgba8() const {
    auto q = [](float v) { return static_cast<uint32_t>(std::lround(math::Clamp01(v) * 255.0f)); };
    return (q(r) << 24) | (q(g) << 16) | (q(b) << 8) | q(a);
}

std::string Color::ToHtml() const {
    char buf[10];
    std::snprintf(buf, sizeof buf, "#%08X", ToRgba8());
    return buf;
}

}  // namespace engine
