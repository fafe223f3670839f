// The shipped catalogues as the game reads them at start: the story's levels, chapters,
// credits and quiz list (LevelManager), or the Christmas levels and chapters
// (ChristmasLevelManager), chosen by CASEBOOK_FUZZ_CATALOGUE. The input holds the
// catalogue's documents in the order of DOCUMENTS below, separated by a line "%%"; a document
// the input does not reach stays the shipped one. Every input either builds a catalogue whose
// chapters name only levels it holds and whose progress stays inside it, or is refused with a
// reason and leaves the catalogue empty.
#include <algorithm>
#include <array>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <string_view>
#include <unistd.h>
#include <vector>

#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/core/Engine.h"
#include "engine/core/EngineComponents.h"
#include "engine/res/Resources.h"
#include "fuzz/FuzzSupport.h"
#include "game/GameComponents.h"
#include "game/christmas/ChristmasLevelManager.h"
#include "game/foundation/CPlayerPrefs.h"
#include "game/foundation/HostBridge.h"
#include "game/levelplay/LevelManager.h"
#include "game/ui/screens/HomeController.h"
#include "host/ScriptedHost.h"

namespace {

namespace fs = std::filesystem;
using casebook::fuzz::ScratchRoot;

constexpr std::string_view SEPARATOR = "\n%%\n";
constexpr std::string_view CATALOGUE = CASEBOOK_FUZZ_CATALOGUE;
constexpr bool CHRISTMAS = CATALOGUE == "christmas";
constexpr std::array<std::string_view, 4> STORY_DOCUMENTS = {"levels", "chapters", "authors", "newmode_levels"};
constexpr std::array<std::string_view, 2> CHRISTMAS_DOCUMENTS = {game::ChristmasLevelManager::LEVELS_RESOURCE,
                                                                 game::ChristmasLevelManager::CHAPTERS_RESOURCE};
// More wins than any catalogue the input can describe needs to wrap around once is not useful.
constexpr int MAX_WINS = 120;

// Never destroyed: libFuzzer ends with exit(), after the engine's own statics are gone.
engine::Engine* engineForRun = nullptr;
host::ScriptedHost* scripted = nullptr;
fs::path assets;
std::vector<std::string> shipped;  // the shipped text of each document

std::vector<std::string_view> Documents() {
    if constexpr (CHRISTMAS) return {CHRISTMAS_DOCUMENTS.begin(), CHRISTMAS_DOCUMENTS.end()};
    return {STORY_DOCUMENTS.begin(), STORY_DOCUMENTS.end()};
}

std::string ReadFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteFile(const fs::path& file, std::string_view text) {
    std::ofstream(file, std::ios::binary | std::ios::trunc)
        .write(text.data(), static_cast<std::streamsize>(text.size()));
}

// A scratch assets folder that is the shipped one but for the documents, which are real files
// along real folders; everything else is a link to the shipped entry.
void Mirror(const fs::path& from, const fs::path& to, const std::vector<std::string_view>& documents) {
    fs::create_directories(to);
    for (const fs::directory_entry& entry : fs::directory_iterator(from)) {
        const std::string name = entry.path().filename().string();
        const fs::path relative = fs::relative(entry.path(), CASEBOOK_ASSETS_DIR);
        bool onPath = false;
        for (std::string_view document : documents) {
            const std::string path(document);
            onPath |= path.rfind(relative.string() + "/", 0) == 0 || path + ".json" == relative.string();
        }
        if (!onPath) {
            fs::create_symlink(entry.path(), to / name);
        } else if (entry.is_directory()) {
            Mirror(entry.path(), to / name, documents);
        }
    }
}

void Fail(const char* what) {
    std::fprintf(stderr, "catalogue invariant broken: %s\n", what);
    std::abort();
}

void CheckStory(engine::Engine& engine, std::string_view levels) {
    // The home screen reads the level list too, for the picture packs to preload.
    const std::vector<int> packs = game::HomeController::PicPacksOf(levels);
    for (size_t i = 0; i < packs.size(); ++i)
        if (packs[i] < 0 || std::find(packs.begin(), packs.begin() + static_cast<std::ptrdiff_t>(i), packs[i]) !=
                                packs.begin() + static_cast<std::ptrdiff_t>(i))
            Fail("a picture pack is named twice or below the first");
    for (int round = 0; round < 3; ++round) {
        game::LevelManager manager(engine);
        if (round == 1) manager.LoadLevelConfig135();
        if (round == 2) manager.AdjustKeywordChapter("harbor");
        if (!manager.LoadError().empty()) {
            if (manager.ChapterCount() != 0 || manager.LevelCount() != 0) Fail("a refused catalogue is not empty");
        }
        for (int c = 1; c <= manager.ChapterCount(); ++c) {
            auto chapter = manager.GetChapter(c);
            if (!chapter) Fail("a chapter inside the count is missing");
            for (const auto& level : chapter->LevelList)
                if (!level || manager.FindLevel(level->Id) != level) Fail("a chapter names a level the list lacks");
        }
        for (int order = 1; order <= manager.NewModeLevelCount(); ++order) {
            auto quiz = manager.GetNewModeLevelInfo(order);
            if (quiz && quiz->Order != order) Fail("a quiz level sits at another order");
        }
        for (int win = 0; win < MAX_WINS && manager.ChapterCount() > 0; ++win) {
            auto chapter = manager.GetCurrentChapter();
            const int length = static_cast<int>(chapter->LevelList.size());
            if (manager.CurrentLevel() < 1 || manager.CurrentLevel() > std::max(1, length))
                Fail("the current level is outside its chapter");
            if (length > 0 && !manager.GetCurrentLevelInfo()) Fail("the current level has no record");
            manager.WinWithoutReward();
        }
    }
}

void CheckChristmas(engine::Engine& engine) {
    game::ChristmasLevelManager manager(engine);
    if (!manager.LoadError().empty() && (manager.ChapterCount() != 0 || manager.LevelCount() != 0))
        Fail("a refused catalogue is not empty");
    for (int c = 1; c <= manager.ChapterCount(); ++c) {
        auto chapter = manager.GetChapter(c);
        if (!chapter) Fail("a chapter inside the count is missing");
        for (size_t order = 1; order <= chapter->LevelList.size(); ++order)
            if (!game::ChristmasLevelManager::GetLevelInfo(*chapter, static_cast<int>(order)))
                Fail("a chapter's level has no record");
    }
    for (int win = 0; win < MAX_WINS && manager.ChapterCount() > 0; ++win) {
        if (manager.CurrentChapter() < 1 || manager.CurrentChapter() > manager.ChapterCount())
            Fail("the current chapter is outside the catalogue");
        manager.Win();
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    casebook::fuzz::QuietLog();
    engine::RegisterEngineComponents();
    game::RegisterGameComponents();
    const fs::path scratch = ScratchRoot() / ("casebook-fuzz-catalogue-" + std::to_string(getpid()));
    fs::remove_all(scratch);
    assets = scratch / "assets";
    Mirror(CASEBOOK_ASSETS_DIR, assets, Documents());
    for (std::string_view document : Documents())
        shipped.push_back(ReadFile(fs::path(CASEBOOK_ASSETS_DIR) / (std::string(document) + ".json")));
    engine::EngineOptions options;
    options.backend = std::make_unique<engine::HeadlessBackend>(engine::Vec2i{1080, 1920});
    options.assetsPath = assets;
    options.dataPath = scratch / "data";
    engineForRun = new engine::Engine(std::move(options));
    auto host = std::make_unique<host::ScriptedHost>();
    scripted = host.get();
    // A player who came through a link: the keyword chapters are read and moved first.
    host->Answer("HostPlayerActivity", "getReferKeyword", game::HostValue("harbor"));
    engineForRun->Get<game::HostBridge>().Install(std::move(host));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string_view input = casebook::fuzz::AsText(data, size);
    const std::vector<std::string_view> documents = Documents();
    std::string_view first;
    for (size_t i = 0; i < documents.size(); ++i) {
        std::string_view text = shipped[i];
        if (!input.empty() || i == 0) {
            const size_t end = input.find(SEPARATOR);
            text = input.substr(0, end);
            input = end == std::string_view::npos ? std::string_view() : input.substr(end + SEPARATOR.size());
        }
        WriteFile(assets / (std::string(documents[i]) + ".json"), text);
        if (i == 0) first = text;
    }
    // Progress a player may have: deep into the story, with the keyword chapters unlocked on
    // odd-sized inputs.
    game::CPlayerPrefs::DeleteAll();
    game::CPlayerPrefs::SetInt(game::LevelManager::KEY_CURRENT_CHAPTER, 3);
    game::CPlayerPrefs::SetInt(game::LevelManager::KEY_CURRENT_LEVEL, 7);
    game::CPlayerPrefs::SetInt(game::LevelManager::KEY_PASSED_CHAPTER, 2);
    game::CPlayerPrefs::SetInt(game::LevelManager::KEY_PASSED_LEVEL, 6);
    game::CPlayerPrefs::SetInt(game::LevelManager::KEY_IS_KEYWORD_UNLOCK, static_cast<int>(size & 1));
    game::CPlayerPrefs::SetInt(game::ChristmasLevelManager::KEY_CURRENT_CHAPTER, 2);
    game::CPlayerPrefs::SetInt(game::ChristmasLevelManager::KEY_CURRENT_LEVEL, 4);
    if constexpr (CHRISTMAS) {
        CheckChristmas(*engineForRun);
    } else {
        CheckStory(*engineForRun, first);
    }
    scripted->TakeCalls();  // the scripted host records every call; nobody reads them here
    return 0;
}
