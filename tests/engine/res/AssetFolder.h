/*
 * Gives each test a temporary assets folder, a headless engine reading from it, and a list of the
 * warnings and errors logged meanwhile. Tests write files through the Write helpers, which all end
 * in WriteBytes, then load them through the engine, reached with the arrow operator. The log sink
 * is process-wide and points into this object, so setup and teardown order matters.
 */
#pragma once

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/gfx/Texture.h"
#include "tests/support/TestEngine.h"

namespace casebook::test {

// A scratch assets folder with an engine (headless, manual clock) reading from it,
// and a capture of the error lines logged meanwhile.
class AssetFolder {
public:
    AssetFolder() : assets_(dir_.path() / "assets") {
        std::filesystem::create_directories(assets_);
        // The sink is installed before the engine is built, so warnings from engine start-up are
        // captured too.
        engine::log::SetSink([this](engine::LogLevel level, std::string_view line) {
            if (level >= engine::LogLevel::Warning) logged.emplace_back(line);
        });
        engine::log::SetStderr(false);
        engine::EngineOptions options;
        options.backend = std::make_unique<engine::HeadlessBackend>();
        options.assetsPath = assets_;
        options.dataPath = dir_.path() / "data";
        engine_ = std::make_unique<engine::Engine>(std::move(options));
    }
    ~AssetFolder() {
        // The engine goes first, while the sink still points at a living object, so lines logged
        // during shutdown still land in logged. Only then is the sink cleared.
        engine_.reset();
        engine::log::SetSink({});
        engine::log::SetStderr(true);
    }

    engine::Engine& engine() { return *engine_; }
    engine::Engine* operator->() { return engine_.get(); }
    const std::filesystem::path& assets() const { return assets_; }
    const std::filesystem::path& scratch() const { return dir_.path(); }
    // Ends the engine early (to check what happens to work still in flight).
    void DestroyEngine() { engine_.reset(); }

    std::filesystem::path Write(const std::string& relative, std::string_view content) {
        return WriteBytes(relative, std::vector<uint8_t>(content.begin(), content.end()));
    }
    std::filesystem::path WriteBytes(const std::string& relative, const std::vector<uint8_t>& bytes) {
        std::filesystem::path file = assets_ / relative;
        // Creates missing subfolders, because an ofstream does not; "UI/icon.png" needs UI to
        // exist first.
        std::filesystem::create_directories(file.parent_path());
        std::ofstream out(file, std::ios::binary);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        return file;
    }
    // A flat-coloured PNG.
    std::filesystem::path WritePng(const std::string& relative, int w, int h, uint32_t rgba) {
        return WriteBytes(relative, SolidPng(w, h, rgba));
    }
    static std::vector<uint8_t> SolidPng(int w, int h, uint32_t rgba) {
        engine::Texture t(w, h);
        t.Fill(rgba);
        return t.EncodePng();
    }

    // Lines logged at warning level or above since the folder was made.
    std::vector<std::string> logged;
    int LoggedContaining(std::string_view text) const {
        int n = 0;
        for (const auto& line : logged) n += line.find(text) != std::string::npos;
        return n;
    }

private:
    // Declared before assets_, which is built from its path, and before engine_, so the folder
    // outlives the engine on destruction.
    TempDir dir_;
    std::filesystem::path assets_;
    std::unique_ptr<engine::Engine> engine_;
};

}  // namespace casebook::test
