#include "engine/audio/AudioClip.h"

#include <cstring>
#include <span>

namespace engine {

namespace {

uint32_t Le32(const uint8_t* p) {
    return uint32_t{p[0]} | (uint32_t{p[1]} << 8) | (uint32_t{p[2]} << 16) | (uint32_t{p[3]} << 24);
}

uint64_t Le64(const uint8_t* p) { return uint64_t{Le32(p)} | (uint64_t{Le32(p + 4)} << 32); }

// RIFF/WAVE: the data chunk's size over the format chunk's byte rate.
float WavLength(std::span<const uint8_t> b) {
    if (b.size() < 12 || std::memcmp(b.data(), "RIFF", 4) != 0 || std::memcmp(b.data() + 8, "WAVE", 4) != 0) return 0;
    uint32_t byteRate = 0;
    size_t pos = 12;
    while (pos + 8 <= b.size()) {
        uint32_t size = Le32(b.data() + pos + 4);
        if (std::memcmp(b.data() + pos, "fmt ", 4) == 0 && size >= 16 && pos + 8 + 16 <= b.size()) {
            byteRate = Le32(b.data() + pos + 8 + 8);
        } else if (std::memcmp(b.data() + pos, "data", 4) == 0) {
            // A streamed file may leave the size open; the rest of the file is the data then.
            uint64_t available = b.size() - (pos + 8);
            uint64_t dataSize = size == 0xFFFFFFFFu || size > available ? available : size;
            return byteRate ? static_cast<float>(static_cast<double>(dataSize) / byteRate) : 0;
        }
        pos += 8 + static_cast<size_t>(size) + (size & 1);
    }
    return 0;
}

// Ogg Vorbis: the last page's granule position (samples) over the identification header's rate.
float OggLength(std::span<const uint8_t> b) {
    constexpr size_t PAGE_HEADER = 27;
    if (b.size() < PAGE_HEADER + 1 + 16 || std::memcmp(b.data(), "OggS", 4) != 0) return 0;
    size_t segments = b[26];
    size_t packet = PAGE_HEADER + segments;
    if (packet + 16 > b.size() || b[packet] != 1 || std::memcmp(b.data() + packet + 1, "vorbis", 6) != 0) return 0;
    uint32_t rate = Le32(b.data() + packet + 12);
    if (rate == 0) return 0;
    for (size_t pos = b.size() - PAGE_HEADER; pos > 0; --pos) {
        if (std::memcmp(b.data() + pos, "OggS", 4) != 0) continue;
        uint64_t granule = Le64(b.data() + pos + 6);
        if (granule == ~uint64_t{0}) continue;
        return static_cast<float>(static_cast<double>(granule) / rate);
    }
    return 0;
}

}  // namespace

AudioClip::AudioClip(std::string name, std::vector<uint8_t> bytes) : name_(std::move(name)), bytes_(std::move(bytes)) {
    length_ = WavLength(bytes_);
    if (length_ == 0) length_ = OggLength(bytes_);
}

}  // namespace engine
