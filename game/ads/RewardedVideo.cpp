/*
 * Turns a placement's bus events into one paid or unpaid outcome per counted video. Show sets
 * watching_ through MarkShown, the rewarded event sets rewarded_, and the close event consumes
 * both marks and picks the handler. Events arrive only between Start and Stop, and the listeners
 * capture this object, so the destructor deregisters them.
 */
#include "game/ads/RewardedVideo.h"

#include "engine/core/Engine.h"
#include "game/ads/AppRewardAd.h"
#include "game/foundation/AppEventDispatcher.h"
#include "game/foundation/Reg.h"

namespace game {

namespace {
void Run(const std::function<void()>& f) {
    if (f) f();
}
}  // namespace

RewardedVideo::RewardedVideo(AppRewardAd& placement, Handlers handlers, Counts counts)
    : placement_(placement),
      handlers_(std::move(handlers)),
      counts_(counts),
      loadedEvent_(placement.EventLoaded),
      rewardedEvent_(placement.EventRewarded),
      closedEvent_(placement.EventClosed) {}

RewardedVideo::~RewardedVideo() { Stop(); }

void RewardedVideo::Start() {
    if (started_) return;
    started_ = true;
    AppEventDispatcher& bus = Reg::EventDispatcher();
    bus.AddEventListener<AppEvent<>>(loadedEvent_, this,
                                     std::function<void(const AppEvent<>&)>([this](const AppEvent<>&) { OnLoaded(); }));
    bus.AddEventListener<AppEvent<std::string>>(
        rewardedEvent_, this,
        std::function<void(const AppEvent<std::string>&)>([this](const AppEvent<std::string>&) { OnRewarded(); }));
    bus.AddEventListener<AppEvent<>>(closedEvent_, this,
                                     std::function<void(const AppEvent<>&)>([this](const AppEvent<>&) { OnClosed(); }));
}

void RewardedVideo::Stop() {
    // The marks are cleared before the started_ check because Show and MarkShown can set them
    // without a Start.
    watching_ = false;
    rewarded_ = false;
    if (!started_) return;
    started_ = false;
    engine::Engine* current = engine::Engine::Current();
    // Stop also runs from the destructor, possibly with no current engine or bus left; then there
    // is nothing to deregister from.
    AppEventDispatcher* bus = current ? current->Find<AppEventDispatcher>() : nullptr;
    if (!bus) return;
    bus->RemoveEventListener(loadedEvent_, this);
    bus->RemoveEventListener(rewardedEvent_, this);
    bus->RemoveEventListener(closedEvent_, this);
}

bool RewardedVideo::Ready() const { return placement_.IsLoadedWhenShow(); }

void RewardedVideo::Load() const { placement_.LoadAd(); }

bool RewardedVideo::Show() {
    if (!Ready()) return false;
    // Marked before ShowAd, so an event delivered during that call already counts under OwnShow.
    MarkShown();
    placement_.ShowAd();
    return true;
}

void RewardedVideo::MarkShown() {
    watching_ = true;
    rewarded_ = false;
}

void RewardedVideo::OnLoaded() { Run(handlers_.loaded); }

void RewardedVideo::OnRewarded() {
    if (counts_ == Counts::OwnShow && !watching_) return;
    rewarded_ = true;
    Run(handlers_.rewarded);
}

void RewardedVideo::OnClosed() {
    if (counts_ == Counts::OwnShow && !watching_) return;
    watching_ = false;
    // The result is copied and both marks cleared before the handler runs, so a handler that calls
    // Show again keeps the new video's marks.
    const bool pay = rewarded_;
    rewarded_ = false;
    Run(pay ? handlers_.paid : handlers_.unpaid);
}

}  // namespace game
