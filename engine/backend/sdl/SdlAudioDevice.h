#pragma once

#include <memory>
#include <vector>

#include "engine/audio/AudioDevice.h"

namespace engine {

// Sound through SDL_mixer: looping music streamed from the clip's bytes and overlapping
// effects decoded once per clip. Without an output device it stays silent but keeps
// track of what plays, so the game behaves the same.
class SdlAudioDevice final : public AudioDevice {
public:
    // `open` false makes a silent device (offscreen rendering, tests).
    explicit SdlAudioDevice(bool open);
    ~SdlAudioDevice() override;
    SdlAudioDevice(const SdlAudioDevice&) = delete;
    SdlAudioDevice& operator=(const SdlAudioDevice&) = delete;

    bool isOpen() const { return open_; }

    void PlayMusic(int channel, const std::shared_ptr<AudioClip>& clip, bool loop, float volume) override;
    void StopMusic(int channel) override;
    bool IsMusicPlaying(int channel) const override;
    void SetMusicVolume(int channel, float volume) override;
    void PlayEffect(const std::shared_ptr<AudioClip>& clip, float volume) override;

    // Effects started since the device was made (played or, when silent, skipped).
    int effectsStarted() const { return effectsStarted_; }

    static constexpr int FIRST_CHANNELS = 32;
    static constexpr int MAX_CHANNELS = 256;

private:
    struct Track {
        int channel;
        std::shared_ptr<AudioClip> clip;  // keeps the streamed bytes alive
        bool loop;
        float volume;
    };
    struct Decoded;
    struct Stream;

    // Sounds the most recently started track (the others wait behind it).
    void SoundTop();
    void StopStream();
    std::shared_ptr<Decoded> DecodedEffect(AudioClip& clip);

    bool open_ = false;
    std::shared_ptr<const int> token_ =
        std::make_shared<const int>(0);  // tells this device's decoded data from others'
    std::vector<Track> tracks_;          // started order; the last one sounds
    std::unique_ptr<Stream> stream_;
    std::vector<std::weak_ptr<Decoded>> decoded_;  // released before the mixer closes
    int channels_ = 0;
    int effectsStarted_ = 0;
};

}  // namespace engine
