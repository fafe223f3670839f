#pragma once

#include <cstdlib>
#include <ctime>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "game/foundation/HostBridge.h"
#include "host/ScriptedHost.h"

namespace casebook::test {

// Captures the log lines written while it lives.
class LogLines {
public:
    LogLines() {
        engine::log::SetSink([this](engine::LogLevel level, std::string_view line) {
            entries.push_back({level, std::string(line)});
        });
    }
    ~LogLines() { engine::log::SetSink({}); }
    LogLines(const LogLines&) = delete;
    LogLines& operator=(const LogLines&) = delete;

    // How many lines contain `text`.
    int Count(std::string_view text) const {
        int n = 0;
        for (const auto& e : entries)
            if (e.line.find(text) != std::string::npos) ++n;
        return n;
    }
    int Warnings() const {
        int n = 0;
        for (const auto& e : entries)
            if (e.level >= engine::LogLevel::Warning) ++n;
        return n;
    }

    struct Entry {
        engine::LogLevel level;
        std::string line;
    };
    std::vector<Entry> entries;
};

// Sets the process time zone for one test and restores it.
class ScopedTimeZone {
public:
    // Central European time with its summer rule, written out so no zone database is needed.
    static constexpr const char* BERLIN = "CET-1CEST,M3.5.0,M10.5.0/3";

    explicit ScopedTimeZone(const char* tz) {
        if (const char* old = std::getenv("TZ")) previous_ = old;
        setenv("TZ", tz, 1);
        tzset();
    }
    ~ScopedTimeZone() {
        if (previous_) {
            setenv("TZ", previous_->c_str(), 1);
        } else {
            unsetenv("TZ");
        }
        tzset();
    }
    ScopedTimeZone(const ScopedTimeZone&) = delete;
    ScopedTimeZone& operator=(const ScopedTimeZone&) = delete;

private:
    std::optional<std::string> previous_;
};

// Installs a scripted host into the engine and returns it (owned by the engine's bridge).
inline host::ScriptedHost& InstallScriptedHost(engine::Engine& engine) {
    auto scripted = std::make_unique<host::ScriptedHost>();
    host::ScriptedHost& ref = *scripted;
    engine.Get<game::HostBridge>().Install(std::move(scripted));
    return ref;
}

}  // namespace casebook::test
