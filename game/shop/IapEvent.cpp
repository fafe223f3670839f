/*
 * Reports the steps of the offer, from showing to paid purchase, as real-time events. Each public
 * method only picks a category and an action; Report adds the player's state.
 */
#include "game/shop/IapEvent.h"

#include <fmt/format.h>

#include "game/economy/WalletManager.h"
#include "game/foundation/PlatformUtils.h"
#include "game/levelplay/LevelManager.h"

namespace game {

namespace {
// Level and balances are read at the moment of the call: overall level 57 with 1200 coins and 5
// hearts gives "57@1200@5".
void Report(const char* category, const char* action) {
    WalletManager& wallet = WalletManager::Instance();
    PlatformUtils::ReportRealTimeEvent(
        category, action,
        fmt::format("{}@{}@{}", LevelManager::Instance().GetDisplayLevel(), wallet.Coins(), wallet.Hearts()));
}
}  // namespace

void IapEvent::LogFloatShow() { Report("iap_float", "show"); }
void IapEvent::LogFloatClick() { Report("iap_float", "click"); }
void IapEvent::LogGuideDialogShow() { Report("iap_guide", "show"); }
void IapEvent::LogGuideDialogClose() { Report("iap_guide", "close"); }
// Sent after the request went to PaymentController, even if that failed at once; only
// "purchase_success" means paid.
void IapEvent::LogGuidePurchase() { Report("iap_guide", "purchase"); }
// The dialog calls this before it stages the bundle.
void IapEvent::LogGuidePurchaseSuccesss() { Report("iap_guide", "purchase_success"); }

}  // namespace game
