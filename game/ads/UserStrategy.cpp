#include "game/ads/UserStrategy.h"

#include <algorithm>
#include <cstdint>

#include "game/economy/WalletManager.h"
#include "game/foundation/CPlayerPrefs.h"
#include "game/foundation/GameEvents.h"
#include "game/foundation/TimeUtil.h"

namespace game {

bool UserStrategy::ShouldHintCostCoin() { return CPlayerPrefs::GetBool(HINT_COST_COIN_KEY, false); }

void UserStrategy::SetHintCostCoinEnable(bool isEnable) {
    CPlayerPrefs::SetBool(HINT_COST_COIN_KEY, isEnable);
    CPlayerPrefs::Save();
}

int UserStrategy::GetFreeHint() { return CPlayerPrefs::GetInt(FREE_HINT_COUNT_KEY, 0); }

void UserStrategy::AddFreeHint(int count) {
    const int64_t total = static_cast<int64_t>(GetFreeHint()) + count;
    CPlayerPrefs::SetInt(FREE_HINT_COUNT_KEY, std::max(0, TimeUtil::ClampToInt(total)));
    CPlayerPrefs::Save();
}

void UserStrategy::CosumeFreeHint() {
    const int count = GetFreeHint();
    if (count <= 0) return;
    CPlayerPrefs::SetInt(FREE_HINT_COUNT_KEY, count - 1);
    CPlayerPrefs::Save();
}

int UserStrategy::GetInfiniteLifeEndTime() { return CPlayerPrefs::GetInt(INFINITE_LIFE_END_TIME_KEY, 0); }

bool UserStrategy::IsInfiniteLifeTime() {
    return TimeUtil::GetCurrentServerUnixTimeStamp() < GetInfiniteLifeEndTime();
}

void UserStrategy::AddInfiniteLifeEndTime() {
    const int64_t from = std::max(GetInfiniteLifeEndTime(), TimeUtil::GetCurrentServerUnixTimeStamp());
    CPlayerPrefs::SetInt(INFINITE_LIFE_END_TIME_KEY, TimeUtil::ClampToInt(from + INFINITE_LIFE_TIME));
    CPlayerPrefs::Save();
    GameEvents::EnergyChangeEvent().Invoke(WalletManager::Instance().Hearts());
}

}  // namespace game
