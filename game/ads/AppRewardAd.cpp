/*
 * Connects one rewarded placement to the host's ad bridge in both directions: requests go out
 * under the placement's id, and host callbacks come back as the actions that screens assign.
 * RegisterCallbacks has to run on a bridge before its callbacks can reach those actions, while the
 * load, query and show calls look up the current bridge each time.
 */
#include "game/ads/AppRewardAd.h"

#include "game/ads/VideoController.h"
#include "game/foundation/AndroidAdBridge.h"

namespace game {

namespace {
// Screens may leave any action unset; calling an empty std::function would throw.
void Run(const AppRewardAd::Action& action) {
    if (action) action();
}
}  // namespace

AppRewardAd::AppRewardAd(int viewId, std::string loaded, std::string rewarded, std::string closed, std::string clicked)
    : ViewId(viewId),
      EventLoaded(std::move(loaded)),
      EventRewarded(std::move(rewarded)),
      EventClosed(std::move(closed)),
      EventClicked(std::move(clicked)) {}

// Each accessor goes through the current VideoController, so a reference kept from an earlier
// engine may not be the current placement.
AppRewardAd& AppRewardAd::Double() { return VideoController::Instance().Double; }
AppRewardAd& AppRewardAd::Hint() { return VideoController::Instance().Hint; }
AppRewardAd& AppRewardAd::FreeCoin() { return VideoController::Instance().FreeCoin; }
AppRewardAd& AppRewardAd::ScratchCard() { return VideoController::Instance().ScratchCard; }
AppRewardAd& AppRewardAd::Relive() { return VideoController::Instance().Relive; }
AppRewardAd& AppRewardAd::MoreTime() { return VideoController::Instance().MoreTime; }
AppRewardAd& AppRewardAd::HintTest1() { return VideoController::Instance().HintTest1; }
AppRewardAd& AppRewardAd::HintTest2() { return VideoController::Instance().HintTest2; }

void AppRewardAd::RegisterCallbacks(AndroidAdBridge& adBridge) {
    // The bridge owns these actions, so it outlives every call they make on it.
    AndroidAdBridge* bridge = &adBridge;
    // The lambdas capture this and read the action when the callback fires, so a screen can assign
    // or replace it after registration. In return, the placement must outlive its entries in the
    // bridge's tables.
    adBridge.RegisterAdLoaded(ViewId, [this] { Run(OnVideoLoaded); });
    adBridge.RegisterAdRewarded(ViewId, [this] { Run(OnVideoRewarded); });
    adBridge.RegisterAdClicked(ViewId, [this] { Run(OnVideoClicked); });
    adBridge.RegisterAdFailure(ViewId, [this] { Run(OnVideoFailure); });
    adBridge.RegisterAdClosed(ViewId, [this, bridge] {
        // The closed action runs before the reload, so the screen handles the finished video
        // before the next request goes out.
        Run(OnVideoClosed);
        if (bridge->IsLoadAdOnVideoClose(ViewId)) bridge->LoadAd(ViewId);
    });
}

void AppRewardAd::LoadAd() {
    if (AndroidAdBridge* bridge = AndroidAdBridge::Instance()) bridge->LoadAd(ViewId);
}

bool AppRewardAd::IsLoaded() {
    AndroidAdBridge* bridge = AndroidAdBridge::Instance();
    // With no bridge the ad counts as not loaded, and LoadAd and ShowAd do nothing.
    return bridge && bridge->IsAdLoaded(ViewId);
}

bool AppRewardAd::IsLoadedWhenShow() {
    AndroidAdBridge* bridge = AndroidAdBridge::Instance();
    return bridge && bridge->IsAdLoadedWhenShow(ViewId);
}

void AppRewardAd::ShowAd() {
    if (AndroidAdBridge* bridge = AndroidAdBridge::Instance()) bridge->ShowAd(ViewId);
}

}  // namespace game
