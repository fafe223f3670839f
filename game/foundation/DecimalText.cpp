/*
 * Parses whole strings as signed decimals with std::from_chars; ParseInt narrows ParseLong's
 * result after a range check.
 */
#include "game/foundation/DecimalText.h"

#include <charconv>
#include <limits>

namespace game {

std::optional<int64_t> DecimalText::ParseLong(std::string_view text) {
    const char* begin = text.data();
    const char* end = text.data() + text.size();
    if (begin != end && *begin == '+') ++begin;  // from_chars takes '-' but not '+'
    if (begin == end || *begin == '+') return std::nullopt;
    int64_t value = 0;
    auto [ptr, ec] = std::from_chars(begin, end, value);
    // The digits must reach the end, so "12a" yields nothing; a value beyond 64 bits fails through
    // ec.
    if (ec != std::errc() || ptr != end) return std::nullopt;
    return value;
}

std::optional<int> DecimalText::ParseInt(std::string_view text) {
    auto value = ParseLong(text);
    if (!value || *value < std::numeric_limits<int>::min() || *value > std::numeric_limits<int>::max())
        return std::nullopt;
    return static_cast<int>(*value);
}

}  // namespace game
