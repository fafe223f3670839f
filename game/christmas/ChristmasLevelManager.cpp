/*
 * Loads the event's levels and chapters from two JSON resources and moves the player's position
 * through them. The constructor loads the catalogue first, because ReadProgress checks the stored
 * counters against it. Chapters share their level objects with levelInfos_, and the lookups hand
 * them out read-only, or null. Win advances the counters in memory and StoreProgress writes all
 * four, while the setters write just what changed.
 */
#include "game/christmas/ChristmasLevelManager.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/res/Resources.h"
#include "game/foundation/CPlayerPrefs.h"
#include "game/foundation/CurrentEngine.h"
#include "game/foundation/PlatformUtils.h"
#include "game/levelplay/CatalogueJson.h"

namespace game {

using nlohmann::json;

using catalogue_json::ArrayMember;
using catalogue_json::IntMember;
using catalogue_json::TextMember;

ChristmasLevelManager::ChristmasLevelManager(engine::Engine& engine) : engine_(engine) {
    LoadLevelConfig();
    ReadProgress();
}

ChristmasLevelManager& ChristmasLevelManager::Instance() { return CurrentModule<ChristmasLevelManager>(); }

void ChristmasLevelManager::ReadProgress() {
    currentChapter_ = CPlayerPrefs::GetInt(KEY_CURRENT_CHAPTER, 1);
    currentLevel_ = CPlayerPrefs::GetInt(KEY_CURRENT_LEVEL, 1);
    // passedChapter_ is the highest chapter finished and passedLevel_ the furthest level won in
    // the chapter after it, so a new player has 0 and 0.
    passedChapter_ = CPlayerPrefs::GetInt(KEY_PASSED_CHAPTER, 0);
    passedLevel_ = CPlayerPrefs::GetInt(KEY_PASSED_LEVEL, 0);
    // Stored values that name no level of this catalogue (a damaged store, an older
    // catalogue) would leave the level screen empty: they start the event over instead.
    if (chapterInfos_.empty()) return;
    // Chapter and level are judged as a pair: level 9 of a chapter with 5 levels resets both to 1.
    // The corrections here stay in memory until a later write stores them.
    auto chapter = GetChapter(currentChapter_);
    if (!chapter || currentLevel_ < 1 || currentLevel_ > static_cast<int>(chapter->LevelList.size())) {
        currentChapter_ = 1;
        currentLevel_ = 1;
    }
    // With 3 chapters in the catalogue, a stored 5 becomes 3.
    passedChapter_ = std::clamp(passedChapter_, 0, ChapterCount());
    passedLevel_ = std::max(passedLevel_, 0);
}

// Levels are read before chapters because chapters refer to them by id. The maps are emptied
// first, so a repeated call starts afresh, and a CatalogueError at any point empties them again,
// so no half-read catalogue stays behind. The progress counters are not checked again here.
void ChristmasLevelManager::LoadLevelConfig() {
    levelInfos_.clear();
    chapterInfos_.clear();
    loadError_.clear();
    try {
        auto& resources = engine_.Get<engine::Resources>();
        const json levels = catalogue_json::Read(resources, LEVELS_RESOURCE);
        const std::string levelsFile = std::string(LEVELS_RESOURCE) + ".json";
        for (const json& node : ArrayMember(levels, "levels", levelsFile)) {
            auto info = std::make_shared<ChristmasLevelInfo>();
            info->Id = IntMember(node, "id", levelsFile + ": level");
            // Errors raised below carry this text, which leads to the faulty level in the data.
            const std::string where = fmt::format("{}: level {}", levelsFile, info->Id);
            for (const json& c : ArrayMember(node, "clues", where)) {
                ChristmasClue clue;
                clue.Id = IntMember(c, "id", where + ": clue");
                clue.Key = TextMember(c, "key");
                clue.Text = TextMember(c, "text");
                clue.Count = IntMember(c, "count", fmt::format("{}: clue {}", where, clue.Id), 1);
                info->Clues.push_back(std::move(clue));
            }
            info->CluesCount = static_cast<int>(info->Clues.size());
            // The move is only a cast until the assignment runs, so info->Id is still readable as
            // the key.
            levelInfos_[info->Id] = std::move(info);  // a later entry with the same id replaces it
        }
        const json chapters = catalogue_json::Read(resources, CHAPTERS_RESOURCE);
        const std::string chaptersFile = std::string(CHAPTERS_RESOURCE) + ".json";
        int id = 0;
        for (const json& node : ArrayMember(chapters, "chapters", chaptersFile)) {
            auto chapter = std::make_shared<ChristmasChapterInfo>();
            // Ids run from 1 without gaps, which is why ChapterCount can serve as the highest
            // valid chapter in ReadProgress and Win.
            chapter->Id = ++id;
            chapter->Title = TextMember(node, "title");
            chapter->Description = TextMember(node, "description");
            chapter->StoryId = IntMember(node, "story", chaptersFile, 0);
            const std::string where = fmt::format("{}: chapter {}", chaptersFile, chapter->Id);
            int order = 0;
            for (const json& levelId : ArrayMember(node, "levels", where)) {
                // Checked before get<int>, which would quietly cut 2.5 down to 2.
                if (!levelId.is_number_integer()) throw CatalogueError(where + ": level ids must be integers");
                auto it = levelInfos_.find(levelId.get<int>());
                // An unknown id fails the whole load; skipping it would shift the order of the
                // levels after it.
                if (it == levelInfos_.end())
                    throw CatalogueError(
                        fmt::format("{}: level {} is not in {}.json", where, levelId.get<int>(), LEVELS_RESOURCE));
                // Order is written into the object shared with levelInfos_, so a level listed more
                // than once keeps its last position.
                it->second->Order = ++order;
                chapter->LevelList.push_back(it->second);
            }
            chapterInfos_[chapter->Id] = std::move(chapter);
        }
    } catch (const CatalogueError& e) {
        loadError_ = e.what();
        levelInfos_.clear();
        chapterInfos_.clear();
        engine::log::Error("the Christmas catalogue cannot be loaded: {}", loadError_);
    }
}

std::shared_ptr<const ChristmasChapterInfo> ChristmasLevelManager::GetChapter(int chapter) const {
    auto it = chapterInfos_.find(chapter);
    return it != chapterInfos_.end() ? it->second : nullptr;
}

std::shared_ptr<const ChristmasLevelInfo> ChristmasLevelManager::GetLevelInfo(const ChristmasChapterInfo& chapterInfo,
                                                                              int levelOrder) {
    // In a chapter of 5 levels, order 5 gives index 4, while 0 and 6 give null.
    if (levelOrder < 1 || levelOrder > static_cast<int>(chapterInfo.LevelList.size())) return nullptr;
    return chapterInfo.LevelList[static_cast<size_t>(levelOrder - 1)];
}

std::shared_ptr<const ChristmasLevelInfo> ChristmasLevelManager::GetCurrentLevelInfo() const {
    auto chapter = GetChapter(currentChapter_);
    return chapter ? GetLevelInfo(*chapter, currentLevel_) : nullptr;
}

// The number is not checked against the catalogue; one that names no chapter makes
// GetCurrentLevelInfo return null. An unchanged value costs no write.
void ChristmasLevelManager::SetCurrentChapter(int chapterOrder) {
    if (chapterOrder == currentChapter_) return;
    currentChapter_ = chapterOrder;
    CPlayerPrefs::SetInt(KEY_CURRENT_CHAPTER, currentChapter_);
    CPlayerPrefs::Save();
}

// The chapter is set and saved first, even when the level stays the same, so changing both saves
// twice.
void ChristmasLevelManager::SetCurrentLevel(int chapterOrder, int levelOrder) {
    SetCurrentChapter(chapterOrder);
    if (levelOrder == currentLevel_) return;
    currentLevel_ = levelOrder;
    CPlayerPrefs::SetInt(KEY_CURRENT_LEVEL, currentLevel_);
    CPlayerPrefs::Save();
}

// The chapter plays no part in the result. A session comes back even when the template cannot be
// loaded, so callers must check PicturePrefab before using it.
std::shared_ptr<ChristmasGameSession> ChristmasLevelManager::CreateSession(const ChristmasChapterInfo&,
                                                                           const ChristmasLevelInfo& levelInfo) const {
    auto session = std::make_shared<ChristmasGameSession>();
    session->RawLevel.Id = levelInfo.Id;
    session->RawLevel.LevelOrder = levelInfo.Order;
    if (engine::GameObject* prefab =
            engine_.Get<engine::Resources>().LoadPrefab(ChristmasGameLevel::TemplatePath(levelInfo.Id)))
        session->RawLevel.PicturePrefab = engine::Ref<engine::GameObject>(prefab);
    return session;
}

// This is the next chapter's title only because Win has already raised currentChapter_ when it
// calls here.
std::string ChristmasLevelManager::GetNextChapterTitle() const {
    auto chapter = GetChapter(currentChapter_);
    return chapter ? chapter->Title : std::string();
}

// Example with chapters of 3 and 2 levels: winning level 3 of chapter 1 gives passed chapter 1,
// passed level 0 and makes chapter 2, level 1 current. Winning level 2 of chapter 2 gives passed
// chapter 2 and wraps to chapter 1, level 1.
void ChristmasLevelManager::Win() {
    // Only the first unfinished chapter moves passedLevel_, and never backwards, so replaying
    // earlier chapters after the wrap leaves it alone.
    if (currentChapter_ == passedChapter_ + 1 && passedLevel_ < currentLevel_) passedLevel_ = currentLevel_;
    auto chapter = GetChapter(currentChapter_);
    const int length = chapter ? static_cast<int>(chapter->LevelList.size()) : 0;
    if (currentLevel_ < length) {
        currentLevel_ += 1;
    } else {
        // A first finish raises passedChapter_ and restarts passedLevel_, which from now on counts
        // in the following chapter. A replayed chapter changes neither.
        if (passedChapter_ < currentChapter_) {
            passedChapter_ = currentChapter_;
            passedLevel_ = 0;
        }
        currentChapter_ += 1;
        // After the last chapter play returns to the first, and no next title is recorded.
        if (currentChapter_ > ChapterCount()) {
            currentChapter_ = 1;
        } else {
            PlatformUtils::RecordNextChapterTitle(GetNextChapterTitle());
        }
        currentLevel_ = 1;
    }
    StoreProgress();
}

// The four counters are set before the one Save, since a win at a chapter's end can change them
// all.
void ChristmasLevelManager::StoreProgress() {
    CPlayerPrefs::SetInt(KEY_CURRENT_CHAPTER, currentChapter_);
    CPlayerPrefs::SetInt(KEY_CURRENT_LEVEL, currentLevel_);
    CPlayerPrefs::SetInt(KEY_PASSED_CHAPTER, passedChapter_);
    CPlayerPrefs::SetInt(KEY_PASSED_LEVEL, passedLevel_);
    CPlayerPrefs::Save();
}

}  // namespace game
