/*
 * Turns the current hint economy into coin amounts and builds the lucky spin's prize list from the
 * wallet's heart state.
 */
#include "game/economy/RewardManager.h"

#include "game/ads/UserStrategy.h"
#include "game/economy/GiftManager.h"
#include "game/economy/WalletManager.h"

namespace game {

namespace {
int Pick(int coinEconomy, int freeHintEconomy) {
    return UserStrategy::ShouldHintCostCoin() ? coinEconomy : freeHintEconomy;
}
}  // namespace

int RewardManager::GetDefaultCoins() { return Pick(200, 0); }
int RewardManager::GetShopVideoCoins() { return Pick(100, 200); }
int RewardManager::GetLevelFinishCoins() { return Pick(0, 24); }
int RewardManager::GetLevelWinCoins(int displayLevel) {
    // In the free-hint economy level 13 pays 24, while level 12 offers the video and pays 0.
    return GiftManager::IsShowRewardButton(displayLevel) ? 0 : GetLevelFinishCoins();
}
int RewardManager::GetLevelFinishVideoRewardCoins() { return Pick(120, 240); }
int RewardManager::GetWelcomeRewardCoins() { return Pick(100, 200); }

std::vector<SpinRewardItemValue> RewardManager::GetSpinRewardItemList() {
    WalletManager& wallet = WalletManager::Instance();
    const bool unlimited = wallet.IsHeartsInfinite();
    const int hearts = wallet.Hearts();
    // One heart below the maximum, the single heart keeps its weight of 30 but the pair drops to
    // 0, as it would overshoot.
    const auto heartChance = [&](int gain, float chance) {
        return unlimited || hearts + gain > WalletManager::MaxHeartCount ? 0.0f : chance;
    };
    using T = SpinRewardItemType;
    // The weights add up to 100 when every heart prize can be paid, and to 50 when hearts are
    // unlimited. The Random entry weighs nothing.
    return {
        {T::Coin, Pick(50, 100), 10},
        {T::Coin, Pick(80, 200), 33},
        {T::Coin, Pick(120, 300), 5},
        {T::Coin, Pick(150, 500), 2},
        {T::Heart, 1, heartChance(1, 30)},
        {T::Heart, 2, heartChance(2, 10)},
        {T::Heart, -1, unlimited ? 0.0f : 10.0f},
        {T::Random, 0, 0},
    };
}

}  // namespace game
