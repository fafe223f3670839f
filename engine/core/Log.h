#pragma once

#include <fmt/format.h>

#include <functional>
#include <string>
#include <string_view>

namespace engine {

enum class LogLevel { Debug, Info, Warning, Error };

// Debug and diagnostic lines. They go to standard error (never standard output, which
// belongs to the driver protocol) and to an optional sink that tests can capture.
namespace log {
using Sink = std::function<void(LogLevel, std::string_view)>;
void SetSink(Sink sink);       // replaces the capture sink; empty: none
void SetStderr(bool enabled);  // mirror lines on standard error (default on)
void SetMinimumLevel(LogLevel level);
void Write(LogLevel level, std::string_view message);

template <class... Args>
void Debug(fmt::format_string<Args...> f, Args&&... args) {
    Write(LogLevel::Debug, fmt::format(f, std::forward<Args>(args)...));
}
template <class... Args>
void Info(fmt::format_string<Args...> f, Args&&... args) {
    Write(LogLevel::Info, fmt::format(f, std::forward<Args>(args)...));
}
template <class... Args>
void Warning(fmt::format_string<Args...> f, Args&&... args) {
    Write(LogLevel::Warning, fmt::format(f, std::forward<Args>(args)...));
}
template <class... Args>
void Error(fmt::format_string<Args...> f, Args&&... args) {
    Write(LogLevel::Error, fmt::format(f, std::forward<Args>(args)...));
}
}  // namespace log

}  // namespace engine
