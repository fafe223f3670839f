/*
 * Runs the two connected buttons of the pause dialog: continue just closes it, home requests the
 * Christmas home and then closes. The Close override wraps the caller's callback so that the
 * resume event goes out first.
 */
#include "game/christmas/ChristmasPauseDialog.h"

#include "engine/ui/Button.h"
#include "game/foundation/GameEvents.h"
#include "game/levelplay/SoundManager.h"
#include "game/ui/navigation/SceneNavigator.h"

namespace game {

void ChristmasPauseDialog::Start() {
    if (engine::Button* b = btnContinue.Get()) continueListener_ = b->onClick.AddListener([this] { ClickContinue(); });
    if (engine::Button* b = btnHome.Get()) homeListener_ = b->onClick.AddListener([this] { GoHomeScene(); });
}

void ChristmasPauseDialog::OnDestroy() {
    // The ids kept from Start remove just this dialog's listeners; a button that is already gone
    // is skipped.
    if (engine::Button* b = btnContinue.Get()) b->onClick.RemoveListener(continueListener_);
    if (engine::Button* b = btnHome.Get()) b->onClick.RemoveListener(homeListener_);
}

void ChristmasPauseDialog::ClickContinue() { Close(); }

void ChristmasPauseDialog::GoHomeScene() {
    SoundManager::ClickSound();
    SceneNavigator::GoChristmasHome();
    resumeTimer = false;
    Close();
}

void ChristmasPauseDialog::Close(Action onComplete) {
    // A close during closing is dropped along with its callback, so the resume event is not sent
    // twice.
    if (isClosing()) return;
    Dialog::Close([onComplete = std::move(onComplete)] {
        GameEvents::GameResumeEvent().Invoke();
        if (onComplete) onComplete();
    });
}

}  // namespace game
