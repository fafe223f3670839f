#pragma once

#include <map>
#include <memory>

namespace host {

class ScriptedHost;

// Test ads on a scripted host: it answers the ad bridge's readiness queries per
// placement and sends the callbacks of an ad network when the test says so. Showing a
// placement uses its loaded ad up, as a network does.
class ScriptedAds {
public:
    static constexpr const char* AD_CLASS = "adbridge.HostAdBridge";

    // Installs the answers of "isAdLoaded", "isAdLoadedWhenShow", "isLoadAdOnVideoClose" and "showAd".
    explicit ScriptedAds(ScriptedHost& host);

    // Readiness for both queries ("isAdLoaded" and "isAdLoadedWhenShow").
    void SetLoaded(int viewId, bool loaded = true);
    // Readiness for "isAdLoadedWhenShow" alone (a loaded ad that cannot be shown now).
    void SetLoadedWhenShow(int viewId, bool loaded);
    void SetLoadAdOnVideoClose(int viewId, bool load);
    bool IsLoaded(int viewId) const;

    // The ad loaded: readiness on and "OnAdLoaded" sent.
    void SendLoaded(int viewId);
    void SendShown();
    void SendRewarded(int viewId);
    // "OnVideoClosed" (game time runs again), then "OnAdClosed".
    void SendClosed(int viewId);
    // A video watched to its end: shown, rewarded, closed.
    void Watch(int viewId);
    // A video closed before its end: shown, closed, no reward.
    void CloseEarly(int viewId);

    // How often the game asked to show or to load the placement.
    int ShowCount(int viewId) const;
    int LoadCount(int viewId) const;

private:
    struct Placement {
        bool loaded = false;
        bool loadedWhenShow = false;
        bool loadOnClose = false;
        int shows = 0;
        int loads = 0;
    };
    using State = std::map<int, Placement>;

    ScriptedHost& host_;
    // Shared with the host's answers, which may outlive this object.
    std::shared_ptr<State> state_ = std::make_shared<State>();
};

}  // namespace host
