/*
 * Lines go to standard error and to one optional capture sink, both configured through a
 * process-wide state behind a mutex. The minimum level filters standard error only; the sink
 * receives lines of every level.
 */
#include "engine/core/Log.h"

#include <cstdio>
#include <mutex>

namespace engine::log {

namespace {
struct State {
    std::mutex mutex;
    Sink sink;
    bool toStderr = true;
    LogLevel minimum = LogLevel::Debug;
};
State& GetState() {
    static State state;
    return state;
}
const char* Prefix(LogLevel level) {
    switch (level) {
        case LogLevel::Debug: return "debug";
        case LogLevel::Info: return "info";
        case LogLevel::Warning: return "warning";
        case LogLevel::Error: return "error";
    }
    return "";
}
}  // namespace

void SetSink(Sink sink) {
    std::lock_guard lock(GetState().mutex);
    GetState().sink = std::move(sink);
}

void SetStderr(bool enabled) {
    std::lock_guard lock(GetState().mutex);
    GetState().toStderr = enabled;
}

void SetMinimumLevel(LogLevel level) {
    std::lock_guard lock(GetState().mutex);
    GetState().minimum = level;
}

void Write(LogLevel level, std::string_view message) {
    State& s = GetState();
    // The sink is copied under the lock and called after its release, so a sink that logs does not
    // deadlock on the non-recursive mutex.
    Sink sink;
    {
        std::lock_guard lock(s.mutex);
        if (s.sink) sink = s.sink;
        if (level >= s.minimum && s.toStderr) {
            // A string_view need not end in NUL, so its length is passed as the precision.
            std::fprintf(stderr, "[%s] %.*s\n", Prefix(level), static_cast<int>(message.size()), message.data());
        }
    }
    if (sink) sink(level, message);
}

}  // namespace engine::log
