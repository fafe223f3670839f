/*
 * Clicks the switches and buttons of the settings dialog and checks three results together: what
 * the dialog shows, what is stored in the preferences, and what the sound manager or the host
 * does. The preferences hold mute flags, the opposite of the switches, so a switch that is on
 * means a stored false. The Home scene is loaded first because it supplies the music that the
 * music switch starts and stops.
 */
#include "game/ui/SettingDialog.h"

#include <gtest/gtest.h>

#include "engine/res/Resources.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/foundation/CPlayerPrefs.h"
#include "game/foundation/PrefKeys.h"
#include "game/ui/dialogs/DialogUtil.h"
#include "engine/audio/AudioSource.h"
#include "game/levelplay/SoundManager.h"
#include "tests/game/ui/screens/FrontEnd.h"

namespace {

using casebook::test::FrontEnd;

constexpr const char* SOUND = "SettingDialog/panel/SoundRow/Switch";
constexpr const char* MUSIC = "SettingDialog/panel/MusicRow/Switch";

class SettingDialogTest : public ::testing::Test {
protected:
    SettingDialogTest() { world.Load("Home"); }
    void Open() {
        ASSERT_TRUE(game::DialogUtil::ShowDialog("SettingDialog"));
        world.Run(0.7);
    }
    // A switch has two child nodes, and exactly one of them may be active. The check reports a
    // switch that shows both or neither, which reading the On node alone would miss.
    bool On(const char* sw) {
        const bool on = world.Find(std::string(sw) + "/On")->activeSelf();
        EXPECT_NE(on, world.Find(std::string(sw) + "/Off")->activeSelf()) << sw;
        return on;
    }

    // A missing sound manager or music source counts as not playing, so a test expecting music
    // fails without a crash.
    bool HomeMusicPlaying() {
        auto* sounds = game::SoundManager::Instance();
        return sounds && sounds->homeBGM && sounds->homeBGM->isPlaying();
    }

    FrontEnd world;
};

TEST_F(SettingDialogTest, SwitchesStoreMuteAndStartOrStopTheHomeMusic) {
    EXPECT_TRUE(HomeMusicPlaying());
    Open();
    EXPECT_TRUE(On(SOUND));
    EXPECT_TRUE(On(MUSIC));
    EXPECT_FALSE(game::SoundManager::IsQuiet());

    world.Click(SOUND);
    EXPECT_FALSE(On(SOUND));
    EXPECT_TRUE(game::CPlayerPrefs::GetBool(game::PrefKeys::IS_QUIET_SOUND));
    EXPECT_TRUE(game::SoundManager::IsQuiet());
    world.Click(MUSIC);
    EXPECT_FALSE(On(MUSIC));
    EXPECT_TRUE(game::CPlayerPrefs::GetBool(game::PrefKeys::IS_QUIET_MUSIC));
    // The music has to follow the switch directly, with no wait for the dialog to close.
    EXPECT_FALSE(HomeMusicPlaying());
    world.Click(MUSIC);
    EXPECT_TRUE(On(MUSIC));
    EXPECT_TRUE(HomeMusicPlaying());
    EXPECT_EQ(world.Behaviour("Setting_sound_off"), 1);
    EXPECT_EQ(world.Behaviour("Setting_music_off"), 1);
    EXPECT_EQ(world.Behaviour("Setting_music_on"), 1);
}

TEST_F(SettingDialogTest, StoredSwitchesShowWhenTheDialogOpens) {
    // Both flags are written after Home has loaded but before the dialog exists, so it has to read
    // them when it opens.
    game::CPlayerPrefs::SetBool(game::PrefKeys::IS_QUIET_SOUND, true);
    game::CPlayerPrefs::SetBool(game::PrefKeys::IS_QUIET_MUSIC, true);
    Open();
    EXPECT_FALSE(On(SOUND));
    EXPECT_FALSE(On(MUSIC));
    EXPECT_TRUE(game::SoundManager::IsQuiet());
    auto grey = world.engine().Get<engine::Resources>().LoadSprite("UI/button_grey");
    // A switch that is off also changes its own background to the grey button.
    EXPECT_EQ(world.Find(SOUND)->GetComponent<engine::Image>()->sprite, grey);
}

TEST_F(SettingDialogTest, TheRowIconsShowTheMutedLookWhileTheirSwitchIsOff) {
    auto& resources = world.engine().Get<engine::Resources>();
    auto icon = [this](const char* row) {
        return world.Find(std::string("SettingDialog/panel/") + row + "/Icon")->GetComponent<engine::Image>()->sprite;
    };
    // Only the music starts muted, so one click on each switch covers both directions: sound goes
    // from on to off, music from off to on.
    game::CPlayerPrefs::SetBool(game::PrefKeys::IS_QUIET_MUSIC, true);
    Open();
    EXPECT_EQ(icon("SoundRow"), resources.LoadSprite("UI/Icons/sound_on"));
    EXPECT_EQ(icon("MusicRow"), resources.LoadSprite("UI/Icons/music_off"));
    world.Click(SOUND);
    world.Click(MUSIC);
    EXPECT_EQ(icon("SoundRow"), resources.LoadSprite("UI/Icons/sound_off"));
    EXPECT_EQ(icon("MusicRow"), resources.LoadSprite("UI/Icons/music_on"));
}

TEST_F(SettingDialogTest, ContactRateAndShareReachTheHost) {
    Open();
    world.Click("SettingDialog/panel/Feedback");
    world.Click("SettingDialog/panel/Share");
    EXPECT_EQ(world.Calls(FrontEnd::ACTIVITY, "sendFeedback").size(), 1u);
    EXPECT_EQ(world.Calls(FrontEnd::ACTIVITY, "shareApp").size(), 1u);
    EXPECT_EQ(world.Behaviour("share_btn"), 1);
    // The dialog is still the one opened at the top: sending feedback and sharing leave it open,
    // so this button can be clicked without opening it again.
    world.Click("SettingDialog/panel/RateUs");
    world.Run(0.7);
    EXPECT_TRUE(world.DialogOpen("RateUsDialog"));
    EXPECT_EQ(world.Behaviour("Setting_rateus"), 1);
}

TEST_F(SettingDialogTest, TheBackKeyClosesIt) {
    Open();
    // Pushes a raw key event into the backend, so the key takes the engine's input path instead of
    // calling the dialog. It is handled during the run that follows.
    engine::InputEvent back;
    back.type = engine::InputEvent::Type::KeyDown;
    back.key = engine::Key::Back;
    world.te.backend().Push(back);
    world.Run(0.7);
    EXPECT_TRUE(world.Dialogs().empty());
    EXPECT_EQ(world.Behaviour("Setting_close"), 1);
    // The dialog used up the key press, so the screen behind it has not changed.
    EXPECT_EQ(world.Scene(), "Home");
}

}  // namespace
