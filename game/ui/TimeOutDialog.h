#pragma once

#include <memory>

#include "engine/core/Object.h"
#include "game/ads/RewardedVideo.h"
#include "game/ui/dialogs/ContextDialog.h"
#include "game/ui/dialogs/DialogContext.h"
#include "game/ui/TimeOutDialogContext.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace game {

class RewardedVideoButton;
struct ChapterInfo;

// The countdown ran out: 60 more seconds for 200 coins or a video, or on to the loss.
class TimeOutDialog : public ContextDialog<TimeOutDialogContext> {
public:
    using Dialog::Close;
    using Dialog::Show;

    static constexpr int ADD_TIME_SECONDS = 60;

    engine::Ref<engine::Button> coinButton;
    engine::Ref<RewardedVideoButton> videoButton;
    engine::Ref<engine::Button> closeButton;
    engine::Ref<engine::Text> priceText;

    void Show() override;
    bool HandleBackEvent() override;

    void OnAddTime();
    void OnWatchAdClicked();
    void OnCloseClick();
    // Opens the loss dialog of the player's economy (above this one).
    void GoToFailDialog();

    // A video this dialog showed is playing.
    bool watchingVideo() const;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnMoreTimeLoaded();
    void OnMoreTimeClosed(bool rewarded);
    void CloseAndAddTime();

    std::shared_ptr<const ChapterInfo> chapterInfo_;
    std::unique_ptr<RewardedVideo> moreTimeVideo_;
};

}  // namespace game
