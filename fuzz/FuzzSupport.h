#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace casebook::fuzz {

// Silences the engine's log, which would otherwise print a line per refused input and
// slow the run to a crawl. Call once from LLVMFuzzerInitialize.
void QuietLog();

inline std::string_view AsText(const uint8_t* data, size_t size) { return {reinterpret_cast<const char*>(data), size}; }

}  // namespace casebook::fuzz
