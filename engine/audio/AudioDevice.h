#pragma once

#include <memory>
#include <string>

namespace engine {

class AudioClip;

// What a backend offers for sound: one music stream that loops and any number of
// overlapping one-shot effects. A device that cannot play stays silent.
class AudioDevice {
public:
    virtual ~AudioDevice() = default;
    // Starts a music channel; `channel` identifies the caller's player so several
    // players can hold their own track (only the most recently started one sounds).
    virtual void PlayMusic(int channel, const std::shared_ptr<AudioClip>& clip, bool loop, float volume) = 0;
    virtual void StopMusic(int channel) = 0;
    virtual bool IsMusicPlaying(int channel) const = 0;
    virtual void SetMusicVolume(int channel, float volume) = 0;
    virtual void PlayEffect(const std::shared_ptr<AudioClip>& clip, float volume) = 0;
};

}  // namespace engine
