/*
 * Times the two ways of building a level, from a scene description and from a photo. Each
 * benchmark prepares its input before the timing loop, so writing stamps and drawing the photo
 * stay out of the figure and only the LevelBuilder call is measured. Both pin OpenCV to one
 * thread.
 */
#include "Fixtures.h"
#include "LevelBuilder.h"
#include "StampLibrary.h"

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>
#include <opencv2/core/utility.hpp>

namespace {

// A typical composed level: drawn wall and planks, three shelves of stamps, five differences.
void BM_ComposedShelfLevel(benchmark::State& state) {
    // The thread count is a process-wide setting. It is set in both benchmarks so that either
    // gives the same kind of figure when a filter runs it alone.
    cv::setNumThreads(1);
    std::filesystem::path dir = levelgen::test::TempFolder("bench_scene");
    levelgen::test::WriteStamp(dir, "red", {30, 30, 220, 255}, false);
    levelgen::test::WriteStamp(dir, "blue", {220, 90, 30, 255}, true);
    levelgen::test::WriteStamp(dir, "green", {40, 200, 60, 255}, false);
    nlohmann::json m = {{"id", 9},
                        {"seed", 3},
                        {"background", {{"image", "procedural:wood"}, {"tint", "#5A3C26"}}},
                        {"layout", {{"type", "shelf"}, {"shelves", {230, 470, 700}}, {"rows", 2}}},
                        {"objects",
                         {{{"image", "red.png"}, {"size", {60, 90}}, {"count", 20}},
                          {{"image", "blue.png"}, {"size", {60, 90}}, {"count", 20}},
                          {{"image", "green.png"}, {"size", {60, 90}}, {"count", 20}}}}};
    // Declared outside the loop, so whatever the library keeps from one iteration is still there
    // for the next.
    levelgen::StampLibrary library;
    for (auto _ : state) {
        benchmark::DoNotOptimize(levelgen::LevelBuilder::FromScene(m, dir, &library));
    }
}
BENCHMARK(BM_ComposedShelfLevel)->Unit(benchmark::kMillisecond);

// A photo level with five automatic differences on a busy picture.
void BM_PhotoLevel(benchmark::State& state) {
    cv::setNumThreads(1);
    levelgen::PhotoRequest request;
    request.id = 31;
    request.photo = levelgen::test::BusyPicture(1600, 1066, 300, 7);
    for (auto _ : state) {
        benchmark::DoNotOptimize(levelgen::LevelBuilder::FromPhoto(request));
    }
}
BENCHMARK(BM_PhotoLevel)->Unit(benchmark::kMillisecond);

}  // namespace
