/*
 * Offers more time once a level's countdown has run out, for coins or a rewarded video, or else
 * leads on to the loss. Awake creates the video that Show and the click handlers use without a
 * null check, so it has to run first. Both ways of paying meet in CloseAndAddTime, which grants
 * the seconds through a game event, while declining ends in GoToFailDialog. The click handlers
 * test isClosing, so a second tap during the closing does nothing.
 */
#include "game/ui/TimeOutDialog.h"

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/ads/AppRewardAd.h"
#include "game/ads/RewardedVideo.h"
#include "game/ads/RewardedVideoButton.h"
#include "game/ads/ShopDialogRequest.h"
#include "game/ads/UserStrategy.h"
#include "game/economy/WalletManager.h"
#include "game/foundation/GameEvents.h"
#include "game/foundation/PlatformUtils.h"
#include "game/levelplay/LevelManager.h"
#include "game/services/FireBaseEventName.h"
#include "game/services/FirebaseAnalyticsUtil.h"
#include "game/ui/dialogs/ClickSound.h"
#include "game/ui/dialogs/DialogUtil.h"

namespace game {

void TimeOutDialog::Awake() {
    if (auto* b = coinButton.Get()) b->onClick.AddListener([this] { OnAddTime(); });
    if (auto* v = videoButton.Get(); v && v->Button) v->Button->onClick.AddListener([this] { OnWatchAdClicked(); });
    if (auto* b = closeButton.Get()) b->onClick.AddListener([this] { OnCloseClick(); });
    // The last two handlers share one method and differ only in the flag that says whether the
    // reward was earned.
    moreTimeVideo_ = std::make_unique<RewardedVideo>(
        AppRewardAd::MoreTime(),
        RewardedVideo::Handlers{[this] { OnMoreTimeLoaded(); }, nullptr, [this] { OnMoreTimeClosed(true); },
                                [this] { OnMoreTimeClosed(false); }});
}

bool TimeOutDialog::watchingVideo() const { return moreTimeVideo_ && moreTimeVideo_->Watching(); }

void TimeOutDialog::Show() {
    Dialog::Show();
    chapterInfo_ = LevelManager::Instance().GetChapter(dialogContext.Chapter);
    if (auto* t = priceText.Get()) t->SetText(std::to_string(WalletManager::MoreTimeCoins));
    // Read once, so the loading look and the load request agree and a video that is already there
    // is not requested again.
    const bool loaded = moreTimeVideo_->Ready();
    if (auto* v = videoButton.Get()) v->ShowLoading(!loaded);
    if (!loaded) moreTimeVideo_->Load();
    moreTimeVideo_->Start();
    FirebaseAnalyticsUtil::recordUserBehavior(FireBaseEventName::TIMEOUT_SHOW);
}

void TimeOutDialog::OnDestroy() {
    // The video's handlers hold a bare this, so it is stopped before the dialog goes. It is null
    // if Awake never ran.
    if (moreTimeVideo_) moreTimeVideo_->Stop();
}

void TimeOutDialog::CloseAndAddTime() {
    // The callback captures nothing, so it does not need the dialog to exist when it runs.
    Close([] { GameEvents::GameAddTimeEvent().Invoke(static_cast<float>(ADD_TIME_SECONDS)); });
}

void TimeOutDialog::OnAddTime() {
    if (isClosing()) return;
    FirebaseAnalyticsUtil::recordUserBehavior(FireBaseEventName::TIMEOUT_COINS);
    WalletManager& wallet = WalletManager::Instance();
    // A balance equal to the price is enough. One coin less opens the shop, charges nothing and
    // leaves this dialog open.
    if (wallet.Coins() < WalletManager::MoreTimeCoins) {
        ShopDialogRequest::Open(true);
        return;
    }
    wallet.AddCoins(-WalletManager::MoreTimeCoins);
    PlatformUtils::ReportEvent("spent_coin", "timeout_add_time", std::to_string(WalletManager::MoreTimeCoins));
    CloseAndAddTime();
}

void TimeOutDialog::OnWatchAdClicked() {
    if (moreTimeVideo_->Watching() || isClosing()) return;
    if (!moreTimeVideo_->Ready()) return;
    moreTimeVideo_->Show();
}

void TimeOutDialog::OnMoreTimeLoaded() {
    if (auto* v = videoButton.Get()) v->ShowLoading(false);
}

void TimeOutDialog::OnMoreTimeClosed(bool rewarded) {
    if (rewarded && !isClosing()) CloseAndAddTime();
    // After an unrewarded close the button comes back as soon as another video is ready, so the
    // player can try again.
    if (auto* v = videoButton.Get()) v->ShowLoading(!moreTimeVideo_->Ready());
}

void TimeOutDialog::OnCloseClick() {
    if (isClosing()) return;
    FirebaseAnalyticsUtil::recordUserBehavior(FireBaseEventName::TIMEOUT_CLOSE);
    // A closing dialog takes every dialog above it along, so the loss opens once it is gone.
    Close([this] { GoToFailDialog(); });
}

bool TimeOutDialog::HandleBackEvent() {
    GoToFailDialog();
    return true;
}

void TimeOutDialog::GoToFailDialog() {
    ClickSound::Play();
    // This branch returns early, so these players see neither the owed hint video nor the failure
    // dialog.
    if (UserStrategy::ShouldHintCostCoin()) {
        DialogUtil::ShowDialog("LoseEnergyDialog");
        return;
    }
    // The owed hint video plays on the mode's own placement, the one the level loaded.
    if (dialogContext.PlayHintOnFail) {
        AppRewardAd& hint = UserStrategy::IsHintOneVideoAdMode() ? AppRewardAd::HintTest1() : AppRewardAd::Hint();
        // A video that is not loaded is skipped rather than waited for, and the failure dialog
        // opens either way.
        if (hint.IsLoadedWhenShow()) hint.ShowAd();
    }
    DialogUtil::ShowDialog("FailureDialog");
}

}  // namespace game
