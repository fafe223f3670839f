/*
 * Links the rewarded placements to the rest of the game in two directions. Setup gives each
 * placement actions that publish its host callbacks on the event bus, where RewardedVideo and
 * RewardedVideoWatch listen under the placement's event names. TryLookVideo goes the other way,
 * showing a placement on request and recording the attempt in UserBehaviour.
 */
#include "game/ads/VideoController.h"

#include "game/ads/UserBehaviour.h"
#include "game/foundation/AndroidAdBridge.h"
#include "game/foundation/AppEventDispatcher.h"
#include "game/foundation/CPlayerPrefs.h"
#include "game/foundation/LayerHooks.h"
#include "game/foundation/CurrentEngine.h"
#include "game/foundation/EventName.h"
#include "game/foundation/Reg.h"

namespace game {

// ads_ holds pointers to this object's own placement members, so they are valid only while the
// object stays at its address. A new placement must be added there too, or Setup will pass it
// over.
VideoController::VideoController(engine::Engine&)
    : Double(7, EventName::DOUBLE_VIDEO_LOADED, EventName::DOUBLE_VIDEO_REWARDED, EventName::DOUBLE_VIDEO_CLOSED,
             EventName::DOUBLE_VIDEO_CLICKED),
      Hint(3, EventName::HINT_VIDEO_LOADED, EventName::HINT_VIDEO_REWARDED, EventName::HINT_VIDEO_CLOSED,
           EventName::HINT_VIDEO_CLICKED),
      FreeCoin(4, EventName::FREE_COIN_VIDEO_LOADED, EventName::FREE_COIN_VIDEO_REWARDED,
               EventName::FREE_COIN_VIDEO_CLOSED, EventName::FREE_COIN_VIDEO_CLICKED),
      ScratchCard(31, EventName::SCRATCH_VIDEO_LOADED, EventName::SCRATCH_VIDEO_REWARDED,
                  EventName::SCRATCH_VIDEO_CLOSED, EventName::SCRATCH_VIDEO_CLICKED),
      Relive(9, EventName::RELIVE_VIDEO_LOADED, EventName::RELIVE_VIDEO_REWARDED, EventName::RELIVE_VIDEO_CLOSED,
             EventName::RELIVE_VIDEO_CLICKED),
      MoreTime(10, EventName::MORE_TIME_VIDEO_LOADED, EventName::MORE_TIME_VIDEO_REWARDED,
               EventName::MORE_TIME_VIDEO_CLOSED, EventName::MORE_TIME_VIDEO_CLICKED),
      // The three hint placements publish the same events, so the level handles them alike.
      HintTest1(17, EventName::HINT_VIDEO_LOADED, EventName::HINT_VIDEO_REWARDED, EventName::HINT_VIDEO_CLOSED,
                EventName::HINT_VIDEO_CLICKED),
      HintTest2(18, EventName::HINT_VIDEO_LOADED, EventName::HINT_VIDEO_REWARDED, EventName::HINT_VIDEO_CLOSED,
                EventName::HINT_VIDEO_CLICKED),
      ads_{&Double, &Hint, &HintTest1, &HintTest2, &FreeCoin, &ScratchCard, &Relive, &MoreTime} {}

VideoController& VideoController::Instance() { return CurrentModule<VideoController>(); }

void VideoController::Init(AppRewardAd& ad) {
    // The actions keep this raw pointer, so the placement must outlive them; Setup passes only
    // members of the controller.
    AppRewardAd* a = &ad;
    ad.OnVideoLoaded = [a] { Reg::EventDispatcher().DispatchEvent(a->EventLoaded); };
    ad.OnVideoRewarded = [a] {
        // The payload type matters more than its content: the reward listeners subscribe with
        // AppEvent<std::string>. They are notified before the reward count goes up.
        Reg::EventDispatcher().DispatchEventWith(a->EventRewarded, std::string());
        CPlayerPrefs::AddRewardTimes();
    };
    ad.OnVideoClosed = [a] { Reg::EventDispatcher().DispatchEvent(a->EventClosed); };
    ad.OnVideoClicked = [a] { Reg::EventDispatcher().DispatchEvent(a->EventClicked); };
    ad.OnVideoFailure = nullptr;
}

void VideoController::Setup(AndroidAdBridge& adBridge) {
    for (AppRewardAd* ad : ads_) {
        // The actions are in place before the bridge learns of the placement, so its first
        // callback already finds them.
        Init(*ad);
        ad->RegisterCallbacks(adBridge);
    }
}

bool VideoController::TryLookVideo(AppRewardAd* instance) {
    bool shown = false;
    if (instance && instance->IsLoadedWhenShow()) {
        instance->ShowAd();
        shown = true;
    }
    // Reached for a null or unready placement as well, so the count covers requests, not just
    // videos played. RewardedVideo::Show calls ShowAd directly and adds nothing here.
    UserBehaviour::Instance().RecordWatchVideoCnt(LayerHooks::Get().DisplayLevel());
    return shown;
}

bool VideoController::IsLoaded(AppRewardAd* instance) { return instance && instance->IsLoadedWhenShow(); }

void VideoController::LoadAd(AppRewardAd* instance) {
    if (instance) instance->LoadAd();
}

}  // namespace game
