#pragma once

#include <memory>

#include "engine/core/Object.h"
#include "game/foundation/AppEvent.h"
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

    bool isRewarded() const { return isRewarded_; }
    bool isClickVideoBtn() const { return isClickVideoBtn_; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnMoreTimeLoaded(const AppEvent<>& evt);
    void OnMoreTimeRewarded(const AppEvent<std::string>& evt);
    void OnMoreTimeClosed(const AppEvent<>& evt);
    void CloseAndAddTime();

    std::shared_ptr<const ChapterInfo> chapterInfo_;
    bool isRewarded_ = false;
    bool isClickVideoBtn_ = false;
    bool subscribed_ = false;
};

}  // namespace game
