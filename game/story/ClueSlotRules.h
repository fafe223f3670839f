#pragma once

#include <vector>

namespace game {

struct ChapterInfo;
struct Clue;
struct LevelInfo;

// Which clues of a chapter show as found, and in which slot each one goes: the rules
// shared by the case file and the verdict question.
class ClueSlotRules {
public:
    // One clue of a chapter in slot order.
    struct Entry {
        int slot = 0;
        const LevelInfo* level = nullptr;
        const Clue* clue = nullptr;
    };

    // Every clue of the chapter: levels in order and, inside a level, clues in order.
    static std::vector<Entry> ChapterClues(const ChapterInfo& chapter);

    // Whether the case file draws a clue framed. While the chapter is under way the two
    // views are each other's opposite: the closing view frames what has been found, the
    // opening view frames what is still to be found. A finished chapter's closing view
    // frames everything and its opening view nothing.
    static bool IsFramedInCaseFile(bool openingView, int chapter, int levelOrder, int passedChapter, int passedLevel);

    // Whether a clue counts as found at the verdict: every clue of a finished chapter,
    // else those of levels up to the last one passed.
    static bool IsCollected(int chapter, int levelOrder, int passedChapter, int passedLevel);
};

}  // namespace game
