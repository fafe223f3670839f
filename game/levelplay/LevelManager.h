#pragma once

#include <nlohmann/json_fwd.hpp>

#include <cstddef>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "game/levelplay/CatalogueJson.h"
#include "game/levelplay/ChapterInfo.h"
#include "game/levelplay/GameLevel.h"
#include "game/levelplay/GameSession.h"
#include "game/levelplay/LevelInfo.h"
#include "game/levelplay/NewModeLevelInfo.h"

namespace game {

// The story catalogue (levels, chapters, credits) and the player's progress through it:
// which level "play" opens, how far the player has come, and the move to the next level
// after a win. Made on first use; progress is stored at every change.
class LevelManager final : public engine::EngineModule {
public:
    static constexpr int ClientRecordVersion = 2;
    // A catalogue file larger or more deeply nested than this is refused as broken.
    static constexpr std::size_t CATALOGUE_MAX_BYTES = catalogue_json::MAX_BYTES;
    static constexpr int CATALOGUE_MAX_DEPTH = catalogue_json::MAX_DEPTH;
    // The largest chapter number stored progress may name.
    static constexpr int MAX_STORED_CHAPTER = 1000;

    static constexpr const char* KEY_CURRENT_LEVEL = "current_lvl";
    static constexpr const char* KEY_CURRENT_CHAPTER = "current_chapter";
    static constexpr const char* KEY_PASSED_LEVEL = "passed_lvl";
    static constexpr const char* KEY_PASSED_CHAPTER = "passed_chapter";
    static constexpr const char* KEY_NEW_MODE_CURRENT_LEVEL = "new_mode_current_lvl";
    static constexpr const char* KEY_RECORD_VERSION = "record_version";
    static constexpr const char* KEY_IS_KEYWORD_UNLOCK = "is_keyword_unlock";
    static constexpr const char* KEY_NEED_SWAP_CHAPTER = "need_swap_chapter";

    explicit LevelManager(engine::Engine& engine);
    ~LevelManager() override;

    static LevelManager& Instance();

    int CurrentChapter() const { return currentChapter_; }
    int CurrentLevel() const { return currentLevel_; }
    int PassedChapter() const { return passedChapter_; }
    int PassedLevel() const { return passedLevel_; }
    int ChapterCount() const { return chapterCount_; }
    int LevelCount() const { return levelCount_; }
    int NewModeCurrentLevel() const { return newModeCurrentLevel_; }
    int KeywordChapterCount() const { return keywordChapterCount_; }
    // Why the catalogue could not be built (empty when it was): the shipped data is broken.
    const std::string& LoadError() const { return loadError_; }
    // What the player, the log and autoplay are told when the catalogue could not be built.
    std::string LoadErrorMessage() const { return "the story catalogue cannot be loaded: " + loadError_; }

    // Ten levels per chapter, whatever the chapters' real lengths.
    int GetDisplayLevel() const { return currentLevel_ + 10 * (currentChapter_ - 1); }
    int GetPassedDisplayLevel() const { return passedLevel_ + 10 * passedChapter_; }

    void SetCurrentLevel(int chapterOrder, int levelOrder);
    void SetCurrentChapter(int chapterOrder);
    // Records the win of the current level and makes the next one current; the win's coins
    // are reserved in the wallet in the same flush, for the win dialog to pay.
    void Win();
    // The same without the coins, for previews that replay a player's history.
    void WinWithoutReward();
    void RecordNewModeLevel(int order);

    // The quiz level of that order; null when the list is empty or that entry was left out.
    std::shared_ptr<const NewModeLevelInfo> GetNewModeLevelInfo(int order) const;
    // How many quiz levels the list holds (entries left out for bad data do not count).
    int NewModeLevelCount() const { return static_cast<int>(NewModeLevels().size()); }
    // Why quiz entries were left out, one line each naming the file and the entry.
    const std::vector<std::string>& NewModeLoadErrors() const {
        NewModeLevels();
        return newModeLoadErrors_;
    }
    NewModeGameLevel GetNewModeLevel(std::shared_ptr<const NewModeLevelInfo> levelInfo) const;
    std::shared_ptr<NewModeGameSession> CreateNewModeSession(std::shared_ptr<const NewModeLevelInfo> levelInfo) const;
    // The quiz list "newmode_levels": every playable entry by its order, the level whose
    // keyword (the referral keyword now) is moved to the front. Checking an entry loads its
    // level template with all its pictures, so the list is read and checked when it is
    // first asked for (a chapter's end, the quiz), not on the way to the home screen.
    void LoadNewModeLevelConfig();

    // The chapter of that number; past the end the last one; null when the catalogue is empty.
    std::shared_ptr<const ChapterInfo> GetChapter(int chapter) const;
    std::shared_ptr<const ChapterInfo> GetCurrentChapter() const { return GetChapter(currentChapter_); }
    // The level at a 1-based position; outside the chapter its last level.
    static std::shared_ptr<const LevelInfo> GetLevelInfo(const ChapterInfo& chapterInfo, int levelOrder);
    std::shared_ptr<const LevelInfo> GetCurrentLevelInfo() const;
    // The current chapter's title (after a win that ended a chapter: the new one's).
    std::string GetNextChapterTitle() const;
    // The level record by id, or null.
    std::shared_ptr<const LevelInfo> FindLevel(int id) const;

    GameLevel GetLevel(const ChapterInfo& chapterInfo, const LevelInfo& levelInfo) const;
    std::shared_ptr<GameSession> CreateSession(const ChapterInfo& chapterInfo, const LevelInfo& levelInfo) const;

    // Rebuilds the catalogue for a keyword unless chapter 1 already carries it.
    void AdjustKeywordChapter(const std::string& keyword);
    // The bridge's late referral keyword.
    void OnReferKeywordUpdate(const std::string& keyword);

    // The standard catalogue: matching keyword chapters first, then the normal ones.
    void LoadLevelConfig();
    // Every keyword chapter, interleaved with the normal ones.
    void LoadLevelConfig135();

private:
    struct Sources;
    Sources ReadSources() const;
    void ParseLevels(const Sources& sources);
    std::shared_ptr<ChapterInfo> ParseChapterInfo(const nlohmann::json& node, const std::string& where) const;
    void Number(std::vector<std::shared_ptr<ChapterInfo>>& list);
    void Build(bool allKeywordChapters);
    void BuildChapters(bool allKeywordChapters);
    // Puts stored progress outside the catalogue back to its defaults (logged once, stored).
    void CheckStoredProgress();
    void SubscribeKeywordUpdates();
    void UnsubscribeKeywordUpdates();
    static void StoreInt(const char* key, int value);
    void RecordWin(bool reserveReward);
    std::string CheckNewModeLevel(const NewModeLevelInfo& info) const;
    // The quiz list, read and checked on the first call after LoadNewModeLevelConfig.
    const std::map<int, std::shared_ptr<NewModeLevelInfo>>& NewModeLevels() const;
    void ReadNewModeLevels(const std::string& keyword) const;

    engine::Engine& engine_;
    std::map<int, std::shared_ptr<LevelInfo>> levelInfos_;
    std::map<int, std::shared_ptr<ChapterInfo>> chapterInfos_;
    // The quiz list is read on first use, so these change under const accessors.
    mutable std::map<int, std::shared_ptr<NewModeLevelInfo>> newModeLevelInfos_;
    mutable std::vector<std::string> newModeLoadErrors_;
    // The referral keyword of the pending quiz list; set while it waits to be read.
    mutable std::optional<std::string> newModePendingKeyword_;
    int levelCount_ = 0;
    int chapterCount_ = 0;
    int currentChapter_ = 1;
    int currentLevel_ = 1;
    int passedChapter_ = 0;
    int passedLevel_ = 0;
    int newModeCurrentLevel_ = 1;
    int keywordChapterCount_ = 0;
    int recordVersion_ = 0;
    int needSwapChapter_ = 0;
    bool subscribed_ = false;
    std::string loadError_;
};

}  // namespace game
