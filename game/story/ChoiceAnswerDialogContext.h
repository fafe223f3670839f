#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "game/ui/dialogs/DialogContext.h"

namespace game {

// The chapter whose verdict is asked, the won level, what the win dialog is handed on,
// and the question template loaded from the "choiceanswer" bundle.
struct ChoiceAnswerDialogContext : DialogContext {
    ChoiceAnswerDialogContext() = default;
    ChoiceAnswerDialogContext(int chapter, int level, engine::GameObject* choicePrefab)
        : ChoiceAnswerDialogContext(chapter, level, false, false, choicePrefab) {}
    ChoiceAnswerDialogContext(int chapter, int level, bool isVideoAdCheat, bool isChapterEnd,
                              engine::GameObject* choicePrefab)
        : Chapter(chapter),
          Level(level),
          IsVideoAdCheat(isVideoAdCheat),
          IsChapterEnd(isChapterEnd),
          ChoicePrefab(choicePrefab) {}

    int Chapter = 0;
    int Level = 0;
    bool IsVideoAdCheat = false;
    bool IsChapterEnd = false;
    engine::Ref<engine::GameObject> ChoicePrefab;
};

}  // namespace game
