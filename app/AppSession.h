#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "app/AppOptions.h"

namespace engine {
class Backend;
class Clock;
class Engine;
}  // namespace engine

namespace host {
class DevHost;
class ScriptedHost;
}  // namespace host

namespace app {

class InstanceGuard;

// One run of the game on a backend and a clock: the folders, the engine, the native
// host the options ask for, the registered components and scenes. The window, the
// headless demo, the driver and the flow tests all start the game through it.
class AppSession {
public:
    // Null, with `error` set, when a folder or the configuration file is missing.
    static std::unique_ptr<AppSession> Create(const AppOptions& options, const std::filesystem::path& executable,
                                              std::unique_ptr<engine::Backend> backend,
                                              std::shared_ptr<engine::Clock> clock, std::string& error);
    ~AppSession();
    AppSession(const AppSession&) = delete;
    AppSession& operator=(const AppSession&) = delete;

    engine::Engine& engine() { return *engine_; }
    const std::filesystem::path& assetsDir() const { return assets_; }
    const std::filesystem::path& dataDir() const { return data_; }
    uint64_t seed() const { return seed_; }

    // Starts the named scene; false with `error` set when it is unknown or cannot start.
    bool StartScene(const std::string& name, std::string& error);

    // Links that later programs hand over through `guard` reach this game's AppStartBridge
    // on its main thread, as a link that arrived while it runs; until the session ends.
    void ReceiveLinksFrom(InstanceGuard& guard);

    // The installed host when it is of that kind, else null.
    host::ScriptedHost* scriptedHost() const;
    host::DevHost* devHost() const;

private:
    AppSession() = default;
    bool InstallHost(const AppOptions& options, std::string& error);

    std::filesystem::path assets_;
    std::filesystem::path data_;
    uint64_t seed_ = 0;
    std::unique_ptr<engine::Engine> engine_;
    InstanceGuard* links_ = nullptr;  // detached before the engine goes
};

}  // namespace app
