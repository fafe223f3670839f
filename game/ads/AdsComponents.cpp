/*
 * Makes the rewarded-ad buttons and the ad preview available to templates by name.
 */
#include "game/ads/AdsComponents.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Button.h"
#include "game/ads/AdPreview.h"
#include "game/ads/RewardedVideoButton.h"

namespace game {

void RegisterAdsComponents(engine::ComponentRegistry& registry) {
    registry.Add<RewardedAdButton>("RewardedAdButton")
        .Field("videoIcon", &RewardedAdButton::videoIcon)
        .Field("loadingImage", &RewardedAdButton::loadingImage)
        .Field("spinSpeed", &RewardedAdButton::spinSpeed);
    // Must follow RewardedAdButton, whose three fields it takes over. Button may stay unset in a
    // template, since Awake then fills it through GetComponent.
    registry.Add<RewardedVideoButton>("RewardedVideoButton")
        .Base<RewardedAdButton>()
        .Field("Button", &RewardedVideoButton::Button);
    registry.Add<AdPreview>("AdPreview").Field("viewId", &AdPreview::viewId);
}

}  // namespace game
