#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/core/Engine.h"
#include "game/christmas/ChristmasLevelInfo.h"

namespace game {

// The Christmas catalogue (levels and chapters) and the player's progress through it,
// kept in four stored counters and advanced on each win. Made on first use.
class ChristmasLevelManager final : public engine::EngineModule {
public:
    static constexpr const char* KEY_CURRENT_CHAPTER = "christmas_current_chapter";
    static constexpr const char* KEY_CURRENT_LEVEL = "christmas_current_lvl";
    static constexpr const char* KEY_PASSED_CHAPTER = "christmas_passed_chapter";
    static constexpr const char* KEY_PASSED_LEVEL = "christmas_passed_lvl";
    static constexpr const char* LEVELS_RESOURCE = "Christmas/levels_christmas";
    static constexpr const char* CHAPTERS_RESOURCE = "Christmas/chapters_christmas";

    explicit ChristmasLevelManager(engine::Engine& engine);

    static ChristmasLevelManager& Instance();

    int CurrentChapter() const { return currentChapter_; }
    int CurrentLevel() const { return currentLevel_; }
    int PassedChapter() const { return passedChapter_; }
    int PassedLevel() const { return passedLevel_; }
    int LevelCount() const { return static_cast<int>(levelInfos_.size()); }
    int ChapterCount() const { return static_cast<int>(chapterInfos_.size()); }
    // Why the catalogue could not be read (empty when it was): the shipped data is broken.
    const std::string& LoadError() const { return loadError_; }

    // Reads both catalogue resources; a broken one leaves the catalogue empty and says why.
    void LoadLevelConfig();
    // The chapter with that id, or null.
    std::shared_ptr<const ChristmasChapterInfo> GetChapter(int chapter) const;
    // Level `levelOrder` (1-based) of the chapter, or null outside the chapter.
    static std::shared_ptr<const ChristmasLevelInfo> GetLevelInfo(const ChristmasChapterInfo& chapterInfo,
                                                                  int levelOrder);
    // The level the player is on, or null.
    std::shared_ptr<const ChristmasLevelInfo> GetCurrentLevelInfo() const;
    void SetCurrentChapter(int chapterOrder);
    void SetCurrentLevel(int chapterOrder, int levelOrder);
    // Loads the level's scene template (null, logged, when it is missing or invalid).
    std::shared_ptr<ChristmasGameSession> CreateSession(const ChristmasChapterInfo& chapterInfo,
                                                        const ChristmasLevelInfo& levelInfo) const;
    // The current chapter's title, or empty text when there is none.
    std::string GetNextChapterTitle() const;
    // Records the win of the current level and makes the next one current (wrapping
    // after the last chapter); the counters are stored at once.
    void Win();

    // How the level screen is to be played (the one mode there is: 0).
    int playMode = 0;

private:
    void ReadProgress();
    void StoreProgress();

    engine::Engine& engine_;
    std::map<int, std::shared_ptr<ChristmasLevelInfo>> levelInfos_;
    std::map<int, std::shared_ptr<ChristmasChapterInfo>> chapterInfos_;
    int currentChapter_ = 1;
    int currentLevel_ = 1;
    int passedChapter_ = 0;
    int passedLevel_ = 0;
    std::string loadError_;
};

}  // namespace game
