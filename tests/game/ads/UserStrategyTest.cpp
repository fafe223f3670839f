#include "game/ads/UserStrategy.h"

#include <gtest/gtest.h>

#include "tests/support/TestEngine.h"

namespace {

using game::UserStrategy;

TEST(UserStrategy, FreeHintsAreCountedAndNeverGoBelowZero) {
    casebook::test::TestEngine te;
    EXPECT_EQ(UserStrategy::GetFreeHint(), 0);
    UserStrategy::CosumeFreeHint();
    EXPECT_EQ(UserStrategy::GetFreeHint(), 0);
    UserStrategy::AddFreeHint(3);
    UserStrategy::CosumeFreeHint();
    EXPECT_EQ(UserStrategy::GetFreeHint(), 2);
}

TEST(UserStrategy, TheEconomyFlagDefaultsToTheFreeHintEconomy) {
    casebook::test::TestEngine te;
    EXPECT_FALSE(UserStrategy::ShouldHintCostCoin());
    UserStrategy::SetHintCostCoinEnable(true);
    EXPECT_TRUE(UserStrategy::ShouldHintCostCoin());
}

}  // namespace
