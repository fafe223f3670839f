/*
 * Lets a test act as the ad network. The constructor registers responders on the ScriptedHost that
 * read and update a per-placement map, and the test changes the same map through the Set methods.
 * The Send methods go the other way and inject callbacks into the game at once, in the order
 * called.
 */
#include "host/ScriptedAds.h"

#include <string>

#include "game/foundation/AndroidAdBridge.h"
#include "host/ScriptedHost.h"

namespace host {

namespace {
int ViewId(const game::HostArgs& args) {
    if (!args.empty())
        if (auto* id = std::get_if<int32_t>(&args[0])) return *id;
    // A call without an integer id is filed under placement -1.
    return -1;
}
}  // namespace

ScriptedAds::ScriptedAds(ScriptedHost& host) : host_(host) {
    // The responders hold the state weakly: once this object is gone, queries answer false and
    // showAd and loadAd do nothing.
    std::weak_ptr<State> weak = state_;
    // Builds one responder per readiness flag; the member pointer selects which field it reads.
    auto query = [weak](bool Placement::*flag) {
        return [weak, flag](const game::HostArgs& args) {
            auto state = weak.lock();
            if (!state) return game::HostValue(false);
            auto it = state->find(ViewId(args));
            return game::HostValue(it != state->end() && it->second.*flag);
        };
    };
    host.AnswerWith(AD_CLASS, "isAdLoaded", query(&Placement::loaded));
    host.AnswerWith(AD_CLASS, "isAdLoadedWhenShow", query(&Placement::loadedWhenShow));
    host.AnswerWith(AD_CLASS, "isLoadAdOnVideoClose", query(&Placement::loadOnClose));
    host.AnswerWith(AD_CLASS, "showAd", [weak](const game::HostArgs& args) {
        if (auto state = weak.lock()) {
            Placement& p = (*state)[ViewId(args)];
            // Counts every request, even for a placement that was not loaded.
            ++p.shows;
            p.loaded = p.loadedWhenShow = false;
        }
        return game::HostValue();
    });
    host.AnswerWith(AD_CLASS, "loadAd", [weak](const game::HostArgs& args) {
        // Only counts. The ad becomes ready when the test calls SendLoaded or SetLoaded.
        if (auto state = weak.lock()) ++(*state)[ViewId(args)].loads;
        return game::HostValue();
    });
}

void ScriptedAds::SetLoaded(int viewId, bool loaded) {
    Placement& p = (*state_)[viewId];
    p.loaded = p.loadedWhenShow = loaded;
}

void ScriptedAds::SetLoadedWhenShow(int viewId, bool loaded) { (*state_)[viewId].loadedWhenShow = loaded; }

void ScriptedAds::SetLoadAdOnVideoClose(int viewId, bool load) { (*state_)[viewId].loadOnClose = load; }

bool ScriptedAds::IsLoaded(int viewId) const {
    auto it = state_->find(viewId);
    return it != state_->end() && it->second.loaded;
}

void ScriptedAds::SendLoaded(int viewId) {
    // Readiness comes first, so a game that queries while handling OnAdLoaded gets true.
    SetLoaded(viewId, true);
    host_.Inject(game::AndroidAdBridge::RECEIVER, "OnAdLoaded", std::to_string(viewId));
}

void ScriptedAds::SendShown() { host_.Inject(game::AndroidAdBridge::RECEIVER, "OnVideoShown"); }

void ScriptedAds::SendRewarded(int viewId) {
    host_.Inject(game::AndroidAdBridge::RECEIVER, "OnAdRewarded", std::to_string(viewId));
}

void ScriptedAds::SendClosed(int viewId) {
    host_.Inject(game::AndroidAdBridge::RECEIVER, "OnVideoClosed");
    host_.Inject(game::AndroidAdBridge::RECEIVER, "OnAdClosed", std::to_string(viewId));
}

// Sends callbacks only: the loaded flags and ShowCount change when the game itself calls showAd.
void ScriptedAds::Watch(int viewId) {
    SendShown();
    SendRewarded(viewId);
    SendClosed(viewId);
}

void ScriptedAds::CloseEarly(int viewId) {
    SendShown();
    SendClosed(viewId);
}

int ScriptedAds::ShowCount(int viewId) const {
    // A placement never touched counts as 0 and is not added to the map.
    auto it = state_->find(viewId);
    return it == state_->end() ? 0 : it->second.shows;
}

int ScriptedAds::LoadCount(int viewId) const {
    auto it = state_->find(viewId);
    return it == state_->end() ? 0 : it->second.loads;
}

}  // namespace host
