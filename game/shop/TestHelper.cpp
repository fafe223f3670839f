#include "game/shop/TestHelper.h"

#include "game/ads/UserBehaviour.h"
#include "game/economy/WalletManager.h"
#include "game/levelplay/LevelManager.h"
#include "game/shop/IapStrategy.h"

namespace game {

bool TestHelper::ShouldShowIAPGuide(bool isFromHome) {
    if (IapStrategy::IsInIAPGuideShowTime()) return false;
    // Five hours pass between windows at every level, so the level-20 offer is not made again
    // right after it ended or was bought.
    if (IapStrategy::SecondsSinceLastIAPGuideEnd() < GAP_HOURS * 3600LL) return false;
    const int d = LevelManager::Instance().GetDisplayLevel();
    if (d == 20 && !isFromHome) return true;
    if (d < 50 || (isFromHome && d < 100)) return false;
    const bool stuckOrShort =
        UserBehaviour::Instance().GetLevelVideoCnt() > 1 || WalletManager::Instance().Coins() < FEW_COINS;
    const bool notShownOften = d >= 100 || IapStrategy::GetIAPGuideShowTimes() <= 1;
    return stuckOrShort && notShownOften;
}

PayableUnit TestHelper::GetIAPGuidePayableUnit() { return GetIAPBeginnerGuideSkuInfo(); }

PayableUnit TestHelper::GetIAPBeginnerGuideSkuInfo() {
    return PayableUnit::Create("mega_offer", 2.99f, 5.99f, 4000, 20, 3, 50);
}

}  // namespace game
