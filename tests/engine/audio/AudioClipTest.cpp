/*
 * Builds small WAV and Ogg files byte by byte in memory and checks the playing time that AudioClip
 * works out from them. The Put helpers append little-endian fields, Wav and Ogg assemble whole
 * files from those fields, and the tests pass the bytes on either intact or cut short. A length of
 * 0 is the expected answer when the headers can't be read.
 */
#include "engine/audio/AudioClip.h"

#include <gtest/gtest.h>

#include <cstring>

using namespace engine;

namespace {

void Put32(std::vector<uint8_t>& v, uint32_t x) {
    // Lowest byte first: 8000 is 0x1F40 and becomes 40 1F 00 00.
    for (int i = 0; i < 4; ++i) v.push_back(uint8_t(x >> (8 * i)));
}
void Put16(std::vector<uint8_t>& v, uint16_t x) {
    v.push_back(uint8_t(x));
    v.push_back(uint8_t(x >> 8));
}
void PutTag(std::vector<uint8_t>& v, const char* tag) { v.insert(v.end(), tag, tag + 4); }

// A PCM WAV of silence; `extraChunk` puts a chunk between the format and the data.
std::vector<uint8_t> Wav(uint32_t rate, uint16_t channels, uint32_t frames, bool extraChunk = false) {
    std::vector<uint8_t> v;
    PutTag(v, "RIFF");
    // The RIFF size stays 0, so the expected lengths can't depend on it.
    Put32(v, 0);
    PutTag(v, "WAVE");
    PutTag(v, "fmt ");
    Put32(v, 16);
    Put16(v, 1);
    Put16(v, channels);
    Put32(v, rate);
    Put32(v, rate * channels * 2);
    Put16(v, uint16_t(channels * 2));
    Put16(v, 16);
    if (extraChunk) {
        PutTag(v, "LIST");
        // The stated size is 3 but four bytes follow, because RIFF pads chunks to even sizes. A
        // reader that steps only 3 bytes misses the data tag.
        Put32(v, 3);
        v.insert(v.end(), {1, 2, 3, 0});  // odd size, padded
    }
    PutTag(v, "data");
    Put32(v, frames * channels * 2);
    v.resize(v.size() + frames * channels * 2);
    return v;
}

// An Ogg stream with a Vorbis identification page and a last page at `samples`.
std::vector<uint8_t> Ogg(uint32_t rate, uint64_t samples) {
    std::vector<uint8_t> v;
    auto page = [&](uint64_t granule, const std::vector<uint8_t>& packet) {
        PutTag(v, "OggS");
        v.push_back(0);
        v.push_back(0);
        Put32(v, uint32_t(granule));
        Put32(v, uint32_t(granule >> 32));
        Put32(v, 1);
        Put32(v, 0);
        Put32(v, 0);
        v.push_back(1);
        // One length byte describes the whole packet, so packets must stay under 255 bytes.
        v.push_back(uint8_t(packet.size()));
        v.insert(v.end(), packet.begin(), packet.end());
    };
    std::vector<uint8_t> id = {1, 'v', 'o', 'r', 'b', 'i', 's', 0, 0, 0, 0, 2};
    Put32(id, rate);
    id.resize(30);
    page(0, id);
    page(samples / 2, std::vector<uint8_t>(40, 7));
    page(samples, std::vector<uint8_t>(40, 9));
    return v;
}

TEST(AudioClip, LengthComesFromTheWavOrOggHeaders) {
    EXPECT_FLOAT_EQ(AudioClip("a", Wav(8000, 1, 4000)).length(), 0.5f);
    EXPECT_FLOAT_EQ(AudioClip("b", Wav(44100, 2, 44100 * 3, true)).length(), 3.0f);
    // 120000 samples / 48000 = 2.5 s. The middle page's 60000 would give 1.25 s.
    EXPECT_FLOAT_EQ(AudioClip("c", Ogg(48000, 48000 * 5 / 2)).length(), 2.5f);
}

TEST(AudioClip, UnknownOrCutHeadersGiveNoLength) {
    std::vector<uint8_t> cut = Wav(8000, 1, 4000);
    cut.resize(30);
    std::vector<uint8_t> oggStart = Ogg(48000, 100);
    // The page header takes 28 bytes, so two packet bytes remain and the sample rate is gone.
    oggStart.resize(30);
    const std::vector<uint8_t> cases[] = {{}, {'R', 'I', 'F', 'F'}, cut, std::vector<uint8_t>(100, 0xAB), oggStart};
    for (const auto& bytes : cases) EXPECT_EQ(AudioClip("x", bytes).length(), 0.0f) << bytes.size();
    // A data chunk longer than the file counts what is there.
    std::vector<uint8_t> shortData = Wav(8000, 1, 8000);
    // The header still promises 16000 bytes, or 1 s. The 8000 left hold 4000 samples, or 0.5 s.
    shortData.resize(shortData.size() - 8000);
    EXPECT_FLOAT_EQ(AudioClip("y", shortData).length(), 0.5f);
}

}  // namespace
