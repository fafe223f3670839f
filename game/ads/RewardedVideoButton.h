#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Button;
class GameObject;
}  // namespace engine

namespace game {

// The look of a button that plays a rewarded video: the video icon when the ad is ready,
// a loading mark while it is not.
class RewardedAdButton : public engine::Component {
public:
    engine::Ref<engine::GameObject> videoIcon;
    engine::Ref<engine::GameObject> loadingImage;
    // Degrees per second of real time that the loading mark turns.
    float spinSpeed = 360;

    // Shows the loading mark (and hides the video icon) while `isLoading`, else the reverse.
    void ShowLoading(bool isLoading);
    bool isLoading() const { return isLoading_; }

protected:
    void Update() override;

private:
    bool isLoading_ = false;
};

// A rewarded-video button that also exposes its pressable button.
class RewardedVideoButton : public RewardedAdButton {
public:
    engine::Ref<engine::Button> Button;

protected:
    void Awake() override;
};

}  // namespace game
