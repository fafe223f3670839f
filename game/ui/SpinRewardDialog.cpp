/*
 * Runs a prize wheel on a grid: the prize is drawn and reserved in the wallet before the highlight
 * starts moving, so the animation only leads to a result already fixed. Update() paces the steps
 * in real time, Step() moves the highlight, and the schedule ends the run on the drawn cell. After
 * a short delay GetReward() pays, then offers one more spin for a video or lets the dialog end. If
 * the dialog is destroyed before paying, OnDestroy() settles the reservation instead.
 */
#include "game/ui/SpinRewardDialog.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/platform/Random.h"
#include "engine/tween/Easing.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Button.h"
#include "game/ads/AppRewardAd.h"
#include "game/ads/UserStrategy.h"
#include "game/ads/VideoController.h"
#include "game/economy/AddCoinsAnimation.h"
#include "game/economy/AddHeartsAnimation.h"
#include "game/economy/GiftRemindDialog.h"
#include "game/economy/RewardManager.h"
#include "game/economy/SpinRewardItem.h"
#include "game/foundation/PlatformUtils.h"
#include "game/foundation/Timer.h"
#include "game/levelplay/SoundManager.h"
#include "game/services/FireBaseEventName.h"
#include "game/services/FirebaseAnalyticsUtil.h"
#include "game/ui/dialogs/DialogUtil.h"

namespace game {

namespace {
constexpr const char* GIFT_REMIND_DIALOG = "GiftRemindDialog";
// Frames land a hair either side of a step's time; this keeps the pace exact on average.
constexpr double STEP_EPSILON = 1e-6;
}  // namespace

// The count is tested before it goes up. Early steps keep their pace; past STEADY_STEPS each wait
// grows by SLOWDOWN, and past MIN_STEPS the run ends at the first step that lands on the target.
// Until then it goes on slowing down.
bool SpinStepSchedule::AfterStep(bool onTarget) {
    bool stop = false;
    if (switchCount > STEADY_STEPS) {
        switchDuration += SLOWDOWN;
        if (switchCount > MIN_STEPS && onTarget) stop = true;
    }
    switchCount += 1;
    return stop;
}

// Shuffles a copy of the prize table, then inserts an empty cell for the middle. With eight prizes
// n runs from 8 down to 2, each time swapping the last open place with a random one at or before
// it.
std::vector<SpinRewardItemValue> SpinRewardDialog::BuildGrid(std::vector<SpinRewardItemValue> table,
                                                             engine::Random& random) {
    for (int n = static_cast<int>(table.size()); n >= 2; --n) {
        const int k = random.Range(0, n);
        std::swap(table[static_cast<size_t>(n - 1)], table[static_cast<size_t>(k)]);
    }
    // Inserting after the shuffle keeps the empty cell in its place. The minimum guards a table
    // shorter than CenterIndex, where the cell goes at the end.
    const auto centre =
        table.begin() + std::min<std::ptrdiff_t>(CenterIndex, static_cast<std::ptrdiff_t>(table.size()));
    table.insert(centre, SpinRewardItemValue{SpinRewardItemType::Empty, 0, 0});
    return table;
}

float SpinRewardDialog::TotalChance(const std::vector<SpinRewardItemValue>& values) {
    float sum = 0;
    for (const SpinRewardItemValue& v : values) sum += v.chance;
    return sum;
}

// Walks the cells, taking each chance off r until r falls inside one. With chances 0.5, 0.3 and
// 0.2 and r = 0.6, the first cell leaves 0.1, which is below 0.3, so index 1 wins. A chance of 0
// can't win while r is not negative, which is how a prize already won is kept out.
int SpinRewardDialog::ChooseTarget(const std::vector<SpinRewardItemValue>& values, float r) {
    int lastWinnable = -1;
    for (size_t i = 0; i < values.size(); ++i) {
        const SpinRewardItemValue& v = values[i];
        if (v.itemType == SpinRewardItemType::Empty) continue;
        if (v.chance > 0) lastWinnable = static_cast<int>(i);
        if (r < v.chance) return static_cast<int>(i);
        r -= v.chance;
    }
    // Only a draw at the top of the range gets here; index 0 could be a prize already won or
    // one that cannot be paid.
    return lastWinnable >= 0 ? lastWinnable : 0;
}

// The range ends at the current sum, so the chances need not add up to 1, and the draw stays in
// proportion after a won prize drops to 0.
int SpinRewardDialog::DrawTarget(const std::vector<SpinRewardItemValue>& values, engine::Random& random) {
    return ChooseTarget(values, random.Range(0.0f, TotalChance(values)));
}

void SpinRewardDialog::Awake() {
    const auto bind = [this](const engine::Ref<engine::Button>& button, void (SpinRewardDialog::*handler)()) {
        if (engine::Button* b = button.Get()) {
            // The listener holds a Ref and tests it at each click, so a click that outlives the
            // dialog does nothing.
            b->onClick.AddListener([self = engine::Ref<SpinRewardDialog>(this), handler] {
                if (self) (self.Get()->*handler)();
            });
        }
    };
    bind(spinButton, &SpinRewardDialog::OnSpinClicked);
    bind(spinOK, &SpinRewardDialog::OnOkClicked);
    bind(closeButton, &SpinRewardDialog::OnCloseBtnClicked);
}

void SpinRewardDialog::Show() {
    Dialog::Show();
    // The values and their cells must exist before Spin() below, which draws from itemValues_.
    itemValues_ = BuildGrid(RewardManager::GetSpinRewardItemList(), engine().random());
    BuildItems();
    if (engine::GameObject* grid = contentTransform.Get(); grid && dialogContext.PopupWithAnimation) {
        grid->transform().localScale = {0, 0};
        engine::TweenScale(grid->transform(), 1, POPUP_SECONDS)
            ->SetEase(engine::Ease::OutBack)
            ->SetUpdate(true)
            ->SetTarget(grid);
    }
    if (spinOK) spinOK->gameObject()->SetActive(false);
    // The level under the win page stays still; the spin itself runs on real time.
    engine().time().timeScale = 0;
    Spin();
    // The video is set up only if a second spin is possible. Its loaded handler tests
    // spinAgainOffered_ before touching video_, and video_ is assigned before Start(), so a
    // callback finds it in place.
    if (!dialogContext.DisableSpinAgain) {
        RewardedVideo::Handlers handlers;
        handlers.loaded = [this] {
            if (spinAgainOffered_ && !video_->Watching()) SetSpinButtonReady(true);
        };
        handlers.paid = [this] { OnSpinVideoRewarded(); };
        video_ = std::make_unique<RewardedVideo>(AppRewardAd::Double(), std::move(handlers));
        video_->Start();
    }
}

void SpinRewardDialog::BuildItems() {
    engine::GameObject* grid = contentTransform.Get();
    if (!grid || !itemPrefab) return;
    items_.clear();
    for (size_t i = 0; i < itemValues_.size(); ++i) {
        engine::GameObject* cell = engine::GameObject::Instantiate(*itemPrefab.Get(), grid);
        cell->SetName("Item" + std::to_string(i));
        // NOLINTNEXTLINE(bugprone-integer-division): the prize grid's row
        const float col = static_cast<float>(i % 3) - 1, row = static_cast<float>(i / 3) - 1;
        // Index 0 is the upper left: column and row are both -1, and the row is negated because y
        // grows upward. Index 5 gives column 1 and row 0, the right end of the middle row.
        cell->transform().anchoredPosition = {col * CELL_STEP, -row * CELL_STEP};
        SpinRewardItem* item = cell->GetComponent<SpinRewardItem>();
        if (item) item->SetItemValue(itemValues_[i]);
        // An entry is added even when the cell has no SpinRewardItem, so that items_ and
        // itemValues_ keep the same indexes.
        items_.emplace_back(item);
    }
}

void SpinRewardDialog::Spin() {
    if (spinButton) spinButton->gameObject()->SetActive(false);
    spinAgainOffered_ = false;
    if (dialogContext.IsGuideSpin) {
        spinTargetIndex_ = 0;
    } else {
        spinTargetIndex_ = DrawTarget(itemValues_, engine().random());
    }
    spinTimes_ += 1;
    schedule_.Restart();
    isSpinning_ = true;
    lastTime_ = engine().time().realtimeSinceStartup();
    ReservePrize();
}

// Records the prize in the wallet as soon as it is drawn, so it isn't lost if the spin never
// finishes. Only coins and a positive number of hearts are reserved; a negative heart value means
// unlimited lives, which GetReward() grants directly.
void SpinRewardDialog::ReservePrize() {
    if (spinTargetIndex_ < 0 || spinTargetIndex_ >= static_cast<int>(itemValues_.size())) return;
    const SpinRewardItemValue& prize = itemValues_[static_cast<size_t>(spinTargetIndex_)];
    std::optional<Reserved> reserve;
    if (prize.itemType == SpinRewardItemType::Coin) reserve = Reserved{RewardKind::Coins, prize.itemValue};
    if (prize.itemType == SpinRewardItemType::Heart && prize.itemValue > 0)
        reserve = Reserved{RewardKind::Hearts, prize.itemValue};
    if (!reserve || reserve->amount <= 0) return;
    WalletManager::Instance().ReserveCredit(reserve->kind, reserve->amount);
    reserved_ = reserve;
}

// The reservation is copied and cleared before the wallet is called, so calling this again settles
// nothing more.
void SpinRewardDialog::SettleUnpaidPrize() {
    if (!reserved_) return;
    const Reserved prize = *reserved_;
    reserved_.reset();
    // Without a wallet (the engine is shutting down) the stored reservation is paid at the next start.
    engine::Engine* current = engine::Engine::Current();
    if (WalletManager* wallet = current ? current->Find<WalletManager>() : nullptr)
        wallet->SettleCredit(prize.kind, prize.amount);
}

void SpinRewardDialog::Update() {
    const double now = engine().time().realtimeSinceStartup();
    if (!isSpinning_) {
        lastTime_ = now;
        return;
    }
    if (now - lastTime_ + STEP_EPSILON < schedule_.switchDuration) return;
    // Moving on by the step's length, not to the present time, stops lateness from adding up. With
    // steps of 0.1 s, a frame at 0.11 s still leaves the next step due at 0.20 s.
    lastTime_ += schedule_.switchDuration;
    // After a long frame the next step waits its full time rather than running to catch up.
    if (now - lastTime_ > schedule_.switchDuration) lastTime_ = now;
    Step();
}

void SpinRewardDialog::Step() {
    // selectedSortItemIndex_ is the place along the highlight's path, selectedItemIndex_ the grid
    // cell found there. Spin() resets neither, so a second spin moves on from where the first one
    // stopped.
    selectedSortItemIndex_ = (selectedSortItemIndex_ + 1) % static_cast<int>(indexSortList.size());
    selectedItemIndex_ = indexSortList[static_cast<size_t>(selectedSortItemIndex_)];
    for (size_t i = 0; i < items_.size(); ++i) {
        if (SpinRewardItem* item = items_[i].Get())
            item->SetBackgroundSelected(static_cast<int>(i) == selectedItemIndex_);
    }
    SoundManager::SpinSound();
    // The run ends only when the highlighted cell is the target, so GetReward() may pay
    // selectedItemIndex_ and still match the reservation.
    if (schedule_.AfterStep(selectedItemIndex_ == spinTargetIndex_)) OnSpinStopped();
}

void SpinRewardDialog::OnSpinStopped() {
    isSpinning_ = false;
    if (selectedItemIndex_ >= 0 && selectedItemIndex_ < static_cast<int>(items_.size())) {
        if (SpinRewardItem* item = items_[static_cast<size_t>(selectedItemIndex_)].Get()) item->SetSelected();
    }
    SoundManager::SpinFinishSound();
    // The delay needs the real-time timer because Show() set timeScale to 0.
    Timer::ScheduleRealtime(
        PAY_DELAY, [this] { GetReward(); }, this);
}

void SpinRewardDialog::GetReward() {
    if (selectedItemIndex_ < 0 || selectedItemIndex_ >= static_cast<int>(itemValues_.size())) return;
    SpinRewardItemValue& prize = itemValues_[static_cast<size_t>(selectedItemIndex_)];
    // The next spin cannot land here again.
    prize.chance = 0;
    // spinTimes_ counts spins started: it is 1 after the first, which allows another, and 2 after
    // the second, which does not.
    const bool canSpinAgain = !dialogContext.DisableSpinAgain && spinTimes_ < 2;
    SpinRewardItem* cell = selectedItemIndex_ < static_cast<int>(items_.size())
                               ? items_[static_cast<size_t>(selectedItemIndex_)].Get()
                               : nullptr;
    const engine::Vec3 from = cell ? cell->transform().position() : transform().position();
    // The fly-ins take the reservation over from here.
    reserved_.reset();
    switch (prize.itemType) {
        case SpinRewardItemType::Heart:
            if (prize.itemValue < 0) {
                UserStrategy::AddInfiniteLifeEndTime();
                const GiftRemindDialogContext gift(true, UNLIMITED_MINUTES);
                if (canSpinAgain) {
                    // With a spin left this dialog stays open, so the notice can open above it at
                    // once, and the offer follows below.
                    DialogUtil::ShowDialogWithContext(GIFT_REMIND_DIALOG, gift);
                } else {
                    // A closing dialog takes the dialogs above it off the stack, so the notice
                    // opens once this one has gone.
                    Dialog::Close([gift] { DialogUtil::ShowDialogWithContext(GIFT_REMIND_DIALOG, gift); });
                    return;
                }
            } else {
                AddHeartsAnimation::AddReservedHearts(prize.itemValue, from, false);
            }
            if (canSpinAgain) {
                OfferSpinAgain();
            } else {
                Close();
            }
            return;
        case SpinRewardItemType::Coin:
            // Unlike hearts, coins don't close the dialog: after the last spin the OK button
            // appears and the player leaves by it or by the close button.
            AddCoinsAnimation::AddReservedCoins(prize.itemValue, from, true);
            if (canSpinAgain) {
                OfferSpinAgain();
            } else if (spinOK) {
                spinOK->gameObject()->SetActive(true);
            }
            return;
        case SpinRewardItemType::Random:
        case SpinRewardItemType::Empty: return;
    }
}

// The button appears straight away but works only once a video is ready. If none is, a load starts
// here and the loaded handler enables the button later.
void SpinRewardDialog::OfferSpinAgain() {
    spinAgainOffered_ = true;
    if (spinButton) spinButton->gameObject()->SetActive(true);
    const bool ready = video_ && video_->Ready();
    SetSpinButtonReady(ready);
    if (!ready && video_) video_->Load();
}

// The video and loading icons are opposites, so the button shows either that it can be pressed or
// that it is waiting.
void SpinRewardDialog::SetSpinButtonReady(bool ready) {
    if (engine::Button* b = spinButton.Get()) b->interactable = ready;
    if (engine::GameObject* icon = videoIconImage.Get()) icon->SetActive(ready);
    if (engine::GameObject* loading = loadingImage.Get()) loading->SetActive(!ready);
}

void SpinRewardDialog::OnSpinClicked() {
    // A press counts only between an offer and the next spin, and not while a video is already
    // being watched.
    if (!spinAgainOffered_ || isSpinning_ || isClosing() || !video_ || video_->Watching()) return;
    if (selectedItemIndex_ >= 0 && selectedItemIndex_ < static_cast<int>(items_.size())) {
        if (SpinRewardItem* item = items_[static_cast<size_t>(selectedItemIndex_)].Get()) item->Reset();
    }
    // A press doesn't spin by itself: the video is shown first, and its paid handler starts the
    // spin. When no video can be shown, the player gets a toast and another load begins, with the
    // offer still standing.
    if (VideoController::Instance().TryLookVideo(&AppRewardAd::Double())) {
        video_->MarkShown();
    } else {
        PlatformUtils::showToastNoAds();
        video_->Load();
    }
    PlatformUtils::ReportRealTimeEvent("winpage_reward", "spin_again", "click");
    FirebaseAnalyticsUtil::recordUserBehavior(FireBaseEventName::LUCKYSPIN_SPINAGAIN);
}

void SpinRewardDialog::OnSpinVideoRewarded() {
    if (isClosing()) return;
    Spin();
}

// Shared by OK and close so that whichever is pressed first is the one recorded; the other then
// finds the dialog closing.
void SpinRewardDialog::Leave(const char* behaviour) {
    if (isClosing()) return;
    Close();
    FirebaseAnalyticsUtil::recordUserBehavior(behaviour);
}

void SpinRewardDialog::OnOkClicked() { Leave(FireBaseEventName::LUCKYSPIN_OK); }

void SpinRewardDialog::OnCloseBtnClicked() { Leave(FireBaseEventName::LUCKYSPIN_CLOSE); }

void SpinRewardDialog::OnDestroy() {
    // Stopped first, before the prize is settled and the base class tears down, because the
    // video's handlers point at this dialog.
    if (video_) video_->Stop();
    // A spin cut short by the player or a scene change still pays its prize, once.
    SettleUnpaidPrize();
    Dialog::OnDestroy();
}

}  // namespace game
