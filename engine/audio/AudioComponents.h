#pragma once

namespace engine {

// Registers the audio folder's component types and their template fields.
void RegisterAudioComponents();

}  // namespace engine
