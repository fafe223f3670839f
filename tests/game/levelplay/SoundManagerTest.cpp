/*
 * Checks the game's music and effect calls against what the headless audio device records. The
 * calls are static and act through one instance, which a test creates from its prefab with
 * MakeInstance, so behaviour before and after creation can both be tested. Music is checked by the
 * playing state of its source and by counted start events, effects by their count per clip.
 */
#include "game/levelplay/SoundManager.h"

#include <gtest/gtest.h>

#include "engine/audio/AudioSource.h"
#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/res/Resources.h"
#include "game/GameComponents.h"
#include "game/foundation/CPlayerPrefs.h"
#include "tests/support/TestEngine.h"

using game::SoundManager;

namespace {

// Creating the instance is left to each test instead of a SetUp, because one test needs it absent
// and another must store a preference first.
class SoundManagerTest : public ::testing::Test {
protected:
    void MakeInstance() {
        // Component registration precedes loading, since the prefab carries game components.
        game::RegisterGameComponents();
        engine::GameObject* prefab = te->Get<engine::Resources>().LoadPrefabOrThrow("Prefabs/Services/SoundManager");
        engine::GameObject::Instantiate(*prefab);
        te->RunFrames(1);
    }
    // Counts starts since the engine was created, not since the last call; a restarted track would
    // show up as 2.
    int MusicStarts(const std::string& clip) {
        int n = 0;
        for (const auto& e : te.backend().recordingAudio().events())
            n += e.kind == engine::RecordingAudioDevice::Event::Kind::MusicStart && e.clip == clip;
        return n;
    }
    // Takes a pointer to the track member, such as &SoundManager::homeBGM. Call MakeInstance
    // first, as the instance is dereferenced without a check.
    bool Playing(engine::Ref<engine::AudioSource> SoundManager::*track) {
        return (SoundManager::Instance()->*track)->isPlaying();
    }
    casebook::test::TestEngine te;
};

TEST_F(SoundManagerTest, EveryOperationDoesNothingWithoutTheInstance) {
    SoundManager::PlayLevelMusic();
    SoundManager::RightSound();
    SoundManager::SetQuiet(true);
    // The switch just set has nowhere to be kept without an instance, so it still reads as off.
    EXPECT_FALSE(SoundManager::IsQuiet());
    EXPECT_TRUE(te.backend().recordingAudio().events().empty());
}

TEST_F(SoundManagerTest, OneTrackAtATimeAndNoRestart) {
    MakeInstance();
    SoundManager::PlayHomeMusic();
    EXPECT_TRUE(Playing(&SoundManager::homeBGM));
    SoundManager::PlayLevelMusic();
    EXPECT_FALSE(Playing(&SoundManager::homeBGM));
    EXPECT_TRUE(Playing(&SoundManager::levelBGM));
    SoundManager::PlayLevelMusic();
    // The playing state would be true after a restart too, so the start events are what show that
    // the second call did nothing.
    EXPECT_EQ(MusicStarts("level"), 1);
    SoundManager::StopLevelMusic();
    EXPECT_FALSE(Playing(&SoundManager::levelBGM));
    SoundManager::PlayChristmasMusic();
    EXPECT_TRUE(Playing(&SoundManager::christmasBGM));
}

TEST_F(SoundManagerTest, EffectsFollowTheQuietSwitchMusicDoesNot) {
    // Stored before the instance exists, so that the instance comes up already quiet.
    game::CPlayerPrefs::SetBool("is_quiet_sound", true);
    MakeInstance();
    EXPECT_TRUE(SoundManager::IsQuiet());
    SoundManager::WinSound();
    SoundManager::PlayLevelMusic();
    auto& audio = te.backend().recordingAudio();
    EXPECT_EQ(audio.EffectCount("win"), 0);
    EXPECT_EQ(MusicStarts("level"), 1);
    SoundManager::SetQuiet(false);
    struct Case {
        void (*play)();
        const char* clip;
    } cases[] = {{SoundManager::ClickSound, "click"},
                 {SoundManager::HintSound, "hint"},
                 {SoundManager::KeySound, "key"},
                 {SoundManager::RightSound, "right"},
                 {SoundManager::WrongSound, "wrong"},
                 {SoundManager::FailSound, "fail"},
                 {SoundManager::WinSound, "win"},
                 {SoundManager::CountDownSound, "countdown"},
                 {SoundManager::SpinSound, "spin"},
                 {SoundManager::SpinFinishSound, "spin_finish"},
                 {SoundManager::ClickNormal, "click_normal"},
                 {SoundManager::ClickTree, "click_tree"},
                 {SoundManager::ClickPerson, "click_person"},
                 {SoundManager::ClickWater, "click_water"}};
    // Each count must be exactly 2. For "win" this also shows that the call made while quiet was
    // dropped and not played later, which would have made 3.
    for (const Case& c : cases) {
        c.play();
        c.play();  // effects overlap: both play
        EXPECT_EQ(audio.EffectCount(c.clip), 2) << c.clip;
    }
}

}  // namespace
