/*
 * Offers more time when the countdown has run out, for coins or for a rewarded video, and
 * otherwise leads on to a loss dialog. Both ways of getting time end in CloseAndAddTime. The video
 * way runs over the event bus: a click shows the ad, the reward event sets a flag, and the closed
 * event acts on it. Show registers those listeners and OnDestroy removes them.
 */
#include "game/ui/TimeOutDialog.h"

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/ads/AppRewardAd.h"
#include "game/ads/RewardedVideoButton.h"
#include "game/ads/ShopDialogRequest.h"
#include "game/ads/UserStrategy.h"
#include "game/economy/WalletManager.h"
#include "game/foundation/AppEventDispatcher.h"
#include "game/foundation/EventName.h"
#include "game/foundation/GameEvents.h"
#include "game/foundation/PlatformUtils.h"
#include "game/foundation/Reg.h"
#include "game/levelplay/LevelManager.h"
#include "game/services/FirebaseAnalyticsUtil.h"
#include "game/ui/dialogs/ClickSound.h"
#include "game/ui/dialogs/DialogUtil.h"

namespace game {

void TimeOutDialog::Awake() {
    if (auto* b = coinButton.Get()) b->onClick.AddListener([this] { OnAddTime(); });
    // videoButton wraps an inner Button that may be unset, so both are checked.
    if (auto* v = videoButton.Get(); v && v->Button) v->Button->onClick.AddListener([this] { OnWatchAdClicked(); });
    if (auto* b = closeButton.Get()) b->onClick.AddListener([this] { OnCloseClick(); });
}

void TimeOutDialog::Show() {
    Dialog::Show();
    chapterInfo_ = LevelManager::Instance().GetChapter(dialogContext.Chapter);
    if (auto* t = priceText.Get()) t->SetText(std::to_string(WalletManager::MoreTimeCoins));
    AppRewardAd& moreTime = AppRewardAd::MoreTime();
    const bool loaded = moreTime.IsLoadedWhenShow();
    // Until a video is ready the button shows as loading; OnMoreTimeLoaded ends that state.
    if (auto* v = videoButton.Get()) v->ShowLoading(!loaded);
    if (!loaded) moreTime.LoadAd();
    // Show can run again on the same dialog; the flag keeps a single registration per event, so a
    // video is not answered twice.
    if (!subscribed_) {
        auto& bus = Reg::EventDispatcher();
        bus.AddEventListener(EventName::MORE_TIME_VIDEO_LOADED, this, &TimeOutDialog::OnMoreTimeLoaded);
        bus.AddEventListener(EventName::MORE_TIME_VIDEO_REWARDED, this, &TimeOutDialog::OnMoreTimeRewarded);
        bus.AddEventListener(EventName::MORE_TIME_VIDEO_CLOSED, this, &TimeOutDialog::OnMoreTimeClosed);
        subscribed_ = true;
    }
    FirebaseAnalyticsUtil::recordUserBehavior("Timeout_show");
}

// The listeners were registered with this dialog's pointer, so they have to be removed while it
// still exists.
void TimeOutDialog::OnDestroy() {
    if (!subscribed_) return;
    auto& bus = Reg::EventDispatcher();
    bus.RemoveEventListener(EventName::MORE_TIME_VIDEO_LOADED, this, &TimeOutDialog::OnMoreTimeLoaded);
    bus.RemoveEventListener(EventName::MORE_TIME_VIDEO_REWARDED, this, &TimeOutDialog::OnMoreTimeRewarded);
    bus.RemoveEventListener(EventName::MORE_TIME_VIDEO_CLOSED, this, &TimeOutDialog::OnMoreTimeClosed);
    subscribed_ = false;
}

void TimeOutDialog::CloseAndAddTime() {
    // The event fires from the close callback, so the time is added only after the dialog has
    // closed.
    Close([] { GameEvents::GameAddTimeEvent().Invoke(static_cast<float>(ADD_TIME_SECONDS)); });
}

void TimeOutDialog::OnAddTime() {
    if (isClosing()) return;
    FirebaseAnalyticsUtil::recordUserBehavior("Timeout_coins");
    WalletManager& wallet = WalletManager::Instance();
    // A balance equal to the price is enough. When coins are short, nothing is taken and this
    // dialog stays open under the shop request.
    if (wallet.Coins() < WalletManager::MoreTimeCoins) {
        ShopDialogRequest::Open(true);
        return;
    }
    wallet.AddCoins(-WalletManager::MoreTimeCoins);
    PlatformUtils::ReportEvent("spent_coin", "timeout_add_time", std::to_string(WalletManager::MoreTimeCoins));
    CloseAndAddTime();
}

void TimeOutDialog::OnWatchAdClicked() {
    if (isClickVideoBtn_ || isClosing()) return;
    AppRewardAd& moreTime = AppRewardAd::MoreTime();
    if (!moreTime.IsLoadedWhenShow()) return;
    moreTime.ShowAd();
    isClickVideoBtn_ = true;
}

void TimeOutDialog::OnMoreTimeLoaded(const AppEvent<>&) {
    if (auto* v = videoButton.Get()) v->ShowLoading(false);
}

// The reward is only noted here; OnMoreTimeClosed grants the time once the video has closed.
void TimeOutDialog::OnMoreTimeRewarded(const AppEvent<std::string>&) { isRewarded_ = true; }

void TimeOutDialog::OnMoreTimeClosed(const AppEvent<>&) {
    isClickVideoBtn_ = false;
    // A video closed without a reward leaves the dialog open for another try. The flag is cleared
    // either way, so one reward is paid once.
    if (isRewarded_ && !isClosing()) CloseAndAddTime();
    isRewarded_ = false;
    if (auto* v = videoButton.Get()) v->ShowLoading(!AppRewardAd::MoreTime().IsLoadedWhenShow());
}

void TimeOutDialog::OnCloseClick() {
    if (isClosing()) return;
    FirebaseAnalyticsUtil::recordUserBehavior("Timeout_close");
    // A closing dialog takes every dialog above it along, so the loss opens once it is gone.
    Close([this] { GoToFailDialog(); });
}

bool TimeOutDialog::HandleBackEvent() {
    // Unlike OnCloseClick, the back key opens the loss dialog without closing this one first.
    GoToFailDialog();
    return true;
}

void TimeOutDialog::GoToFailDialog() {
    ClickSound::Play();
    // In this case the energy dialog replaces the failure dialog and the owed hint video is not
    // played.
    if (UserStrategy::ShouldHintCostCoin()) {
        DialogUtil::ShowDialog("LoseEnergyDialog");
        return;
    }
    // The owed hint video plays on the mode's own placement, the one the level loaded.
    if (dialogContext.PlayHintOnFail) {
        AppRewardAd& hint =
            UserStrategy::IsHintOneVideoAdMode() ? AppRewardAd::HintTest1() : AppRewardAd::Hint();
        // The failure dialog is opened right after this, whether or not a video was ready.
        if (hint.IsLoadedWhenShow()) hint.ShowAd();
    }
    DialogUtil::ShowDialog("FailureDialog");
}

}  // namespace game
