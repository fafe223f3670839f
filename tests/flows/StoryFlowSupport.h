#pragma once

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/gfx/Texture.h"
#include "game/levelplay/BundleAssetsManager.h"
#include "game/ui/navigation/SceneNavigator.h"
#include "tests/flows/support/Game.h"
#include "tests/support/TestEngine.h"

namespace casebook::test {

// The shipped assets with some files left out: a scratch folder of links to everything
// else, for flows that play without a piece of story content.
class AssetsWithout {
public:
    explicit AssetsWithout(std::vector<std::string> missing) : missing_(std::move(missing)) {
        Mirror(CASEBOOK_ASSETS_DIR, dir_.path(), "");
    }
    const std::filesystem::path& path() const { return dir_.path(); }

private:
    void Mirror(const std::filesystem::path& from, const std::filesystem::path& to, const std::string& prefix) {
        for (const auto& entry : std::filesystem::directory_iterator(from)) {
            const std::string rel = prefix + entry.path().filename().string();
            bool gone = false, inside = false;
            for (const std::string& m : missing_) {
                gone |= m == rel;
                inside |= m.rfind(rel + "/", 0) == 0;
            }
            if (gone) continue;
            if (inside) {
                std::filesystem::create_directory(to / entry.path().filename());
                Mirror(entry.path(), to / entry.path().filename(), rel + "/");
            } else {
                std::filesystem::create_symlink(entry.path(), to / entry.path().filename());
            }
        }
    }
    std::vector<std::string> missing_;
    TempDir dir_;
};

// The shipped assets with a catalogue whose first chapter names a level that does not
// exist (BROKEN_LEVEL_ID): the story cannot be built from it.
class AssetsWithBrokenCatalogue {
public:
    static constexpr int BROKEN_LEVEL_ID = 99999;
    AssetsWithBrokenCatalogue() {
        std::ifstream in(std::filesystem::path(CASEBOOK_ASSETS_DIR) / "chapters.json");
        nlohmann::json chapters = nlohmann::json::parse(in);
        chapters["chapters"][0]["levels"][0] = BROKEN_LEVEL_ID;
        std::ofstream(assets_.path() / "chapters.json") << chapters.dump(1);
    }
    const std::filesystem::path& path() const { return assets_.path(); }

private:
    AssetsWithout assets_{{"chapters.json"}};
};

// A clue of the shipped story: where it hides in its chapter.
struct ShippedClue {
    int position = 0;  // the level's place in its chapter, 1-based
    int order = 0;     // the difference hiding it, 1-based
    std::string key;
};

// The clues of a chapter of the shipped catalogue, in the order of their levels: the
// content is regenerated often, so story flows read where the clues are instead of
// assuming it.
inline std::vector<ShippedClue> ChapterClues(int chapter) {
    const auto read = [](const char* name) {
        std::ifstream in(std::filesystem::path(CASEBOOK_ASSETS_DIR) / name);
        return nlohmann::json::parse(in);
    };
    const nlohmann::json levels = read("levels.json")["levels"];
    const nlohmann::json ids = read("chapters.json")["chapters"].at(static_cast<size_t>(chapter - 1))["levels"];
    std::vector<ShippedClue> clues;
    for (size_t i = 0; i < ids.size(); ++i) {
        for (const auto& level : levels) {
            if (level["id"] != ids[i]) continue;
            for (const auto& clue : level["clues"])
                clues.push_back({static_cast<int>(i) + 1, clue["order"].get<int>(), clue["key"].get<std::string>()});
        }
    }
    return clues;
}

// The number of levels in a chapter of the shipped catalogue.
inline int ChapterLength(int chapter) {
    std::ifstream in(std::filesystem::path(CASEBOOK_ASSETS_DIR) / "chapters.json");
    return static_cast<int>(
        nlohmann::json::parse(in)["chapters"].at(static_cast<size_t>(chapter - 1))["levels"].size());
}

// How many chapters the shipped story list has (keyword chapters apart).
inline int StoryChapterCount() {
    std::ifstream in(std::filesystem::path(CASEBOOK_ASSETS_DIR) / "chapters.json");
    return static_cast<int>(nlohmann::json::parse(in)["chapters"].size());
}

// The place (1-based) in the shipped story list of the chapter whose case is `endChoice`, and the id
// of the level its play order ends with (its ending is End{id}); 0 when the story has no such case.
struct ShippedChapter {
    int number = 0;
    int lastLevelId = 0;
    int firstLevelId = 0;  // its synopsis is Synopsis_{id}
};

inline ShippedChapter FindChapter(const std::string& endChoice) {
    std::ifstream in(std::filesystem::path(CASEBOOK_ASSETS_DIR) / "chapters.json");
    const nlohmann::json chapters = nlohmann::json::parse(in)["chapters"];
    for (size_t i = 0; i < chapters.size(); ++i)
        if (chapters[i]["endChoice"] == endChoice)
            return {static_cast<int>(i) + 1, chapters[i]["levels"].back().get<int>(),
                    chapters[i]["levels"].front().get<int>()};
    return {};
}

// Goes to a story level as the level list does and waits (in real time: the photo decodes
// on a worker) until the level query reports its pictures built and the fade has ended.
inline Game::Answer OpenLevel(Game& game, int chapter, int level) {
    game::SceneNavigator::GotoLevel(chapter, level);
    return game.WaitForLevel();
}

// Waits (in real time) until the home screen's background loads have brought a bundle in.
inline bool WaitForBundle(Game& game, const std::string& name) {
    for (int i = 0; i < 2000 && !game::BundleAssetsManager::GetAssetBundle(name); ++i) {
        game.Frames(1);
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return game::BundleAssetsManager::GetAssetBundle(name) != nullptr;
}

// The screen as the driver's `screenshot` draws it, decoded (null when it cannot be read).
inline std::shared_ptr<engine::Texture> Screenshot(Game& game) {
    TempDir dir;
    const auto file = dir / "shot.png";
    game.Do("screenshot " + file.string());
    std::ifstream in(file, std::ios::binary);
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return engine::Texture::Decode(bytes);
}

// Taps the difference of that order (1-based) on the upper picture.
inline void TapDifference(Game& game, int order) {
    const auto d = game.Do("level")["differences"][static_cast<size_t>(order - 1)];
    game.TapAt(d["x"].get<float>(), d["y"].get<float>());
}

// Finds every difference still to find, a third of a second apart.
inline void FindAll(Game& game) {
    const auto differences = game.Do("level")["differences"];
    for (size_t i = 0; i < differences.size(); ++i) {
        if (game.Do("level")["differences"][i]["found"].get<bool>()) continue;
        TapDifference(game, static_cast<int>(i) + 1);
        game.Advance(0.35);
    }
}

}  // namespace casebook::test
