#pragma once

#include <functional>
#include <optional>
#include <string>
#include <unordered_map>

#include "game/foundation/GameEvent.h"
#include "game/foundation/HostValue.h"
#include "game/foundation/SceneInstances.h"

namespace game {

// The advertising side of the native host: outbound ad calls on the host's ad class,
// and the receiver of the host's ad, video-freeze, install, refresh and time callbacks.
// Per-placement actions are kept in five tables by placement id; a later registration
// for an id replaces the earlier one.
class AndroidAdBridge final : public SceneSingleton<AndroidAdBridge> {
public:
    static constexpr const char* AD_BRIDGE_CLASS = "{0}.adbridge.HostAdBridge";
    // The name under which the host addresses this receiver.
    static constexpr const char* RECEIVER = "AndroidAdBridge";

    using Action = std::function<void()>;

    void RegisterAdLoaded(int viewId, Action callback) { adLoadedActions_[viewId] = std::move(callback); }
    void RegisterAdRewarded(int viewId, Action callback) { adRewardedActions_[viewId] = std::move(callback); }
    void RegisterAdClicked(int viewId, Action callback) { adClickedActions_[viewId] = std::move(callback); }
    void RegisterAdClosed(int viewId, Action callback) { adClosedActions_[viewId] = std::move(callback); }
    void RegisterAdFailure(int viewId, Action callback) { adFailureActions_[viewId] = std::move(callback); }

    void LoadAd(int viewId);
    void ShowAd(int viewId);
    bool IsAdLoaded(int viewId);
    bool IsAdLoadedWhenShow(int viewId);
    bool IsLoadAdOnVideoClose(int viewId);
    // The cross-promotion offers JSON; nothing without a host.
    std::optional<std::string> GetTransferFlowAds();
    void logMsg(const std::string& msg);

    // Inbound callbacks; placement ids arrive as decimal text.
    void OnAdLoaded(const std::string& viewId) { RunAction(adLoadedActions_, viewId, "OnAdLoaded"); }
    void OnAdRewarded(const std::string& viewId) { RunAction(adRewardedActions_, viewId, "OnAdRewarded"); }
    void OnAdClicked(const std::string& viewId) { RunAction(adClickedActions_, viewId, "OnAdClicked"); }
    void OnAdClosed(const std::string& viewId) { RunAction(adClosedActions_, viewId, "OnAdClosed"); }
    void OnAdFailure(const std::string& viewId) { RunAction(adFailureActions_, viewId, "OnAdFailure"); }
    // A full-screen ad started: game time stands still until it closes.
    void OnVideoShown();
    void OnVideoClosed();
    // An offered app was installed; announced with its package id to the cross-promotion side.
    void OnNewPkgInstalled(const std::string& pkg);
    // The host has new remote configuration: ask it to refresh.
    void OnReUpdate();
    void OnVideoUploaded();
    void OnTimestampSynced(const std::string& time);

    // Raised by OnNewPkgInstalled with the package id.
    HostGameEvent<const std::string&> newPkgInstalledEvent;

    // The host class handle: its name once created, nothing without a host class.
    const std::optional<std::string>& adBridgeClass() const { return adBridgeClass_; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    using ActionTable = std::unordered_map<int, Action>;
    void RunAction(const ActionTable& table, const std::string& viewId, const char* callback);
    HostValue Call(const char* method, const HostArgs& args = {});

    std::optional<std::string> adBridgeClass_;
    ActionTable adLoadedActions_;
    ActionTable adRewardedActions_;
    ActionTable adClickedActions_;
    ActionTable adClosedActions_;
    ActionTable adFailureActions_;
};

}  // namespace game
