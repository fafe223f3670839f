/*
 * Shows the win panel and leads into the next level. The text and the button both read the current
 * chapter and level from ChristmasLevelManager, so the win must be recorded before Show runs; the
 * context's own chapter and level are not used here.
 */
#include "game/christmas/ChristmasWinDialog.h"

#include <cmath>

#include <fmt/format.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Platform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/christmas/ChristmasLevelManager.h"
#include "game/levelplay/SoundManager.h"
#include "game/ui/navigation/SceneNavigator.h"

namespace game {

bool ChristmasWinDialog::IsTabletLayout(int width, int height) {
    // Keeps the division below from a zero height.
    if (height <= 0) return false;
    // 1536 by 2048 gives exactly 0.75 and passes; 1080 by 1920 gives 0.5625, which is 0.1875 away
    // and fails.
    return std::abs(static_cast<float>(width) / static_cast<float>(height) - TABLET_ASPECT) <= TABLET_TOLERANCE;
}

void ChristmasWinDialog::Awake() {
    if (engine::Button* b = btnNext.Get()) b->onClick.AddListener([this] { OnNextClick(); });
}

void ChristmasWinDialog::Show() {
    const engine::Platform& platform = engine().Get<engine::Platform>();
    if (engine::GameObject* p = panel.Get(); p && IsTabletLayout(platform.ScreenWidth(), platform.ScreenHeight())) {
        // Position and scale are set outright, not adjusted, so showing the dialog again gives the
        // same layout.
        p->transform().anchoredPosition.y = TABLET_PANEL_Y;
        p->transform().localScale = {TABLET_PANEL_SCALE, TABLET_PANEL_SCALE};
    }
    if (engine::Text* t = nextLevelText.Get()) {
        ChristmasLevelManager& levels = ChristmasLevelManager::Instance();
        // After the last chapter's final level this names the first chapter again, because the
        // progress has wrapped.
        auto chapter = levels.GetChapter(levels.CurrentChapter());
        t->SetText(chapter ? fmt::format("Next: {}, level {}", chapter->Title, levels.CurrentLevel()) : std::string());
    }
    Dialog::Show();
}

void ChristmasWinDialog::OnNextClick() {
    if (leaving_) return;  // a double tap must not start two level loads
    leaving_ = true;
    SoundManager::ClickSound();
    ChristmasLevelManager& levels = ChristmasLevelManager::Instance();
    SceneNavigator::GotoChristmasLevel(levels.CurrentChapter(), levels.CurrentLevel());
}

}  // namespace game
