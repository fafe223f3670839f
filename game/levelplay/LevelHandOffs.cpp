/*
 * Forwards the level screen's requests to the pause dialog and the story presentations, holding no
 * state of its own. The calls that return a bool pass on whether something was shown, so the level
 * can carry on by itself when nothing was.
 */
#include "game/levelplay/LevelHandOffs.h"

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "game/levelplay/DifferencesListItem.h"
#include "game/story/CaseInfoDialog.h"
#include "game/story/ChapterEndPresenter.h"
#include "game/story/ClueCollection.h"
#include "game/story/ClueFireworksAnim.h"
#include "game/ui/PauseDialog.h"
#include "game/ui/dialogs/DialogUtil.h"

namespace game {

bool LevelHandOffs::OpenPauseDialog(bool consumesHeartIfQuit) {
    PauseDialogContext context;
    context.ConsumesHeartIfQuit = consumesHeartIfQuit;
    return DialogUtil::ShowDialogWithContext("PauseDialog", context) != nullptr;
}

bool LevelHandOffs::ShowCaseFile(int chapter, float delay) {
    return CaseInfoDialog::Show(chapter, true, delay, false, false) != nullptr;
}

void LevelHandOffs::CollectClue(engine::GameObject& canvas, std::shared_ptr<engine::Sprite> clue) {
    ClueCollection::Collect(&canvas, std::move(clue));
}

// Nothing happens when either end is missing; the check must come first because the target is
// dereferenced for its game object.
void LevelHandOffs::ShowClueFireworks(engine::GameObject* from, DifferencesListItem* to) {
    if (from && to) ClueFireworksAnim::Show(from, to->gameObject(), {});
}

bool LevelHandOffs::ShowEndingOrChoiceAnswer(int chapter, int level, bool isVideoAdCheat) {
    return ChapterEndPresenter::ShowEndingOrChoiceAnswer(chapter, level, isVideoAdCheat, true);
}

}  // namespace game
