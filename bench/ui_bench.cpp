// Layout and draw-list building for a screen of 500 user-interface nodes.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/res/Resources.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RenderSystem.h"
#include "engine/ui/Text.h"

namespace {

// Builds the screen that the three benchmarks below measure, one fresh copy per benchmark run. The
// constructor makes the engine, fills one canvas and runs two frames, so layout and buffers have
// been through a frame before any timing starts.
struct Screen {
    Screen() {
        engine::EngineOptions options;
        options.backend = std::make_unique<engine::HeadlessBackend>(engine::Vec2i{1080, 1920});
        options.assetsPath = CASEBOOK_ASSETS_DIR;
        e = std::make_unique<engine::Engine>(std::move(options));
        auto font = e->Get<engine::Resources>().LoadFont("Fonts/OpenSans-Regular");
        auto* root = engine::GameObject::Create("Canvas");
        // The count starts at 1 for the canvas. Each panel adds 100: itself, 20 rows with a label
        // each (40), the grid, and 58 cells. Five panels make 501 nodes; keep the increments in
        // step when changing the tree.
        root->AddComponent<engine::Canvas>();
        // Five panels, each a vertical list of rows (image + label) and a grid of cells.
        int nodes = 1;
        for (int p = 0; p < 5; ++p) {
            auto* panel = engine::GameObject::Create("Panel", root);
            panel->transform().sizeDelta = {1000, 1800};
            panel->AddComponent<engine::Image>();
            auto* column = panel->AddComponent<engine::VerticalLayoutGroup>();
            column->spacing = 4;
            // Rows and grid set their own heights through sizeDelta: 20 rows of 60, a grid of 400
            // and 20 gaps of 4 come to 1680, within the panel's 1800.
            column->childControlHeight = false;
            ++nodes;
            for (int r = 0; r < 20; ++r) {
                auto* row = engine::GameObject::Create("Row", panel);
                row->transform().sizeDelta = {0, 60};
                row->AddComponent<engine::Image>()->color = {0.2f, 0.3f, 0.4f, 1};
                auto* label = engine::GameObject::Create("Label", row)->AddComponent<engine::Text>();
                label->transform().Stretch();
                label->font = font;
                label->fontSize = 32;
                label->text = "Level ";
                // Numbers run on across panels, from 1 to 100, so no two labels have the same
                // text.
                label->text += std::to_string(p * 20 + r + 1);
                nodes += 2;
            }
            auto* grid = engine::GameObject::Create("Grid", panel);
            grid->transform().sizeDelta = {0, 400};
            auto* g = grid->AddComponent<engine::GridLayoutGroup>();
            g->cellSize = {90, 90};
            g->spacing = {6, 6};
            ++nodes;
            for (int c = 0; c < 58; ++c) {
                engine::GameObject::Create("Cell", grid)->AddComponent<engine::Image>();
                ++nodes;
            }
        }
        nodeCount = nodes;
        // Borrowed from the engine, so it is valid only while e lives.
        renderer = &e->Get<engine::RenderSystem>();
        e->RunFrames(2);  // warm the glyph atlas and the buffers
    }
    std::unique_ptr<engine::Engine> e;
    engine::RenderSystem* renderer = nullptr;
    int nodeCount = 0;
};

void BM_Layout500(benchmark::State& state) {
    Screen s;
    // Nothing changes the tree between rounds, so this times layout repeated on a settled screen.
    for (auto _ : state) s.renderer->RunLayout();
    state.counters["nodes"] = s.nodeCount;
}
BENCHMARK(BM_Layout500);

void BM_DrawList500(benchmark::State& state) {
    Screen s;
    for (auto _ : state) {
        // Layout is not run here; the positions come from the frames run in the constructor.
        s.renderer->BuildDrawList();
        benchmark::DoNotOptimize(s.renderer->lastDrawList().vertices.data());
    }
    state.counters["nodes"] = s.nodeCount;
    // Read after the loop, so the sizes describe the last list built.
    state.counters["vertices"] = static_cast<double>(s.renderer->lastDrawList().vertices.size());
    state.counters["batches"] = static_cast<double>(s.renderer->lastDrawList().batches.size());
}
BENCHMARK(BM_DrawList500);

void BM_Frame500(benchmark::State& state) {
    Screen s;
    for (auto _ : state) s.e->RunFrames(1);
    state.counters["nodes"] = s.nodeCount;
}
BENCHMARK(BM_Frame500);

}  // namespace
