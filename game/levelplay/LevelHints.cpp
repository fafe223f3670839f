/*
 * Decides how a hint is paid for, shows it, and settles a video still owed when the level ends. A
 * tap goes to one of three payment routes, each trying free hints before an ad; a hint given at
 * once runs through ShowHint and LogHint directly, while a watched video gets there through the
 * close handler set up in Start. The flags for an ongoing hint, an immediate hint and an owed
 * video carry state between taps, ad callbacks and the end of the level.
 */
#include "game/levelplay/LevelHints.h"

#include <fmt/format.h>

#include <set>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "game/ads/AdViewIDConstants.h"
#include "game/ads/AppInterstitialAd.h"
#include "game/ads/AppRewardAd.h"
#include "game/ads/ShopDialogRequest.h"
#include "game/ads/UserStrategy.h"
#include "game/economy/WalletManager.h"
#include "game/foundation/AppEventConstants.h"
#include "game/foundation/CPlayerPrefs.h"
#include "game/foundation/GameEvents.h"
#include "game/foundation/PlatformUtils.h"
#include "game/foundation/Timer.h"
#include "game/levelplay/BottomBar.h"
#include "game/levelplay/FloatHint.h"
#include "game/levelplay/GameArea.h"
#include "game/levelplay/GameController.h"
#include "game/levelplay/HintButton.h"
#include "game/levelplay/HintTipAnim.h"
#include "game/levelplay/SoundManager.h"
#include "game/services/FireBaseEventName.h"
#include "game/services/FirebaseAnalyticsUtil.h"
#include "game/ui/dialogs/DialogUtil.h"
#include "game/ui/dialogs/LoadingDialog.h"

namespace game {

namespace {
constexpr const char* GET_COINS_DIALOG = "GetCoinsDialog";
}  // namespace

LevelHints::LevelHints(GameController& screen) : screen_(screen) {}

// Looked up at each use instead of being stored, so the delayed callbacks below follow the mode in
// force when they run.
AppRewardAd& LevelHints::ModeHintVideo() {
    return UserStrategy::IsHintOneVideoAdMode() ? AppRewardAd::HintTest1() : AppRewardAd::Hint();
}

// The watcher is created on the first call and reused afterwards, so its handlers are not set up
// twice. It has to be started before a video is shown, because its close handler is what gives the
// hint.
void LevelHints::Start() {
    // Every hint video of the level counts, whichever button or offer showed it: the
    // get-coins offer and the owed video after the win play the same placement.
    if (!hintVideo_) {
        hintVideo_ = std::make_unique<RewardedVideo>(
            AppRewardAd::Hint(),
            RewardedVideo::Handlers{nullptr, [this] { OnHintVideoRewarded(); }, [this] { OnHintVideoClosed(true); },
                                    [this] { OnHintVideoClosed(false); }},
            RewardedVideo::Counts::AnyShow);
    }
    hintVideo_->Start();
    RequestHintAds();
}

void LevelHints::RequestHintAds() {
    // The first hint tap of the level finds its ad ready: both buttons' placements load
    // now, each once (the payment's video can be one of the others).
    std::vector<AppRewardAd*> videos{&AppRewardAd::HintTest1(), &AppRewardAd::Hint()};
    switch (UserStrategy::GetHintPayment()) {
        case UserStrategy::HintPayment::Interstitial: AppInterstitialAd::LoadAd(AdViewIDConstants::HINT_TEST3); break;
        case UserStrategy::HintPayment::MultipleVideo: videos.push_back(&AppRewardAd::HintTest2()); break;
        case UserStrategy::HintPayment::Video: videos.push_back(&ModeHintVideo()); break;
    }
    // Keyed by ViewId because the list can repeat a placement: in Video mode the third entry is
    // one of the first two, so it is skipped.
    std::set<int> requested;
    for (AppRewardAd* video : videos)
        if (requested.insert(video->ViewId).second) video->LoadAd();
}

void LevelHints::Stop() {
    if (hintVideo_) hintVideo_->Stop();
}

void LevelHints::OnHintClick() {
    if (HintButton* button = screen_.hintButtonLook()) button->StopAnim();
    screen_.ResetHintButtonAnimCountdown();
    // While a hint is still on its way, a tap only makes a sound; no free hint or ad is spent on
    // it.
    if (isHintOnGoing_) {
        SoundManager::ClickSound();
        return;
    }
    switch (UserStrategy::GetHintPayment()) {
        case UserStrategy::HintPayment::Interstitial: InterstitialHint(); break;
        case UserStrategy::HintPayment::MultipleVideo: MultipleVideoHint(); break;
        case UserStrategy::HintPayment::Video: StandardVideoHint(); break;
    }
}

// Takes one hint from the free stock and shows it. Setting immediateHint_ lets later taps in
// StandardVideoHint skip both the stock and the ad.
void LevelHints::FreeStockHint() {
    SoundManager::HintSound();
    immediateHint_ = true;
    UserStrategy::ConsumeFreeHint();
    LogHint(ShowHint(), true);
    FirebaseAnalyticsUtil::recordUserBehavior(FireBaseEventName::PLAY_HINT_FREE);
}

void LevelHints::InterstitialHint() {
    if (UserStrategy::GetFreeHint() > 0) {
        FreeStockHint();
        return;
    }
    SoundManager::ClickSound();
    if (AppInterstitialAd::isAdLoaded(AdViewIDConstants::HINT_TEST3)) {
        AppInterstitialAd::ShowAd(AdViewIDConstants::HINT_TEST3);
        // Requests the next ad straight after this one is shown, so that a later tap can find one
        // loaded.
        AppInterstitialAd::LoadAd(AdViewIDConstants::HINT_TEST3);
        // Game time stands still while the ad plays: the hint comes a second after it closes.
        Timer::Schedule(
            INTERSTITIAL_HINT_DELAY, [this] { LogHint(ShowHint(), false); }, &screen_);
        return;
    }
    Unavailable([] { AppInterstitialAd::LoadAd(AdViewIDConstants::HINT_TEST3); });
}

// Showing the video gives no hint here; the tap ends with ShowAd, and the hint depends on how the
// video closes.
void LevelHints::MultipleVideoHint() {
    if (UserStrategy::GetFreeHint() > 0) {
        FreeStockHint();
        return;
    }
    SoundManager::ClickSound();
    AppRewardAd& video = AppRewardAd::HintTest2();
    if (video.IsLoadedWhenShow()) {
        video.ShowAd();
        return;
    }
    Unavailable([] { AppRewardAd::HintTest2().LoadAd(); });
}

// The order of the checks sets the price: a hint already unlocked costs nothing, then the free
// stock is used, and only then a video. The video must be loaded even when it is to be played
// after the win, because the hint is handed out against it.
void LevelHints::StandardVideoHint() {
    if (immediateHint_) {
        SoundManager::HintSound();
        LogHint(ShowHint(), true);
        FirebaseAnalyticsUtil::recordUserBehavior(FireBaseEventName::PLAY_HINT_FREE);
        return;
    }
    if (UserStrategy::GetFreeHint() > 0) {
        FreeStockHint();
        return;
    }
    AppRewardAd& video = ModeHintVideo();
    if (!video.IsLoaded()) {
        SoundManager::ClickSound();
        Unavailable([] { ModeHintVideo().LoadAd(); });
        return;
    }
    if (UserStrategy::ShowHintVideoAfterWin()) {
        SoundManager::HintSound();
        // Records the debt before the hint is shown. The flag makes PlayOwedVideoAfterWin or
        // PlayOwedVideoOnFail play the video later, and tells OnHintVideoClosed how to treat its
        // closing.
        showVideoAdAfterWin_ = true;
        immediateHint_ = true;
        ShowHintTip();
        LogHint(ShowHint(), true);
        FirebaseAnalyticsUtil::recordUserBehavior(FireBaseEventName::PLAY_HINT_ADFILL);
        return;
    }
    SoundManager::ClickSound();
    video.ShowAd();
}

// Takes a plain function pointer, so callers can pass only lambdas without captures. The failed
// tap is counted before the new load is requested.
void LevelHints::Unavailable(void (*load)()) {
    PlatformUtils::ShowToast(NO_ADS_TOAST);
    QuickClickUnloadAd();
    load();
    FirebaseAnalyticsUtil::recordUserBehavior(FireBaseEventName::PLAY_HINT_ADUNFILL);
}

// Counts taps that found no ad. Each one restarts the reset timer, so the count falls back to 0
// only after QUICK_CLICK_RESET_SECONDS without another such tap.
void LevelHints::QuickClickUnloadAd() {
    ++quickClickAdCount_;
    if (quickClickAdCoroutine_) screen_.StopRoutine(quickClickAdCoroutine_);
    quickClickAdCoroutine_ = {};
    // The tap that goes past the limit opens the shop instead of starting a timer. Clearing the
    // count first means a whole new run of taps is needed to open it again.
    if (quickClickAdCount_ > QUICK_CLICK_LIMIT) {
        quickClickAdCount_ = 0;
        GameEvents::GamePauseEvent().Invoke();
        // Closing the shop resumes the level.
        ShopDialogRequest::Open(true);
        return;
    }
    quickClickAdCoroutine_ = Timer::Schedule(
        QUICK_CLICK_RESET_SECONDS,
        [this] {
            quickClickAdCount_ = 0;
            // Drops the handle of the finished routine, so the next tap does not try to stop it.
            quickClickAdCoroutine_ = {};
        },
        &screen_);
}

// Works only while the level is being played. The hint itself comes from OnHintVideoClosed, since
// hintVideo_ watches this same placement.
void LevelHints::OnFreeHintClick() {
    if (screen_.gameState() != GameState::Ready) return;
    SoundManager::ClickSound();
    AppRewardAd& hint = AppRewardAd::Hint();
    if (!hint.IsLoadedWhenShow()) {
        PlatformUtils::ShowToast(NO_ADS_TOAST);
        hint.LoadAd();
        return;
    }
    // The get-coins offer plays the same video from its own button.
    if (UserStrategy::ShouldShowGetCoinsDialog() && DialogUtil::ShowDialog(GET_COINS_DIALOG)) return;
    hint.ShowAd();
}

// Marks a hint as ongoing, has the picture area choose a difference, and sends a floating hint
// from the button to it. Both early exits must clear the flag, or OnHintClick would ignore later
// taps; on success the end of the flight clears it. An empty result tells LogHint to record
// nothing.
std::optional<AnswerPosition> LevelHints::ShowHint() {
    isHintOnGoing_ = true;
    GameArea* area = screen_.gameArea.Get();
    if (!area) {
        isHintOnGoing_ = false;
        return std::nullopt;
    }
    // Removes the hint shown before, so that two are not left on the pictures together.
    area->HideHint();
    std::optional<AnswerPosition> position = area->ShowHint();
    if (!position) {
        isHintOnGoing_ = false;
        return std::nullopt;
    }
    engine::Button* button = screen_.hintButton.Get();
    // Without a button the flight starts from the zero position.
    const engine::Vec3 from = button ? button->transform().position() : engine::Vec3{};
    engine::Ref<GameController> owner(&screen_);
    FloatHint::Show(screen_.canvas.Get(), from, *position, [this, owner] {
        // This object is a member of the screen and dies with it, so the screen's reference is
        // tested before the flag is touched.
        if (owner) isHintOnGoing_ = false;
    });
    return position;
}

// For chapter 3, level 7, difference 2 and true, the event carries "L003_007" and "2_1". The flag
// is true for hints given at once, free stock included, and false for those that follow an ad.
void LevelHints::LogHint(const std::optional<AnswerPosition>& position, bool isShowAdOnEnd) {
    if (!position) return;
    PlatformUtils::ReportRealTimeEvent("hint_click", fmt::format("L{:03}_{:03}", screen_.chapter(), screen_.level()),
                                       fmt::format("{}_{}", position->Order, isShowAdOnEnd ? "1" : "0"));
    // The stored count stops growing once it has passed the limit.
    if (CPlayerPrefs::GetHintClickTimes() <= HINT_CLICK_COUNT_LIMIT) CPlayerPrefs::RecordHintClickTimes();
    // The record mark is set right after sending, so the event goes out once; testing for 10 or
    // more still catches a count that has already gone beyond 10.
    if (!CPlayerPrefs::IsRecordLog(FireBaseEventName::HINT_CLICK_10) && CPlayerPrefs::GetHintClickTimes() >= 10) {
        FirebaseAnalyticsUtil::SendEvent(FireBaseEventName::HINT_CLICK_10);
        CPlayerPrefs::SetRecordLog(FireBaseEventName::HINT_CLICK_10);
    }
}

void LevelHints::ShowHintTip() {
    const engine::PrefabRef& prefab = screen_.hintTipPrefab;
    engine::GameObject* canvas = screen_.canvas.Get();
    if (!prefab || !canvas) return;
    engine::GameObject::Instantiate(*prefab.Get(), canvas);
}

// Only counts and reports the reward; the hint waits for the video to close, in OnHintVideoClosed.
void LevelHints::OnHintVideoRewarded() {
    ++watchHintAdCount_;
    if (showVideoAdAfterWin_) PlatformUtils::ReportEvent("hint_on_win", "reward", "");
}

void LevelHints::OnHintVideoClosed(bool rewarded) {
    if (rewarded) {
        // The owed video after the win pays for a hint already given.
        if (showVideoAdAfterWin_ && screen_.gameState() == GameState::GameOver) return;
        // The bottom bar is updated before the hint is shown.
        if (BottomBar* bar = screen_.bottomBar.Get()) bar->UpdateTimeAfterVideoClose();
        LogHint(ShowHint(), false);
        return;
    }
    // Cutting a video short matters only when one is owed; otherwise the player just gets no hint.
    // Players with infinite hearts are not marked.
    if (showVideoAdAfterWin_) {
        PlatformUtils::ReportEvent("hint_on_win", "interrupt", "");
        if (!WalletManager::Instance().IsHeartsInfinite()) isVideoAdCheat_ = true;
    }
}

// True means the video has been scheduled, not that it has played: whether it is loaded is checked
// only when the delay ends. The owed flag stays set, because OnHintVideoClosed needs it to avoid
// giving another hint for this video.
bool LevelHints::PlayOwedVideoAfterWin() {
    if (!showVideoAdAfterWin_) return false;
    LoadingDialog::StartLoading();
    Timer::Schedule(
        OWED_VIDEO_DELAY_AFTER_WIN,
        [] {
            // The loading cover is taken down whether or not a video is ready, so the player is
            // not left behind it.
            LoadingDialog::EndLoading();
            AppRewardAd& video = ModeHintVideo();
            if (video.IsLoadedWhenShow()) video.ShowAd();
        },
        &screen_);
    PlatformUtils::ReportEvent("hint_on_win", "show", "");
    PlatformUtils::LogFBEvent(AppEventConstants::EVENT_NAME_HINT);
    FirebaseAnalyticsUtil::recordUserBehavior(FireBaseEventName::FINISH_HINT_AD_PLAY);
    return true;
}

// Unlike the win route, this shows no loading cover and returns nothing for the caller to wait on.
void LevelHints::PlayOwedVideoOnFail() {
    if (!showVideoAdAfterWin_) return;
    Timer::Schedule(
        OWED_VIDEO_DELAY_ON_FAIL,
        [] {
            AppRewardAd& video = ModeHintVideo();
            if (video.IsLoadedWhenShow()) video.ShowAd();
            FirebaseAnalyticsUtil::recordUserBehavior(FireBaseEventName::FINISH_HINT_AD_PLAY);
        },
        &screen_);
}

}  // namespace game
