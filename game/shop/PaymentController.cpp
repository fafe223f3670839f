#include "game/shop/PaymentController.h"

#include "engine/core/Log.h"
#include "game/foundation/AndroidAdBridge.h"
#include "game/foundation/AppEventDispatcher.h"
#include "game/foundation/EventName.h"
#include "game/foundation/HostBridge.h"
#include "game/foundation/PlatformUtils.h"
#include "game/foundation/Reg.h"
#include "game/shop/IapStrategy.h"
#include "game/ui/dialogs/LoadingDialog.h"

namespace game {

void PaymentController::Awake() {
    SceneSingleton::Awake();
    auto text = [this](void (PaymentController::*method)(const std::string&)) {
        return [this, method](const std::string& t) { (this->*method)(t); };
    };
    engine().Get<HostBridge>().RegisterReceiver(RECEIVER, this,
                                                {
                                                    {"PaymentSuccess", text(&PaymentController::PaymentSuccess)},
                                                    {"PaymentFailure", text(&PaymentController::PaymentFailure)},
                                                    {"PaymentCheating", text(&PaymentController::PaymentCheating)},
                                                });
}

void PaymentController::OnDestroy() {
    if (auto* bridge = engine().Find<HostBridge>()) bridge->UnregisterReceiver(RECEIVER, this);
    SceneSingleton::OnDestroy();
}

bool PaymentController::Begin(const std::string& sku) {
    // The overlay blocks the shop while a purchase runs; one asked for anyway (its overlay
    // went with its scene) takes the place of the unanswered one.
    if (pendingSku_) engine::log::Info("Payment: {} was not answered; buying {} instead", *pendingSku_, sku);
    // Without a host nobody would ever answer, and the overlay would never lift.
    if (!engine().Get<HostBridge>().HasClass(PlatformUtils::ClassName(PlatformUtils::ACTIVITY_CLASS))) {
        engine::log::Info("Payment: no host to buy {} from", sku);
        Reg::EventDispatcher().DispatchEvent(EventName::PAYMENT_FAILED);
        return false;
    }
    pendingSku_ = sku;
    LoadingDialog::StartLoading();
    return true;
}

void PaymentController::PurchaseCoins(const std::string& sku) {
    if (Begin(sku)) PlatformUtils::PurchaseCoins(sku);
}

void PaymentController::PurchaseItem(const std::string& sku) {
    if (Begin(sku)) PlatformUtils::PurchaseItem(sku);
}

void PaymentController::PaymentSuccess(const std::string& sku) {
    // A success for a product nobody is buying (a repeat, or a forged answer) grants nothing.
    if (!pendingSku_ || *pendingSku_ != sku) {
        engine::log::Warning("Payment: success for '{}', which was not asked for; ignored", sku);
        return;
    }
    pendingSku_.reset();
    LoadingDialog::EndLoading();
    Reg::EventDispatcher().DispatchEventWith(EventName::PAYMENT_SUCCEEDED, sku);
    IapStrategy::SetPurchased();
}

void PaymentController::PaymentFailure(const std::string& msg) { Fail(FAILURE_PREFIX, msg); }

void PaymentController::PaymentCheating(const std::string& msg) { Fail(CHEATING_PREFIX, msg); }

void PaymentController::Fail(const char* prefix, const std::string& msg) {
    if (AndroidAdBridge* bridge = AndroidAdBridge::Instance()) bridge->logMsg(prefix + msg);
    // A failure with no purchase under way must not lift another wait (an interstitial's).
    if (!pendingSku_) return;
    pendingSku_.reset();
    LoadingDialog::EndLoading();
    Reg::EventDispatcher().DispatchEvent(EventName::PAYMENT_FAILED);
}

}  // namespace game
