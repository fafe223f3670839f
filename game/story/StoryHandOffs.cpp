/*
 * Forwards each request of the level screen to the dialog, effect or navigator that carries it
 * out, keeping no state of its own. Where a bool is returned from a Show call, it tells whether a
 * dialog was obtained.
 */
#include "game/story/StoryHandOffs.h"

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "game/levelplay/DifferencesListItem.h"
#include "game/story/CaseInfoDialog.h"
#include "game/story/ChapterEndPresenter.h"
#include "game/story/ClueCollection.h"
#include "game/story/ClueFireworksAnim.h"
#include "game/ui/PauseDialogContext.h"
#include "game/ui/dialogs/DialogUtil.h"
#include "game/ui/navigation/SceneNavigator.h"

namespace game {

bool StoryHandOffs::OpenPauseDialog(bool consumesHeartIfQuit) {
    PauseDialogContext context;
    context.ConsumesHeartIfQuit = consumesHeartIfQuit;
    return DialogUtil::ShowDialogWithContext("PauseDialog", context) != nullptr;
}

bool StoryHandOffs::ShowCaseFile(int chapter, float delay) {
    // The first true selects the opening view of the case file; StoryPreview passes false there
    // for its closing view.
    return CaseInfoDialog::Show(chapter, true, delay, false, false) != nullptr;
}

void StoryHandOffs::CollectClue(engine::GameObject& canvas, std::shared_ptr<engine::Sprite> clue) {
    ClueCollection::Collect(&canvas, std::move(clue));
}

void StoryHandOffs::ShowClueFireworks(engine::GameObject* from, DifferencesListItem* to) {
    // With either end missing the fireworks are skipped, since the effect needs both a source and
    // a target object.
    if (from && to) ClueFireworksAnim::Show(from, to->gameObject(), {});
}

void StoryHandOffs::LeaveForHome() { SceneNavigator::GoHome(); }

bool StoryHandOffs::ShowEndingOrChoiceAnswer(int chapter, int level, bool isVideoAdCheat) {
    return ChapterEndPresenter::ShowEndingOrChoiceAnswer(chapter, level, isVideoAdCheat, true);
}

}  // namespace game
