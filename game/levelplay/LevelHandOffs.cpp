#include "game/levelplay/LevelHandOffs.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/levelplay/DifferencesListItem.h"
#include "game/story/CaseInfoDialog.h"
#include "game/story/ChapterEndPresenter.h"
#include "game/story/ClueCollection.h"
#include "game/story/ClueFireworksAnim.h"

namespace game {

bool LevelHandOffs::OpenDialog(const std::string& name, int, int) {
    engine::log::Debug("dialog '{}' is not available yet", name);
    return false;
}

bool LevelHandOffs::OpenPauseDialog(bool) { return OpenDialog("PauseDialog", 0, 0); }

bool LevelHandOffs::ShowCaseFile(int chapter, float delay) {
    return CaseInfoDialog::Show(chapter, true, delay, false, false) != nullptr;
}

void LevelHandOffs::CollectClue(engine::GameObject& canvas, std::shared_ptr<engine::Sprite> clue) {
    ClueCollection::Collect(&canvas, std::move(clue));
}

void LevelHandOffs::ShowClueFireworks(engine::GameObject* from, DifferencesListItem* to) {
    if (from && to) ClueFireworksAnim::Show(from, to->gameObject(), {});
}

bool LevelHandOffs::ShowEndingOrChoiceAnswer(int chapter, int level, bool isVideoAdCheat) {
    return ChapterEndPresenter::ShowEndingOrChoiceAnswer(chapter, level, isVideoAdCheat, true);
}

void LevelHandOffs::ShowPostWinAd(engine::Component&, int) {}

void LevelHandOffs::PreloadAds(bool, bool) {}

}  // namespace game
