/*
 * Shows a ready cross-promotion offer through the plugged-in source, or goes straight on with the
 * caller's action.
 */
#include "game/ads/CrossPromotionInterstitial.h"

#include "game/foundation/CurrentEngine.h"

namespace game {

CrossPromotionInterstitial& CrossPromotionInterstitial::Instance() {
    return CurrentModule<CrossPromotionInterstitial>();
}

void CrossPromotionInterstitial::ShowTrfInterstialAd(std::function<void()> action) const {
    if (HasLoadedInterstialAd()) {
        // The action now belongs to the source, which runs it on close.
        source_.show(std::move(action));
    } else if (action) {
        action();
    }
}

}  // namespace game
