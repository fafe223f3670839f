#pragma once

#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/TypeRegistry.h"
#include "game/story/ChoiceAnswerDialogContext.h"
#include "game/ui/dialogs/ContextDialog.h"

namespace engine {
class GameObject;
}

namespace game {

class ChoiceAnswer;
struct ChapterInfo;
struct LevelInfo;

// The verdict at a chapter's end: the question picture from the bundle over the row of
// the chapter's clues. After the right answer every clue flies from its slot to what it
// proves and bursts there; then the dialog closes and the win dialog opens. Backing out
// opens the win dialog too.
class ChoiceAnswerDialog : public ContextDialog<ChoiceAnswerDialogContext> {
public:
    using Dialog::Show;

    static constexpr const char* NAME = "ChoiceAnswerDialog";
    static constexpr const char* BOOM_RESOURCE = "Prefabs/Effects/ClueBoom";
    static constexpr engine::Vec2 CLUE_SIZE{80, 80};

    engine::Ref<engine::GameObject> container;
    std::vector<engine::Ref<engine::GameObject>> clues;
    engine::PrefabRef imagePrefab;
    engine::PrefabRef imageCollectedPrefab;

    void Show() override;
    // Closes the dialog and, when it has slid out, opens the win dialog (once, however
    // often it is called).
    void Close() override;
    void Close(Action onComplete) override;

    // The question made inside the dialog, or null before Show.
    ChoiceAnswer* question() const { return question_.Get(); }
    const ChoiceAnswerDialogContext& context() const { return dialogContext; }

    void AnswerRight();
    // Flies the clue of slot `index` (found in `levelInfo`) to `targetPos` (world).
    void ShowClueEffect(engine::Vec2 targetPos, int index, const LevelInfo& levelInfo);

protected:
    void OnDestroy() override;

private:
    std::shared_ptr<const ChapterInfo> chapterInfo_;
    engine::Ref<ChoiceAnswer> question_;
    bool winOpened_ = false;
};

}  // namespace game
