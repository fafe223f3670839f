#pragma once

#include <string>

namespace game {

// Chooses how a chapter ends once its last level is won: the verdict question (for
// players who came with a referral keyword, outside the quiz referral), else the
// chapter's ending scene, else the closing case file. Each falls through to the next
// when its content is missing; every one of them leads to the win dialog.
class ChapterEndPresenter {
public:
    static constexpr const char* CHOICE_PREFIX = "Choice_";

    // The question asset of a chapter: the prefix and the chapter's text as stored
    // ("003" gives Choice_003, "3" gives Choice_3).
    static std::string ChoiceAssetName(const std::string& endChoice) { return CHOICE_PREFIX + endChoice; }
    // "End/End008" for level 8.
    static std::string EndingResource(int levelId);

    // Shows the chapter's end for the won level; false when nothing could be shown.
    static bool ShowEndingOrChoiceAnswer(int chapter, int level, bool isVideoAdCheat, bool isChapterEnd);
};

}  // namespace game
