#include "game/ads/RewardedVideoButton.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"

namespace game {

void RewardedAdButton::ShowLoading(bool isLoading) {
    isLoading_ = isLoading;
    if (auto* loading = loadingImage.Get()) loading->SetActive(isLoading);
    if (auto* icon = videoIcon.Get()) icon->SetActive(!isLoading);
}

void RewardedAdButton::Update() {
    if (!isLoading_) return;
    // Clockwise, and on real time so it turns while an ad has frozen the game.
    if (auto* loading = loadingImage.Get())
        loading->transform().localRotation -= spinSpeed * engine().time().unscaledDeltaTime();
}

void RewardedVideoButton::Awake() {
    if (Button.IsEmpty()) Button = GetComponent<engine::Button>();
}

}  // namespace game
