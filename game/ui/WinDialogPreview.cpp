#include "game/ui/WinDialogPreview.h"

#include "game/ads/UserStrategy.h"
#include "game/economy/WalletManager.h"
#include "game/foundation/CPlayerPrefs.h"
#include "game/levelplay/LevelManager.h"
#include "game/ui/SpinRewardDialog.h"
#include "game/ui/WinDialog.h"
#include "game/ui/dialogs/DialogUtil.h"

namespace game {

void WinDialogPreview::Start() {
    // The economy is chosen when the wallet is first made; choose it here instead.
    CPlayerPrefs::SetBool(WalletManager::NEW_PLAYER_CHECKED_KEY, true);
    UserStrategy::SetHintCostCoinEnable(coinEconomy);
    WalletManager& wallet = WalletManager::Instance();
    for (int i = 0; i < heartsTaken; ++i) wallet.ConsumeHeart();
    // Play the story up to the chosen level, then win it, as a player would have.
    LevelManager& levels = LevelManager::Instance();
    const int target = level + 10 * (chapter - 1);
    for (int guard = 0; levels.GetDisplayLevel() < target && guard < 1000; ++guard) levels.WinWithoutReward();
    levels.Win();
    DialogUtil::ShowDialogWithContext("WinDialog", WinDialogContext(chapter, level, false, false));
    if (openSpin) DialogUtil::ShowDialogWithContext(SpinRewardDialog::NAME, SpinRewardDialogContext{});
}

}  // namespace game
