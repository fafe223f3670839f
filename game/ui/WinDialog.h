#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/TypeRegistry.h"
#include "game/ads/RewardedVideo.h"
#include "game/economy/GiftManager.h"
#include "game/ui/dialogs/ContextDialog.h"
#include "game/ui/dialogs/DialogContext.h"
#include "game/ui/WinDialogContext.h"

namespace engine {
class Button;
class CanvasGroup;
class Image;
class Sequence;
class Text;
}  // namespace engine

namespace game {

class CoinGroup;
class RewardedAdButton;
class EnergyGroup;
struct ChapterInfo;

// Shown after a story level is won: celebrates, shows the chapter's clues, pays the
// level's coins, offers a video for double coins on some levels, asks once for a rating,
// and leads to the next level or the level list.
class WinDialog : public ContextDialog<WinDialogContext> {
public:
    using Dialog::Close;
    using Dialog::Show;

    static constexpr const char* CHEAT_TIP = "Lose a life with incomplete video.";
    static constexpr const char* BONUS_TAKEN = "Bonus collected!";

    engine::Ref<engine::GameObject> title;
    engine::Ref<engine::Image> man;
    engine::Ref<engine::Image> shadow;
    engine::Ref<engine::GameObject> rewardGroup;
    // The offer's line of text; it thanks the player once the bonus is paid.
    engine::Ref<engine::Text> rewardCaption;
    engine::Ref<engine::Button> adButton;
    // The ad button's look: loading until the video is ready.
    engine::Ref<RewardedAdButton> adButtonLook;
    engine::Ref<engine::Button> btn1;  // next level
    engine::Ref<engine::Button> btn2;  // level list
    engine::Ref<engine::Button> backButton;
    engine::Ref<engine::Button> hiddenBtn;
    engine::Ref<engine::Text> adRewardCoinText;
    engine::Ref<engine::Text> levelText;
    engine::Ref<engine::GameObject> clueRow;
    std::vector<engine::Ref<engine::GameObject>> clues;
    engine::PrefabRef clueImagePrefab;
    engine::PrefabRef clueFramePrefab;
    engine::Ref<engine::GameObject> coinContainer;
    engine::Ref<engine::GameObject> spinContainer;
    engine::PrefabRef hintTipPrefab;
    engine::Ref<engine::Image> energyImage;
    engine::Ref<engine::GameObject> flashShadow;
    engine::Ref<CoinGroup> coinGroupButton;
    engine::Ref<EnergyGroup> energyGroupButton;

    void Show() override;
    // The back key leads to the level list.
    bool HandleBackEvent() override;

    void OnNextClick();
    void OnRewardVideoClicked();
    void OnLevelListClicked();
    void OnLevelListBtnClicked();
    void OnBackBtnClicked();
    void ShowHiddenLevel();

    const WinDialogContext& context() const { return dialogContext; }
    GiftType giftType() const { return giftType_; }
    bool offerShown() const { return offerShown_; }
    // The display level of the level just won.
    int WonDisplayLevel() const;

protected:
    void Awake() override;
    // The win page covers the level's bars completely.
    float ShownBackgroundAlpha() const override { return 1; }
    void OnDestroy() override;

private:
    void ShowRewardButton();
    void SetAdButtonReady(bool ready);
    void StartAttention();
    void StopAttention();
    void ShowClue();
    void OnVideoCheatInvoke();
    void ShowTip(const std::string& text);
    void OnVideoLoaded();
    // The video closed before its reward: the offer is spent for this dialog.
    void OnVideoSpent();
    void PayVideoReward();
    // Fades and scales a node in after `delay` seconds of real time.
    void FadeScaleIn(engine::GameObject* node, float delay);
    engine::Vec3 AdButtonPosition() const;
    void Leave(const char* behaviour, bool toLevelList);

    std::shared_ptr<const ChapterInfo> chapterInfo_;
    GiftType giftType_ = GiftType::Coin;
    std::unique_ptr<RewardedVideo> doubleVideo_;
    bool videoTried_ = false;
    bool offerShown_ = false;
    bool leaving_ = false;
    float startFlashShadowX_ = 0;
    engine::Ref<engine::Sequence> attention_;
};

}  // namespace game
