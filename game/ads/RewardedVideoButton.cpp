#include "game/ads/RewardedVideoButton.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"

namespace game {

void RewardedAdButton::ShowLoading(bool isLoading) {
    isLoading_ = isLoading;
    if (auto* loading = loadingImage.Get()) loading->SetActive(isLoading);
    if (auto* icon = videoIcon.Get()) icon->SetActive(!isLoading);
}

void RewardedVideoButton::Awake() {
    if (Button.IsEmpty()) Button = GetComponent<engine::Button>();
}

}  // namespace game
