#pragma once

#include "game/ui/dialogs/DialogContext.h"

namespace game {

// What the level controller tells the win dialog about the level just won.
class WinDialogContext : public DialogContext {
public:
    WinDialogContext() = default;
    WinDialogContext(int chapter, int level) : WinDialogContext(chapter, level, false, false) {}
    WinDialogContext(int chapter, int level, bool isVideoAdCheat, bool isChapterEnd)
        : chapter_(chapter), level_(level), isVideoAdCheat_(isVideoAdCheat), isChapterEnd_(isChapterEnd) {}

    int Chapter() const { return chapter_; }
    int Level() const { return level_; }
    // A rewarded video was closed unfinished during the level: the dialog takes a heart.
    bool IsVideoAdCheat() const { return isVideoAdCheat_; }
    bool IsChapterEnd() const { return isChapterEnd_; }

private:
    int chapter_ = 0;
    int level_ = 0;
    bool isVideoAdCheat_ = false;
    bool isChapterEnd_ = false;
};

}  // namespace game
