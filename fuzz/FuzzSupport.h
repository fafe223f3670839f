#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string_view>

namespace casebook::fuzz {

// Silences the engine's log, which would otherwise print a line per refused input and
// slow the run to a crawl. Call once from LLVMFuzzerInitialize.
void QuietLog();

// Where a target keeps the files it writes per input (its store above all): memory when the
// machine has it, since every save syncs the file and a disk makes that the whole run's cost.
std::filesystem::path ScratchRoot();

inline std::string_view AsText(const uint8_t* data, size_t size) { return {reinterpret_cast<const char*>(data), size}; }

}  // namespace casebook::fuzz
