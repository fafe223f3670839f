#pragma once

#include <array>

#include "engine/core/Engine.h"
#include "game/ads/AppRewardAd.h"

namespace game {

class AndroidAdBridge;

// Holds the eight rewarded placements, turns their host callbacks into bus events once
// the ad bridge exists, and shows a placement on a player's request while counting the
// attempt for the level.
class VideoController final : public engine::EngineModule {
public:
    explicit VideoController(engine::Engine& engine);

    static VideoController& Instance();

    AppRewardAd Double;
    AppRewardAd Hint;
    AppRewardAd FreeCoin;
    AppRewardAd ScratchCard;
    AppRewardAd Relive;
    AppRewardAd MoreTime;
    AppRewardAd HintTest1;
    AppRewardAd HintTest2;

    // The placements in their set-up order.
    const std::array<AppRewardAd*, 8>& ads() const { return ads_; }

    // Sets every placement's actions and registers them on the bridge; the bridge calls
    // it when it is created.
    void Setup(AndroidAdBridge& adBridge);
    // Shows the placement when it can be shown now; either way counts a video attempt
    // on the current display level.
    bool TryLookVideo(AppRewardAd* instance);
    bool IsLoaded(AppRewardAd* instance);
    void LoadAd(AppRewardAd* instance);

private:
    // Publishes the placement's callbacks on the bus; a failure has no effect.
    static void Init(AppRewardAd& ad);

    std::array<AppRewardAd*, 8> ads_;
};

}  // namespace game
