/*
 * Helpers for the store tests: one gathers log lines so a test can count and search them, the
 * others move whole files into and out of strings for exact comparison.
 */
#pragma once

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Log.h"

namespace casebook::test {

// Collects the warning and error lines written while it lives.
class LogCapture {
public:
    LogCapture() {
        // The sink keeps this object's address, so the object must stay in place until its
        // destructor clears the sink.
        engine::log::SetSink([this](engine::LogLevel level, std::string_view line) {
            if (level >= engine::LogLevel::Warning) lines.emplace_back(line);
        });
    }
    ~LogCapture() { engine::log::SetSink({}); }
    bool Mentions(const std::string& word) const {
        for (const auto& l : lines)
            if (l.find(word) != std::string::npos) return true;
        return false;
    }
    std::vector<std::string> lines;
};

// A file that cannot be opened reads as empty.
inline std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void WriteFile(const std::filesystem::path& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
}

}  // namespace casebook::test
