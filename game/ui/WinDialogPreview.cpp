#include "game/ui/WinDialogPreview.h"

#include "game/ads/UserStrategy.h"
#include "game/economy/WalletManager.h"
#include "game/foundation/CPlayerPrefs.h"
#include "game/levelplay/LevelManager.h"
#include "game/ui/WinDialog.h"
#include "game/ui/dialogs/DialogUtil.h"

namespace game {

void WinDialogPreview::Start() {
    // The economy is chosen when the wallet is first made; choose it here instead.
    CPlayerPrefs::SetBool(WalletManager::NEW_PLAYER_CHECKED_KEY, true);
    UserStrategy::SetHintCostCoinEnable(coinEconomy);
    WalletManager& wallet = WalletManager::Instance();
    for (int i = 0; i < heartsTaken; ++i) wallet.ConsumeHeart();
    // The progress of a player about to win this level, as the catalogue will read it.
    CPlayerPrefs::SetInt(LevelManager::KEY_CURRENT_CHAPTER, chapter);
    CPlayerPrefs::SetInt(LevelManager::KEY_CURRENT_LEVEL, level);
    CPlayerPrefs::SetInt(LevelManager::KEY_PASSED_CHAPTER, chapter - 1);
    CPlayerPrefs::SetInt(LevelManager::KEY_PASSED_LEVEL, level - 1);
    CPlayerPrefs::SetInt(LevelManager::KEY_RECORD_VERSION, LevelManager::ClientRecordVersion);
    LevelManager& levels = LevelManager::Instance();
    levels.Win();
    DialogUtil::ShowDialogWithContext("WinDialog", WinDialogContext(chapter, level, false, false));
}

}  // namespace game
