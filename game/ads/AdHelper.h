#pragma once

#include <functional>
#include <string>

namespace engine {
class Component;
}

namespace game {

// The level interstitial between levels: shown when the pacing rules allow and an ad (or a
// cross-promotion stand-in) is ready, then the caller's action runs.
class AdHelper {
public:
    // Shows the level interstitial if the rules allow, then runs `action` (may be empty);
    // `behaviour` owns the delayed steps; `eventName` (may be empty) is the user-behaviour
    // event recorded when an interstitial was attempted.
    static void ShowInterstitialAd(const std::function<void()>& action, engine::Component* behaviour,
                                   const std::string& eventName);

    // Game seconds between the network interstitial's start and the action.
    static constexpr float ACTION_DELAY = 1.0f;
    // Seconds of the loading overlay before a cross-promotion interstitial.
    static constexpr float CROSS_PROMOTION_DELAY = 0.5f;
};

}  // namespace game
