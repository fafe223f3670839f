/*
 * Asks the platform layer to quit on one button and slides the dialog out on the other, recording
 * which way the player left.
 */
#include "game/ui/QuitDialog.h"

#include "engine/core/Engine.h"
#include "engine/platform/Platform.h"
#include "engine/ui/Button.h"
#include "game/services/FireBaseEventName.h"
#include "game/services/FirebaseAnalyticsUtil.h"

namespace game {

void QuitDialog::Awake() {
    if (auto* b = btnQuit.Get()) b->onClick.AddListener([this] { OnQuitClicked(); });
    if (auto* b = btnBack.Get()) b->onClick.AddListener([this] { OnBackClicked(); });
}

void QuitDialog::OnQuitClicked() {
    FirebaseAnalyticsUtil::recordUserBehavior(FireBaseEventName::EXIT_YES);
    engine().Get<engine::Platform>().Quit();
}

void QuitDialog::OnBackClicked() {
    if (isClosing()) return;
    // Set before Close(), which reads it: a back press is then recorded as EXIT_NO alone and not
    // as EXIT_CLOSE too.
    isBackClicked = true;
    Close();
    FirebaseAnalyticsUtil::recordUserBehavior(FireBaseEventName::EXIT_NO);
}

void QuitDialog::Close(Action onComplete) {
    if (isClosing()) return;
    Dialog::Close(std::move(onComplete));
    if (!isBackClicked) FirebaseAnalyticsUtil::recordUserBehavior(FireBaseEventName::EXIT_CLOSE);
}

}  // namespace game
