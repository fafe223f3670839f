// Opening a dialog: the sample dialog made from its cached template, shown, and its first
// frame drawn, against one frame of the idle home screen behind it and one frame with the
// dialog standing. The target is that opening costs no more than one frame's work:
// open + first frame within two frames.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>

#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "game/GameSetup.h"
#include "game/ui/dialogs/Dialog.h"
#include "game/ui/dialogs/DialogUtil.h"
#include "ScratchDir.h"

namespace {

using Clock = std::chrono::steady_clock;

struct HomeScreen {
    HomeScreen() {
        engine::EngineOptions options;
        options.dataPath = data.path;
        options.backend = std::make_unique<engine::HeadlessBackend>(engine::Vec2i{1080, 1920});
        options.assetsPath = CASEBOOK_ASSETS_DIR;
        e = std::make_unique<engine::Engine>(std::move(options));
        game::SetupGame(*e);
        e->scenes().LoadSceneNow("Home");
        // Warm the template cache, the glyph atlas and the buffers with one open and close.
        game::DialogUtil::ShowDialog("SampleDialog")->Close();
        e->Advance(1);
    }
    // Seconds of one frame of what is on screen, averaged over many.
    double IdleFrameSeconds(int frames = 300) {
        auto start = Clock::now();
        e->RunFrames(frames);
        return std::chrono::duration<double>(Clock::now() - start).count() / frames;
    }
    ScratchDir data{"casebook-dialog-bench"};  // made before the engine, removed after it
    std::unique_ptr<engine::Engine> e;
};

void BM_IdleHomeFrame(benchmark::State& state) {
    HomeScreen s;
    for (auto _ : state) s.e->RunFrames(1);
}
BENCHMARK(BM_IdleHomeFrame);

void BM_OpenDialogAndFirstFrame(benchmark::State& state) {
    HomeScreen s;
    double idle = s.IdleFrameSeconds();
    double opening = 0, showing = 0;
    int64_t opened = 0;
    for (auto _ : state) {
        auto start = Clock::now();
        game::Dialog* dialog = game::DialogUtil::ShowDialog("SampleDialog");
        auto shown = Clock::now();
        s.e->RunFrames(1);
        opening += std::chrono::duration<double>(Clock::now() - start).count();
        showing += std::chrono::duration<double>(shown - start).count();
        ++opened;
        state.PauseTiming();
        engine::GameObject::Destroy(dialog->gameObject());
        game::Dialog::ClearAllDialogs();
        s.e->RunFrames(1);
        state.ResumeTiming();
    }
    game::DialogUtil::ShowDialog("SampleDialog");
    s.e->Advance(1);
    double withDialog = s.IdleFrameSeconds();
    state.counters["idle_frame_us"] = idle * 1e6;
    state.counters["frame_with_dialog_us"] = withDialog * 1e6;
    state.counters["ratio_to_frame_with_dialog"] = opening / static_cast<double>(opened) / withDialog;
    state.counters["show_us"] = showing / static_cast<double>(opened) * 1e6;
    state.counters["open_and_frame_us"] = opening / static_cast<double>(opened) * 1e6;
    state.counters["ratio_to_idle_frame"] = opening / static_cast<double>(opened) / idle;
}
BENCHMARK(BM_OpenDialogAndFirstFrame);

// The steady cost of the home screen with the dialog standing on it.
void BM_FrameWithDialogOpen(benchmark::State& state) {
    HomeScreen s;
    game::DialogUtil::ShowDialog("SampleDialog");
    s.e->Advance(1);
    for (auto _ : state) s.e->RunFrames(1);
}
BENCHMARK(BM_FrameWithDialogOpen);

}  // namespace
