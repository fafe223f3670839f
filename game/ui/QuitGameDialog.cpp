/*
 * Turns three buttons into two outcomes: quitting takes a heart and changes the scene, while
 * cancel and close slide the dialog out and raise the resume event. quitting_ keeps the two apart,
 * so a level being left is not resumed on the way.
 */
#include "game/ui/QuitGameDialog.h"

#include "engine/ui/Button.h"
#include "game/economy/WalletManager.h"
#include "game/foundation/GameEvents.h"
#include "game/services/FireBaseEventName.h"
#include "game/services/FirebaseAnalyticsUtil.h"
#include "game/ui/navigation/SceneNavigator.h"

namespace game {

void QuitGameDialog::Awake() {
    if (auto* b = btnQuit.Get()) b->onClick.AddListener([this] { OnQuitGameClick(); });
    if (auto* b = btnCancel.Get()) b->onClick.AddListener([this] { OnCancelClicked(); });
    if (auto* b = btnClose.Get()) b->onClick.AddListener([this] { OnCloseClicked(); });
}

void QuitGameDialog::OnQuitGameClick() {
    // The scene change takes a moment; a second press must not take a second heart.
    if (quitting_ || isClosing()) return;
    quitting_ = true;
    WalletManager::Instance().ConsumeHeart();
    if (dialogContext.TargetAction == QuitGameTargetType::GoHome) {
        SceneNavigator::GoHome();
    } else {
        SceneNavigator::GotoLevelList();
    }
    FirebaseAnalyticsUtil::recordUserBehavior(FireBaseEventName::LOSE_LIVE_QUIT);
}

void QuitGameDialog::OnCancelClicked() {
    if (isClosing()) return;
    FirebaseAnalyticsUtil::recordUserBehavior(FireBaseEventName::LOSE_LIVE_CANCEL);
    Close();
}

void QuitGameDialog::OnCloseClicked() {
    if (isClosing()) return;
    FirebaseAnalyticsUtil::recordUserBehavior(FireBaseEventName::LOSE_LIVE_CLOSE);
    Close();
}

// Resuming waits for the base class's completion callback, and the caller's callback, which may be
// empty, runs after it. While quitting the call returns at once, so onComplete is not run.
void QuitGameDialog::Close(Action onComplete) {
    if (quitting_) return;
    Dialog::Close([onComplete = std::move(onComplete)] {
        GameEvents::GameResumeEvent().Invoke();
        if (onComplete) onComplete();
    });
}

}  // namespace game
