#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace game {

// Reads the decimal integers that the host sends as text (placement ids, server time).
struct DecimalText {
    // An optional sign and one or more digits, nothing else, within the 64-bit range.
    static std::optional<int64_t> ParseLong(std::string_view text);
    // The same within the 32-bit range.
    static std::optional<int> ParseInt(std::string_view text);
};

}  // namespace game
