/*
 * Drives the settings dialog from the home screen: the sound and music switches across restarts,
 * and the rating dialog opened from it. Each case gets in through OpenSettings. A switch is
 * checked both by its visible On or Off child and by its is_quiet pref, where 1 means off.
 */
#include <gtest/gtest.h>

#include "host/ScriptedHost.h"
#include "tests/flows/support/Game.h"

namespace {

using casebook::test::Game;

constexpr const char* SOUND = "SettingDialog/panel/SoundRow/Switch";
constexpr const char* MUSIC = "SettingDialog/panel/MusicRow/Switch";

// Returns void because a fatal gtest assertion leaves the function with a plain return.
void OpenSettings(Game& game) {
    game.Tap("HomeCanvas/TopBar/Settings");
    game.Advance(0.7);
    ASSERT_TRUE(game.DialogOpen("SettingDialog"));
}

TEST(SettingsFlow, SwitchedOffSoundAndMusicStayOffAfterARestart) {
    Game game = Game::FreshPlayer().AtScene("Home");
    OpenSettings(game);
    EXPECT_TRUE(game.IsActive(std::string(SOUND) + "/On"));
    EXPECT_TRUE(game.IsActive(std::string(MUSIC) + "/On"));
    game.Tap(SOUND);
    game.Tap(MUSIC);
    EXPECT_TRUE(game.IsActive(std::string(SOUND) + "/Off"));
    EXPECT_TRUE(game.IsActive(std::string(MUSIC) + "/Off"));
    EXPECT_EQ(game.PrefInt("is_quiet_sound"), 1);
    EXPECT_EQ(game.PrefInt("is_quiet_music"), 1);

    // After the restart the switches can only show what was stored, so this tests saving and
    // loading together.
    game.Restart();
    ASSERT_EQ(game.SceneName(), "Home");
    OpenSettings(game);
    EXPECT_TRUE(game.IsActive(std::string(SOUND) + "/Off"));
    EXPECT_TRUE(game.IsActive(std::string(MUSIC) + "/Off"));

    // Back on, and still on after another restart.
    game.Tap(SOUND);
    game.Tap(MUSIC);
    game.Restart();
    OpenSettings(game);
    EXPECT_TRUE(game.IsActive(std::string(SOUND) + "/On"));
    EXPECT_TRUE(game.IsActive(std::string(MUSIC) + "/On"));
}

TEST(SettingsFlow, RateUsFromTheSettingsSendsFiveStarsToTheStore) {
    Game game = Game::FreshPlayer().AtScene("Home");
    OpenSettings(game);
    game.Tap("SettingDialog/panel/RateUs");
    game.Advance(0.7);
    ASSERT_TRUE(game.DialogOpen("RateUsDialog"));
    game.Tap("RateUsDialog/panel/Top/Star5");
    game.Advance(0.7);
    // Taken just before the Rate tap, so that the store call found below comes from that tap.
    game.Host().TakeCalls();
    game.Tap("RateUsDialog/panel/FivePanel/Rate");
    game.Advance(0.7);
    EXPECT_FALSE(game.Host().CallsOf("HostPlayerActivity", "gotoGooglePlayPage").empty());
    EXPECT_FALSE(game.DialogOpen("RateUsDialog"));
    EXPECT_TRUE(game.DialogOpen("SettingDialog"));
}

TEST(SettingsFlow, AQuickSecondStarLandsWhereTheFirstStarsWere) {
    Game game = Game::FreshPlayer().AtScene("Home");
    OpenSettings(game);
    game.Tap("SettingDialog/panel/RateUs");
    game.Advance(0.7);
    const engine::Rect before = game.Rect("RateUsDialog/panel/Top/Star5");
    // Two stars first, so the panel changes size before the fifth star is tapped.
    game.Tap("RateUsDialog/panel/Top/Star2");
    game.Advance(0.3);  // the panel has grown
    const engine::Rect after = game.Rect("RateUsDialog/panel/Top/Star5");
    EXPECT_FLOAT_EQ(after.y, before.y);
    // The player taps where the fifth star was before the panel grew.
    Game::Answer tap = game.TapAt(before.x + before.width / 2, before.y + before.height / 2);
    // The tap goes by the old coordinates, not by path, so a star that moved or got covered would
    // fail here.
    EXPECT_EQ(tap["receiver"], "RateUsDialog/panel/Top/Star5");
    EXPECT_TRUE(game.IsActive("RateUsDialog/panel/FivePanel"));
}

}  // namespace
