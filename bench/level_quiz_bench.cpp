// Loading the quiz list, which checks every entry against its level template (reading the
// templates and their pictures cold), against loading the story catalogue it sits beside,
// in the same run.
#include <benchmark/benchmark.h>

#include "engine/res/Resources.h"
#include "game/levelplay/LevelManager.h"
#include "GameWorld.h"

namespace {

// The game set up, its level catalogue made.
class World : public GameWorld {
public:
    World() : GameWorld("casebook-quiz-bench") { game::LevelManager::Instance(); }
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
