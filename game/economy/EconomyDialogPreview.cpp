/*
 * Picks the dialog once at start: a coin count above zero wins over `dialogName`, which is then
 * not read.
 */
#include "game/economy/EconomyDialogPreview.h"

#include "game/economy/GiftRemindDialog.h"
#include "game/ui/dialogs/DialogUtil.h"

namespace game {

void EconomyDialogPreview::Start() {
    if (giftCoins > 0) {
        DialogUtil::ShowDialogWithContext("GiftRemindDialog", GiftRemindDialogContext(RewardType::Coin, giftCoins));
        return;
    }
    DialogUtil::ShowDialog(dialogName);
}

}  // namespace game
