/*
 * Guards JSON that comes in and text that goes out. ParseBoundedJson checks size, then nesting,
 * and only then runs the parser, reporting refusals through its return value and the optional
 * error text. DumpJson and RepairUtf8 replace malformed UTF-8 instead of failing on it.
 */
#include "engine/core/BoundedJson.h"

#include <fmt/format.h>

namespace engine {

// Counts brackets outside strings without checking that they match: {"a":[1]} gives 2. Once the
// depth passes stopAt the scan ends, so a result above stopAt means only "too deep".
int JsonNestingDepth(std::string_view text, int stopAt) {
    int depth = 0;
    int deepest = 0;
    bool inString = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            if (c == '\\') {
                // Skips the escaped character, so that \" doesn't end the string and expose
                // brackets inside it.
                ++i;
            } else if (c == '"') {
                inString = false;
            }
            continue;
        }
        switch (c) {
            case '"': inString = true; break;
            case '[':
            case '{':
                if (++depth > deepest) {
                    deepest = depth;
                    if (deepest > stopAt) return deepest;
                }
                break;
            case ']':
            case '}':
                // A stray closing bracket must not push the depth below zero, or it would hide
                // later nesting.
                if (depth > 0) --depth;
                break;
            default: break;
        }
    }
    return deepest;
}

std::optional<nlohmann::json> ParseBoundedJson(std::string_view text, std::string* error, JsonLimits limits) {
    auto refuse = [error](std::string why) -> std::optional<nlohmann::json> {
        if (error) *error = std::move(why);
        return std::nullopt;
    };
    if (text.size() > limits.maxBytes) {
        return refuse(fmt::format("{} bytes, more than the {} allowed", text.size(), limits.maxBytes));
    }
    if (JsonNestingDepth(text, limits.maxDepth) > limits.maxDepth) {
        return refuse(fmt::format("nested deeper than {} levels", limits.maxDepth));
    }
    // With exceptions turned off, a syntax error yields a discarded value, tested next.
    nlohmann::json document = nlohmann::json::parse(text, nullptr, false);
    if (document.is_discarded()) return refuse("not valid JSON");
    return document;
}

std::string DumpJson(const nlohmann::json& value, int indent) {
    return value.dump(indent, ' ', false, nlohmann::json::error_handler_t::replace);
}

std::string RepairUtf8(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    const auto* bytes = reinterpret_cast<const unsigned char*>(text.data());
    const std::size_t n = text.size();
    std::size_t i = 0;
    while (i < n) {
        const unsigned char c = bytes[i];
        std::size_t length = 0;
        // Only the second byte has a range that depends on the first; later ones need just the
        // continuation bits.
        unsigned char low = 0x80, high = 0xBF;  // the allowed range of the second byte
        if (c < 0x80) {
            length = 1;
        } else if (c >= 0xC2 && c <= 0xDF) {
            length = 2;
        } else if (c >= 0xE0 && c <= 0xEF) {
            length = 3;
            if (c == 0xE0) low = 0xA0;   // no overlong forms
            if (c == 0xED) high = 0x9F;  // no surrogates
        } else if (c >= 0xF0 && c <= 0xF4) {
            length = 4;
            if (c == 0xF0) low = 0x90;
            if (c == 0xF4) high = 0x8F;  // nothing past U+10FFFF
        }
        std::size_t valid = length == 1 ? 1 : 0;
        if (length > 1 && i + 1 < n && bytes[i + 1] >= low && bytes[i + 1] <= high) {
            valid = 2;
            while (valid < length && i + valid < n && (bytes[i + valid] & 0xC0) == 0x80) ++valid;
        }
        if (length > 0 && valid == length) {
            out.append(text.substr(i, length));
            i += length;
        } else {
            // E2 82 41 gives one replacement character for the two valid leading bytes, then the
            // letter A. A byte that can't start a sequence is replaced alone, so the loop always
            // moves on.
            out.append("\xEF\xBF\xBD");
            // A broken sequence is replaced once, as far as its valid prefix went.
            i += valid > 0 ? valid : 1;
        }
    }
    return out;
}

}  // namespace engine
