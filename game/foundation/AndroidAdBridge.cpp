/*
 * Carries ad calls out to a static class of the native host and routes the host's callbacks back
 * into the game. Awake looks the host class up and registers the receiver; without that class
 * outbound calls reach nothing, and the queries answer false or no text. Inbound placement events
 * arrive as text, are parsed to an id and run the action registered for it, while the remaining
 * callbacks change game time, raise an event or forward to other modules. OnDestroy takes the
 * receiver off again.
 */
#include "game/foundation/AndroidAdBridge.h"

#include "game/foundation/AppEventDispatcher.h"
#include "game/foundation/DecimalText.h"
#include "game/foundation/EventName.h"
#include "game/foundation/HostBridge.h"
#include "game/foundation/LayerHooks.h"
#include "game/foundation/OnceLog.h"
#include "game/foundation/PlatformUtils.h"
#include "game/foundation/Reg.h"
#include "game/foundation/SyncTime.h"

namespace game {

void AndroidAdBridge::Awake() {
    SceneSingleton::Awake();
    HostBridge& bridge = engine().Get<HostBridge>();
    std::string name = PlatformUtils::ClassName(AD_BRIDGE_CLASS);
    // The name stays unset when the host lacks the class, which turns Call into a no-op; the
    // receiver below is registered either way.
    if (bridge.HasClass(name)) adBridgeClass_ = std::move(name);

    // Adapts a member handler to the receiver's text callback. The lambdas hold this, so the
    // registration must not outlive the object; OnDestroy ends it.
    auto text = [this](void (AndroidAdBridge::*method)(const std::string&)) {
        return [this, method](const std::string& t) { (this->*method)(t); };
    };
    // Same for handlers without a parameter: the text the host sends along is dropped.
    auto none = [this](void (AndroidAdBridge::*method)()) {
        return [this, method](const std::string&) { (this->*method)(); };
    };
    bridge.RegisterReceiver(RECEIVER, this,
                            {
                                {"OnAdLoaded", text(&AndroidAdBridge::OnAdLoaded)},
                                {"OnAdRewarded", text(&AndroidAdBridge::OnAdRewarded)},
                                {"OnAdClicked", text(&AndroidAdBridge::OnAdClicked)},
                                {"OnAdClosed", text(&AndroidAdBridge::OnAdClosed)},
                                {"OnAdFailure", text(&AndroidAdBridge::OnAdFailure)},
                                {"OnVideoShown", none(&AndroidAdBridge::OnVideoShown)},
                                {"OnVideoClosed", none(&AndroidAdBridge::OnVideoClosed)},
                                {"OnNewPkgInstalled", text(&AndroidAdBridge::OnNewPkgInstalled)},
                                {"OnReUpdate", none(&AndroidAdBridge::OnReUpdate)},
                                {"OnVideoUploaded", none(&AndroidAdBridge::OnVideoUploaded)},
                                {"OnTimestampSynced", text(&AndroidAdBridge::OnTimestampSynced)},
                            });
    // Every rewarded placement registers its callbacks on the new bridge.
    LayerHooks::Get().SetUpAdBridge(*this);
}

void AndroidAdBridge::OnDestroy() {
    // Find instead of Get, with a null check, so teardown also works when the engine has no host
    // bridge.
    if (auto* bridge = engine().Find<HostBridge>()) bridge->UnregisterReceiver(RECEIVER, this);
    SceneSingleton::OnDestroy();
}

HostValue AndroidAdBridge::Call(const char* method, const HostArgs& args) {
    if (!adBridgeClass_) return {};
    return engine().Get<HostBridge>().CallStatic(*adBridgeClass_, method, args);
}

void AndroidAdBridge::LoadAd(int viewId) { Call("loadAd", {viewId}); }
void AndroidAdBridge::ShowAd(int viewId) { Call("showAd", {viewId}); }
bool AndroidAdBridge::IsAdLoaded(int viewId) { return Call("isAdLoaded", {viewId}).BoolOr(false); }
bool AndroidAdBridge::IsAdLoadedWhenShow(int viewId) { return Call("isAdLoadedWhenShow", {viewId}).BoolOr(false); }
bool AndroidAdBridge::IsLoadAdOnVideoClose(int viewId) { return Call("isLoadAdOnVideoClose", {viewId}).BoolOr(false); }
std::optional<std::string> AndroidAdBridge::GetTransferFlowAds() { return Call("getTransferFlowAds").Text(); }
void AndroidAdBridge::logMsg(const std::string& msg) { Call("logMsg", {msg}); }

// Shared path of the five placement callbacks: the text "12" runs the entry under key 12. Text
// that is no decimal integer is reported under the callback's name and dropped, while an id with
// no action, or with an empty one, is passed over silently.
void AndroidAdBridge::RunAction(const ActionTable& table, const std::string& viewId, const char* callback) {
    const auto id = DecimalText::ParseInt(viewId);
    if (!id) {
        OnceLog::Report("placement id", viewId,
                        "AndroidAdBridge: {} with the placement id \"{}\", not a decimal "
                        "integer; ignored",
                        callback, OnceLog::Clip(viewId));
        return;
    }
    auto it = table.find(*id);
    if (it == table.end() || !it->second) return;
    // The action may register a new one for its id: run a copy.
    Action action = it->second;
    action();
}

void AndroidAdBridge::OnVideoShown() { engine().time().timeScale = 0; }

void AndroidAdBridge::OnVideoClosed() { engine().time().timeScale = 1; }

void AndroidAdBridge::OnNewPkgInstalled(const std::string& pkg) { newPkgInstalledEvent.Invoke(pkg); }

void AndroidAdBridge::OnReUpdate() { PlatformUtils::getConfigString(1); }

void AndroidAdBridge::OnVideoUploaded() { Reg::EventDispatcher().DispatchEvent(EventName::EVENT_VIDEO_UPLOADED); }

void AndroidAdBridge::OnTimestampSynced(const std::string& time) {
    // Without a SyncTime instance the host's time is dropped, not kept for later.
    if (SyncTime* sync = SyncTime::Instance()) sync->OnTimestampSynced(time);
}

}  // namespace game
