/*
 * Plays generated clips on the SDL audio device and compares its state with what SDL_mixer itself
 * reports. The fixture selects a driver that needs no sound card, and it must do so before a
 * device is created. Effects share mixer channels, whereas music is tracked by number and only the
 * most recent piece sounds. Clips hold their decoded data themselves, which is why some tests look
 * inside the clip.
 */
#include "engine/backend/sdl/SdlAudioDevice.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/core/Log.h"

namespace {

using engine::AudioClip;
using engine::SdlAudioDevice;

// A mono 16-bit WAV of a sine tone.
std::vector<uint8_t> SineWav(float seconds, int rate = 22050) {
    // One second at 22050 Hz gives 22050 samples, or 44100 bytes of data.
    const uint32_t samples = static_cast<uint32_t>(seconds * static_cast<float>(rate));
    const uint32_t dataBytes = samples * 2;
    std::vector<uint8_t> wav;
    // Appends raw bytes in the machine's own order, which is what WAV expects on a little-endian
    // machine.
    auto put = [&wav](const void* p, size_t n) {
        const auto* b = static_cast<const uint8_t*>(p);
        for (size_t i = 0; i < n; ++i) wav.push_back(b[i]);
    };
    auto u32 = [&put](uint32_t v) { put(&v, 4); };
    auto u16 = [&put](uint16_t v) { put(&v, 2); };
    put("RIFF", 4);
    // The header is 44 bytes, and this size leaves out the first 8 of them.
    u32(36 + dataBytes);
    put("WAVEfmt ", 8);
    u32(16);
    u16(1);  // PCM
    u16(1);  // mono
    u32(static_cast<uint32_t>(rate));
    u32(static_cast<uint32_t>(rate) * 2);
    u16(2);
    u16(16);
    put("data", 4);
    u32(dataBytes);
    for (uint32_t i = 0; i < samples; ++i) {
        // A peak of 8000 stays well inside the 16-bit range.
        auto s = static_cast<int16_t>(8000 * std::sin(2 * 3.14159265 * 440 * i / rate));
        put(&s, 2);
    }
    return wav;
}

// Counts warnings while it lives.
class WarningCounter {
public:
    WarningCounter() {
        engine::log::SetSink(
            [this](engine::LogLevel level, std::string_view) { count += level == engine::LogLevel::Warning; });
    }
    // The sink captures `this`, so it has to be removed before the counter goes away.
    ~WarningCounter() { engine::log::SetSink({}); }
    int count = 0;
};

class SdlAudioDeviceTest : public ::testing::Test {
protected:
    // The dummy driver mixes in real time without a sound card.
    void SetUp() override { setenv("SDL_AUDIODRIVER", "dummy", 1); }
};

TEST_F(SdlAudioDeviceTest, EffectsDecodeOnceAndOverlap) {
    SdlAudioDevice device(true);
    ASSERT_TRUE(device.isOpen());
    auto clip = std::make_shared<AudioClip>("Sounds/tap", SineWav(2.0f));
    device.PlayEffect(clip, 1.0f);
    ASSERT_TRUE(clip->backendData);
    const void* decoded = clip->backendData.get();
    // More effects at once than the first channel allocation holds: none is dropped.
    for (int i = 1; i < SdlAudioDevice::FIRST_CHANNELS + 8; ++i) device.PlayEffect(clip, 0.5f);
    EXPECT_EQ(clip->backendData.get(), decoded);
    // One play before the loop and FIRST_CHANNELS + 7 in it. The clip lasts 2 s, so the first
    // should still be sounding when the last begins.
    EXPECT_EQ(Mix_Playing(-1), SdlAudioDevice::FIRST_CHANNELS + 8);
}

TEST_F(SdlAudioDeviceTest, UndecodableClipIsReportedOnceAndStaysSilent) {
    SdlAudioDevice device(true);
    ASSERT_TRUE(device.isOpen());
    auto clip = std::make_shared<AudioClip>("Sounds/broken", std::vector<uint8_t>{'n', 'o', 'p', 'e'});
    WarningCounter warnings;
    for (int i = 0; i < 5; ++i) device.PlayEffect(clip, 1.0f);
    EXPECT_EQ(warnings.count, 1);
    EXPECT_EQ(Mix_Playing(-1), 0);
    device.PlayMusic(4, clip, true, 1.0f);
    // Music reports the broken clip separately from effects, which adds one warning to the first.
    EXPECT_EQ(warnings.count, 2);
    EXPECT_FALSE(Mix_PlayingMusic());
}

TEST_F(SdlAudioDeviceTest, MostRecentMusicSoundsAndTheOneBelowComesBack) {
    SdlAudioDevice device(true);
    ASSERT_TRUE(device.isOpen());
    auto theme = std::make_shared<AudioClip>("Music/theme", SineWav(1.0f));
    auto level = std::make_shared<AudioClip>("Music/level", SineWav(1.0f));
    device.PlayMusic(1, theme, true, 0.8f);
    EXPECT_TRUE(device.IsMusicPlaying(1));
    EXPECT_TRUE(Mix_PlayingMusic());
    device.PlayMusic(2, level, true, 0.5f);
    EXPECT_TRUE(device.IsMusicPlaying(2));
    // MIX_MAX_VOLUME is 128, so 0.5 gives 64, and 0.25 below gives 32.
    EXPECT_EQ(Mix_VolumeMusic(-1), MIX_MAX_VOLUME / 2);
    device.SetMusicVolume(2, 0.25f);
    EXPECT_EQ(Mix_VolumeMusic(-1), 32);
    device.StopMusic(2);
    EXPECT_FALSE(device.IsMusicPlaying(2));
    EXPECT_TRUE(device.IsMusicPlaying(1));
    EXPECT_TRUE(Mix_PlayingMusic());
    // The theme returns at its own volume, 0.8 * 128 = 102.4, rounded to 102, and not at the one
    // last set for the level music.
    EXPECT_EQ(Mix_VolumeMusic(-1), std::lround(0.8 * MIX_MAX_VOLUME));
    device.StopMusic(1);
    EXPECT_FALSE(device.IsMusicPlaying(1));
    EXPECT_FALSE(Mix_PlayingMusic());
}

TEST_F(SdlAudioDeviceTest, ClipsOutliveTheirDeviceAndPlayOnTheNextOne) {
    auto clip = std::make_shared<AudioClip>("Sounds/tap", SineWav(0.5f));
    {
        // This device is destroyed at the end of the block, while the clip lives on and must still
        // play on the next one.
        SdlAudioDevice first(true);
        first.PlayEffect(clip, 1.0f);
    }
    SdlAudioDevice second(true);
    ASSERT_TRUE(second.isOpen());
    second.PlayEffect(clip, 1.0f);
    EXPECT_EQ(Mix_Playing(-1), 1);
}

TEST_F(SdlAudioDeviceTest, NoOutputDeviceMeansSilenceNotFailure) {
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    // Created before the device, since the warning to be counted comes from opening it.
    WarningCounter warnings;
    SdlAudioDevice device(true);
    EXPECT_FALSE(device.isOpen());
    EXPECT_EQ(warnings.count, 1);
    auto clip = std::make_shared<AudioClip>("Music/theme", SineWav(0.2f));
    device.PlayEffect(clip, 1.0f);
    device.PlayMusic(3, clip, true, 1.0f);
    EXPECT_TRUE(device.IsMusicPlaying(3));  // the game still sees its music as playing
    device.StopMusic(3);
    EXPECT_FALSE(device.IsMusicPlaying(3));
    // Still one: playing without an output must not warn again.
    EXPECT_EQ(warnings.count, 1);
}

}  // namespace
