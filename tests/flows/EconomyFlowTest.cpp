#include <gtest/gtest.h>

#include "tests/flows/support/Game.h"

namespace {

using casebook::test::Game;

TEST(EconomyFlow, CoinsStillFlyingWhenThePlayerLeavesAreCreditedOnce) {
    Game game = Game::FreshPlayer().AtScene("WinDialogPreview");  // 24 coins fly in
    game.Advance(0.2);
    EXPECT_EQ(game.PrefInt("wm_pending_coins"), 24);
    game.Back();  // to the level list: the scene change cuts the flight short
    game.Advance(3);
    EXPECT_EQ(game.SceneName(), "LevelList");
    EXPECT_EQ(game.PrefInt("wm_coins"), 24);
    EXPECT_EQ(game.PrefInt("wm_pending_coins"), std::nullopt);
    game.Restart();
    game.Advance(1);
    EXPECT_EQ(game.PrefInt("wm_coins"), 24);
}

}  // namespace
