/*
 * Guards the host's ad calls by placement: each operation first checks whether the id is
 * suppressed, then forwards to the bridge if there is one. Without a bridge, queries answer false
 * and requests do nothing.
 */
#include "game/ads/AppInterstialAd.h"

#include "game/ads/AdViewIDConstants.h"
#include "game/ads/CrossPromotionInterstitial.h"
#include "game/foundation/AndroidAdBridge.h"
#include "game/foundation/PlatformUtils.h"

namespace game {

bool AppInterstialAd::CheckNoInterstitialAd() {
    return PlatformUtils::IsAdFreeUser() || PlatformUtils::IsSuperiorBundleUnlocked();
}

// Both conditions are needed: a purchase blocks only the Win placement, so id 16 passes even for a
// player who owns one.
bool AppInterstialAd::Suppressed(int viewId) { return viewId == AdViewIDConstants::Win && CheckNoInterstitialAd(); }

void AppInterstialAd::LoadAd(int viewId) {
    if (Suppressed(viewId)) return;
    if (AndroidAdBridge* bridge = AndroidAdBridge::Instance()) bridge->LoadAd(viewId);
    auto& crossPromotion = CrossPromotionInterstitial::Instance();
    if (crossPromotion.IsShowTrfIntsAd()) crossPromotion.PreLoadInterstialAd();
}

void AppInterstialAd::ShowAd(int viewId) {
    if (Suppressed(viewId)) return;
    if (AndroidAdBridge* bridge = AndroidAdBridge::Instance()) bridge->ShowAd(viewId);
}

bool AppInterstialAd::isAdLoaded(int viewId) {
    if (Suppressed(viewId)) return false;
    AndroidAdBridge* bridge = AndroidAdBridge::Instance();
    return bridge && bridge->IsAdLoaded(viewId);
}

bool AppInterstialAd::IsAdLoadedWhenShow(int viewId) {
    if (Suppressed(viewId)) return false;
    AndroidAdBridge* bridge = AndroidAdBridge::Instance();
    return bridge && bridge->IsAdLoadedWhenShow(viewId);
}

}  // namespace game
