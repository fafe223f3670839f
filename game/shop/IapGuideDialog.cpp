/*
 * Runs the limited offer from opening to grant. StartOffer stores the window's end, opens the
 * dialog and announces the offer to the floating button. Show fills the texts and subscribes to
 * the payment events; a buy press goes to PaymentController, whose answer comes back as one of
 * those events. The flags buying_ and granted_ tie that answer to this dialog's own purchase, and
 * the context's callback is taken out before it runs, so closing and buying cannot both run it.
 */
#include "game/shop/IapGuideDialog.h"

#include <fmt/format.h>

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/economy/AddCoinsAnimation.h"
#include "game/economy/AddHintsAnimation.h"
#include "game/economy/WalletManager.h"
#include "game/foundation/AppEventDispatcher.h"
#include "game/foundation/EventName.h"
#include "game/foundation/Reg.h"
#include "game/services/FireBaseEventName.h"
#include "game/services/FirebaseAnalyticsUtil.h"
#include "game/shop/IapEvent.h"
#include "game/shop/IapStrategy.h"
#include "game/shop/PaymentController.h"
#include "game/shop/TestHelper.h"
#include "game/ui/dialogs/DialogUtil.h"

namespace game {

IapGuideDialog* IapGuideDialog::Open(const char* name, IapGuideDialogContext context) {
    // Both names open the one layout.
    (void)name;
    // The cast gives null when no dialog came back or it is of another type.
    return dynamic_cast<IapGuideDialog*>(DialogUtil::ShowDialogWithContext(NAME, std::move(context)));
}

void IapGuideDialog::StartOffer(std::function<void()> resume) {
    const PayableUnit offer = TestHelper::GetIAPGuidePayableUnit();
    // The end time must be stored before the dialog and the event below: Show prints the time
    // left, and the floating button stays hidden unless the window is already open.
    IapStrategy::RecordIAPGuideEndTime(offer.LimitTime);
    IapGuideDialogContext context;
    context.Source = SOURCE_GAME;
    context.payableUnit = offer;
    context.callback = std::move(resume);
    Open(NAME, std::move(context));
    Reg::EventDispatcher().DispatchEventWith(EventName::SHOW_FLOAT_IAP_GUIDE, offer.Off);
}

// Formats the float itself, since fmt writes the shortest digits that read back as the same float.
// Widened to double first, 2.99f would print a long tail of digits.
std::string IapGuideDialog::PriceText(float price) { return fmt::format("{}", price); }

void IapGuideDialog::Awake() {
    const auto bind = [this](const engine::Ref<engine::Button>& button, void (IapGuideDialog::*handler)()) {
        if (engine::Button* b = button.Get()) {
            // The Ref is tested at each press, so a listener that outlives the dialog calls
            // nothing.
            b->onClick.AddListener([self = engine::Ref<IapGuideDialog>(this), handler] {
                if (self) (self.Get()->*handler)();
            });
        }
    };
    bind(continueButton, &IapGuideDialog::OnBuyClicked);
    bind(clickButton, &IapGuideDialog::OnBuyClicked);
    bind(closeButton, &IapGuideDialog::OnCloseClicked);
}

void IapGuideDialog::Show() {
    Dialog::Show();
    const PayableUnit& offer = dialogContext.payableUnit;
    // An offer without a product cannot be bought, so the dialog closes before it subscribes, logs
    // or counts a showing.
    if (offer.Sku.empty()) {
        Close();
        return;
    }
    if (engine::Text* t = priceText.Get()) t->SetText(PriceText(offer.Price));
    if (engine::Text* t = discountText.Get()) t->SetText("$ " + PriceText(offer.OldPrice));
    if (engine::Text* t = offText.Get()) t->SetText(fmt::format("{}%", offer.Off));
    if (engine::Text* t = coinCntText.Get()) t->SetText(fmt::format("{} COINS", offer.Credits));
    if (engine::Text* t = hintCntText.Get()) t->SetText(fmt::format("{} HINTS", offer.Hints));
    if (engine::GameObject* sub = beginGuideSubText.Get()) sub->SetActive(!IapStrategy::GetIsPurchased());
    if (engine::Text* t = timeText.Get()) t->SetText(IapStrategy::GetIAPGuideTimeLeft());
    // A second Show must not add the listeners again, or one payment event would be delivered
    // twice.
    if (!subscribed_) {
        AppEventDispatcher& bus = Reg::EventDispatcher();
        bus.AddEventListener(EventName::PAYMENT_SUCCEEDED, this, &IapGuideDialog::OnPurchaseSuccess);
        bus.AddEventListener(EventName::PAYMENT_FAILED, this, &IapGuideDialog::OnPurchaseFailed);
        subscribed_ = true;
    }
    FirebaseAnalyticsUtil::recordUserBehavior(FireBaseEventName::IAP_GUIDE_DIALOG_SHOW);
    IapEvent::LogGuideDialogShow();
    // Counts only at overall levels 50 to 99; elsewhere the call changes nothing.
    IapStrategy::RecordIAPGuideShowTimes();
}

void IapGuideDialog::FixedUpdate() {
    if (IapStrategy::IsInIAPGuideShowTime()) {
        if (engine::Text* t = timeText.Get()) t->SetText(IapStrategy::GetIAPGuideTimeLeft());
        return;
    }
    // Past the end the time left is clamped, so this writes "00:00:00". The dialog itself stays
    // open.
    if (engine::Text* t = timeText.Get()) t->SetText(IapStrategy::GetIAPGuideTimeLeft());
    // Without this flag the hide event would go out at every FixedUpdate after the window ended.
    if (hideSent_) return;
    hideSent_ = true;
    Reg::EventDispatcher().DispatchEvent(EventName::HIDE_FLOAT_IAP_GUIDE);
}

void IapGuideDialog::OnBuyClicked() {
    // One purchase at a time: a second press waits for the answer to the first, and nothing more
    // can be bought once the bundle is granted.
    if (isClosing() || buying_ || granted_) return;
    PaymentController* payment = PaymentController::Instance();
    if (!payment) {
        engine::log::Warning("IapGuideDialog: no payment controller; {} cannot be bought",
                             dialogContext.payableUnit.Sku);
        return;
    }
    // Set before the call, because PurchaseCoins dispatches PAYMENT_FAILED before it returns when
    // there is no host. Set afterwards, the flag could overwrite the reset in OnPurchaseFailed and
    // block every later press.
    buying_ = true;
    payment->PurchaseCoins(dialogContext.payableUnit.Sku);
    FirebaseAnalyticsUtil::recordUserBehavior(FireBaseEventName::IAP_GUIDE_PURCHASE);
    IapEvent::LogGuidePurchase();
}

void IapGuideDialog::OnCloseClicked() {
    if (isClosing()) return;
    Close();
    FirebaseAnalyticsUtil::recordUserBehavior(FireBaseEventName::IAP_GUIDE_CLOSE);
    IapEvent::LogGuideDialogClose();
    // The exchange empties the stored callback before the call, so the level is not resumed twice.
    if (auto callback = std::exchange(dialogContext.callback, nullptr)) callback();
}

bool IapGuideDialog::HandleBackEvent() {
    OnCloseClicked();
    // True is returned even when the dialog was already closing and the press did nothing.
    return true;
}

// The failure event names no product, so any failure frees the buy buttons for another try.
void IapGuideDialog::OnPurchaseFailed(const AppEvent<>&) { buying_ = false; }

void IapGuideDialog::OnPurchaseSuccess(const AppEvent<std::string>& event) {
    // Only the answer to this dialog's own purchase of the offer grants the bundle, once.
    if (!buying_ || granted_ || event.data() != dialogContext.payableUnit.Sku) return;
    // Both flags change before anything is dispatched or granted, so a repeated success event is
    // turned away by the test above.
    buying_ = false;
    granted_ = true;
    IapEvent::LogGuidePurchaseSuccesss();
    Reg::EventDispatcher().DispatchEvent(EventName::HIDE_FLOAT_IAP_GUIDE);
    Grant();
    if (auto callback = std::exchange(dialogContext.callback, nullptr)) callback();
    Close();
}

void IapGuideDialog::Grant() {
    const PayableUnit& offer = dialogContext.payableUnit;
    // The bundle's reservation and the window's end are committed in one flush: a run that
    // ends from here on pays the bundle once, at the latest at the next start.
    WalletManager& wallet = WalletManager::Instance();
    // Both credits are staged before ResetIAPGuideEndTime, because the Save in that call is the
    // flush that commits them with the closed window.
    wallet.StageCredit(RewardKind::Coins, offer.Credits);
    wallet.StageCredit(RewardKind::Hints, offer.Hints);
    IapStrategy::ResetIAPGuideEndTime();
    // The amounts here must equal the staged ones, since the animations work on the reserved coins
    // and hints.
    AddCoinsAnimation::AddReservedCoins(offer.Credits, engine::Vec3{0, 0, 0}, true);
    AddHintsAnimation::AddReservedHints(offer.Hints);
}

void IapGuideDialog::Unsubscribe() {
    // Also covers a dialog that closed for lack of a product and never subscribed.
    if (!subscribed_) return;
    subscribed_ = false;
    // The dispatcher is looked up through the current engine because either may be gone at
    // teardown.
    engine::Engine* current = engine::Engine::Current();
    AppEventDispatcher* bus = current ? current->Find<AppEventDispatcher>() : nullptr;
    if (!bus) return;
    bus->RemoveEventListener(EventName::PAYMENT_SUCCEEDED, this, &IapGuideDialog::OnPurchaseSuccess);
    bus->RemoveEventListener(EventName::PAYMENT_FAILED, this, &IapGuideDialog::OnPurchaseFailed);
}

void IapGuideDialog::OnDestroy() {
    Unsubscribe();
    Dialog::OnDestroy();
}

}  // namespace game
