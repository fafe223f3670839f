/*
 * Forwards one-shot effects to the backend's device, clamping the volume to 0..1; the
 * resource-path form loads its clip and goes through the clip form.
 */
#include "engine/audio/Audio.h"

#include <algorithm>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDevice.h"
#include "engine/backend/Backend.h"
#include "engine/res/Resources.h"

namespace engine {

Audio::Audio(Engine& engine) : engine_(engine) {}

AudioDevice& Audio::device() { return engine_.backend().audio(); }

void Audio::PlayEffect(const std::shared_ptr<AudioClip>& clip, float volume) {
    if (clip) device().PlayEffect(clip, std::clamp(volume, 0.0f, 1.0f));
}

// A true result says the clip loaded, not that it sounded.
bool Audio::PlayEffect(std::string_view resourcePath, float volume) {
    auto clip = engine_.Get<Resources>().LoadAudioClip(resourcePath);
    PlayEffect(clip, volume);
    return clip != nullptr;
}

}  // namespace engine
