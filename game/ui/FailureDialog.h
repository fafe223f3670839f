#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "game/ads/RewardedVideo.h"
#include "game/ui/dialogs/Dialog.h"

namespace engine {
class Button;
class CanvasGroup;
class Component;
class Graphic;
class Text;
}  // namespace engine

namespace game {

class HeartItem;
class RewardedVideoButton;

// The level is lost: a heart is taken (given back if a video buys more time instead);
// retry, go to the level list, or watch a video for 60 more seconds.
class FailureDialog : public Dialog {
public:
    using Dialog::Close;
    using Dialog::Show;

    static constexpr int ADD_TIME_SECONDS = 60;
    static constexpr int FAIL_COUNT_LIMIT = 3;

    engine::Ref<engine::Text> heartText;
    engine::Ref<engine::GameObject> unlimitedMark;
    engine::Ref<HeartItem> heartImage;
    engine::Ref<RewardedVideoButton> extraTimeButton;
    engine::Ref<engine::Button> tryAgainButton;
    engine::Ref<engine::Button> levelListButton;
    // Fade in as the dialog opens: the failure light, the foot and its light.
    std::vector<engine::Ref<engine::Graphic>> lights;
    engine::Ref<engine::GameObject> title;
    engine::Ref<engine::CanvasGroup> titleTexts;
    engine::Ref<engine::CanvasGroup> buttonGroup;

    void Show() override;
    bool HandleBackEvent() override;

    void OnTryAgain();
    void OnLevelListClicked();
    void OnExtraTimeBtnClick();
    void OnEnergyChange(int energy);

    // The heart count animation of the loss dialogs: 0.6 s later the old number drops
    // away and `energy` fades in, on real time.
    static void AnimateHeartCount(engine::Component& owner, engine::Text& text, int energy);

    bool heartTaken() const { return heartTaken_; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnMoreTimeLoaded();
    void OnMoreTimeClosed(bool rewarded);
    void ShowExtraTimeButton(bool ready);
    void PlayOpening();
    void CountFailure();

    std::unique_ptr<RewardedVideo> moreTimeVideo_;
    bool heartTaken_ = false;
    bool subscribed_ = false;
};

}  // namespace game
