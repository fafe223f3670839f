/*
 * Draws the game as it stands at the moment of the call with a renderer of its own, and turns a
 * picture into a PNG file. Capture makes or resizes the offscreen renderer, draws either the
 * running test pattern or the interface's draw list on it, and copies the result out. WritePng
 * needs nothing from that state and takes any texture.
 */
#include "app/ScreenshotRenderer.h"

#include <fstream>
#include <system_error>
#include <vector>

#include "app/TestPattern.h"
#include "engine/backend/sdl/SdlBackend.h"
#include "engine/core/Engine.h"
#include "engine/gfx/DrawList.h"
#include "engine/gfx/Texture.h"
#include "engine/ui/RenderSystem.h"

namespace app {

namespace fs = std::filesystem;

ScreenshotRenderer::ScreenshotRenderer() = default;
ScreenshotRenderer::~ScreenshotRenderer() = default;

bool ScreenshotRenderer::Capture(engine::Engine& engine, engine::Texture& out, std::string& error) {
    const engine::Vec2i screen = engine.backend().ScreenSize();
    // The renderer is kept between captures. One that cannot take the new screen size is dropped,
    // and the next step makes a fresh one.
    if (offscreen_ && !offscreen_->Resize(screen)) offscreen_.reset();
    if (!offscreen_) {
        engine::SdlBackendOptions options;
        options.mode = engine::SdlBackendOptions::Mode::Offscreen;
        options.size = screen;
        options.audio = false;
        offscreen_ = engine::SdlBackend::Create(options, &error);
        if (!offscreen_) return false;
    }
    // A started test pattern is built again into a list of its own, which leaves the list of the
    // running frame alone.
    if (auto* pattern = engine.Find<TestPattern>(); pattern && pattern->started()) {
        engine::DrawList list;
        pattern->Build(list, screen, static_cast<float>(engine.time().unscaledTime()));
        offscreen_->Render(list);
    } else {
        // The same steps as the end of a frame: layout, then the draw list of what is live now.
        auto& render = engine.Get<engine::RenderSystem>();
        render.RunLayout();
        render.BuildDrawList();
        offscreen_->Render(render.lastDrawList());
    }
    if (!offscreen_->CaptureScreen(out)) {
        error = "the offscreen renderer drew no frame";
        return false;
    }
    return true;
}

bool ScreenshotRenderer::WritePng(const engine::Texture& picture, const fs::path& file, std::string& error) {
    std::vector<uint8_t> png = picture.EncodePng();
    // The folder's error code is not read: without the folder the stream fails too, and that is
    // reported below.
    std::error_code ec;
    if (file.has_parent_path()) fs::create_directories(file.parent_path(), ec);
    std::ofstream stream(file, std::ios::binary | std::ios::trunc);
    if (png.empty() ||
        !stream.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size())) ||
        !stream.flush()) {
        error = "cannot write the screenshot '" + file.string() + "'";
        return false;
    }
    return true;
}

}  // namespace app
