#pragma once

#include <nlohmann/json.hpp>

#include <chrono>
#include <thread>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "game/GameSetup.h"
#include "game/foundation/CPlayerPrefs.h"
#include "game/foundation/PrefKeys.h"
#include "game/foundation/HostBridge.h"
#include "game/levelplay/BundleAssetsManager.h"
#include "game/levelplay/LevelManager.h"
#include "host/ScriptedHost.h"
#include "tests/support/TestEngine.h"

namespace casebook::test {

// The shipped assets with a catalogue of our own: every shipped file is linked into a
// scratch folder except the catalogue, which a test writes with the clues it needs.
// Levels are real level ids (their templates are the shipped ones).
class StoryWorld {
public:
    struct Level {
        int id;
        std::vector<std::string> clues;  // keys; the clue of index i is on difference i + 1
    };
    struct Chapter {
        std::string title;
        std::string endChoice;
        std::vector<Level> levels;
        std::string mission = "Find the missing thing.";
        std::string culprit = "Somebody, the suspect";
    };

    // An extra shipped file: a path under the assets folder and its text.
    struct File {
        std::string path;
        std::string text;
    };

    explicit StoryWorld(const std::vector<Chapter>& chapters, const std::string& keyword = {},
                        const std::vector<File>& files = {}) {
        for (const auto& entry : std::filesystem::directory_iterator(CASEBOOK_ASSETS_DIR)) {
            const std::string name = entry.path().filename().string();
            if (name == "levels.json" || name == "chapters.json") continue;
            bool touched = false;
            for (const File& f : files) touched |= f.path.rfind(name + "/", 0) == 0;
            if (!touched) {
                std::filesystem::create_symlink(entry.path(), assets_.path() / name);
                continue;
            }
            // A folder that gains files is a real folder of links to the shipped ones.
            std::filesystem::create_directory(assets_.path() / name);
            for (const auto& inner : std::filesystem::directory_iterator(entry.path()))
                std::filesystem::create_symlink(inner.path(), assets_.path() / name / inner.path().filename());
        }
        for (const File& f : files) {
            std::filesystem::remove(assets_.path() / f.path);
            std::ofstream(assets_.path() / f.path) << f.text;
        }
        nlohmann::json levels = nlohmann::json::array(), list = nlohmann::json::array();
        for (const Chapter& c : chapters) {
            nlohmann::json ids = nlohmann::json::array();
            for (const Level& l : c.levels) {
                nlohmann::json clues = nlohmann::json::array();
                for (size_t i = 0; i < l.clues.size(); ++i) clues.push_back({{"order", i + 1}, {"key", l.clues[i]}});
                levels.push_back({{"id", l.id}, {"clues", clues}});
                ids.push_back(l.id);
            }
            list.push_back({{"title", c.title},
                            {"endChoice", c.endChoice},
                            {"mission", c.mission},
                            {"culprit", c.culprit},
                            {"levels", ids}});
        }
        std::ofstream(assets_.path() / "levels.json") << nlohmann::json({{"levels", levels}}).dump();
        std::ofstream(assets_.path() / "chapters.json")
            << nlohmann::json({{"chapters", list}, {"keyword_chapters", nlohmann::json::array()}}).dump();

        engine::EngineOptions options;
        options.backend = std::make_unique<engine::HeadlessBackend>(engine::Vec2i{1080, 1920});
        options.assetsPath = assets_.path();
        options.dataPath = data_.path();
        engine_ = std::make_unique<engine::Engine>(std::move(options));
        auto scripted = std::make_unique<host::ScriptedHost>();
        host = scripted.get();
        if (!keyword.empty()) host->Answer("HostPlayerActivity", "getReferKeyword", keyword);
        engine_->Get<game::HostBridge>().Install(std::move(scripted));
        game::SetupGame(*engine_);
        // The rating prompt was answered at an earlier win, so no prompt covers the story's dialogs.
        game::CPlayerPrefs::SetBool(game::PrefKeys::IS_RATE_US, true);
    }

    engine::Engine& engine() { return *engine_; }
    engine::Engine* operator->() { return engine_.get(); }
    game::LevelManager& levels() { return game::LevelManager::Instance(); }

    // Wins levels in order until `levelsOfChapter` levels of chapter `chapter` are passed.
    void PassUpTo(int chapter, int levelsOfChapter) {
        for (int guard = 0; guard < 500; ++guard) {
            if (levels().PassedChapter() > chapter - 1 ||
                (levels().PassedChapter() == chapter - 1 && levels().PassedLevel() >= levelsOfChapter))
                return;
            levels().Win();
        }
    }

    // Runs frames until the bundle has loaded (it opens on a worker thread); false after 5 s.
    bool LoadBundle(const std::string& name);

    host::ScriptedHost* host = nullptr;

private:
    TempDir assets_;
    TempDir data_;
    std::unique_ptr<engine::Engine> engine_;
};

inline bool StoryWorld::LoadBundle(const std::string& name) {
    bool done = false;
    game::BundleAssetsManager::LoadBundle(name, [&](const std::shared_ptr<engine::AssetBundle>&) { done = true; });
    for (int i = 0; i < 500 && !done; ++i) {
        engine_->RunFrames(1);
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return game::BundleAssetsManager::GetAssetBundle(name) != nullptr;
}

}  // namespace casebook::test
