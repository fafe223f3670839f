/*
 * Checks the last-digit rule of the reward button, including negative levels: -2 gets no button
 * although 2 does.
 */
#include "game/economy/GiftManager.h"

#include <gtest/gtest.h>

TEST(GiftManager, RewardButtonOnLevelsEndingInTwoFourSevenOrNine) {
    for (int level : {2, 4, 7, 9, 12, 14, 17, 19, 22}) EXPECT_TRUE(game::GiftManager::IsShowRewardButton(level)) << level;
    for (int level : {0, 1, 3, 5, 6, 8, 10, 11, -2, -8}) EXPECT_FALSE(game::GiftManager::IsShowRewardButton(level)) << level;
}
