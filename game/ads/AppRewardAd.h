#pragma once

#include <functional>
#include <string>

namespace game {

class AndroidAdBridge;

// One rewarded-video placement: its id, the bus events its host callbacks become, and
// the operations screens use to request, query and show it. The eight placements live
// in VideoController; the static accessors reach the current engine's ones.
class AppRewardAd {
public:
    using Action = std::function<void()>;

    AppRewardAd(int viewId, std::string loaded, std::string rewarded, std::string closed, std::string clicked);
    AppRewardAd(const AppRewardAd&) = delete;
    AppRewardAd& operator=(const AppRewardAd&) = delete;

    static AppRewardAd& Double();
    static AppRewardAd& Hint();
    static AppRewardAd& FreeCoin();
    static AppRewardAd& ScratchCard();
    static AppRewardAd& Relive();
    static AppRewardAd& MoreTime();
    static AppRewardAd& HintTest1();
    static AppRewardAd& HintTest2();

    const int ViewId;
    const std::string EventLoaded;
    const std::string EventRewarded;
    const std::string EventClosed;
    const std::string EventClicked;

    Action OnVideoLoaded;
    Action OnVideoRewarded;
    Action OnVideoClosed;
    Action OnVideoClicked;
    Action OnVideoFailure;

    // Puts this placement's five actions into the bridge's tables; a closed video asks
    // for the next ad at once when the host wants that.
    void RegisterCallbacks(AndroidAdBridge& adBridge);
    void LoadAd();
    bool IsLoaded();
    // Whether the ad can be shown right now (asked right before showing).
    bool IsLoadedWhenShow();
    void ShowAd();
};

}  // namespace game
