#include "game/ads/AdHelper.h"

#include "game/ads/AdViewIDConstants.h"
#include "game/ads/AppInterstialAd.h"
#include "game/ads/CrossPromotionInterstitial.h"
#include "game/ads/UserStrategy.h"
#include "game/foundation/CPlayerPrefs.h"
#include "game/foundation/LayerHooks.h"
#include "game/foundation/Timer.h"
#include "game/services/FirebaseAnalyticsUtil.h"
#include "game/ui/dialogs/LoadingDialog.h"

namespace game {

namespace {
void RecordShown() {
    CPlayerPrefs::RecordInterstialShowTime();
    UserStrategy::Run().retryCountForAd = 0;
}
}  // namespace

void AdHelper::ShowInterstialAd(std::function<void()> action, engine::Component* behaviour,
                                const std::string& eventName) {
    const int level = LayerHooks::Get().DisplayLevel();
    auto run = [action] {
        if (action) action();
    };
    if (!UserStrategy::ShouldShowInterstialAd(level)) {
        run();
    } else {
        LoadingDialog::StartLoading();
        auto& crossPromotion = CrossPromotionInterstitial::Instance();
        if (AppInterstialAd::IsAdLoadedWhenShow(AdViewIDConstants::Win)) {
            LoadingDialog::EndLoading();
            AppInterstialAd::ShowAd(AdViewIDConstants::Win);
            RecordShown();
            AppInterstialAd::LoadAd(AdViewIDConstants::Win);
            // Game time stands still while the ad plays, so this runs a second after it closes.
            Timer::Schedule(ACTION_DELAY, run, behaviour);
        } else if (crossPromotion.HasLoadedInterstialAd()) {
            Timer::Schedule(
                CROSS_PROMOTION_DELAY,
                [action] {
                    LoadingDialog::EndLoading();
                    CrossPromotionInterstitial::Instance().ShowTrfInterstialAd(action);
                    RecordShown();
                },
                behaviour);
        } else {
            LoadingDialog::EndLoading();
            AppInterstialAd::LoadAd(AdViewIDConstants::Win);
            run();
        }
        if (!eventName.empty()) FirebaseAnalyticsUtil::recordUserBehavior(eventName);
    }
    if (level % 10 == 0) UserStrategy::Run().retryCountForAd = 0;
}

}  // namespace game
