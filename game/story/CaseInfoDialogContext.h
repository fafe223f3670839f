#pragma once

#include "game/ui/dialogs/DialogContext.h"

namespace game {

// Which chapter's case file opens, in which view, and what the closing view hands on to
// the win dialog.
struct CaseInfoDialogContext : DialogContext {
    CaseInfoDialogContext() = default;
    CaseInfoDialogContext(int chapter, bool isStart) : CaseInfoDialogContext(chapter, isStart, 0) {}
    CaseInfoDialogContext(int chapter, bool isStart, float playDelay)
        : CaseInfoDialogContext(chapter, isStart, playDelay, false, false) {}
    CaseInfoDialogContext(int chapter, bool isStart, float playDelay, bool isVideoAdCheat, bool isChapterEnd)
        : Chapter(chapter),
          IsStart(isStart),
          PlayDelay(playDelay),
          IsVideoAdCheat(isVideoAdCheat),
          IsChapterEnd(isChapterEnd) {}

    int Chapter = 0;
    // true: the opening view at a chapter's first level; false: the closing view at its end.
    bool IsStart = false;
    // Seconds of game time before the file slides in.
    float PlayDelay = 0;
    bool IsVideoAdCheat = false;
    bool IsChapterEnd = false;
};

}  // namespace game
