/*
 * Brings the wallet to the chosen coins and hearts, then opens the named dialog on top of that
 * state.
 */
#include "game/ui/OutOfTimePreview.h"

#include "game/ads/UserStrategy.h"
#include "game/economy/WalletManager.h"
#include "game/ui/TimeOutDialog.h"
#include "game/ui/dialogs/DialogUtil.h"

namespace game {

void OutOfTimePreview::Start() {
    WalletManager& wallet = WalletManager::Instance();
    // Adds the difference, which may be negative: with 500 coins held and 300 wanted, it passes
    // -200.
    wallet.AddCoins(coins - wallet.Coins());
    while (wallet.Hearts() > hearts && wallet.Hearts() > 0) wallet.ConsumeHeart();
    if (wallet.Hearts() < hearts) wallet.AddHearts(hearts - wallet.Hearts());
    if (unlimitedWindow) UserStrategy::AddInfiniteLifeEndTime();
    // TimeOutDialog is opened with a context of its own; the other names open without one.
    if (dialogName == "TimeOutDialog") {
        DialogUtil::ShowDialogWithContext(dialogName, TimeOutDialogContext(1, false));
    } else {
        DialogUtil::ShowDialog(dialogName);
    }
}

}  // namespace game
