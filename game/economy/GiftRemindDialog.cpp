/*
 * Fills the gift dialog from its context and pays a coin gift on claim. Show picks the reward
 * type, treating a missing context as unlimited lives, and OnOkBtnClicked acts on that stored
 * type. Only the coin branch pays anything here; the other type just closes.
 */
#include "game/economy/GiftRemindDialog.h"

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/economy/AddCoinsAnimation.h"

namespace game {

void GiftRemindDialog::Awake() {
    if (engine::Button* b = claimBtn.Get()) {
        // The listener holds a Ref and tests it, so a click arriving after the dialog is destroyed
        // does nothing.
        b->onClick.AddListener([self = engine::Ref<GiftRemindDialog>(this)] {
            if (self) self->OnOkBtnClicked();
        });
    }
}

void GiftRemindDialog::Show() {
    Dialog::Show();
    rewardType_ = dialogContext.given ? dialogContext.rewardType : RewardType::UnlimitedLives;
    engine::Text* message = messageText.Get();
    if (rewardType_ == RewardType::UnlimitedLives) {
        const bool describe = dialogContext.given && dialogContext.isShowDesc;
        if (message) {
            message->gameObject()->SetActive(describe);
            if (describe) message->SetText(fmt::format("Limit: {} mins", dialogContext.freeTime));
        }
        // Leaves before the coin texts and cash sprite are applied, so title, image and count
        // background keep the template's look.
        return;
    }
    if (engine::Text* t = titleText.Get()) t->SetText("Reward");
    if (engine::Text* t = remindText.Get()) t->SetText("Welcome back!");
    if (message) message->SetText(fmt::format("+{}", dialogContext.coins));
    if (engine::GameObject* bg = countBg.Get()) bg->SetActive(false);
    if (engine::Image* i = image.Get(); i && cashSprite) i->sprite = cashSprite;
}

void GiftRemindDialog::OnOkBtnClicked() {
    if (claimed_ || isClosing()) return;
    // Set before paying, so a second click during the close cannot pay again.
    claimed_ = true;
    if (rewardType_ == RewardType::Coin) {
        const int coins = dialogContext.given ? dialogContext.coins : RewardManager::GetWelcomeRewardCoins();
        const engine::Vec3 from = image ? image->transform().position() : transform().position();
        AddCoinsAnimation::AddCoins(coins, from, true);
    }
    Close();
}

}  // namespace game
