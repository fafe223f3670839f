/*
 * Holds the pure rules for clue order and for what counts as found; the results depend on the
 * arguments alone.
 */
#include "game/story/ClueSlotRules.h"

#include "game/levelplay/ChapterInfo.h"
#include "game/levelplay/LevelInfo.h"

namespace game {

// Slots are numbered across levels: two levels with 2 and 1 clues give slots 0, 1 and 2. A null
// level is skipped without leaving a gap. The entries point into the chapter, so it must outlive
// them.
std::vector<ClueSlotRules::Entry> ClueSlotRules::ChapterClues(const ChapterInfo& chapter) {
    std::vector<Entry> out;
    for (const auto& level : chapter.LevelList) {
        if (!level) continue;
        for (const Clue& clue : level->Clues) out.push_back({static_cast<int>(out.size()), level.get(), &clue});
    }
    return out;
}

bool ClueSlotRules::IsFramedInCaseFile(bool openingView, int chapter, int levelOrder, int passedChapter,
                                       int passedLevel) {
    bool found = IsCollected(chapter, levelOrder, passedChapter, passedLevel);
    return openingView ? !found : found;
}

// With passedChapter 1 and passedLevel 3, level 3 of chapter 2 is collected and level 4 is not,
// while chapter 1 is collected whatever its level.
bool ClueSlotRules::IsCollected(int chapter, int levelOrder, int passedChapter, int passedLevel) {
    if (chapter <= passedChapter) return true;
    return levelOrder <= passedLevel;
}

}  // namespace game
