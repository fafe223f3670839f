/*
 * Shows the result of a gift code and pays it out exactly once. OpenBox records the reward, and
 * then either Close or OnDestroy settles it, whichever comes first; paid_ is shared by both so the
 * second finds nothing to do. A box that was never opened has reward 0 and pays nothing.
 */
#include "game/links/GiftCodeRewardDialog.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/sprite/Animator.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "game/economy/AddCoinsAnimation.h"
#include "game/economy/WalletManager.h"

namespace game {

// The button stays hidden until OpenBox shows it along with the reward.
void GiftCodeRewardDialog::Awake() {
    if (engine::Button* button = rewardButton.Get()) {
        button->onClick.AddListener([self = engine::Ref<GiftCodeRewardDialog>(this)] {
            if (self) self->Close();
        });
        button->gameObject()->SetActive(false);
    }
    if (engine::Text* text = rewardText.Get()) text->gameObject()->SetActive(false);
}

void GiftCodeRewardDialog::OpenBox(int reward) {
    reward_ = reward;
    if (engine::Animator* box = giftBoxAnimator.Get()) box->SetBool(OPEN_PARAMETER, true);
    if (engine::Text* title = titleText.Get()) title->SetText(OPEN_TITLE);
    if (engine::Text* text = rewardText.Get()) {
        text->gameObject()->SetActive(true);
        // A reward of 50 reads "+50"; the text starts at alpha 0 so that it can fade in.
        text->SetText("+" + std::to_string(reward));
        text->SetAlpha(0);
        engine::TweenAlpha(*text, 1, FADE_SECONDS)->SetUpdate(true);
    }
    if (engine::Text* tip = tipText.Get()) engine::TweenAlpha(*tip, 0, FADE_SECONDS)->SetUpdate(true);
    if (engine::Button* button = rewardButton.Get()) button->gameObject()->SetActive(true);
}

void GiftCodeRewardDialog::Close(Action onComplete) {
    // A repeated close, such as a double tap, stops here, so neither the payment nor the base
    // close runs twice.
    if (!isAvailable_) return;
    isAvailable_ = false;
    if (reward_ > 0 && !paid_) {
        paid_ = true;
        // From the screen's centre; the wallet already holds these coins in reserve.
        AddCoinsAnimation::AddReservedCoins(reward_, engine::Vec3{0, 0, 0}, true);
    }
    Dialog::Close(std::move(onComplete));
}

void GiftCodeRewardDialog::OnDestroy() {
    // Gone with its scene before the player closed it: the reserved coins are still theirs.
    if (reward_ > 0 && !paid_) {
        paid_ = true;
        // Settled straight in the wallet without the fly-in, as the dialog is going away.
        if (auto* wallet = engine().Find<WalletManager>()) wallet->SettleCredit(RewardKind::Coins, reward_);
    }
    Dialog::OnDestroy();
}

}  // namespace game
