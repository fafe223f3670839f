// One frame of the cross-promotion video, for each shipped 360 x 360 clip (argument 0, 1, 2):
// - DecodeFrame: the next frame decoded into its texture;
// - DecodeAndUploadFrame: decoded and copied into the SDL software renderer's texture, drawn
//   as a 4 x 4 quad on a 16 x 16 frame so the upload is nearly all of the draw; the target
//   is this within 2 ms. `slowest_ms` is the slowest single frame in wall time (a key frame,
//   the loop's rewind, or the thread put aside on a busy machine), `slowest_cpu_ms` the same
//   in the thread's CPU time, `uploads` the uploads per frame (1: every frame reached the
//   renderer);
// - UploadOnly: one decoded frame marked changed and uploaded again;
// - DecodeUploadAndDrawFrame: as the interstitial shows it (760 x 760 on 1080 x 1920),
//   against DrawQuadOnly, the floor of drawing that quad with nothing new to upload.
#include <benchmark/benchmark.h>

#include <time.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <memory>

#include "engine/backend/sdl/SdlBackend.h"
#include "engine/backend/sdl/SdlTextureCache.h"
#include "engine/gfx/DrawList.h"
#include "engine/gfx/Texture.h"
#include "engine/video/VideoDecoder.h"

namespace {

constexpr const char* CLIPS[] = {"paper_trail", "night_train", "lighthouse"};
constexpr int SIZE = 360;

std::unique_ptr<engine::VideoDecoder> OpenClip(benchmark::State& state) {
    const auto file = std::filesystem::path(CASEBOOK_SOURCE_DIR) / "host/offers/media" /
                      (std::string(CLIPS[state.range(0)]) + ".mp4");
    std::string error;
    auto decoder = engine::VideoDecoder::Open(file, SIZE, SIZE, &error);
    if (!decoder) state.SkipWithError(error.c_str());
    state.SetLabel(CLIPS[state.range(0)]);
    return decoder;
}

double ThreadCpuMs() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

struct Screen {
    engine::Vec2i size;
    float x, y, side;  // where the video's square goes
};
// The interstitial's video quad on a 1080 x 1920 frame.
constexpr Screen INTERSTITIAL{{1080, 1920}, 160, 420, 760};
// A 4 x 4 quad on a 16 x 16 frame: clearing and drawing it cost next to nothing, the texture
// is still uploaded whole.
constexpr Screen TINY{{16, 16}, 4, 4, 4};

engine::DrawList VideoQuad(const engine::Texture* texture, const Screen& screen) {
    engine::DrawList list;
    list.screenSize = screen.size;
    engine::DrawBatch batch;
    batch.texture = texture;
    list.batches.push_back(batch);
    const float x = screen.x, y = screen.y, w = screen.side, h = screen.side;
    list.vertices = {{{x, y}, {0, 0}, 0xFFFFFFFF},
                     {{x + w, y}, {1, 0}, 0xFFFFFFFF},
                     {{x + w, y + h}, {1, 1}, 0xFFFFFFFF},
                     {{x, y + h}, {0, 1}, 0xFFFFFFFF}};
    list.indices = {0, 1, 2, 0, 2, 3};
    list.batches.back().indexCount = 6;
    return list;
}

// The video's texture on an offscreen SDL backend, drawn by one quad where `screen` puts it.
struct VideoOnScreen {
    explicit VideoOnScreen(const Screen& screen)
        : frame(std::make_shared<engine::Texture>(SIZE, SIZE)), list(VideoQuad(frame.get(), screen)) {
        engine::SdlBackendOptions options;
        options.mode = engine::SdlBackendOptions::Mode::Offscreen;
        options.size = screen.size;
        options.audio = false;
        backend = engine::SdlBackend::Create(options);
    }
    void Render() { backend->Render(list); }

    std::shared_ptr<engine::Texture> frame;
    engine::DrawList list;
    std::unique_ptr<engine::SdlBackend> backend;
};

void BM_DecodeFrame(benchmark::State& state) {
    auto decoder = OpenClip(state);
    if (!decoder) return;
    engine::Texture frame(SIZE, SIZE);
    for (auto _ : state) benchmark::DoNotOptimize(decoder->DecodeNextFrame(frame, true));
}
BENCHMARK(BM_DecodeFrame)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

// The floor: the quad drawn again with its texture already uploaded.
void BM_DrawQuadOnly(benchmark::State& state) {
    VideoOnScreen video(INTERSTITIAL);
    video.Render();
    for (auto _ : state) video.Render();
}
BENCHMARK(BM_DrawQuadOnly)->Unit(benchmark::kMillisecond);

// What the frame costs before it is drawn: decoded and copied into the renderer's texture.
void BM_DecodeAndUploadFrame(benchmark::State& state) {
    auto decoder = OpenClip(state);
    if (!decoder) return;
    VideoOnScreen video(TINY);
    video.Render();
    const int uploadsBefore = video.backend->textureCache().uploads();
    double slowest = 0, slowestCpu = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        const double startCpu = ThreadCpuMs();
        if (!decoder->DecodeNextFrame(*video.frame, true)) state.SkipWithError("the clip stopped decoding");
        video.Render();
        slowestCpu = std::max(slowestCpu, ThreadCpuMs() - startCpu);
        slowest = std::max(slowest,
                           std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    state.counters["slowest_ms"] = slowest;
    state.counters["slowest_cpu_ms"] = slowestCpu;
    state.counters["uploads"] = static_cast<double>(video.backend->textureCache().uploads() - uploadsBefore) /
                                static_cast<double>(state.iterations());
}
BENCHMARK(BM_DecodeAndUploadFrame)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

void BM_UploadOnly(benchmark::State& state) {
    auto decoder = OpenClip(state);
    if (!decoder) return;
    VideoOnScreen video(TINY);
    decoder->DecodeNextFrame(*video.frame, true);
    for (auto _ : state) {
        video.frame->MarkDirty();
        video.Render();
    }
}
BENCHMARK(BM_UploadOnly)->Arg(0)->Unit(benchmark::kMillisecond);

void BM_DecodeUploadAndDrawFrame(benchmark::State& state) {
    auto decoder = OpenClip(state);
    if (!decoder) return;
    VideoOnScreen video(INTERSTITIAL);
    for (auto _ : state) {
        decoder->DecodeNextFrame(*video.frame, true);
        video.Render();
    }
}
BENCHMARK(BM_DecodeUploadAndDrawFrame)->Arg(0)->Unit(benchmark::kMillisecond);

}  // namespace
