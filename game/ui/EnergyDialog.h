#pragma once

#include <memory>
#include <string>

#include "engine/core/Object.h"
#include "game/ads/RewardedVideo.h"
#include "game/ui/dialogs/Dialog.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace game {

class RewardedVideoButton;

// The lives screen: refill the hearts with coins, one heart for a video, or the state of
// unlimited lives with the time left.
class EnergyDialog : public Dialog {
public:
    using Dialog::Close;
    using Dialog::Show;

    static constexpr float DELTA_HEIGHT = 500;
    static constexpr const char* FULL_TIP = "LIVES ARE FULL";
    // With some hearts and no buttons, the tip says when the next one comes.
    static constexpr const char* NEXT_HEART_TIP = "NEXT LIFE IN {}";
    static constexpr const char* UNLIMITED_TEXT = "You have unlimited lives";
    static constexpr const char* UNLIMITED_FOR_TEXT = "You have unlimited lives for";

    engine::Ref<engine::GameObject> normalPanel;
    engine::Ref<engine::GameObject> unlimitedPanel;
    engine::Ref<engine::Text> unlimitedText;
    engine::Ref<engine::Text> countdownText;
    // The panel's background and content; they move when the button group hides.
    engine::Ref<engine::GameObject> panelBackground;
    engine::Ref<engine::GameObject> content;
    engine::Ref<engine::GameObject> buttonGroup;
    engine::Ref<engine::Text> heartText;
    engine::Ref<engine::Text> refillCountText;
    engine::Ref<engine::Text> refillCostText;
    engine::Ref<engine::Text> tipText;
    engine::Ref<engine::Button> refillButton;
    engine::Ref<RewardedVideoButton> videoButton;
    engine::Ref<engine::Button> closeButton;
    // The close button shown once the hearts are full.
    engine::Ref<engine::GameObject> fullCloseButton;

    void Show() override;

    void OnRefillClicked();
    void OnVideoAdClicked();
    void OnCloseClicked();

    bool isInfiniteLives() const { return isInfiniteLives_; }
    // Seconds left of the unlimited window, as last counted.
    int time() const { return time_; }

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void FillCounts(int hearts);
    void ShowNextHeart();
    void ShrinkPanel();
    void OnEnergyChange(int energy);
    void OnReliveLoaded();
    void OnReliveClosed(bool rewarded);

    std::unique_ptr<RewardedVideo> reliveVideo_;
    bool isInfiniteLives_ = false;
    bool counting_ = false;
    bool nextHeartShown_ = false;
    bool shrunk_ = false;
    bool subscribed_ = false;
    int time_ = 0;
};

}  // namespace game
