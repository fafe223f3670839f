/*
 * Checks the rules that turn a chapter's levels into numbered clue slots and that decide from the
 * player's progress whether a clue counts as collected. They work on plain chapter data and
 * numbers, so no engine is started.
 */
#include "game/story/ClueSlotRules.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/levelplay/ChapterInfo.h"
#include "game/levelplay/LevelInfo.h"

namespace {

using game::ClueSlotRules;

// A chapter of `levels` levels; level n (1-based) carries the clues named in `clues[n - 1]`.
std::shared_ptr<game::ChapterInfo> Chapter(const std::vector<std::vector<std::string>>& clues) {
    auto chapter = std::make_shared<game::ChapterInfo>();
    for (size_t i = 0; i < clues.size(); ++i) {
        auto level = std::make_shared<game::LevelInfo>();
        // Ids start at 100 and orders at 1, so code that confused the two would give visibly wrong
        // results.
        level->Id = 100 + static_cast<int>(i);
        level->Order = static_cast<int>(i) + 1;
        // Clue order starts again at 1 in each level, while slots are numbered through the whole
        // chapter.
        int order = 1;
        for (const auto& key : clues[i]) level->Clues.push_back({order++, key});
        chapter->LevelList.push_back(level);
    }
    return chapter;
}

TEST(ClueSlotRules, SlotsFollowTheLevelsInOrderAndTheCluesInsideEach) {
    // Levels 1 and 4 have no clues and take up no slot, so four clues fill slots 0 to 3 and the
    // two of level 3 stay next to each other.
    auto chapter = Chapter({{}, {"button"}, {"candle", "glove"}, {}, {"key"}});
    auto entries = ClueSlotRules::ChapterClues(*chapter);
    ASSERT_EQ(entries.size(), 4u);
    const char* keys[] = {"button", "candle", "glove", "key"};
    const int levels[] = {2, 3, 3, 5};
    for (size_t i = 0; i < entries.size(); ++i) {
        EXPECT_EQ(entries[i].slot, static_cast<int>(i));
        EXPECT_EQ(entries[i].clue->Key, keys[i]);
        EXPECT_EQ(entries[i].level->Order, levels[i]);
    }
    EXPECT_TRUE(ClueSlotRules::ChapterClues(*Chapter({{}, {}})).empty());
}

TEST(ClueSlotRules, CaseFileViewsFrameOppositeCluesWhileTheChapterIsUnderWay) {
    struct Case {
        const char* what;
        int chapter, levelOrder, passedChapter, passedLevel;
        bool openingFramed, closingFramed;
    };
    // A chapter up to passedChapter is collected whatever passedLevel says: level 10 of chapter 1
    // counts although passedLevel is 5. In the chapter after it, levels up to passedLevel count,
    // so with 3 passed, level 3 is collected and level 4 is not.
    const Case cases[] = {
        {"fresh chapter: everything still to find", 2, 1, 1, 0, true, false},
        {"fresh chapter, late level", 2, 10, 1, 0, true, false},
        {"half-way: a passed level", 2, 3, 1, 3, false, true},
        {"half-way: the level after", 2, 4, 1, 3, true, false},
        {"finished chapter", 1, 4, 1, 0, false, true},
        {"long finished chapter", 1, 10, 3, 5, false, true},
        {"first chapter, nothing finished yet", 1, 1, 0, 0, true, false},
    };
    for (const Case& c : cases) {
        // The first argument picks the view. The opening view frames what is still to find and the
        // closing view what has been found, so in each case exactly one of them frames the clue.
        EXPECT_EQ(ClueSlotRules::IsFramedInCaseFile(true, c.chapter, c.levelOrder, c.passedChapter, c.passedLevel),
                  c.openingFramed)
            << c.what;
        EXPECT_EQ(ClueSlotRules::IsFramedInCaseFile(false, c.chapter, c.levelOrder, c.passedChapter, c.passedLevel),
                  c.closingFramed)
            << c.what;
        EXPECT_EQ(ClueSlotRules::IsCollected(c.chapter, c.levelOrder, c.passedChapter, c.passedLevel), c.closingFramed)
            << c.what;
    }
}

}  // namespace
