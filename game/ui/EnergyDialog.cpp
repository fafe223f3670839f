/*
 * Shows the player's hearts and offers ways to get more. Show reads the wallet, picks the
 * unlimited or the normal panel and passes the heart count to FillCounts, which sets the texts and
 * decides which buttons are visible. FillCounts runs again on each energy event and after a
 * refill, so the numbers follow the wallet. Update refreshes the two clocks, each behind a flag
 * set by Show or FillCounts. The video object is built in Awake, which therefore has to run before
 * Show, and its callbacks come back through OnReliveLoaded and OnReliveClosed.
 */
#include "game/ui/EnergyDialog.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/ads/AppRewardAd.h"
#include "game/ads/RewardedVideo.h"
#include "game/ads/RewardedVideoButton.h"
#include "game/ads/ShopDialogRequest.h"
#include "game/ads/UserStrategy.h"
#include "game/economy/WalletManager.h"
#include "game/foundation/GameEvents.h"
#include "game/foundation/TimeUtil.h"
#include "game/levelplay/LevelManager.h"
#include "game/services/FireBaseEventName.h"
#include "game/services/FirebaseAnalyticsUtil.h"
#include "game/ui/navigation/SceneNavigator.h"

namespace game {

namespace {
void SetActive(const engine::Ref<engine::GameObject>& node, bool active) {
    if (auto* n = node.Get()) n->SetActive(active);
}
// Price of all the missing hearts together: with 2 missing it is twice EnergyCost. The label and
// the purchase both use it, so they agree for the same heart count.
int RefillCost(int hearts) { return WalletManager::EnergyCost * (WalletManager::MaxHeartCount - hearts); }
}  // namespace

void EnergyDialog::Awake() {
    if (auto* b = refillButton.Get()) b->onClick.AddListener([this] { OnRefillClicked(); });
    if (auto* v = videoButton.Get(); v && v->Button) v->Button->onClick.AddListener([this] { OnVideoAdClicked(); });
    if (auto* b = closeButton.Get()) b->onClick.AddListener([this] { OnCloseClicked(); });
    if (auto* n = fullCloseButton.Get())
        if (auto* b = n->GetComponent<engine::Button>()) b->onClick.AddListener([this] { OnCloseClicked(); });
    // Both endings of a video meet in OnReliveClosed; the flag tells a rewarded watch from an
    // unrewarded one.
    reliveVideo_ = std::make_unique<RewardedVideo>(
        AppRewardAd::Relive(),
        RewardedVideo::Handlers{[this] { OnReliveLoaded(); }, nullptr, [this] { OnReliveClosed(true); },
                                [this] { OnReliveClosed(false); }});
}

void EnergyDialog::Show() {
    Dialog::Show();
    WalletManager& wallet = WalletManager::Instance();
    const int hearts = wallet.Hearts();
    const bool permanent = wallet.HeartsInfinite();
    // FillCounts reads this flag to decide on the next-heart tip, so it is set before that call
    // further down.
    isInfiniteLives_ = permanent || UserStrategy::IsInfiniteLifeTime();
    SetActive(unlimitedPanel, isInfiniteLives_);
    SetActive(normalPanel, !isInfiniteLives_);
    if (isInfiniteLives_) {
        if (auto* t = unlimitedText.Get()) t->SetText(permanent ? UNLIMITED_TEXT : UNLIMITED_FOR_TEXT);
        SetActive(engine::Ref<engine::GameObject>(countdownText ? countdownText->gameObject() : nullptr), !permanent);
        // Permanent lives have no end to count towards; only a timed window runs the clock.
        counting_ = !permanent;
        // Fills the countdown now, so the panel does not open with an old text until the next
        // frame.
        if (counting_) Update();
        // The unlimited panel has no buttons either.
        ShrinkPanel();
    } else if (hearts == 0) {
        SetActive(buttonGroup, true);
    } else if (hearts < WalletManager::MaxHeartCount) {
        ShrinkPanel();
    }
    // Show can run more than once on the same dialog; the flag keeps it to one listener, which
    // OnDestroy removes.
    if (!subscribed_) {
        GameEvents::EnergyChangeEvent().Add(this, &EnergyDialog::OnEnergyChange);
        subscribed_ = true;
    }
    FillCounts(hearts);
    reliveVideo_->Start();
    const bool loaded = reliveVideo_->Ready();
    if (auto* v = videoButton.Get()) v->ShowLoading(!loaded);
    // The button stays in its loading look until OnReliveLoaded clears it.
    if (!loaded) reliveVideo_->Load();
    FirebaseAnalyticsUtil::recordUserBehavior(hearts != 0 ? FireBaseEventName::LIVE_STATUS_SHOW
                                                          : FireBaseEventName::LIVE_EMPTY_SHOW);
}

// Hides the buttons and closes the gap they leave. The size change is relative, so shrunk_ lets it
// happen once; a second pass would take off another 500.
void EnergyDialog::ShrinkPanel() {
    SetActive(buttonGroup, false);
    if (shrunk_) return;
    shrunk_ = true;
    if (auto* bg = panelBackground.Get()) {
        auto& rt = bg->transform();
        rt.sizeDelta.y -= DELTA_HEIGHT;
        // Losing 500 of height around a centred pivot pulls the top down by 250; moving up by 250
        // puts the top back, so only the bottom edge rises.
        rt.anchoredPosition.y += DELTA_HEIGHT / 2;
    }
    if (auto* c = content.Get()) c->transform().anchoredPosition.y -= DELTA_HEIGHT / 2;
}

void EnergyDialog::FillCounts(int hearts) {
    if (auto* t = heartText.Get()) t->SetText(std::to_string(hearts));
    if (auto* t = refillCountText.Get()) t->SetText("+" + std::to_string(WalletManager::MaxHeartCount - hearts));
    if (auto* t = refillCostText.Get()) t->SetText(std::to_string(RefillCost(hearts)));
    const bool full = hearts >= WalletManager::MaxHeartCount;
    if (full) {
        if (auto* t = tipText.Get()) t->SetText(FULL_TIP);
    }
    // At 0 hearts the tip stays hidden, and full or unlimited hearts have no next one to wait for.
    // Update keeps the tip running while this is set.
    nextHeartShown_ = !full && hearts > 0 && !isInfiniteLives_;
    if (nextHeartShown_) ShowNextHeart();
    SetActive(engine::Ref<engine::GameObject>(tipText ? tipText->gameObject() : nullptr), full || nextHeartShown_);
    SetActive(engine::Ref<engine::GameObject>(refillButton ? refillButton->gameObject() : nullptr), !full);
    SetActive(engine::Ref<engine::GameObject>(videoButton ? videoButton->gameObject() : nullptr), !full);
    SetActive(fullCloseButton, full);
}

void EnergyDialog::ShowNextHeart() {
    // The clamp keeps a timer that has already run out from showing a negative time.
    const int seconds = std::max(0, WalletManager::Instance().GetHeartCountingTimeLeft());
    if (auto* t = tipText.Get()) t->SetText(fmt::format(NEXT_HEART_TIP, TimeUtil::TimeFormatInMinSec(seconds)));
}

// The next-heart tip and the unlimited countdown are independent, so the tip is refreshed before
// the early return.
void EnergyDialog::Update() {
    if (nextHeartShown_) ShowNextHeart();
    if (!counting_) return;
    // Counted from the server's clock, not by adding up frames: an end at 1000 and a current time
    // of 910 leave 90 seconds.
    time_ = UserStrategy::GetInfiniteLifeEndTime() - TimeUtil::GetCurrentServerUnixTimeStamp();
    if (time_ <= 0) {
        counting_ = false;
        return;
    }
    if (auto* t = countdownText.Get()) t->SetText(TimeUtil::TimeFormatInMinSec(time_));
}

void EnergyDialog::OnDestroy() {
    if (reliveVideo_) reliveVideo_->Stop();
    if (!subscribed_) return;
    GameEvents::EnergyChangeEvent().Remove(this, &EnergyDialog::OnEnergyChange);
    subscribed_ = false;
}

void EnergyDialog::OnEnergyChange(int energy) { FillCounts(energy); }

void EnergyDialog::OnRefillClicked() {
    if (isClosing()) return;
    WalletManager& wallet = WalletManager::Instance();
    if (wallet.IsHeartsFull()) return;
    // Taken before the refill, because a full wallet would make the price 0.
    const int cost = RefillCost(wallet.Hearts());
    // Having exactly the price is enough. With less, the shop is requested, nothing is charged and
    // this dialog is not closed.
    if (wallet.Coins() < cost) {
        ShopDialogRequest::Open(false);
        return;
    }
    wallet.AddCoins(-cost);
    wallet.RefillHearts();
    FirebaseAnalyticsUtil::SendEvent(FireBaseEventName::GAME_OVER_1000);
    FirebaseAnalyticsUtil::recordUserBehavior(FireBaseEventName::LIVE_EMPTY_COST_1000);
    FillCounts(wallet.Hearts());
}

void EnergyDialog::OnVideoAdClicked() {
    if (reliveVideo_->Watching() || isClosing()) return;
    if (!reliveVideo_->Ready()) return;
    reliveVideo_->Show();
    FirebaseAnalyticsUtil::recordUserBehavior(FireBaseEventName::LIVE_EMPTY_BTN_CLICK);
}

void EnergyDialog::OnReliveLoaded() {
    if (auto* v = videoButton.Get()) v->ShowLoading(false);
}

// A reward adds one heart, restarts the current level and closes the dialog. Without a reward, or
// when the dialog is already closing, only the video button is brought up to date.
void EnergyDialog::OnReliveClosed(bool rewarded) {
    if (rewarded && !isClosing()) {
        WalletManager::Instance().AddHearts(1);
        LevelManager& levels = LevelManager::Instance();
        SceneNavigator::GotoLevel(levels.CurrentChapter(), levels.CurrentLevel());
        Close();
        FirebaseAnalyticsUtil::SendEvent(FireBaseEventName::GAME_OVER_VIDEO);
    }
    if (auto* v = videoButton.Get()) v->ShowLoading(!reliveVideo_->Ready());
}

void EnergyDialog::OnCloseClicked() {
    if (isClosing()) return;
    // Picks which close event is logged: one for leaving with hearts, another for leaving with
    // none.
    const int hearts = WalletManager::Instance().Hearts();
    Close();
    FirebaseAnalyticsUtil::recordUserBehavior(hearts != 0 ? FireBaseEventName::LIVE_STATUS_CLOSE
                                                          : FireBaseEventName::LIVE_EMPTY_CLOSE);
}

}  // namespace game
