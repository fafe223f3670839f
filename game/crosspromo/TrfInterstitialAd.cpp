/*
 * Opens a full-screen video ad and runs the caller's CloseAction when it is over. ShowDialog picks
 * a style and hands over to Open, which waits for a loading overlay to go; Show then fills the
 * view, starts the downloads and stops game time. From there Update drives the rest: it sets up
 * the video once its download has ended and counts down to the close button. The close button and
 * the back key both end in DoClose, which lets game time run again before CloseAction is called.
 */
#include "game/crosspromo/TrfInterstitialAd.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/gfx/Texture.h"
#include "engine/net/Downloader.h"
#include "engine/ui/Button.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "engine/video/VideoPlayer.h"
#include "game/crosspromo/DownloadManager.h"
#include "game/crosspromo/StarRatingView.h"
#include "game/crosspromo/TransferFlowAdManager.h"
#include "game/crosspromo/TrfAdLog.h"
#include "game/foundation/CurrentEngine.h"
#include "game/foundation/PlatformUtils.h"
#include "game/levelplay/SoundManager.h"
#include "game/ui/dialogs/DialogUtil.h"
#include "game/ui/dialogs/LoadingDialog.h"

namespace game {

namespace {

// Frames the ad waits at most for a wait overlay to go before it opens anyway.
constexpr int MAX_OVERLAY_WAIT_FRAMES = 600;

bool WaitOverlayOpen() {
    for (Dialog* open : Dialog::OpenDialogs())
        if (dynamic_cast<LoadingDialog*>(open)) return true;
    return false;
}

// A closing wait overlay takes the dialogs above it off the stack when it goes, so the ad
// opens only once the overlay that preceded it is gone.
void Open(TrfInterstitialAdDialogContext context, int waited) {
    engine::Engine& engine = CurrentEngine();
    if (WaitOverlayOpen() && waited < MAX_OVERLAY_WAIT_FRAMES) {
        // Open posts itself again with the count raised by one; at 600 it goes ahead even with the
        // overlay still up, so the flow cannot hang.
        engine.mainThread().Post([context = std::move(context), waited] { Open(context, waited + 1); });
        return;
    }
    const std::string name = TrfInterstitialAd::NAME_PREFIX + std::to_string(context.Style);
    // Copied first because context is moved into the call, and the fallback below still needs it.
    std::function<void()> closeAction = context.CloseAction;
    if (!DialogUtil::ShowDialogWithContext(name, std::move(context)) && closeAction) {
        // Without the layout the flow must still go on.
        closeAction();
    }
}

}  // namespace

void TrfInterstitialAd::ShowDialog(const AdContent& adContent, std::function<void()> closeAction) {
    TrfInterstitialAdDialogContext context;
    context.mAdContent = adContent;
    context.Style = CurrentEngine().random().Range(1, 3);
    context.CloseAction = std::move(closeAction);
    Open(std::move(context), 0);
}

void TrfInterstitialAd::Awake() {
    if (auto* b = closeBtn.Get()) b->onClick.AddListener([this] { DoClose(); });
    if (auto* b = adButton.Get()) b->onClick.AddListener([this] { OnAdClick(); });
    if (auto* b = videoButton.Get()) b->onClick.AddListener([this] { OnAdClick(); });
    if (auto* b = closeBtn.Get()) b->gameObject()->SetActive(false);
}

void TrfInterstitialAd::Show() {
    Dialog::Show();
    // Leaves before game time is stopped; DoClose still runs CloseAction, so the caller goes on.
    if (!dialogContext.mAdContent) {
        DoClose();
        return;
    }
    const AdContent& offer = *dialogContext.mAdContent;
    if (!offer.iconUrl.empty()) LoadIcon();
    if (!offer.video.empty()) LoadVideo();
    if (auto* t = title.Get()) t->SetText(offer.title);
    if (auto* stars = starRating.Get()) stars->SetReviewCount(offer.ratingCount);
    TrfAdLog::LogTrfIntsAdShow(offer, dialogContext.Style);
    // A full-screen ad holds the game, as the host's ads do: what waits on game time (the
    // win dialog after a level) waits until it has closed.
    engine().time().timeScale = 0;
    holdsGameTime_ = true;
    SoundManager::StopHomeMusic();
    SoundManager::StopLevelMusic();
    SoundManager::StopChristmasMusic();
}

void TrfInterstitialAd::LoadIcon() {
    engine::Ref<TrfInterstitialAd> self(this);
    const std::string url = dialogContext.mAdContent->iconUrl;
    // url is captured by value since both callbacks may run later; each checks self, which may be
    // gone by then.
    DownloadManager().DownloadFile(url, [self, url](bool) {
        if (!self) return;
        self->engine().Get<engine::Downloader>().FetchImage("file://" + DownloadManager::GetLocalFile(url),
                                                            [self](std::shared_ptr<engine::Texture> texture) {
                                                                if (!self || !texture || !self->icon) return;
                                                                self->icon->texture = std::move(texture);
                                                                self->icon->color = engine::Color::White();
                                                            });
    });
}

void TrfInterstitialAd::LoadVideo() {
    engine::Ref<TrfInterstitialAd> self(this);
    isDownloadCurrently = true;
    // The callback only changes flags; Update sees them and sets up the player.
    DownloadManager().DownloadFile(dialogContext.mAdContent->video, [self](bool) {
        if (!self) return;
        self->isDownloadCurrently = false;
        self->isLocalFileDownloaded = true;
    });
}

void TrfInterstitialAd::Update() {
    if (!dialogContext.mAdContent || isClosing()) return;
    if (isLocalFileDownloaded && !isLoadedVideoOnPlayer) {
        // Set before Prepare so that the setup is tried once, not again on each frame when the
        // player is absent or Prepare fails.
        isLoadedVideoOnPlayer = true;
        if (engine::VideoPlayer* player = videoPlayer.Get()) {
            player->width = VIDEO_SIZE;
            player->height = VIDEO_SIZE;
            player->isLooping = true;
            isPrepared = player->Prepare(DownloadManager::GetLocalFile(dialogContext.mAdContent->video));
            if (isPrepared && !appPaused_) player->Play();
        }
    }
    // Runs after the setup above, so a video started in the frame the app was paused is paused at
    // once.
    FollowAppPause();
    // Show set timeScale to 0, so the countdown has to run on unscaled time.
    const double now = engine().time().unscaledTime();
    if (now < nextTime || !isHandleBackEvent) return;
    if (leftSeconds != 0) {
        if (auto* group = countDownGroup.Get()) group->SetActive(true);
        if (auto* t = countDownText.Get()) {
            t->gameObject()->SetActive(true);
            t->SetText(std::to_string(leftSeconds));
        }
        if (auto* b = closeBtn.Get()) b->gameObject()->SetActive(false);
        --leftSeconds;
        // The next step falls on a whole second: with 3 left at 10.4 it shows 3 until 11, 2 until
        // 12 and 1 until 13, when the close button appears. leftSeconds must not start negative,
        // or the countdown would miss 0.
        nextTime = std::floor(now) + 1;
    } else {
        if (auto* t = countDownText.Get()) t->gameObject()->SetActive(false);
        if (auto* group = countDownGroup.Get()) group->SetActive(false);
        if (auto* b = closeBtn.Get()) b->gameObject()->SetActive(true);
        isHandleBackEvent = false;
    }
}

void TrfInterstitialAd::FollowAppPause() {
    const bool paused = engine().input().applicationPaused();
    if (paused == appPaused_) return;
    // Stored even without a prepared player, so the setup in Update knows not to start a video
    // while the app is paused.
    appPaused_ = paused;
    engine::VideoPlayer* player = videoPlayer.Get();
    if (!player || !isPrepared) return;
    if (paused && player->isPlaying()) player->Pause();
    if (!paused && !player->isPlaying()) player->Play();
}

bool TrfInterstitialAd::HandleBackEvent() {
    // isHandleBackEvent is true while the countdown runs; the key is then swallowed without
    // closing.
    if (!isHandleBackEvent) DoClose();
    return true;
}

void TrfInterstitialAd::OnAdClick() {
    if (!dialogContext.mAdContent) return;
    const AdContent& offer = *dialogContext.mAdContent;
    PlatformUtils::OpenInMarket(offer.link);
    TransferFlowAdManager::RecordTrfIntsAdClicked(offer);
    TrfAdLog::LogTrfIntsAdClick(offer, dialogContext.Style);
}

void TrfInterstitialAd::DoClose() {
    // Keeps CloseAction from running twice when close is asked for again.
    if (isClosing()) return;
    if (engine::VideoPlayer* player = videoPlayer.Get()) player->Pause();
    std::function<void()> closeAction = dialogContext.CloseAction;
    const bool release = holdsGameTime_;
    holdsGameTime_ = false;
    engine::Engine* e = &engine();
    // The callback captures copies and the engine instead of this, since the dialog may be gone
    // when it runs. Time is restored first, so whatever CloseAction starts already sees it
    // running.
    Close([closeAction, release, e] {
        if (release) e->time().timeScale = 1;
        if (!SoundManager::IsMusicQuiet()) SoundManager::PlayHomeMusic();
        if (closeAction) closeAction();
    });
}

}  // namespace game
