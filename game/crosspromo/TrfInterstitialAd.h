#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/core/Object.h"
#include "game/crosspromo/AdContent.h"
#include "game/ui/dialogs/ContextDialog.h"
#include "game/ui/dialogs/DialogContext.h"

namespace engine {
class Button;
class GameObject;
class RawImage;
class Text;
class VideoPlayer;
}  // namespace engine

namespace game {

class StarRatingView;

// The offer the interstitial shows, which of the two layouts shows it, and what runs once
// it has closed.
struct TrfInterstitialAdDialogContext : DialogContext {
    std::optional<AdContent> mAdContent;
    int Style = 1;
    std::function<void()> CloseAction;
};

// The cross-promotion interstitial ("TrfInterstialAd1" and "TrfInterstialAd2", two layouts of
// one view): the app's icon and title over its looping video, a countdown from 6 (real
// seconds, since the view holds game time as a full-screen ad does) and then a close button.
// The back key does nothing until the countdown has ended.
class TrfInterstitialAd : public ContextDialog<TrfInterstitialAdDialogContext> {
public:
    using Dialog::Close;
    using Dialog::Show;

    static constexpr const char* NAME_PREFIX = "TrfInterstialAd";
    static constexpr int COUNTDOWN_SECONDS = 6;
    static constexpr int VIDEO_SIZE = 360;

    engine::Ref<engine::VideoPlayer> videoPlayer;
    engine::Ref<engine::RawImage> videoView;
    engine::Ref<engine::Text> title;
    engine::Ref<engine::RawImage> icon;
    engine::Ref<engine::Button> closeBtn;
    engine::Ref<engine::Text> countDownText;
    // What shows with the countdown's number (its badge); optional.
    engine::Ref<engine::GameObject> countDownGroup;
    // The parts of the ad that open the store: the install button and the video.
    engine::Ref<engine::Button> adButton;
    engine::Ref<engine::Button> videoButton;
    engine::Ref<StarRatingView> starRating;

    // Opens one of the two layouts, chosen at random, for the offer.
    static void ShowDialog(const AdContent& adContent, std::function<void()> closeAction);

    void Show() override;
    bool HandleBackEvent() override;
    // The player tapped the ad: the store opens and the click is recorded.
    void OnAdClick();
    // The close button: the view closes, then the home music and the close action run.
    void DoClose();

    bool isPrepared = false;
    bool isLocalFileDownloaded = false;
    bool isLoadedVideoOnPlayer = false;
    bool isDownloadCurrently = false;
    bool isHandleBackEvent = true;
    int leftSeconds = COUNTDOWN_SECONDS;
    double nextTime = 0;  // unscaled time of the next countdown step

protected:
    void Awake() override;
    void Update() override;

private:
    void LoadIcon();
    void LoadVideo();
    void FollowAppPause();

    bool appPaused_ = false;
    bool holdsGameTime_ = false;
};

}  // namespace game
