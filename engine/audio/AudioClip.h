#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

// A sound loaded from the resources: its name and encoded bytes (WAV or OGG). Backends
// decode it once on first play and keep their decoded form in `backendData`.
class AudioClip {
public:
    AudioClip(std::string name, std::vector<uint8_t> bytes);

    const std::string& name() const { return name_; }
    const std::vector<uint8_t>& bytes() const { return bytes_; }
    // Duration in seconds read from the WAV or Ogg Vorbis headers; 0 when unknown.
    float length() const { return length_; }

    // Decoded data owned by the backend that played the clip.
    std::shared_ptr<void> backendData;

private:
    std::string name_;
    std::vector<uint8_t> bytes_;
    float length_ = 0;
};

}  // namespace engine
