/*
 * Fills the shop's rows from the catalogue, starts purchases and grants the goods. A click goes
 * through Buy, which notes the product id and calls PaymentController; the answer returns over the
 * event bus to OnPurchaseSuccess or OnPurchaseFailed, and both clear the noted id. Coins from
 * purchases and from the reward video go through GrantCoins. Show subscribes to the bus and
 * creates the video, and OnDestroy undoes both. Hiding the remove-ads row relies on the height
 * that Show measures first.
 */
#include "game/shop/ShopDialog.h"

#include <iterator>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ads/AppRewardAd.h"
#include "game/ads/UserStrategy.h"
#include "game/ads/VideoController.h"
#include "game/crosspromo/TransFlowAdListDialog.h"
#include "game/crosspromo/TransferFlowAdManager.h"
#include "game/crosspromo/TrfAdLog.h"
#include "game/economy/AddCoinsAnimation.h"
#include "game/economy/AddHintsAnimation.h"
#include "game/economy/GiftRemindDialog.h"
#include "game/economy/RewardManager.h"
#include "game/economy/WalletManager.h"
#include "game/foundation/AppEventDispatcher.h"
#include "game/foundation/EventName.h"
#include "game/foundation/GameEvents.h"
#include "game/foundation/PlatformUtils.h"
#include "game/foundation/Reg.h"
#include "game/foundation/Timer.h"
#include "game/services/FireBaseEventName.h"
#include "game/services/FirebaseAnalyticsUtil.h"
#include "game/shop/PaymentController.h"
#include "game/shop/ShopConfig.h"
#include "game/ui/dialogs/DialogUtil.h"
#include "game/ui/dialogs/LoadingDialog.h"

namespace game {

namespace {
// Decides both the icon of a row and whether its amount is granted as hints or as coins, so a hint
// pack's id must end in this.
constexpr const char* HINTS_PACK_SUFFIX = "_hints_pack";

// The first rule that matches a product id names its purchase event.
struct BehaviourRule {
    // True compares the whole id, false only its end.
    bool exact;
    const char* pattern;
    const char* event;
};
// Order matters: the patterns with a leading underscore must come before the shorter ones, since
// an id such as "pack_coin_5" also ends in "coin_5". "pack_coin_10" does not match "_coin_1",
// because its last character is 0. "coin_1" is matched whole, so "supercoin_1" has no event, while
// "supercoin_5" falls to the "coin_5" rule.
constexpr BehaviourRule BEHAVIOUR_RULES[] = {
    {false, "small_hints_pack", FireBaseEventName::STORE_20_HINT},
    {false, "big_hints_pack", FireBaseEventName::STORE_60_HINT},
    {false, "_coin_1", FireBaseEventName::STORE_99},
    {false, "_coin_5", FireBaseEventName::STORE_499},
    {false, "_coin_10", FireBaseEventName::STORE_999},
    {false, "_coin_20", FireBaseEventName::STORE_1999},
    {true, "coin_1", FireBaseEventName::STORE_99_NEW},
    {false, "coin_5", FireBaseEventName::STORE_499_NEW},
    {false, "coin_10", FireBaseEventName::STORE_999_NEW},
    {false, "coin_20", FireBaseEventName::STORE_1999_NEW},
};
}  // namespace

std::string ShopDialog::PurchaseBehaviour(std::string_view sku) {
    for (const BehaviourRule& rule : BEHAVIOUR_RULES) {
        if (rule.exact ? sku == rule.pattern : sku.ends_with(rule.pattern)) return rule.event;
    }
    return {};
}

void ShopDialog::Awake() {
    // Skips a button that is not set. The listener holds a Ref and tests it on each click, so the
    // handler is called only while the Ref still yields the dialog.
    const auto bind = [this](const engine::Ref<engine::Button>& button, auto handler) {
        if (engine::Button* b = button.Get()) {
            b->onClick.AddListener([self = engine::Ref<ShopDialog>(this), handler] {
                if (self) handler(*self.Get());
            });
        }
    };
    for (size_t i = 0; i < buyButtons.size(); ++i) {
        // The index is captured by value because i changes as the loop runs. It is both the row
        // and the position in the catalogue.
        bind(buyButtons[i], [index = static_cast<int>(i)](ShopDialog& shop) { shop.OnShopItemClicked(index); });
    }
    bind(removeAdButton, [](ShopDialog& shop) { shop.OnRemoveAdClicked(); });
    bind(superBundleButton, [](ShopDialog& shop) { shop.OnRemoveAdAndUnlimitedClicked(NO_ADS_UNLIMITED_ENERGY); });
    bind(beginerButton, [](ShopDialog& shop) { shop.OnBeginnerBundleClicked(); });
    bind(closeButton, [](ShopDialog& shop) { shop.Close(); });
    bind(adButton, [](ShopDialog& shop) { shop.OnVideoCoinClicked(); });
}

void ShopDialog::Show() {
    Dialog::Show();
    // The distance the rows move when the remove-ads row goes: a row 200 high gives 200 + 40 =
    // 240. It has to be set before HideRemoveAdCell is called at the end of this method, and it
    // stays 0 without the row.
    if (engine::GameObject* cell = removeAdCell.Get()) moveHeight_ = cell->transform().size().y + REMOVE_AD_GAP;
    // Show can run more than once on the same dialog; the flag keeps each handler registered once,
    // so one answer is not handled twice.
    if (!subscribed_) {
        auto& bus = Reg::EventDispatcher();
        bus.AddEventListener(EventName::PAYMENT_SUCCEEDED, this, &ShopDialog::OnPurchaseSuccess);
        bus.AddEventListener(EventName::PAYMENT_FAILED, this, &ShopDialog::OnPurchaseFailed);
        subscribed_ = true;
    }
    resumeTimer_ = dialogContext.ResumeTimer;
    if (engine::Text* t = videoCoinText.Get()) t->SetText("+ " + std::to_string(RewardManager::GetShopVideoCoins()));
    // Made on the first Show and kept for later ones. The handler captures this directly, so
    // OnDestroy has to stop the video before the dialog goes.
    if (!coinVideo_) {
        RewardedVideo::Handlers handlers;
        handlers.paid = [this] { GrantCoins(RewardManager::GetShopVideoCoins()); };
        coinVideo_ = std::make_unique<RewardedVideo>(AppRewardAd::FreeCoin(), std::move(handlers));
        coinVideo_->Start();
        if (!coinVideo_->Ready()) coinVideo_->Load();
    }
    FirebaseAnalyticsUtil::recordUserBehavior(FireBaseEventName::STORE_SHOW);
    if (engine::GameObject* entry = trfAdEntryGroup.Get()) {
        entry->SetActive(TransferFlowAdManager::IsShopEntryShowTrfAd());
        if (auto* b = entry->GetComponent<engine::Button>()) {
            // Clears the listeners first, so that showing the shop again does not open the offer
            // list several times per click.
            b->onClick.RemoveAllListeners();
            b->onClick.AddListener([this] { OnTrfAdItemClicked(); });
        }
    }

    const std::vector<ShopItem>& items = ShopConfig::DefaultConfig().ShopItems();
    if (items.size() > buyButtons.size())
        engine::log::Warning("ShopDialog: {} products but {} rows; the rest are not shown", items.size(),
                             buyButtons.size());
    // The buttons set the number of rows: with 8 buttons and 6 products, rows 6 and 7 are turned
    // off. The other lists may be shorter, in which case the missing label or icon is skipped.
    for (size_t i = 0; i < buyButtons.size(); ++i) {
        const bool sold = i < items.size();
        if (engine::Button* b = buyButtons[i].Get()) b->gameObject()->SetActive(sold);
        if (!sold) continue;
        if (i < coinTextList.size())
            if (engine::Text* t = coinTextList[i].Get()) t->SetText("+" + items[i].Title());
        if (i < priceTextList.size())
            if (engine::Text* t = priceTextList[i].Get()) t->SetText(items[i].Price);
        const auto& sprite = items[i].SKU().ends_with(HINTS_PACK_SUFFIX) ? hintSprite : coinSprite;
        if (i < iconImageList.size() && sprite)
            if (engine::Image* icon = iconImageList[i].Get()) icon->sprite = sprite;
    }
    // Players who already have no ads or unlimited hearts see the shop without the remove-ads row
    // from the start, so there is no slide.
    if (PlatformUtils::IsAdFreeUser() || WalletManager::Instance().HeartsInfinite()) HideRemoveAdCell(false);
}

void ShopDialog::Close() {
    // A second call while closing would record the event again and pass another resume callback.
    if (isClosing()) return;
    FirebaseAnalyticsUtil::recordUserBehavior(FireBaseEventName::STORE_CLOSE);
    // The flag is copied into the callback, which therefore needs nothing from the dialog when it
    // runs.
    Dialog::Close([resume = resumeTimer_] {
        if (resume) GameEvents::GameResumeEvent().Invoke();
    });
}

// Takes back what Show set up, with the same event and handler pairs. The flag skips the removal
// for a dialog that never subscribed.
void ShopDialog::OnDestroy() {
    if (coinVideo_) coinVideo_->Stop();
    if (subscribed_) {
        auto& bus = Reg::EventDispatcher();
        bus.RemoveEventListener(EventName::PAYMENT_SUCCEEDED, this, &ShopDialog::OnPurchaseSuccess);
        bus.RemoveEventListener(EventName::PAYMENT_FAILED, this, &ShopDialog::OnPurchaseFailed);
        subscribed_ = false;
    }
    Dialog::OnDestroy();
}

void ShopDialog::Buy(const std::string& sku, bool catalogueProduct) {
    if (isClosing()) return;
    PaymentController* payment = PaymentController::Instance();
    if (!payment) {
        engine::log::Warning("ShopDialog: no payment controller; {} cannot be bought", sku);
        return;
    }
    // Noted before the controller is called, because a failure may be announced during that call.
    // Noted afterwards, the id would stay behind as if an answer were still due.
    requestedSku_ = sku;
    if (catalogueProduct) {
        payment->PurchaseCoins(sku);
    } else {
        payment->PurchaseItem(sku);
    }
}

void ShopDialog::OnShopItemClicked(int index) {
    const std::vector<ShopItem>& items = ShopConfig::DefaultConfig().ShopItems();
    if (index < 0 || index >= static_cast<int>(items.size())) return;
    // A copy, since the id is used again after Buy returns.
    const std::string sku = items[static_cast<size_t>(index)].GooglePlaySKU;
    Buy(sku, true);
    // Recorded for the click, whatever becomes of the purchase. A product that no rule matches
    // records nothing.
    if (std::string event = PurchaseBehaviour(sku); !event.empty()) FirebaseAnalyticsUtil::recordUserBehavior(event);
}

void ShopDialog::OnRemoveAdAndUnlimitedClicked(const std::string& sku) {
    Buy(sku, false);
    FirebaseAnalyticsUtil::recordUserBehavior(FireBaseEventName::STORE_SUPER_BUNDLE);
}

void ShopDialog::OnBeginnerBundleClicked() {
    Buy(BEGINNER_BUNDLE, false);
    FirebaseAnalyticsUtil::recordUserBehavior(FireBaseEventName::STORE_BEGINNER_BUNDLE);
}

void ShopDialog::OnVideoCoinClicked() {
    // Ignores clicks while a video is being watched, so one showing is not started over another.
    if (isClosing() || !coinVideo_ || coinVideo_->Watching()) return;
    // Only a video that did start is marked as shown; its coins come later through the paid
    // handler. Otherwise the player gets a message and a new load is requested for the next try.
    if (VideoController::Instance().TryLookVideo(&AppRewardAd::FreeCoin())) {
        coinVideo_->MarkShown();
    } else {
        PlatformUtils::showToastNoAds();
        coinVideo_->Load();
    }
}

void ShopDialog::OnRemoveAdClicked() {
    Buy(NO_ADS, false);
    FirebaseAnalyticsUtil::recordUserBehavior(FireBaseEventName::STORE_NO_ADS);
}

void ShopDialog::OnPurchaseSuccess(const AppEvent<std::string>& event) {
    const std::string& sku = event.data();
    // Another screen's purchase, or a repeated answer, is not this shop's to grant.
    if (!requestedSku_ || *requestedSku_ != sku) return;
    // Cleared before anything is granted, so the same answer arriving again fails the test above.
    requestedSku_.reset();
    const ShopConfig& config = ShopConfig::DefaultConfig();
    // The fixed offers are compared before the catalogue is asked, since they need no entry there
    // and would otherwise be refused as not sold.
    if (sku == NO_ADS_UNLIMITED_ENERGY) {
        WalletManager::Instance().SetHeartsInfinite();
        HideRemoveAdCell(true);
        ShowUnlimitedLivesGift();
    } else if (sku == BEGINNER_BUNDLE) {
        // The contents are constants of this class: 3000 coins and 20 hints, not a catalogue
        // amount.
        GrantCoins(BEGINNER_BUNDLE_COINS);
        UserStrategy::AddFreeHint(BEGINNER_BUNDLE_HINTS);
    } else if (sku == NO_ADS) {
        HideRemoveAdCell(true);
    } else if (!config.Contains(sku)) {
        // Without this branch an unknown id would reach GrantCoins with the amount 0 that GetCoins
        // gives for it.
        engine::log::Warning("ShopDialog: '{}' is not sold here; nothing granted", sku);
    } else if (sku.ends_with(HINTS_PACK_SUFFIX)) {
        AddHintsAnimation::AddHints(config.GetCoins(sku));
    } else {
        GrantCoins(config.GetCoins(sku));
    }
}

// After a failure no product is awaited, so a success that comes later grants nothing here.
void ShopDialog::OnPurchaseFailed(const AppEvent<>&) { requestedSku_.reset(); }

void ShopDialog::OnTrfAdItemClicked() {
    TransFlowAdListDialog::ShowDialog();
    TrfAdLog::LogTrfRwdAdEntryClick(TrfAdLog::TYPE_SHOP_ENTRY);
}

void ShopDialog::ShowUnlimitedLivesGift() {
    // A closing overlay takes every dialog above it off the stack when it goes, so the
    // reminder waits until the purchase's overlay is gone.
    for (Dialog* open : Dialog::OpenDialogs()) {
        if (dynamic_cast<LoadingDialog*>(open)) {
            // Tries again every 0.1 seconds in real time. Returning at once keeps it to a single
            // pending retry however many overlays are open.
            Timer::ScheduleRealtime(
                GIFT_RETRY_SECONDS, [this] { ShowUnlimitedLivesGift(); }, this);
            return;
        }
    }
    DialogUtil::ShowDialogWithContext("GiftRemindDialog", GiftRemindDialogContext(false));
}

// Coins fly from the origin to the counter's position; with no counter set, the overload without a
// target is used, so the coins are still added.
void ShopDialog::GrantCoins(int coins) {
    const engine::Vec3 origin{0, 0, 0};
    if (engine::GameObject* target = cashAnimTarget.Get()) {
        AddCoinsAnimation::AddCoins(coins, origin, target->transform().position(), true);
    } else {
        AddCoinsAnimation::AddCoins(coins, origin, true);
    }
}

void ShopDialog::HideRemoveAdCell(bool animated) {
    if (removeAdCellHidden_) return;
    // Set before anything moves, because the shifts below are relative: a second pass would shrink
    // the content and raise the rows again.
    removeAdCellHidden_ = true;
    if (engine::GameObject* cell = removeAdCell.Get()) cell->SetActive(false);
    // The content shrinks at once even when the rows slide. With a moveHeight_ of 240 it loses 240
    // in height, and rows at y -500 end at -260.
    if (engine::GameObject* box = content.Get()) box->transform().sizeDelta.y -= moveHeight_;
    engine::GameObject* rows = costGroup.Get();
    if (!rows) return;
    const float raised = rows->transform().anchoredPosition.y + moveHeight_;
    if (animated) {
        // SetUpdate(true) runs the slide on real time, so it also plays over a paused level.
        engine::TweenAnchorPosY(rows->transform(), raised, ROWS_SLIDE_SECONDS)->SetUpdate(true);
    } else {
        rows->transform().anchoredPosition.y = raised;
    }
}

}  // namespace game
