/*
 * Plays sounds through AudioSource and Audio on a headless backend and checks what its recording
 * device noted. Looping sources show up there as music start and stop events on a channel,
 * one-shot and non-looping sounds as effects counted by clip name. The fixture's AssetFolder
 * supplies the engine, the asset files and the passing of time, so a test decides when a clip has
 * run out. Asset files are written before the call that loads them by name.
 */
#include "engine/audio/AudioSource.h"

#include <gtest/gtest.h>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioClip.h"
#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/core/GameObject.h"
#include "engine/res/Resources.h"
#include "tests/engine/res/AssetFolder.h"

using namespace engine;
using casebook::test::AssetFolder;
using Kind = RecordingAudioDevice::Event::Kind;

namespace {

// Half a second of 8 kHz mono silence.
std::vector<uint8_t> HalfSecondWav() {
    std::vector<uint8_t> v = {'R', 'I', 'F', 'F', 0,  0, 0,   0,   'W', 'A',  'V',  'E',  'f', 'm',  't',
                              ' ', 16,  0,   0,   0,  1, 0,   1,   0,   0x40, 0x1F, 0,    0,   0x80, 0x3E,
                              0,   0,   2,   0,   16, 0, 'd', 'a', 't', 'a',  0x40, 0x1F, 0,   0};
    // resize fills the new bytes with zeros, which is silence: 4000 samples of two bytes each are
    // half a second at 8000 a second.
    v.resize(v.size() + 8000);
    return v;
}

class AudioSourceTest : public ::testing::Test {
protected:
    // The cast is unchecked and relies on the folder's engine running on the headless backend.
    RecordingAudioDevice& device() { return static_cast<HeadlessBackend&>(folder->backend()).recordingAudio(); }
    std::shared_ptr<AudioClip> Clip(const std::string& name) {
        return std::make_shared<AudioClip>(name, HalfSecondWav());
    }
    AssetFolder folder;
};

TEST_F(AudioSourceTest, LoopingSourcesHoldTheirOwnMusicChannel) {
    GameObject* home = GameObject::Create("HomeBGM");
    auto* homeMusic = home->AddComponent<AudioSource>();
    GameObject* level = GameObject::Create("LevelBGM");
    auto* levelMusic = level->AddComponent<AudioSource>();
    for (auto* s : {homeMusic, levelMusic}) s->loop = true;
    homeMusic->clip = Clip("home");
    levelMusic->clip = Clip("level");

    homeMusic->Play();
    levelMusic->Play();
    EXPECT_NE(homeMusic->channel(), levelMusic->channel());
    EXPECT_TRUE(homeMusic->isPlaying());
    EXPECT_TRUE(levelMusic->isPlaying());
    homeMusic->Stop();
    EXPECT_FALSE(homeMusic->isPlaying());
    EXPECT_TRUE(levelMusic->isPlaying());
    homeMusic->Stop();  // stopping twice records nothing more

    const auto& events = device().events();
    // Two starts and one stop; the repeated Stop added none.
    ASSERT_EQ(events.size(), 3u);
    EXPECT_EQ(events[0].kind, Kind::MusicStart);
    EXPECT_EQ(events[0].clip, "home");
    EXPECT_TRUE(events[0].loop);
    EXPECT_EQ(events[1].clip, "level");
    EXPECT_EQ(events[2].kind, Kind::MusicStop);
    // The source still reports its channel after it has stopped.
    EXPECT_EQ(events[2].channel, homeMusic->channel());

    // Deactivating the node stops its track.
    level->SetActive(false);
    EXPECT_FALSE(levelMusic->isPlaying());
}

TEST_F(AudioSourceTest, EffectsOverlapRespectMuteAndLastTheirLength) {
    GameObject* node = GameObject::Create("SoundEffect");
    auto* effects = node->AddComponent<AudioSource>();
    effects->PlayOneShot(Clip("click"));
    effects->PlayOneShot(Clip("click"));
    effects->PlayOneShot(nullptr);
    // Two, not one: the second click does not replace the first, and the null clip adds nothing to
    // the count.
    EXPECT_EQ(device().EffectCount("click"), 2);
    // One-shots do not count as the source's own playback, which is what isPlaying() reports.
    EXPECT_FALSE(effects->isPlaying());

    effects->mute = true;
    effects->PlayOneShot(Clip("click"));
    EXPECT_EQ(device().EffectCount("click"), 2);
    effects->mute = false;

    effects->clip = Clip("win");
    effects->Play();
    // Without loop, Play() goes out as an effect and not as music.
    EXPECT_EQ(device().EffectCount("win"), 1);
    folder->RunFrames(1);
    EXPECT_TRUE(effects->isPlaying());
    // The clip lasts 0.5 s: after 0.4 s it still plays, and 0.2 s more brings the total past its
    // end.
    folder->Advance(0.4);
    EXPECT_TRUE(effects->isPlaying());
    folder->Advance(0.2);
    EXPECT_FALSE(effects->isPlaying());
}

TEST_F(AudioSourceTest, TemplateSourcesPlayOnAwakeWhenEnabledAndStopWhenDisabled) {
    folder.WriteBytes("Sounds/home.wav", HalfSecondWav());
    folder.Write("Prefabs/Music.json", R"({"name": "Music", "components": [
        {"type": "AudioSource", "clip": "Sounds/home", "loop": true, "volume": 0.5, "mute": false, "playOnAwake": true}]})");
    GameObject* prefab = folder->Get<Resources>().LoadPrefab("Prefabs/Music");
    ASSERT_NE(prefab, nullptr) << (folder.logged.empty() ? "" : folder.logged[0]);
    auto* dormant = prefab->GetComponent<AudioSource>();
    EXPECT_FLOAT_EQ(dormant->volume, 0.5f);
    EXPECT_TRUE(device().events().empty());  // templates never play

    GameObject* music = GameObject::Instantiate(*prefab);
    auto* source = music->GetComponent<AudioSource>();
    ASSERT_NE(source, nullptr);
    // The copy shares the template's clip object instead of holding one of its own.
    EXPECT_EQ(source->clip, dormant->clip);
    EXPECT_TRUE(source->isPlaying());
    ASSERT_EQ(device().events().size(), 1u);
    EXPECT_EQ(device().events()[0].clip, "home");
    music->SetActive(false);
    EXPECT_FALSE(source->isPlaying());
    music->SetActive(true);
    EXPECT_TRUE(source->isPlaying());
    // Start, stop and start again: reactivating the node plays the clip anew.
    EXPECT_EQ(device().events().size(), 3u);
    GameObject::Destroy(music);
    // The stop is looked for after a frame has run, not straight after Destroy.
    folder->RunFrames(1);
    EXPECT_EQ(device().events().back().kind, Kind::MusicStop);
}

TEST_F(AudioSourceTest, EffectsPlayByResourceName) {
    folder.WriteBytes("Sounds/right.wav", HalfSecondWav());
    Audio& audio = folder->Get<Audio>();
    EXPECT_TRUE(audio.PlayEffect("Sounds/right"));
    EXPECT_FALSE(audio.PlayEffect("Sounds/none"));
    // The device knows the clip by the last part of its resource name, without the folder.
    EXPECT_EQ(device().EffectCount("right"), 1);
}

}  // namespace
