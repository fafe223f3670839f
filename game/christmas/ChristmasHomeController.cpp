/*
 * Fills the event's start screen from ChristmasLevelManager and leads out of it. Awake connects
 * the buttons and Start writes the texts. Both exits share leaving_, so the first one taken blocks
 * the other as well as a second tap.
 */
#include "game/christmas/ChristmasHomeController.h"

#include <fmt/format.h>

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/christmas/ChristmasLevelManager.h"
#include "game/levelplay/SoundManager.h"
#include "game/ui/navigation/GamePlayMode.h"
#include "game/ui/navigation/SceneNavigator.h"

namespace game {

void ChristmasHomeController::Awake() {
    if (engine::Button* b = startButton.Get()) b->onClick.AddListener([this] { OnStartGameClicked(); });
    if (engine::Button* b = backButton.Get()) b->onClick.AddListener([this] { OnBackClicked(); });
}

void ChristmasHomeController::Start() {
    if (!SoundManager::IsMusicQuiet()) SoundManager::PlayChristmasMusic();
    ChristmasLevelManager& levels = ChristmasLevelManager::Instance();
    auto chapter = levels.GetChapter(levels.CurrentChapter());
    // Without a chapter, as after a failed catalogue load, title and description are cleared and
    // the level line ends in "of 0".
    if (engine::Text* t = chapterText.Get()) t->SetText(chapter ? chapter->Title : std::string());
    if (engine::Text* t = descriptionText.Get()) t->SetText(chapter ? chapter->Description : std::string());
    if (engine::Text* t = levelText.Get()) {
        const int length = chapter ? static_cast<int>(chapter->LevelList.size()) : 0;
        t->SetText(fmt::format("Level {} of {}", levels.CurrentLevel(), length));
    }
}

void ChristmasHomeController::OnStartGameClicked() {
    // The flag is not reset in this class, so one instance starts at most one scene change.
    if (leaving_) return;
    leaving_ = true;
    SoundManager::ClickSound();
    SceneNavigator::GotoChristmasGame(GamePlayMode::Normal);
}

void ChristmasHomeController::OnBackClicked() {
    if (leaving_) return;
    leaving_ = true;
    SoundManager::ClickSound();
    SceneNavigator::GoHome();
}

bool ChristmasHomeController::HandleBackEvent() {
    OnBackClicked();
    // True is returned even when leaving_ made OnBackClicked do nothing.
    return true;
}

}  // namespace game
