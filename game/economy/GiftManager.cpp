#include "game/economy/GiftManager.h"

#include "game/foundation/CurrentEngine.h"

namespace game {

bool GiftManager::IsShowRewardButton(int level) {
    const int r = level % 10;  // keeps the sign of `level`, so negative levels never offer
    return r == 2 || r == 4 || r == 7 || r == 9;
}

GiftType GiftManager::GetWinpageGiftType(int displayLevel) {
    if (displayLevel < 12) return GiftType::Coin;
    return CurrentEngine().random().Range(0, 100) < 30 ? GiftType::SpinReward : GiftType::Coin;
}

}  // namespace game
