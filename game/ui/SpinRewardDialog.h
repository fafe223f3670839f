#pragma once

#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/TypeRegistry.h"
#include "game/ads/RewardedVideo.h"
#include "game/economy/SpinRewardItemValue.h"
#include "game/economy/WalletManager.h"
#include "game/ui/dialogs/ContextDialog.h"
#include "game/ui/dialogs/DialogContext.h"

namespace engine {
class Button;
class GameObject;
class Random;
}  // namespace engine

namespace game {

class SpinRewardItem;

// How the lucky spin opens. The win dialog passes false for all three.
class SpinRewardDialogContext : public DialogContext {
public:
    // The spin always lands on the first cell.
    bool IsGuideSpin = false;
    // No second spin.
    bool DisableSpinAgain = false;
    // The grid scales in.
    bool PopupWithAnimation = false;
};

// The highlight's pace: 0.08 s per step for the first 26 steps, then each step 0.025 s
// longer, stopping on the target at its first visit from the 36th step on.
struct SpinStepSchedule {
    static constexpr float DURATION = 0.08f;
    static constexpr float SLOWDOWN = 0.025f;
    static constexpr int STEADY_STEPS = 24;
    static constexpr int MIN_STEPS = 34;

    float switchDuration = DURATION;
    int switchCount = 0;

    void Restart() {
        switchDuration = DURATION;
        switchCount = 0;
    }
    // After the highlight moved one place: whether it stops there (`onTarget`: it is on the prize).
    bool AfterStep(bool onTarget);
};

// The lucky spin: eight prizes around a centre cell, a highlight that runs around the ring
// on real time and stops on a prize drawn in advance by weight, the prize flying into the
// wallet, and one more spin for a video.
class SpinRewardDialog : public ContextDialog<SpinRewardDialogContext> {
public:
    using Dialog::Close;
    using Dialog::Show;

    static constexpr const char* NAME = "SpinRewardDialog";
    static constexpr int CenterIndex = 4;
    static constexpr float DURATION = SpinStepSchedule::DURATION;
    // The ring of grid positions in the order the highlight visits them, clockwise from the top left.
    static constexpr std::array<int, 8> indexSortList{0, 1, 2, 5, 8, 7, 6, 3};
    static constexpr float PAY_DELAY = 0.5f;
    static constexpr float POPUP_SECONDS = 0.5f;
    static constexpr int UNLIMITED_MINUTES = 10;
    static constexpr float CELL_STEP = 250;

    engine::Ref<engine::GameObject> dialogContainer;
    engine::Ref<engine::Button> spinButton;
    engine::Ref<engine::GameObject> loadingImage;
    engine::Ref<engine::GameObject> videoIconImage;
    engine::Ref<engine::GameObject> contentTransform;
    engine::PrefabRef itemPrefab;
    engine::Ref<engine::Button> spinOK;
    engine::Ref<engine::Button> closeButton;

    // The nine values in grid order: the shuffled prize table with the empty centre at 4.
    static std::vector<SpinRewardItemValue> BuildGrid(std::vector<SpinRewardItemValue> table, engine::Random& random);
    // The grid index a draw of `r` (0 to the sum of the chances) picks: the first value, in grid
    // order and skipping the centre, whose chance exceeds what is left of `r`. A draw at the very
    // top of the range, which no value takes, picks the last value that can be won.
    static int ChooseTarget(const std::vector<SpinRewardItemValue>& values, float r);
    static float TotalChance(const std::vector<SpinRewardItemValue>& values);
    // A weighted draw: a uniform number between 0 and the sum of the chances, then ChooseTarget.
    static int DrawTarget(const std::vector<SpinRewardItemValue>& values, engine::Random& random);

    void Show() override;
    void OnSpinClicked();
    void OnOkClicked();
    void OnCloseBtnClicked();

    const std::vector<SpinRewardItemValue>& itemValues() const { return itemValues_; }
    const std::vector<engine::Ref<SpinRewardItem>>& items() const { return items_; }
    int selectedItemIndex() const { return selectedItemIndex_; }
    int spinTargetIndex() const { return spinTargetIndex_; }
    int spinTimes() const { return spinTimes_; }
    bool isSpinning() const { return isSpinning_; }

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void BuildItems();
    void Spin();
    void Step();
    void OnSpinStopped();
    void GetReward();
    void OfferSpinAgain();
    void SetSpinButtonReady(bool ready);
    void OnSpinVideoRewarded();
    // Reserves the drawn prize in the wallet, so a run that ends before it lands still pays it.
    void ReservePrize();
    void SettleUnpaidPrize();
    void Leave(const char* behaviour);

    std::vector<SpinRewardItemValue> itemValues_;
    std::vector<engine::Ref<SpinRewardItem>> items_;
    SpinStepSchedule schedule_;
    int selectedSortItemIndex_ = -1;
    int selectedItemIndex_ = -1;
    int spinTargetIndex_ = 0;
    int spinTimes_ = 0;
    bool isSpinning_ = false;
    bool spinAgainOffered_ = false;
    double lastTime_ = 0;
    // The drawn prize held in reserve until its fly-in takes it over.
    struct Reserved {
        RewardKind kind;
        int amount;
    };
    std::optional<Reserved> reserved_;
    std::unique_ptr<RewardedVideo> video_;
};

}  // namespace game
