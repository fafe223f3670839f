/*
 * Turns a source's plain fields into device calls along two paths. A loop holds a music channel,
 * tracked by onChannel_, while a one-shot Play is handed off as an effect and its end time is
 * kept. Play begins with Stop, so at most one of the two states is set.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDevice.h"
#include "engine/core/Engine.h"

namespace engine {

float AudioSource::EffectiveVolume() const { return mute ? 0.0f : std::clamp(volume, 0.0f, 1.0f); }

void AudioSource::Play() {
    Stop();
    if (!clip) return;
    Audio& audio = engine().Get<Audio>();
    if (loop) {
        if (channel_ == 0) channel_ = audio.AllocateChannel();
        appliedVolume_ = EffectiveVolume();
        audio.device().PlayMusic(channel_, clip, true, appliedVolume_);
        onChannel_ = true;
        return;
    }
    if (!mute) audio.PlayEffect(clip, EffectiveVolume());
    // A muted one-shot still runs its time. A clip of unknown length 0 counts as finished at once.
    onceEndsAt_ = engine().time().realtimeSinceStartup() + clip->length();
}

void AudioSource::Stop() {
    if (onChannel_) {
        engine().Get<Audio>().device().StopMusic(channel_);
        onChannel_ = false;
    }
    // An effect already handed to the device is not cut off; its timing alone is dropped.
    onceEndsAt_ = -1;
}

void AudioSource::PlayOneShot(const std::shared_ptr<AudioClip>& oneShot, float volumeScale) {
    if (!oneShot || mute) return;
    // Volume 0.5 with scale 3 gives 1.5, which Audio clamps to 1.
    engine().Get<Audio>().PlayEffect(oneShot, EffectiveVolume() * std::max(volumeScale, 0.0f));
}

bool AudioSource::isPlaying() const {
    if (onChannel_) return engine().Get<Audio>().device().IsMusicPlaying(channel_);
    return onceEndsAt_ >= 0 && engine().time().realtimeSinceStartup() < onceEndsAt_;
}

void AudioSource::OnEnable() {
    if (playOnAwake && clip) Play();
}

void AudioSource::OnDisable() { Stop(); }

void AudioSource::Update() {
    // Volume and mute are plain fields; a playing channel follows their changes.
    if (onChannel_ && EffectiveVolume() != appliedVolume_) {
        appliedVolume_ = EffectiveVolume();
        engine().Get<Audio>().device().SetMusicVolume(channel_, appliedVolume_);
    }
}

}  // namespace engine
