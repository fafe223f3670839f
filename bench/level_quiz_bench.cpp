// Loading the quiz list, which checks every entry against its level template (reading the
// templates and their pictures cold), against loading the story catalogue it sits beside,
// in the same run.
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/core/Engine.h"
#include "engine/res/Resources.h"
#include "game/GameSetup.h"
#include "game/levelplay/LevelManager.h"
#include "ScratchDir.h"

namespace {

class World {
public:
    World() : data_("casebook-quiz-bench") {
        engine::EngineOptions options;
        options.backend = std::make_unique<engine::HeadlessBackend>(engine::Vec2i{1080, 1920});
        options.assetsPath = CASEBOOK_ASSETS_DIR;
        options.dataPath = data_.path;
        engine_ = std::make_unique<engine::Engine>(std::move(options));
        game::SetupGame(*engine_);
        game::LevelManager::Instance();
    }
    ~World() { engine_.reset(); }
    engine::Engine& engine() { return *engine_; }

private:
    ScratchDir data_;
    std::unique_ptr<engine::Engine> engine_;
};

void BM_StoryCatalogueLoad(benchmark::State& state) {
    World world;
    auto& levels = game::LevelManager::Instance();
    for (auto _ : state) {
        world.engine().Get<engine::Resources>().ClearCache();
        levels.LoadLevelConfig();
    }
}
BENCHMARK(BM_StoryCatalogueLoad)->Unit(benchmark::kMillisecond);

void BM_QuizListLoadCold(benchmark::State& state) {
    World world;
    auto& levels = game::LevelManager::Instance();
    for (auto _ : state) {
        world.engine().Get<engine::Resources>().ClearCache();
        levels.LoadNewModeLevelConfig();
        benchmark::DoNotOptimize(levels.NewModeLevelCount());
    }
}
BENCHMARK(BM_QuizListLoadCold)->Unit(benchmark::kMillisecond);

}  // namespace
