#include "game/ads/AppInterstitialAd.h"

#include "game/ads/AdViewIDConstants.h"
#include "game/ads/CrossPromotionInterstitial.h"
#include "game/foundation/AndroidAdBridge.h"
#include "game/foundation/PlatformUtils.h"

namespace game {

bool AppInterstitialAd::CheckNoInterstitialAd() {
    return PlatformUtils::IsAdFreeUser() || PlatformUtils::IsSuperiorBundleUnlocked();
}

// The purchase check applies to placement 2 alone; placement 16, for example, passes even for an
// ad-free player.
bool AppInterstitialAd::Suppressed(int viewId) { return viewId == AdViewIDConstants::Win && CheckNoInterstitialAd(); }

void AppInterstitialAd::LoadAd(int viewId) {
    if (Suppressed(viewId)) return;
    if (AndroidAdBridge* bridge = AndroidAdBridge::Instance()) bridge->LoadAd(viewId);
    // Reached even when there is no bridge, so the cross-promotion can be preloaded without a
    // network ad.
    auto& crossPromotion = CrossPromotionInterstitial::Instance();
    if (crossPromotion.IsShowTrfIntsAd()) crossPromotion.PreLoadInterstitialAd();
}

void AppInterstitialAd::ShowAd(int viewId) {
    if (Suppressed(viewId)) return;
    if (AndroidAdBridge* bridge = AndroidAdBridge::Instance()) bridge->ShowAd(viewId);
}

bool AppInterstitialAd::isAdLoaded(int viewId) {
    if (Suppressed(viewId)) return false;
    // Without a bridge the answer is false, which sends callers to their no-ad path.
    AndroidAdBridge* bridge = AndroidAdBridge::Instance();
    return bridge && bridge->IsAdLoaded(viewId);
}

bool AppInterstitialAd::IsAdLoadedWhenShow(int viewId) {
    if (Suppressed(viewId)) return false;
    AndroidAdBridge* bridge = AndroidAdBridge::Instance();
    return bridge && bridge->IsAdLoadedWhenShow(viewId);
}

}  // namespace game
