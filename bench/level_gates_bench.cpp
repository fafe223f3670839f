// The check of the shipped levels against the level gates: decoding one level as the game draws it
// (pack photo, template, patches), the gates over its differences, and the whole catalogue, which
// the ordinary test suite runs on every build.
#include <benchmark/benchmark.h>

#include <nlohmann/json.hpp>

#include <filesystem>
#include <map>

#include "LevelGates.h"
#include "ShippedLevel.h"

namespace {

const std::filesystem::path ASSETS = CASEBOOK_ASSETS_DIR;
const std::filesystem::path MEASURED = std::filesystem::path(CASEBOOK_SOURCE_DIR) / "content/levels/measured.json";

const std::map<int, nlohmann::json>& Records() {
    static const std::map<int, nlohmann::json> records = [] {
        std::map<int, nlohmann::json> out;
        const nlohmann::json measured = levelgates::ReadJsonFile(MEASURED);
        for (const nlohmann::json& r : measured.at("levels")) {
            out[r.at("id").get<int>()] = r;
        }
        return out;
    }();
    return records;
}

void DecodeOneLevel(benchmark::State& state) {
    const auto& [id, record] = *Records().begin();
    for (auto _ : state) {
        benchmark::DoNotOptimize(levelgates::LoadShippedLevel(ASSETS, id, record));
    }
}
BENCHMARK(DecodeOneLevel)->Unit(benchmark::kMillisecond);

void GatesOfOneLevel(benchmark::State& state) {
    const auto& [id, record] = *Records().begin();
    levelgates::ShippedLevel level = levelgates::LoadShippedLevel(ASSETS, id, record);
    for (auto _ : state) {
        benchmark::DoNotOptimize(levelgates::CheckLevel(id, level.shown, level.copy, level.differences));
    }
    state.counters["differences"] = static_cast<double>(level.differences.size());
}
BENCHMARK(GatesOfOneLevel)->Unit(benchmark::kMillisecond);

void EveryShippedLevel(benchmark::State& state) {
    for (auto _ : state) {
        size_t failures = 0;
        for (const auto& [id, record] : Records()) {
            levelgates::ShippedLevel level = levelgates::LoadShippedLevel(ASSETS, id, record);
            failures += levelgates::CheckLevel(id, level.shown, level.copy, level.differences).failures.size();
        }
        benchmark::DoNotOptimize(failures);
    }
    state.counters["levels"] = static_cast<double>(Records().size());
}
BENCHMARK(EveryShippedLevel)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
