#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/time/Routine.h"
#include "game/ads/RewardedVideo.h"
#include "game/levelplay/AnswerPosition.h"

namespace game {

class AppRewardAd;
class GameController;

// The hint feature of the level screen: decides by the player's hint mode whether a hint
// is free, needs a rewarded video or an interstitial, shows it (magnifier and flying
// token), reports it, and keeps the hint video owed after the win.
class LevelHints {
public:
    static constexpr const char* NO_ADS_TOAST = "Ads is not available, try again later.";
    // Game seconds after which unavailable-ad clicks are forgotten.
    static constexpr float QUICK_CLICK_RESET_SECONDS = 1;
    // Unavailable-ad clicks beyond which the shop opens.
    static constexpr int QUICK_CLICK_LIMIT = 2;
    // Game seconds between an interstitial hint's start and the hint.
    static constexpr float INTERSTITIAL_HINT_DELAY = 1;
    // Game seconds between the failure dialog and the owed video.
    static constexpr float OWED_VIDEO_DELAY_ON_FAIL = 2.3f;
    static constexpr float OWED_VIDEO_DELAY_AFTER_WIN = 1;
    static constexpr int HINT_CLICK_COUNT_LIMIT = 9;

    explicit LevelHints(GameController& screen);

    // Subscribes to the hint video events and preloads the one-video hint placement and
    // the placements both hint buttons pay with.
    void Start();
    void Stop();

    void OnHintClick();
    void OnFreeHintClick();

    // After the win: plays the owed hint video behind the loading overlay; false when no
    // video is owed.
    bool PlayOwedVideoAfterWin();
    // On the way to the failure dialog: plays the owed video 2.3 s later, if one is owed.
    void PlayOwedVideoOnFail();
    // The hint video of the player's mode: placement 17 in one-video mode, 3 otherwise.
    static AppRewardAd& ModeHintVideo();

    bool isHintOnGoing() const { return isHintOnGoing_; }
    bool immediateHint() const { return immediateHint_; }
    bool showVideoAdAfterWin() const { return showVideoAdAfterWin_; }
    bool isVideoAdCheat() const { return isVideoAdCheat_; }
    int watchHintAdCount() const { return watchHintAdCount_; }
    int quickClickAdCount() const { return quickClickAdCount_; }

private:
    void RequestHintAds();
    void FreeStockHint();
    void InterstitialHint();
    void MultipleVideoHint();
    void StandardVideoHint();
    // The toast, the quick-click count and a new request of the placement.
    void Unavailable(void (*load)());
    void QuickClickUnloadAd();
    std::optional<AnswerPosition> ShowHint();
    void LogHint(const std::optional<AnswerPosition>& position, bool isShowAdOnEnd);
    void ShowHintTip();

    void OnHintVideoRewarded();
    void OnHintVideoClosed(bool rewarded);

    GameController& screen_;
    std::unique_ptr<RewardedVideo> hintVideo_;
    bool isHintOnGoing_ = false;
    bool immediateHint_ = false;
    bool showVideoAdAfterWin_ = false;
    bool isVideoAdCheat_ = false;
    int watchHintAdCount_ = 0;
    int quickClickAdCount_ = 0;
    engine::RoutineHandle quickClickAdCoroutine_;
};

}  // namespace game
