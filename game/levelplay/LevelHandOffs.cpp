#include "game/levelplay/LevelHandOffs.h"

#include "engine/core/Log.h"

namespace game {

bool LevelHandOffs::OpenDialog(const std::string& name, int, int) {
    engine::log::Debug("dialog '{}' is not available yet", name);
    return false;
}

bool LevelHandOffs::OpenPauseDialog(bool) { return OpenDialog("PauseDialog", 0, 0); }

bool LevelHandOffs::ShowCaseFile(int, float) { return false; }

void LevelHandOffs::CollectClue(engine::GameObject&, std::shared_ptr<engine::Sprite>) {}

void LevelHandOffs::ShowClueFireworks(engine::GameObject*, DifferencesListItem*) {}

bool LevelHandOffs::ShowEndingOrChoiceAnswer(int, int) { return false; }

void LevelHandOffs::ShowPostWinAd(engine::Component&, int) {}

void LevelHandOffs::PreloadAds(bool, bool) {}

}  // namespace game
