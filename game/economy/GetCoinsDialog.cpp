/*
 * Freezes the game by setting the time scale to 0 in Show and restores it in Close. The resume
 * event is handed to the base Close as its callback, so each way out has to go through this
 * class's Close.
 */
#include "game/economy/GetCoinsDialog.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "game/ads/AppRewardAd.h"
#include "game/ads/UserStrategy.h"
#include "game/foundation/GameEvents.h"

namespace game {

void GetCoinsDialog::Awake() {
    const auto bind = [this](const engine::Ref<engine::Button>& button, void (GetCoinsDialog::*handler)()) {
        if (engine::Button* b = button.Get()) {
            b->onClick.AddListener([self = engine::Ref<GetCoinsDialog>(this), handler] {
                if (self) (self.Get()->*handler)();
            });
        }
    };
    bind(checkButton, &GetCoinsDialog::OnCheckClicked);
    bind(watchButton, &GetCoinsDialog::OnWatchClicked);
    bind(closeButton, &GetCoinsDialog::Close);
}

void GetCoinsDialog::Show() {
    Dialog::Show();
    // Brings the tick in line with `isChecked`, which starts out true.
    if (engine::GameObject* tick = checkedObject.Get()) tick->SetActive(isChecked);
    engine().time().timeScale = 0;
}

void GetCoinsDialog::OnCheckClicked() {
    isChecked = !isChecked;
    if (engine::GameObject* tick = checkedObject.Get()) tick->SetActive(isChecked);
}

void GetCoinsDialog::OnWatchClicked() {
    // A second press during closing must not start another ad.
    if (isClosing()) return;
    AppRewardAd::Hint().ShowAd();
    Close();
    if (isChecked) UserStrategy::SetGetCoinsDontShowAgain();
}

void GetCoinsDialog::Close() {
    // Keeps a repeated call from resetting the time scale and passing on the resume callback
    // again.
    if (isClosing()) return;
    engine().time().timeScale = 1;
    Dialog::Close([] { GameEvents::GameResumeEvent().Invoke(); });
}

}  // namespace game
