/*
 * Pins down the reward amounts, the spin wheel's weights and the rules for offering a video or a
 * spin on the win page. Amounts depend on which of the two economies is active, and the heart
 * prizes' weights on how many hearts the wallet can still take. The random choice is checked by
 * counting outcomes from a seeded generator.
 */
#include "game/economy/RewardManager.h"

#include <gtest/gtest.h>

#include <numeric>

#include "game/ads/UserStrategy.h"
#include "game/economy/GiftManager.h"
#include "game/economy/WalletManager.h"
#include "game/foundation/CPlayerPrefs.h"
#include "tests/support/TestEngine.h"

namespace {

using game::RewardManager;
using game::SpinRewardItemType;
using game::UserStrategy;

TEST(RewardManager, EachAmountHasOneValuePerEconomy) {
    casebook::test::TestEngine te;
    struct Row {
        int (*get)();
        int coinEconomy, freeHintEconomy;
    } rows[] = {
        {&RewardManager::GetDefaultCoins, 200, 0},         {&RewardManager::GetShopVideoCoins, 100, 200},
        {&RewardManager::GetLevelFinishCoins, 0, 24},      {&RewardManager::GetLevelFinishVideoRewardCoins, 120, 240},
        {&RewardManager::GetWelcomeRewardCoins, 100, 200},
    };
    for (bool coinEconomy : {true, false}) {
        // Sets the economy directly instead of through stored progress, so one engine can check
        // both columns.
        UserStrategy::SetHintCostCoinEnable(coinEconomy);
        for (const Row& r : rows) EXPECT_EQ(r.get(), coinEconomy ? r.coinEconomy : r.freeHintEconomy);
    }
}

// The 0.0f start value makes the sum a float; a plain 0 would cut it to an int at every step.
float ChanceSum(const std::vector<game::SpinRewardItemValue>& items) {
    return std::accumulate(items.begin(), items.end(), 0.0f, [](float s, const auto& v) { return s + v.chance; });
}

TEST(RewardManager, HeartPrizesWeighNothingWhenTheyCouldNotBePaid) {
    casebook::test::TestEngine te;
    game::CPlayerPrefs::SetInt("current_lvl", 4);  // an install with progress: the free-hint economy
    auto& wallet = game::WalletManager::Instance();
    auto items = RewardManager::GetSpinRewardItemList();  // 5 hearts
    ASSERT_EQ(items.size(), 8u);
    EXPECT_EQ(items[0], (game::SpinRewardItemValue{SpinRewardItemType::Coin, 100, 10}));
    EXPECT_EQ(items[3], (game::SpinRewardItemValue{SpinRewardItemType::Coin, 500, 2}));
    // Entries 4 and 5 give one and two hearts. With five hearts there is no room for either, so
    // both weigh 0, while the heart entry at 6 keeps its 10.
    EXPECT_EQ(items[4].chance, 0);
    EXPECT_EQ(items[5].chance, 0);
    EXPECT_EQ(items[6], (game::SpinRewardItemValue{SpinRewardItemType::Heart, -1, 10}));
    EXPECT_EQ(items[7], (game::SpinRewardItemValue{SpinRewardItemType::Random, 0, 0}));
    wallet.ConsumeHeart();  // 4 hearts: +1 possible, +2 not
    items = RewardManager::GetSpinRewardItemList();
    EXPECT_EQ(items[4].chance, 30);
    EXPECT_EQ(items[5].chance, 0);
    wallet.ConsumeHeart();  // 3 hearts: the free-hint economy's weights add up to 100
    EXPECT_EQ(ChanceSum(RewardManager::GetSpinRewardItemList()), 100);
    wallet.SetHeartsInfinite();
    items = RewardManager::GetSpinRewardItemList();
    EXPECT_EQ(items[4].chance + items[5].chance + items[6].chance, 0);
}

TEST(GiftManager, TheVideoOfferFollowsTheLastDigitOfTheDisplayLevel) {
    for (int level : {2, 4, 7, 9, 12, 14, 17, 19, 22})
        EXPECT_TRUE(game::GiftManager::IsShowRewardButton(level)) << level;
    // The negative levels guard the remainder: -8 % 10 is -8 in C++, but folded into 0 to 9 it
    // would be 2 and make an offer.
    for (int level : {0, 1, 3, 5, 6, 8, 10, 11, -2, -8})
        EXPECT_FALSE(game::GiftManager::IsShowRewardButton(level)) << level;
}

TEST(GiftManager, ALuckySpinIsOfferedAboutThreeTimesInTenFromDisplayLevelTwelve) {
    casebook::test::TestEngine te;
    te->random().Seed(5);
    for (int i = 0; i < 200; ++i) EXPECT_EQ(game::GiftManager::GetWinpageGiftType(11), game::GiftType::Coin);
    int spins = 0;
    // Three in ten of 2000 is 600, with a standard deviation of about 20, so the bounds lie nearly
    // five deviations away.
    for (int i = 0; i < 2000; ++i) spins += game::GiftManager::GetWinpageGiftType(12) == game::GiftType::SpinReward;
    EXPECT_GT(spins, 500);
    EXPECT_LT(spins, 700);
}

}  // namespace
