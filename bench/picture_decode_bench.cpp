// Decoding the level pictures: a 1024 x 683 photo from JPEG (the floor of a level load),
// a 135 x 135 difference patch from PNG, and the same photo read out of a picture pack.
#include <benchmark/benchmark.h>
#include <zip.h>

#include <cmath>
#include <filesystem>
#include <random>

#include "engine/gfx/Texture.h"
#include "engine/res/AssetBundle.h"

namespace {

// Smooth shapes plus grain, so the JPEG compresses about as much as a photograph does.
engine::Texture PhotoLike(int w, int h) {
    engine::Texture t(w, h);
    std::mt19937 rng(3);
    std::uniform_int_distribution<int> grain(-12, 12);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            double v = 0.5 + 0.25 * std::sin(x * 0.013) * std::cos(y * 0.021) + 0.2 * std::sin((x + y) * 0.004);
            auto channel = [&](double k) { return uint32_t(std::clamp(int(255 * v * k) + grain(rng), 0, 255)); };
            t.SetPixel(x, y, channel(1.0) << 24 | channel(0.8) << 16 | channel(0.6) << 8 | 0xFF);
        }
    }
    return t;
}

const std::vector<uint8_t>& PhotoJpeg() {
    static const std::vector<uint8_t> bytes = PhotoLike(1024, 683).EncodeJpeg(88);
    return bytes;
}

void DecodePhotoJpeg(benchmark::State& state) {
    const auto& bytes = PhotoJpeg();
    for (auto _ : state) benchmark::DoNotOptimize(engine::Texture::Decode(bytes));
    state.counters["bytes"] = double(bytes.size());
}
BENCHMARK(DecodePhotoJpeg)->Unit(benchmark::kMillisecond);

void DecodePatchPng(benchmark::State& state) {
    static const std::vector<uint8_t> bytes = PhotoLike(135, 135).EncodePng();
    for (auto _ : state) benchmark::DoNotOptimize(engine::Texture::Decode(bytes));
}
BENCHMARK(DecodePatchPng)->Unit(benchmark::kMicrosecond);

void OpenPackAndDecodePhoto(benchmark::State& state) {
    auto file = std::filesystem::temp_directory_path() / "casebook_bench_pack_000";
    int error = 0;
    zip_t* zip = zip_open(file.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    for (int k = 1; k <= 10; ++k) {
        const auto& bytes = PhotoJpeg();
        std::string name = "Level_00" + std::to_string(k - 1) + "a.jpg";
        zip_file_add(zip, name.c_str(), zip_source_buffer(zip, bytes.data(), bytes.size(), 0), 0);
    }
    zip_close(zip);
    for (auto _ : state) {
        auto bundle = engine::AssetBundle::Open(file, "pictures/pack_000");
        std::vector<uint8_t> bytes;
        bundle->ReadBytes("Level_003a", bytes);
        benchmark::DoNotOptimize(engine::Texture::Decode(bytes));
    }
    std::filesystem::remove(file);
}
BENCHMARK(OpenPackAndDecodePhoto)->Unit(benchmark::kMillisecond);

}  // namespace
