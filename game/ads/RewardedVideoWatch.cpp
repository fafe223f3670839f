/*
 * Follows one requested video from the press to its close. Watch shows it through VideoController,
 * which also counts the attempt, and sets waiting_; OnRewarded then sets rewarded_, and OnClosed
 * clears both and runs one handler. Start must have registered the listeners for a close to end
 * the wait.
 */
#include "game/ads/RewardedVideoWatch.h"

#include <utility>

#include "engine/core/Engine.h"
#include "game/ads/AppRewardAd.h"
#include "game/ads/VideoController.h"
#include "game/foundation/AppEvent.h"
#include "game/foundation/AppEventDispatcher.h"
#include "game/foundation/PlatformUtils.h"
#include "game/foundation/Reg.h"

namespace game {

void RewardedVideoWatch::Start(Action onLoaded, Action onRewarded, Action onUnrewarded) {
    // The handlers are replaced even while already listening, so a second Start swaps them without
    // registering the listeners twice.
    onLoaded_ = std::move(onLoaded);
    onRewarded_ = std::move(onRewarded);
    onUnrewarded_ = std::move(onUnrewarded);
    if (listening_) return;
    listening_ = true;
    AppEventDispatcher& bus = Reg::EventDispatcher();
    bus.AddEventListener<AppEvent<>>(ad_->EventLoaded, this, &RewardedVideoWatch::OnLoaded);
    bus.AddEventListener<AppEvent<std::string>>(ad_->EventRewarded, this, &RewardedVideoWatch::OnRewarded);
    bus.AddEventListener<AppEvent<>>(ad_->EventClosed, this, &RewardedVideoWatch::OnClosed);
}

void RewardedVideoWatch::Stop() {
    waiting_ = rewarded_ = false;
    if (!listening_) return;
    listening_ = false;
    engine::Engine* current = engine::Engine::Current();
    AppEventDispatcher* bus = current ? current->Find<AppEventDispatcher>() : nullptr;
    if (!bus) return;
    // Removal names the same event, object and member function as the registration in Start.
    bus->RemoveEventListener<AppEvent<>>(ad_->EventLoaded, this, &RewardedVideoWatch::OnLoaded);
    bus->RemoveEventListener<AppEvent<std::string>>(ad_->EventRewarded, this, &RewardedVideoWatch::OnRewarded);
    bus->RemoveEventListener<AppEvent<>>(ad_->EventClosed, this, &RewardedVideoWatch::OnClosed);
}

bool RewardedVideoWatch::IsReady() const { return ad_->IsLoadedWhenShow(); }

void RewardedVideoWatch::Request() const { ad_->LoadAd(); }

bool RewardedVideoWatch::Watch() {
    // A repeated press during playback stops here, so it neither counts an attempt nor shows the
    // toast.
    if (waiting_) return false;
    if (!VideoController::Instance().TryLookVideo(ad_)) {
        PlatformUtils::showToastNoAds();
        Request();
        return false;
    }
    waiting_ = true;
    rewarded_ = false;
    return true;
}

void RewardedVideoWatch::OnLoaded(const AppEvent<>&) {
    if (onLoaded_) onLoaded_();
}

void RewardedVideoWatch::OnRewarded(const AppEvent<std::string>&) {
    if (waiting_) rewarded_ = true;
}

void RewardedVideoWatch::OnClosed(const AppEvent<>&) {
    if (!waiting_) return;
    const bool rewarded = rewarded_;
    // Cleared before the handler runs, so the handler can call Watch for another video; with
    // waiting_ still set that call would be refused.
    waiting_ = rewarded_ = false;
    // The handler may stop or destroy the watch's owner.
    Action handler = rewarded ? onRewarded_ : onUnrewarded_;
    if (handler) handler();
}

}  // namespace game
