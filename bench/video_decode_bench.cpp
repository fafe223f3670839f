// One frame of the cross-promotion video: decoding the next frame of a shipped 360 x 360
// clip into its texture, and decoding plus uploading it through the SDL backend's software
// renderer (one textured quad) against the floor of drawing that quad with nothing new to
// upload. The target is a decoded and uploaded frame within 2 ms.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

#include "engine/backend/sdl/SdlBackend.h"
#include "engine/gfx/DrawList.h"
#include "engine/gfx/Texture.h"
#include "engine/video/VideoDecoder.h"

namespace {

const std::filesystem::path CLIP = std::filesystem::path(CASEBOOK_SOURCE_DIR) / "host/offers/media/paper_trail.mp4";
constexpr int SIZE = 360;

std::unique_ptr<engine::VideoDecoder> OpenClip(benchmark::State& state) {
    std::string error;
    auto decoder = engine::VideoDecoder::Open(CLIP, SIZE, SIZE, &error);
    if (!decoder) state.SkipWithError(error.c_str());
    return decoder;
}

// The interstitial's video quad on a 1080 x 1920 frame.
engine::DrawList VideoQuad(const engine::Texture* texture) {
    engine::DrawList list;
    list.screenSize = {1080, 1920};
    engine::DrawBatch batch;
    batch.texture = texture;
    list.batches.push_back(batch);
    const float x = 160, y = 420, w = 760, h = 760;
    list.vertices = {{{x, y}, {0, 0}, 0xFFFFFFFF},
                     {{x + w, y}, {1, 0}, 0xFFFFFFFF},
                     {{x + w, y + h}, {1, 1}, 0xFFFFFFFF},
                     {{x, y + h}, {0, 1}, 0xFFFFFFFF}};
    list.indices = {0, 1, 2, 0, 2, 3};
    list.batches.back().indexCount = 6;
    return list;
}

std::unique_ptr<engine::SdlBackend> Offscreen() {
    engine::SdlBackendOptions options;
    options.mode = engine::SdlBackendOptions::Mode::Offscreen;
    options.size = {1080, 1920};
    options.audio = false;
    return engine::SdlBackend::Create(options);
}

void BM_DecodeFrame(benchmark::State& state) {
    auto decoder = OpenClip(state);
    if (!decoder) return;
    engine::Texture frame(SIZE, SIZE);
    for (auto _ : state) benchmark::DoNotOptimize(decoder->DecodeNextFrame(frame, true));
}
BENCHMARK(BM_DecodeFrame)->Unit(benchmark::kMillisecond);

// The floor: the quad drawn again with its texture already uploaded.
void BM_DrawQuadOnly(benchmark::State& state) {
    auto frame = std::make_shared<engine::Texture>(SIZE, SIZE);
    auto backend = Offscreen();
    engine::DrawList list = VideoQuad(frame.get());
    backend->Render(list);
    for (auto _ : state) backend->Render(list);
}
BENCHMARK(BM_DrawQuadOnly)->Unit(benchmark::kMillisecond);

void BM_DecodeUploadAndDrawFrame(benchmark::State& state) {
    auto decoder = OpenClip(state);
    if (!decoder) return;
    auto frame = std::make_shared<engine::Texture>(SIZE, SIZE);
    auto backend = Offscreen();
    engine::DrawList list = VideoQuad(frame.get());
    for (auto _ : state) {
        decoder->DecodeNextFrame(*frame, true);
        backend->Render(list);
    }
}
BENCHMARK(BM_DecodeUploadAndDrawFrame)->Unit(benchmark::kMillisecond);

}  // namespace
