#pragma once

#include <memory>

#include "engine/core/Component.h"

namespace engine {

class AudioClip;

// A sound player on a node. A looping source holds a music channel of the device (only
// the most recently started channel sounds); a non-looping Play and PlayOneShot play
// effects that overlap freely. Disabling the source stops its channel; with playOnAwake
// it starts again whenever it is enabled.
class AudioSource : public Component {
public:
    std::shared_ptr<AudioClip> clip;
    bool loop = false;
    float volume = 1.0f;  // 0..1
    bool mute = false;
    bool playOnAwake = true;

    // Starts `clip` from the beginning (restarting it if it plays).
    void Play();
    void Stop();
    // Plays another clip once at volume * volumeScale without touching `clip`.
    void PlayOneShot(const std::shared_ptr<AudioClip>& oneShot, float volumeScale = 1.0f);
    // A looping clip plays until stopped; a non-looping one for its length.
    bool isPlaying() const;
    // The music channel this source uses on the device (0 until it first plays a loop).
    int channel() const { return channel_; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    float EffectiveVolume() const;

    int channel_ = 0;
    bool onChannel_ = false;
    float appliedVolume_ = -1;
    double onceEndsAt_ = -1;  // real time at which a non-looping Play ends
};

}  // namespace engine
