/*
 * Plays the settings dialog from the home screen through a simulated game: the sound and music
 * switches, the rating dialog opened on top of it, and the links out of the game. A test builds
 * its own game, opens the dialog through one shared helper, then taps nodes by path and advances
 * game time so that slides and panel growth finish before the next check. Results are read from
 * node state, stored preferences, calls recorded by the scripted host, or the toast shown under
 * the development host. The last two tests run tables of cases, with a fresh game for each row.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "host/ScriptedHost.h"
#include "tests/flows/support/Game.h"

namespace {

using casebook::test::Game;
using Host = app::AppOptions::Host;

// Both paths stop at the switch itself, which is what gets tapped; the tests append "/On" or
// "/Off" to see which of its two states is active.
constexpr const char* SOUND = "SettingDialog/panel/SoundRow/Switch";
constexpr const char* MUSIC = "SettingDialog/panel/MusicRow/Switch";

// Needs the home scene, since the button's path starts at HomeCanvas. A failed ASSERT here returns
// from this helper only, so the calling test records the failure and still runs on.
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
    // The stored flags are inverted relative to the switches: 1 means quiet, so a switch showing
    // Off goes with a stored 1.
    EXPECT_EQ(game.PrefInt("is_quiet_sound"), 1);
    EXPECT_EQ(game.PrefInt("is_quiet_music"), 1);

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
    // The recorded calls are taken and dropped here, so that the store call checked below comes
    // from the Rate tap and not from an earlier step.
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
    // Measured before any star is tapped, because the later tap aims at this old position.
    const engine::Rect before = game.Rect("RateUsDialog/panel/Top/Star5");
    game.Tap("RateUsDialog/panel/Top/Star2");
    game.Advance(0.3);  // the panel has grown
    const engine::Rect after = game.Rect("RateUsDialog/panel/Top/Star5");
    EXPECT_FLOAT_EQ(after.y, before.y);
    // The player taps where the fifth star was before the panel grew.
    Game::Answer tap = game.TapAt(before.x + before.width / 2, before.y + before.height / 2);
    EXPECT_EQ(tap["receiver"], "RateUsDialog/panel/Top/Star5");
    EXPECT_TRUE(game.IsActive("RateUsDialog/panel/FivePanel"));
}

TEST(SettingsFlow, OnTheDesktopEveryLinkOutSaysWhatAPhoneWouldOpen) {
    struct Case {
        const char* button;
        std::vector<std::string> said;  // parts of the toast
    };
    const Case cases[] = {
        {"SettingDialog/panel/Feedback", {"feedback@casebook.example", "Casebook feedback"}},
        {"SettingDialog/panel/Share", {"Would share", "org.casebook.game"}},
    };
    // A new game per row keeps one link's toast from being counted for the next.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        Game game = Game::FreshPlayer().WithHost(Host::Dev).AtScene("Home");
        OpenSettings(game);
        EXPECT_TRUE(game.Do("find DevHostToast")["paths"].empty());
        game.Tap(c.button);
        game.Frames(2);
        const Game::Answer toasts = game.Do("find DevHostToast");
        // Must be an ASSERT: the next line indexes the first path, which an empty result would not
        // have.
        ASSERT_EQ(toasts["paths"].size(), 1u);
        const std::string text = game.Text(toasts["paths"][0].get<std::string>() + "/Banner/Text");
        for (const std::string& part : c.said) EXPECT_NE(text.find(part), std::string::npos) << text;
    }
}

TEST(SettingsFlow, TheRatingQuestionNamesTheStoreTheHostReportsOrNone) {
    struct Case {
        const char* name;
        // An empty optional leaves the host without a scripted answer, which is a different case
        // from answering with unusable text.
        std::optional<std::string> store;  // what the host answers; nothing: no answer
        const char* question;
    };
    // A usable name is trimmed and put into the question, so "  the App Store " gives "in the App
    // Store?". A missing answer, a name with markup or one of 200 characters gives the general "in
    // the store?".
    const Case cases[] = {
        {"no answer", std::nullopt, "Rate 5 Stars in the store?"},
        {"Google Play", "Google Play", "Rate 5 Stars in Google Play?"},
        {"another store, padded", "  the App Store ", "Rate 5 Stars in the App Store?"},
        {"markup is not shown", "<b>Free</b> store", "Rate 5 Stars in the store?"},
        {"far too long", std::string(200, 'x'), "Rate 5 Stars in the store?"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Game game = Game::FreshPlayer().AtScene("Home");
        // Scripted before any dialog opens, so the answer is in place by the time the question is
        // built.
        if (c.store) game.Host().Answer("HostPlayerActivity", "getStoreName", game::HostValue(*c.store));
        OpenSettings(game);
        game.Tap("SettingDialog/panel/RateUs");
        game.Advance(0.7);
        game.Tap("RateUsDialog/panel/Top/Star5");
        game.Advance(0.7);
        EXPECT_EQ(game.Text("RateUsDialog/panel/FivePanel/RateText"), c.question);
    }
    // The development host came from no store.
    Game desktop = Game::FreshPlayer().WithHost(Host::Dev).AtScene("Home");
    OpenSettings(desktop);
    desktop.Tap("SettingDialog/panel/RateUs");
    desktop.Advance(0.7);
    EXPECT_EQ(desktop.Text("RateUsDialog/panel/FivePanel/RateText"), "Rate 5 Stars in the store?");
}

}  // namespace
