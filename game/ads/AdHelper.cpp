/*
 * Decides what happens between two levels: a network interstitial, a delayed cross-promotion one,
 * or no ad at all. Pacing rules are asked first, then the network ad is preferred over the
 * cross-promotion. The caller's action is run directly, scheduled on a timer, or handed to the
 * cross-promotion ad, depending on the branch.
 */
#include "game/ads/AdHelper.h"

#include "game/ads/AdViewIDConstants.h"
#include "game/ads/AppInterstitialAd.h"
#include "game/ads/CrossPromotionInterstitial.h"
#include "game/ads/UserStrategy.h"
#include "game/foundation/CPlayerPrefs.h"
#include "game/foundation/LayerHooks.h"
#include "game/foundation/Timer.h"
#include "game/services/FirebaseAnalyticsUtil.h"
#include "game/ui/dialogs/LoadingDialog.h"

namespace game {

namespace {
// Both ad branches end up here, so a cross-promotion counts as a shown interstitial just like a
// network ad.
void RecordShown() {
    CPlayerPrefs::RecordInterstitialShowTime();
    UserStrategy::Run().retryCountForAd = 0;
}
}  // namespace

void AdHelper::ShowInterstitialAd(const std::function<void()>& action, engine::Component* behaviour,
                                  const std::string& eventName) {
    const int level = LayerHooks::Get().DisplayLevel();
    // Holds its own copy of the action, because the timer may call it after the caller's reference
    // is gone. An empty action is skipped.
    auto run = [action] {
        if (action) action();
    };
    if (!UserStrategy::ShouldShowInterstitialAd(level)) {
        run();
    } else {
        LoadingDialog::StartLoading();
        auto& crossPromotion = CrossPromotionInterstitial::Instance();
        if (AppInterstitialAd::IsAdLoadedWhenShow(AdViewIDConstants::Win)) {
            LoadingDialog::EndLoading();
            AppInterstitialAd::ShowAd(AdViewIDConstants::Win);
            RecordShown();
            // Requests the next ad right after this one was used, so it has the coming level to
            // load.
            AppInterstitialAd::LoadAd(AdViewIDConstants::Win);
            // Game time stands still while the ad plays, so this runs a second after it closes.
            Timer::Schedule(ACTION_DELAY, run, behaviour);
        } else if (crossPromotion.HasLoadedInterstitialAd()) {
            Timer::Schedule(
                CROSS_PROMOTION_DELAY,
                [action] {
                    LoadingDialog::EndLoading();
                    CrossPromotionInterstitial::Instance().ShowTrfInterstitialAd(action);
                    RecordShown();
                },
                behaviour);
        } else {
            // Nothing is ready, so the player continues at once while an ad is requested for a
            // later call.
            LoadingDialog::EndLoading();
            AppInterstitialAd::LoadAd(AdViewIDConstants::Win);
            run();
        }
        // Recorded in the branch without a ready ad too, and before a cross-promotion appears,
        // since that one is still waiting on its timer.
        if (!eventName.empty()) FirebaseAnalyticsUtil::recordUserBehavior(eventName);
    }
    // Runs whether or not an ad was due: level 20 clears the count, level 21 leaves it.
    if (level % 10 == 0) UserStrategy::Run().retryCountForAd = 0;
}

}  // namespace game
