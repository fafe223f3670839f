/*
 * Hands the continuation to the source's show callback, whose presence HasLoadedInterstitialAd has
 * already checked, or runs it synchronously; an empty one is skipped.
 */
#include "game/ads/CrossPromotionInterstitial.h"

#include "game/foundation/CurrentEngine.h"

namespace game {

CrossPromotionInterstitial& CrossPromotionInterstitial::Instance() {
    return CurrentModule<CrossPromotionInterstitial>();
}

void CrossPromotionInterstitial::ShowTrfInterstitialAd(std::function<void()> action) const {
    if (HasLoadedInterstitialAd()) {
        source_.show(std::move(action));
    } else if (action) {
        action();
    }
}

}  // namespace game
