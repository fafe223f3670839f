/*
 * Shows the loss of a level and takes the heart after a short pause, so the player sees it break.
 * Show fills in the old count and the texts, then a timer runs TakeHeart, which changes the
 * wallet; the energy event brings the new count back to OnEnergyChange. With unlimited hearts no
 * timer starts and nothing is taken. Retry and close both leave through SceneNavigator, retry by
 * way of an interstitial call.
 */
#include "game/ui/LoseEnergyDialog.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/ads/AdHelper.h"
#include "game/ads/AppRewardAd.h"
#include "game/economy/HeartItem.h"
#include "game/economy/WalletManager.h"
#include "game/foundation/GameEvents.h"
#include "game/foundation/Timer.h"
#include "game/levelplay/LevelManager.h"
#include "game/services/FireBaseEventName.h"
#include "game/services/FirebaseAnalyticsUtil.h"
#include "game/ui/FailureDialog.h"
#include "game/ui/dialogs/ClickSound.h"
#include "game/ui/dialogs/DialogUtil.h"
#include "game/ui/navigation/SceneNavigator.h"

namespace game {

void LoseEnergyDialog::Awake() {
    if (auto* b = retryButton.Get()) b->onClick.AddListener([this] { OnRetryClick(); });
    if (auto* b = closeButton.Get()) b->onClick.AddListener([this] { OnCloseClicked(); });
}

void LoseEnergyDialog::Show() {
    Dialog::Show();
    WalletManager& wallet = WalletManager::Instance();
    // Decides the texts, the mark and whether a heart is taken, so the message matches what
    // happens to the wallet.
    const bool unlimited = wallet.IsHeartsInfinite();
    if (auto* t = heartText.Get()) t->SetText(std::to_string(wallet.Hearts()));
    if (auto* mark = unlimitedMark.Get()) mark->SetActive(unlimited);
    if (auto* t = titleText.Get()) t->SetText(unlimited ? keptTitle : lostTitle);
    if (auto* t = messageText.Get()) t->SetText(unlimited ? keptMessage : lostMessage);
    if (HeartItem* heart = heartImage.Get()) {
        if (unlimited) {
            heart->SetEnabled(false);
        } else {
            // Passing this dialog as the timer's owner ties the callback to it, which matters
            // because the callback uses the raw pointer.
            Timer::ScheduleRealtime(
                HEART_DELAY, [this] { TakeHeart(); }, this);
        }
    }
    if (!subscribed_) {
        GameEvents::EnergyChangeEvent().Add(this, &LoseEnergyDialog::OnEnergyChange);
        subscribed_ = true;
    }
}

void LoseEnergyDialog::TakeHeart() {
    const int left = WalletManager::Instance().ConsumeHeart();
    // Only asked for if the dialog is still open a minute later.
    if (left <= 1)
        Timer::ScheduleRealtime(
            RELIVE_LOAD_DELAY, [] { AppRewardAd::Relive().LoadAd(); }, this);
    if (HeartItem* heart = heartImage.Get()) heart->Wrong();
}

void LoseEnergyDialog::OnDestroy() {
    if (subscribed_) GameEvents::EnergyChangeEvent().Remove(this, &LoseEnergyDialog::OnEnergyChange);
    subscribed_ = false;
}

void LoseEnergyDialog::OnEnergyChange(int energy) {
    if (auto* t = heartText.Get()) FailureDialog::AnimateHeartCount(*this, *t, energy);
    if (auto* mark = unlimitedMark.Get(); mark && WalletManager::Instance().IsHeartsInfinite()) mark->SetActive(true);
}

void LoseEnergyDialog::OnRetryClick() {
    if (isClosing()) return;
    ClickSound::Play();
    WalletManager& wallet = WalletManager::Instance();
    // Checked before the interstitial, so a player without hearts gets the refill offer instead of
    // an ad.
    if (wallet.Hearts() <= 0 && !wallet.IsHeartsInfinite()) {
        DialogUtil::ShowDialog("EnergyDialog");
        return;
    }
    // The level starts from the callback, which looks up the current chapter and level when it
    // runs. The retry event below does not wait for it.
    AdHelper::ShowInterstitialAd(
        [] {
            LevelManager& levels = LevelManager::Instance();
            SceneNavigator::GotoLevel(levels.CurrentChapter(), levels.CurrentLevel());
        },
        this, FireBaseEventName::RETRY_INTERSTITIAL_AD_SHOW);
    FirebaseAnalyticsUtil::recordUserBehavior(FireBaseEventName::TIMEISUP_RETRY);
}

void LoseEnergyDialog::OnCloseClicked() {
    if (isClosing()) return;
    FirebaseAnalyticsUtil::recordUserBehavior(FireBaseEventName::LOSE_LIVE_CLOSE);
    SceneNavigator::GoHome();
    Close();
}

bool LoseEnergyDialog::HandleBackEvent() {
    SceneNavigator::GoHome();
    return true;
}

}  // namespace game
