#pragma once

#include <memory>
#include <string_view>

#include "engine/core/Engine.h"

namespace engine {

class AudioClip;
class AudioDevice;

// The engine's sound: hands each audio source its own music channel on the backend's
// device and plays one-shot effects, by clip or by resource name.
class Audio final : public EngineModule {
public:
    explicit Audio(Engine& engine);

    AudioDevice& device();
    // A channel number no other source uses.
    int AllocateChannel() { return nextChannel_++; }
    // Plays a clip once over whatever sounds; a null clip is ignored.
    void PlayEffect(const std::shared_ptr<AudioClip>& clip, float volume = 1.0f);
    // Plays the clip at a resource path once; false when there is no such clip.
    bool PlayEffect(std::string_view resourcePath, float volume = 1.0f);

private:
    Engine& engine_;
    int nextChannel_ = 1;
};

}  // namespace engine
