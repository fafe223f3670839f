#pragma once

#include <filesystem>
#include <memory>

#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/core/Engine.h"

namespace casebook::test {

// An engine on the headless backend and a manual clock, with a scratch data folder
// that is removed afterwards. The engine is current while the fixture lives.
class TestEngine {
public:
    explicit TestEngine(engine::Vec2i screen = {1080, 1920});
    ~TestEngine();

    engine::Engine& engine() { return *engine_; }
    engine::Engine* operator->() { return engine_.get(); }
    engine::HeadlessBackend& backend() { return *backend_; }
    const std::filesystem::path& dataDir() const { return dataDir_; }

private:
    std::filesystem::path dataDir_;
    engine::HeadlessBackend* backend_ = nullptr;
    std::unique_ptr<engine::Engine> engine_;
};

// A fresh empty folder under the system's temporary directory; removed by the destructor.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const std::filesystem::path& path() const { return path_; }
    std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

private:
    std::filesystem::path path_;
};

}  // namespace casebook::test
