#pragma once

#include <vector>

#include "game/economy/SpinRewardItemValue.h"

namespace game {

// The kinds of gift the gift reminder announces.
enum class RewardType { Coin = 0, UnlimitedLives = 1 };

// The table of coin amounts, one value for the coin economy and one for the free-hint
// economy (UserStrategy::ShouldHintCostCoin()).
class RewardManager {
public:
    // Starting coins of a new wallet.
    static int GetDefaultCoins();
    // The shop's free-coins video.
    static int GetShopVideoCoins();
    // Coins for a won level that offers no video.
    static int GetLevelFinishCoins();
    // Coins a win of `displayLevel` pays by itself: the finish coins, or none where a video is offered.
    static int GetLevelWinCoins(int displayLevel);
    // The win dialog's coin video bonus.
    static int GetLevelFinishVideoRewardCoins();
    // The welcome-back gift.
    static int GetWelcomeRewardCoins();
    // The lucky spin's prizes before shuffling; heart prizes weigh nothing when they could
    // not be paid (hearts unlimited, or more than the maximum).
    static std::vector<SpinRewardItemValue> GetSpinRewardItemList();
};

}  // namespace game
