#pragma once

#include "engine/core/Object.h"
#include "game/ui/dialogs/Dialog.h"

namespace engine {
class Animator;
class Button;
class Text;
}  // namespace engine

namespace game {

// The gift box shown while a gift code is checked: closed with a tip until the host
// accepts the code, then open with the reward, which flies into the coin counter when the
// player closes the box. The coins it shows are already reserved in the wallet, so closing
// settles that reservation, and a box destroyed without closing settles it at once.
class GiftCodeRewardDialog final : public Dialog {
public:
    using Dialog::Close;

    static constexpr const char* OPEN_PARAMETER = "isOpen";
    static constexpr const char* OPEN_TITLE = "REWARD";
    static constexpr float FADE_SECONDS = 0.5f;

    engine::Ref<engine::Text> titleText;
    engine::Ref<engine::Text> rewardText;
    engine::Ref<engine::Text> tipText;
    engine::Ref<engine::Button> rewardButton;
    engine::Ref<engine::Animator> giftBoxAnimator;

    // True from creation until the dialog starts closing.
    bool IsAvailable() const { return isAvailable_; }
    // The coins shown in the open box; 0 until a reward is shown.
    int reward() const { return reward_; }

    // Opens the box on `reward` coins the wallet holds in reserve.
    void OpenBox(int reward);
    // Pays the reward (when one is shown) with the coin fly-in, then closes.
    void Close(Action onComplete) override;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    bool isAvailable_ = true;
    int reward_ = 0;
    bool paid_ = false;
};

}  // namespace game
