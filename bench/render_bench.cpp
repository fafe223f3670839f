// Frame cost of the SDL backend's software renderer drawing offscreen: a typical busy
// screen of 500 quads (photos, sprites from an atlas, small text-like glyph quads, a clipped
// list, flat panels) against the floor of a frame that only clears, at the headless
// screenshot size (1080 wide) and the window's default size (540 wide); and the game's own
// home and level screens at 1080 x 1920.
#include <benchmark/benchmark.h>

#include <memory>
#include <thread>
#include <vector>

#include "ScratchDir.h"
#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/backend/sdl/SdlBackend.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "engine/gfx/DrawList.h"
#include "engine/gfx/Texture.h"
#include "engine/ui/RenderSystem.h"
#include "game/GameSetup.h"
#include "game/levelplay/GameController.h"
#include "game/levelplay/LevelManager.h"

namespace {

using engine::DrawList;
using engine::Texture;
using engine::Vec2;

// Textures a level screen has in use: two photos, a sprite atlas and a glyph atlas.
struct SceneTextures {
    std::shared_ptr<Texture> photoTop = Make(1024, 683, 0x6A8CAFFF);
    std::shared_ptr<Texture> photoBottom = Make(1024, 683, 0xAF8C6AFF);
    std::shared_ptr<Texture> sprites = Make(512, 512, 0xFFFFFFFF);
    std::shared_ptr<Texture> glyphs = Make(512, 256, 0xFFFFFF00);

    static std::shared_ptr<Texture> Make(int w, int h, uint32_t base) {
        auto t = std::make_shared<Texture>(w, h);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) t->SetPixel(x, y, base ^ (static_cast<uint32_t>((x * 7 + y * 13) & 0xFF) << 8));
        return t;
    }
};

// Appends quads laid out for a 1080-pixel-wide screen, scaled to the actual one.
class Builder {
public:
    Builder(DrawList& list, float scale) : list_(list), scale_(scale) {}
    void Batch(const Texture* texture, const engine::Rect* clip = nullptr) {
        engine::DrawBatch b;
        b.texture = texture;
        b.firstIndex = static_cast<uint32_t>(list_.indices.size());
        if (clip) {
            b.clipped = true;
            b.clip = {clip->x * scale_, clip->y * scale_, clip->width * scale_, clip->height * scale_};
        }
        list_.batches.push_back(b);
    }
    void Quad(float x, float y, float w, float h, uint32_t color, Vec2 uv0 = {0, 0}, Vec2 uv1 = {1, 1}) {
        x *= scale_;
        y *= scale_;
        w *= scale_;
        h *= scale_;
        auto base = static_cast<uint32_t>(list_.vertices.size());
        list_.vertices.push_back({{x, y}, uv0, color});
        list_.vertices.push_back({{x + w, y}, {uv1.x, uv0.y}, color});
        list_.vertices.push_back({{x + w, y + h}, uv1, color});
        list_.vertices.push_back({{x, y + h}, {uv0.x, uv1.y}, color});
        for (uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u}) list_.indices.push_back(base + i);
        list_.batches.back().indexCount += 6;
        ++quads_;
    }
    int quads() const { return quads_; }

private:
    DrawList& list_;
    float scale_;
    int quads_ = 0;
};

// 500 quads on a portrait screen `width` pixels wide, in the batch pattern a level screen produces.
DrawList BusyScreen(const SceneTextures& t, int width) {
    DrawList list;
    list.screenSize = {width, width * 16 / 9};
    Builder b(list, static_cast<float>(width) / 1080.0f);
    b.Batch(nullptr);
    b.Quad(0, 0, 1080, 1920, 0x1B2430FF);  // background
    b.Batch(t.photoTop.get());
    b.Quad(0, 200, 1080, 720, 0xFFFFFFFF);
    b.Batch(t.photoBottom.get());
    b.Quad(0, 960, 1080, 720, 0xFFFFFFFF);
    // Found-difference markers and buttons from the sprite atlas, half transparent.
    b.Batch(t.sprites.get());
    for (int i = 0; i < 120; ++i) {
        float x = static_cast<float>((i * 97) % 1000), y = static_cast<float>(200 + (i * 53) % 1480);
        b.Quad(x, y, 64, 64, 0xFFFFFFC0, {0.125f * static_cast<float>(i % 8), 0},
               {0.125f * static_cast<float>(i % 8 + 1), 0.125f});
    }
    // A clipped scrolling list of flat panels.
    engine::Rect clip{40, 1700, 1000, 200};
    b.Batch(nullptr, &clip);
    for (int i = 0; i < 27; ++i) b.Quad(40 + static_cast<float>(i) * 80, 1710, 70, 180, 0x2B3A4FFF);
    // Text: small glyph quads, interleaved with a sprite batch as labels on buttons are.
    for (int line = 0; line < 10; ++line) {
        b.Batch(t.glyphs.get());
        for (int c = 0; c < 34; ++c) {
            float u = static_cast<float>((line * 34 + c) % 32) / 32.0f;
            b.Quad(60 + static_cast<float>(c) * 28, 40 + static_cast<float>(line) * 16 + (line > 4 ? 1500 : 0), 22, 30,
                   0xF2E8D5FF, {u, 0}, {u + 1.0f / 32, 0.125f});
        }
        b.Batch(t.sprites.get());
        b.Quad(20, 40 + static_cast<float>(line) * 16, 30, 30, 0xFFFFFFFF, {0, 0.5f}, {0.125f, 0.625f});
    }
    b.Batch(nullptr);
    while (b.quads() < 500) b.Quad(static_cast<float>(b.quads() % 20) * 54, 1880, 50, 30, 0xFFFFFF40);
    return list;
}

std::unique_ptr<engine::SdlBackend> Offscreen(engine::Vec2i size,
                                              engine::SoftwareDrawing drawing = engine::SoftwareDrawing::Fast) {
    engine::SdlBackendOptions options;
    options.mode = engine::SdlBackendOptions::Mode::Offscreen;
    options.size = size;
    options.audio = false;
    options.softwareDrawing = drawing;
    return engine::SdlBackend::Create(options);
}

engine::Vec2i Portrait(int width) { return {width, width * 16 / 9}; }

// The floor: clearing the frame and nothing else.
void BM_ClearOnly(benchmark::State& state) {
    const int width = static_cast<int>(state.range(0));
    auto backend = Offscreen(Portrait(width));
    DrawList list;
    list.screenSize = Portrait(width);
    for (auto _ : state) backend->Render(list);
}
BENCHMARK(BM_ClearOnly)->Arg(1080)->Arg(540)->Unit(benchmark::kMillisecond);

// A settled screen: every texture already uploaded; the second argument 1 draws it the way
// frames were drawn before (textured triangles in pieces).
void BM_500Quads(benchmark::State& state) {
    const int width = static_cast<int>(state.range(0));
    SceneTextures textures;
    DrawList list = BusyScreen(textures, width);
    auto backend = Offscreen(Portrait(width),
                             state.range(1) == 0 ? engine::SoftwareDrawing::Fast : engine::SoftwareDrawing::Pieces);
    backend->Render(list);
    for (auto _ : state) backend->Render(list);
    state.counters["quads"] = 500;
    state.counters["batches"] = static_cast<double>(list.batches.size());
}
BENCHMARK(BM_500Quads)->Args({1080, 0})->Args({540, 0})->Args({1080, 1})->Args({540, 1})->Unit(benchmark::kMillisecond);

// Text changing every frame: the glyph atlas is uploaded again each time.
void BM_500QuadsWithGlyphUpload(benchmark::State& state) {
    SceneTextures textures;
    DrawList list = BusyScreen(textures, 1080);
    auto backend = Offscreen(Portrait(1080));
    for (auto _ : state) {
        textures.glyphs->MarkDirty();
        backend->Render(list);
    }
}
BENCHMARK(BM_500QuadsWithGlyphUpload)->Unit(benchmark::kMillisecond);

// A real screen of the game at 1080 x 1920: the home screen settled after its entrance, or
// a story level's screen with its photos built; the engine stays alive for the textures.
class GameScreen {
public:
    enum class Which { Home, Level };
    explicit GameScreen(Which which) : data_("casebook-render-bench") {
        engine::EngineOptions options;
        options.backend = std::make_unique<engine::HeadlessBackend>(Portrait(1080));
        options.assetsPath = CASEBOOK_ASSETS_DIR;
        options.dataPath = data_.path;
        engine_ = std::make_unique<engine::Engine>(std::move(options));
        game::SetupGame(*engine_);
        engine_->scenes().LoadSceneNow("Home");
        engine_->Advance(3);
        if (which == Which::Level) {
            game::LevelManager::Instance().SetCurrentLevel(1, 2);
            engine_->scenes().LoadSceneNow("Game");
            for (;;) {
                engine_->Frame();
                auto* screen = game::GameController::Current();
                if (screen && screen->isBuilt()) break;
                std::this_thread::yield();
            }
            engine_->Advance(3);
        }
        auto& render = engine_->Get<engine::RenderSystem>();
        render.RunLayout();
        render.BuildDrawList();
        list_ = render.lastDrawList();
    }
    ~GameScreen() { engine_.reset(); }
    const DrawList& list() const { return list_; }

private:
    ScratchDir data_;  // outlives the engine, which closes its store first
    std::unique_ptr<engine::Engine> engine_;
    DrawList list_;
};

// The home screen and a level screen drawn by the software renderer at 1080 x 1920, the
// fast way (argument 0) and the way frames were drawn before (1: textured triangles in
// pieces); the aim is 8.33 ms (120 Hz) for the fast way.
void BM_Screen(benchmark::State& state, GameScreen::Which which) {
    GameScreen screen(which);
    auto backend = Offscreen(Portrait(1080),
                             state.range(0) == 0 ? engine::SoftwareDrawing::Fast : engine::SoftwareDrawing::Pieces);
    backend->Render(screen.list());
    for (auto _ : state) backend->Render(screen.list());
    const auto& stats = backend->drawer().stats();
    state.counters["rectangles"] = stats.rectangles;
    state.counters["triangles"] = stats.triangles;
    state.counters["split"] = stats.split;
    state.counters["batches"] = static_cast<double>(screen.list().batches.size());
}
BENCHMARK_CAPTURE(BM_Screen, Home, GameScreen::Which::Home)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Screen, Level, GameScreen::Which::Level)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
