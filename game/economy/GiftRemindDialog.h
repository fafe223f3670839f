#pragma once

#include <memory>

#include "engine/core/Object.h"
#include "game/economy/RewardManager.h"
#include "game/ui/dialogs/ContextDialog.h"
#include "game/ui/dialogs/DialogContext.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Sprite;
class Text;
}  // namespace engine

namespace game {

// What a gift reminder announces: a timed or permanent unlimited-lives grant, or coins.
class GiftRemindDialogContext : public DialogContext {
public:
    GiftRemindDialogContext() = default;
    // Unlimited lives, with the time-limit line when `isShowDesc`.
    GiftRemindDialogContext(bool isShowDesc, int freeTime)
        : isShowDesc(isShowDesc), freeTime(freeTime), rewardType(RewardType::UnlimitedLives), given(true) {}
    explicit GiftRemindDialogContext(bool isShowDesc) : GiftRemindDialogContext(isShowDesc, 0) {}
    GiftRemindDialogContext(RewardType type, int coin) : coins(coin), rewardType(type), given(true) {}

    bool isShowDesc = false;
    int freeTime = 0;  // minutes
    int coins = 0;
    RewardType rewardType = RewardType::UnlimitedLives;
    // Made by an opener (false: the dialog was opened without a context).
    bool given = false;
};

// Announces a gift. Unlimited lives are granted before it opens; a coin gift is paid with
// the coin fly-in when the claim button is pressed (the back key closes without paying).
class GiftRemindDialog : public ContextDialog<GiftRemindDialogContext> {
public:
    using Dialog::Close;
    using Dialog::Show;

    engine::Ref<engine::Image> image;
    engine::Ref<engine::GameObject> countBg;
    engine::Ref<engine::Text> titleText;
    engine::Ref<engine::Text> remindText;
    engine::Ref<engine::Text> messageText;
    engine::Ref<engine::Text> btnText;
    engine::Ref<engine::Button> claimBtn;
    std::shared_ptr<engine::Sprite> cashSprite;

    void Show() override;
    // The claim button: pays a coin gift once, then closes.
    void OnOkBtnClicked();
    RewardType rewardType() const { return rewardType_; }

protected:
    void Awake() override;

private:
    RewardType rewardType_ = RewardType::UnlimitedLives;
    bool claimed_ = false;
};

}  // namespace game
