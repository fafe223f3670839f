#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/backend/Backend.h"
#include "engine/backend/sdl/SdlRenderer.h"

namespace engine {

// How an SDL backend runs: a window on the display, or an offscreen frame drawn by the
// software renderer (screenshots and tests on machines without a display).
struct SdlBackendOptions {
    enum class Mode { Window, Offscreen };
    Mode mode = Mode::Window;
    Vec2i size{540, 960};  // window: points (drawn at the display's pixel density); offscreen: pixels
    bool vsync = true;     // window only: frames are paced at the display rate
    bool audio = true;     // false: a silent device
    std::string title = "Casebook";
    // How the software renderer draws (offscreen always, a window without a graphics driver).
    SoftwareDrawing softwareDrawing = SoftwareDrawing::Fast;
};

// The desktop (and later Android) platform through SDL2: a portrait, resizable, high-DPI
// window, draw lists rendered with SDL_Renderer, mouse, touch and keys as raw input,
// SDL_mixer audio, haptic vibration and links.
class SdlBackend final : public Backend {
public:
    // Null (with `error` set when given) when SDL cannot give a renderer.
    static std::unique_ptr<SdlBackend> Create(const SdlBackendOptions& options, std::string* error = nullptr);
    // Whether a real display is reachable for a window; `reason` says why not.
    static bool DisplayAvailable(std::string* reason = nullptr);
    // The user's writable data folder for this app (created when missing); empty when none.
    static std::filesystem::path UserDataPath(const std::string& appName);
    // Only web and mail links may leave the game; anything else could start other programs.
    static bool IsOpenableUrl(std::string_view url);

    ~SdlBackend() override;
    SdlBackend(const SdlBackend&) = delete;
    SdlBackend& operator=(const SdlBackend&) = delete;

    const char* name() const override;
    Vec2i ScreenSize() const override;
    void PollEvents(std::vector<InputEvent>& out) override;
    void Render(const DrawList& list) override;
    bool CaptureScreen(Texture& out) override;
    AudioDevice& audio() override;
    void Vibrate(int milliseconds) override;
    bool OpenURL(std::string_view url) override;

    bool offscreen() const;
    // Offscreen only: changes the frame size for the frames that follow; false when not possible.
    bool Resize(Vec2i size);
    // The renderer's name as SDL reports it ("software", "opengl", ...).
    std::string rendererName() const;
    SdlTextureCache& textureCache();
    // What draws the frames (its statistics of the last one).
    const SdlRenderer& drawer() const;

    static constexpr int MAX_FRAME_SIDE = 16384;

private:
    struct Impl;
    explicit SdlBackend(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> impl_;
};

}  // namespace engine
