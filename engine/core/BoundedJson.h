#pragma once

#include <nlohmann/json.hpp>

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Bounds on a JSON document read from outside the program (a file, the host, the
// network), checked before parsing so that no document can exhaust the stack or memory.
struct JsonLimits {
    std::size_t maxBytes = std::size_t{8} << 20;
    int maxDepth = 64;
};

// The nesting depth of a JSON text (arrays and objects; brackets inside strings do not
// count), scanning no further than one past `stopAt`.
int JsonNestingDepth(std::string_view text, int stopAt);

// Parses outside text; nullopt with `error` set when it is larger or deeper than the
// limits or is not valid JSON. Never throws.
std::optional<nlohmann::json> ParseBoundedJson(std::string_view text, std::string* error = nullptr,
                                               JsonLimits limits = {});

// Serialises a value for a log, a file or the host; text that is not valid UTF-8 has its
// bad bytes replaced, so this never throws.
std::string DumpJson(const nlohmann::json& value, int indent = -1);

// The text with every byte sequence that is not valid UTF-8 replaced by U+FFFD.
std::string RepairUtf8(std::string_view text);

}  // namespace engine
