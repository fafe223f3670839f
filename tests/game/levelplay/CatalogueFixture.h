#pragma once

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/core/Engine.h"
#include "engine/store/KeyValueStore.h"
#include "game/GameComponents.h"
#include "tests/game/foundation/TestSupport.h"
#include "tests/support/TestEngine.h"

namespace casebook::test {

// A small catalogue written to a scratch assets folder, and an engine that reads it.
// Chapters are lists of level ids; every listed level gets a template unless told not to.
class CatalogueFixture {
public:
    struct Chapter {
        std::string title;
        std::vector<int> levels;
        std::string keyword;
    };

    std::vector<Chapter> chapters;
    std::vector<Chapter> keywordChapters;
    // Extra level entries beyond those the chapters name (clues: one per listed order).
    nlohmann::json levels = nlohmann::json::array();
    nlohmann::json authors = nlohmann::json::array();
    std::vector<int> withoutTemplate;

    // Writes the files and builds the engine; the engine stays current until destruction.
    engine::Engine& Start(const std::string& keyword = {}) {
        game::RegisterGameComponents();
        Write();
        return Launch(keyword);
    }
    // A new engine on the same folders (files as they are now): the next run of the game.
    engine::Engine& Restart(const std::string& keyword = {}) {
        engine_.reset();
        return Launch(keyword);
    }
    engine::Engine& Launch(const std::string& keyword) {
        auto backend = std::make_unique<engine::HeadlessBackend>(engine::Vec2i{1080, 1920});
        engine::EngineOptions options;
        options.backend = std::move(backend);
        options.assetsPath = assets_.path();
        options.dataPath = data_.path();
        engine_ = std::make_unique<engine::Engine>(std::move(options));
        host = &InstallScriptedHost(*engine_);
        if (!keyword.empty()) host->Answer("HostPlayerActivity", "getReferKeyword", keyword);
        return *engine_;
    }
    engine::Engine& engine() { return *engine_; }
    const std::filesystem::path& assetsDir() const { return assets_.path(); }

    void WriteFile(const std::string& relative, const std::string& text) {
        auto file = assets_.path() / relative;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << text;
    }

    host::ScriptedHost* host = nullptr;

private:
    static nlohmann::json ChapterJson(const Chapter& c) {
        nlohmann::json j = {{"title", c.title}, {"endChoice", c.title + "_end"}, {"levels", c.levels}};
        if (!c.keyword.empty()) j["keyword"] = c.keyword;
        return j;
    }
    void Write() {
        nlohmann::json levelList = levels;
        auto listed = [&](int id) {
            for (const auto& l : levelList)
                if (l["id"] == id) return true;
            return false;
        };
        nlohmann::json normal = nlohmann::json::array(), keyword = nlohmann::json::array();
        for (const auto* group : {&chapters, &keywordChapters}) {
            for (const auto& c : *group) {
                (group == &chapters ? normal : keyword).push_back(ChapterJson(c));
                for (int id : c.levels) {
                    if (!listed(id)) levelList.push_back({{"id", id}, {"clues", nlohmann::json::array()}});
                    bool skip = false;
                    for (int w : withoutTemplate) skip |= w == id;
                    if (!skip) WriteFile(fmt::format("Levels/Picture_{:03}.json", id), R"({"format": 1, "name": "P"})");
                }
            }
        }
        WriteFile("levels.json", nlohmann::json({{"levels", levelList}}).dump());
        WriteFile("chapters.json", nlohmann::json({{"chapters", normal}, {"keyword_chapters", keyword}}).dump());
        WriteFile("authors.json", authors.dump());
    }

    TempDir assets_;
    TempDir data_;
    std::unique_ptr<engine::Engine> engine_;
};

// Ten-level chapters with ids counting on from `firstId`.
inline std::vector<int> LevelRange(int firstId, int count = 10) {
    std::vector<int> ids;
    for (int i = 0; i < count; ++i) ids.push_back(firstId + i);
    return ids;
}

}  // namespace casebook::test
