/*
 * Runs the engine's screen, input, sound, vibration and links on SDL2, either in a window or into
 * an offscreen surface drawn by the software renderer. Create picks the mode, and from then on the
 * presence of a surface in Impl marks it. A frame goes from Render through the SdlRenderer into
 * the surface or, in a window, into a frame texture that is copied to the screen; CaptureScreen
 * reads that same picture back. PollEvents passes SDL's queue through the input translator. A
 * resize or a device reset clears the `rendered` flag, so a capture after it needs a new Render
 * first.
 */
#include "engine/backend/sdl/SdlBackend.h"

#include <SDL.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>

#include "engine/backend/sdl/SdlAudioDevice.h"
#include "engine/backend/sdl/SdlInputTranslator.h"
#include "engine/backend/sdl/SdlRenderer.h"
#include "engine/core/Log.h"
#include "engine/gfx/DrawList.h"
#include "engine/gfx/Texture.h"
#include "engine/platform/Platform.h"

namespace engine {

namespace {
// Both sides must lie in 1..MAX_FRAME_SIDE. Create checks this before anything else, so
// FitOnDisplay can divide by the sides without meeting a zero.
bool ValidFrameSize(Vec2i size) {
    return size.x > 0 && size.y > 0 && size.x <= SdlBackend::MAX_FRAME_SIDE && size.y <= SdlBackend::MAX_FRAME_SIDE;
}

// The window size asked for, shrunk (keeping its shape) when the display cannot show it whole.
Vec2i FitOnDisplay(Vec2i size) {
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0 || usable.w <= 0 || usable.h <= 0) return size;
    // The 1.0f caps the scale, so a window is shrunk but not enlarged, and 0.95 leaves a margin on
    // the display. For example 540x960 on a usable area of 1920x900 gives 0.95 * 900 / 960 = 0.89,
    // so the window becomes about 480x855.
    float scale = std::min({1.0f, 0.95f * static_cast<float>(usable.w) / static_cast<float>(size.x),
                            0.95f * static_cast<float>(usable.h) / static_cast<float>(size.y)});
    return {std::max(1, static_cast<int>(static_cast<float>(size.x) * scale)),
            std::max(1, static_cast<int>(static_cast<float>(size.y) * scale))};
}

// A variable that is set but empty counts as not set.
bool EnvSet(const char* name) {
    const char* value = std::getenv(name);
    return value && *value;
}
}  // namespace

// Everything SDL hands out to one backend, released in reverse order of creation.
struct SdlBackend::Impl {
    SdlBackendOptions options;
    // The two started flags record which subsystems this backend initialised, so that the
    // destructor quits just those, also after a start that failed halfway.
    bool videoStarted = false;
    bool hapticStarted = false;
    SDL_Window* window = nullptr;
    SDL_Surface* surface = nullptr;  // offscreen: the frame itself
    SDL_Renderer* renderer = nullptr;
    SDL_Texture* frame = nullptr;  // window: the frame is drawn here first so it can be read back
    // Offscreen this is the size of the surface; in a window it is the size of `frame`, set by
    // EnsureFrameTexture. CaptureScreen sizes its buffer from it.
    Vec2i frameSize;
    std::unique_ptr<SdlRenderer> drawer;
    std::unique_ptr<SdlAudioDevice> audio;
    SDL_Haptic* haptic = nullptr;
    SdlInputTranslator input;
    // True while the surface or frame texture holds a finished picture that CaptureScreen may
    // read.
    bool rendered = false;

    // The renderer goes before the surface or window it draws to, the haptic device is closed
    // before its subsystem quits, and video quits last. Handles that were not created are null and
    // skipped, so this also cleans up after a failed Create.
    ~Impl() {
        audio.reset();
        ReleaseRenderer();
        if (surface) SDL_FreeSurface(surface);
        if (haptic) SDL_HapticClose(haptic);
        if (window) SDL_DestroyWindow(window);
        if (hapticStarted) SDL_QuitSubSystem(SDL_INIT_HAPTIC);
        if (videoStarted) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }

    void ReleaseRenderer() {
        drawer.reset();  // its textures belong to the renderer
        if (frame) SDL_DestroyTexture(frame);
        frame = nullptr;
        if (renderer) SDL_DestroyRenderer(renderer);
        renderer = nullptr;
        rendered = false;
    }

    // Also used by Resize: the new surface and renderer are made completely before the old ones
    // are released, so a failure leaves the current frame working. On failure `error` holds SDL's
    // reason.
    bool StartOffscreen(Vec2i size, std::string& error) {
        SDL_Surface* next = SDL_CreateRGBSurfaceWithFormat(0, size.x, size.y, 32, SDL_PIXELFORMAT_ARGB8888);
        if (!next) {
            error = std::string("cannot make an offscreen frame: ") + SDL_GetError();
            return false;
        }
        SDL_Renderer* nextRenderer = SDL_CreateSoftwareRenderer(next);
        if (!nextRenderer) {
            error = std::string("the software renderer cannot start: ") + SDL_GetError();
            SDL_FreeSurface(next);
            return false;
        }
        // The old renderer draws into the old surface, so it has to go before that surface is
        // freed. This also clears `rendered`, as the new surface has no picture yet.
        ReleaseRenderer();
        if (surface) SDL_FreeSurface(surface);
        surface = next;
        renderer = nextRenderer;
        frameSize = size;
        drawer = std::make_unique<SdlRenderer>(renderer, options.softwareDrawing);
        return true;
    }

    bool StartWindow(std::string& error) {
        // The first two hints stop SDL from reporting a touch as a mouse as well and the reverse,
        // which would double each press. The third makes Android's back button arrive as a key
        // event, which the translator maps to Key::Back, instead of leaving the app.
        SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
        SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
        SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
            error = std::string("no video: ") + SDL_GetError();
            return false;
        }
        videoStarted = true;
        const Vec2i size = FitOnDisplay(options.size);
        window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                                  SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
        if (!window) {
            error = std::string("cannot open a window: ") + SDL_GetError();
            return false;
        }
        // std::min keeps the minimum from exceeding the window itself when FitOnDisplay made it
        // smaller than 180x320.
        SDL_SetWindowMinimumSize(window, std::min(size.x, 180), std::min(size.y, 320));
        const Uint32 vsync = options.vsync ? SDL_RENDERER_PRESENTVSYNC : 0;
        // Tries the accelerated renderer first, then the software one with the same vsync choice,
        // then software without vsync, and keeps the first that starts.
        for (Uint32 flags :
             {SDL_RENDERER_ACCELERATED | vsync, SDL_RENDERER_SOFTWARE | vsync, Uint32{SDL_RENDERER_SOFTWARE}}) {
            renderer = SDL_CreateRenderer(window, -1, flags);
            if (renderer) break;
        }
        if (!renderer) {
            error = std::string("no renderer: ") + SDL_GetError();
            return false;
        }
        drawer = std::make_unique<SdlRenderer>(renderer, options.softwareDrawing);
        // Vibration is optional: a missing haptic subsystem or device does not fail the start. A
        // device that opens but cannot rumble is closed again, so a non-null `haptic` means that
        // rumble is ready for Vibrate.
        if (SDL_InitSubSystem(SDL_INIT_HAPTIC) == 0) {
            hapticStarted = true;
            if (SDL_NumHaptics() > 0 && (haptic = SDL_HapticOpen(0)) && SDL_HapticRumbleInit(haptic) != 0) {
                SDL_HapticClose(haptic);
                haptic = nullptr;
            }
        }
        return true;
    }

    // The renderer lost its textures (a graphics device reset): upload them again.
    void ForgetTextures() {
        drawer->textures().Clear();
        if (frame) SDL_DestroyTexture(frame);
        frame = nullptr;
        rendered = false;
    }

    // A failed query gives {0, 0}, which Render treats like a minimised window.
    Vec2i OutputSize() const {
        if (surface) return frameSize;
        int w = 0, h = 0;
        if (SDL_GetRendererOutputSize(renderer, &w, &h) != 0) return {0, 0};
        return {w, h};
    }

    // Window: keeps the frame texture the size of the drawable; false when targets are not available.
    bool EnsureFrameTexture(Vec2i size) {
        if (frame && frameSize == size) return true;
        if (frame) SDL_DestroyTexture(frame);
        frame = nullptr;
        if (!SDL_RenderTargetSupported(renderer)) return false;
        frame = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, size.x, size.y);
        if (!frame) return false;
        // Without blending, the copy to the window replaces its pixels whatever alpha the frame
        // holds.
        SDL_SetTextureBlendMode(frame, SDL_BLENDMODE_NONE);
        frameSize = size;
        return true;
    }
};

SdlBackend::SdlBackend(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
// Defined here because unique_ptr needs the complete Impl to delete it, and the header merely
// declares that type.
SdlBackend::~SdlBackend() = default;

// `error` is written on failure alone. An early return destroys `impl`, whose destructor releases
// whatever had been started.
std::unique_ptr<SdlBackend> SdlBackend::Create(const SdlBackendOptions& options, std::string* error) {
    auto impl = std::make_unique<Impl>();
    impl->options = options;
    std::string why;
    bool ok = false;
    if (!ValidFrameSize(options.size)) {
        why = "bad size " + std::to_string(options.size.x) + "x" + std::to_string(options.size.y);
    } else if (options.mode == SdlBackendOptions::Mode::Offscreen) {
        ok = impl->StartOffscreen(options.size, why);
    } else {
        ok = impl->StartWindow(why);
    }
    if (!ok) {
        if (error) *error = why;
        return nullptr;
    }
    impl->audio = std::make_unique<SdlAudioDevice>(options.audio);
    return std::unique_ptr<SdlBackend>(new SdlBackend(std::move(impl)));
}

// Starts video briefly to see which driver SDL picks, since an environment variable alone does not
// prove that a display answers. SDL counts subsystem starts, so the matching quit leaves a running
// backend's video alone.
bool SdlBackend::DisplayAvailable(std::string* reason) {
    auto fail = [reason](std::string why) {
        if (reason) *reason = std::move(why);
        return false;
    };
    if (!EnvSet("DISPLAY") && !EnvSet("WAYLAND_DISPLAY"))
        return fail("no display ($DISPLAY and $WAYLAND_DISPLAY are unset)");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return fail(std::string("no video: ") + SDL_GetError());
    const char* driver = SDL_GetCurrentVideoDriver();
    // Copied before the quit below, because the pointer belongs to the video driver.
    std::string name = driver ? driver : "";
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    if (name.empty() || name == "offscreen" || name == "dummy") return fail("no display (video driver '" + name + "')");
    return true;
}

std::filesystem::path SdlBackend::UserDataPath(const std::string& appName) {
    char* path = SDL_GetPrefPath(nullptr, appName.c_str());
    if (!path) return {};
    // SDL allocated the path, so it is copied and then released with SDL_free. The loop strips the
    // trailing separators but keeps a path that is just "/".
    std::string text(path);
    SDL_free(path);
    while (text.size() > 1 && (text.back() == '/' || text.back() == '\\')) text.pop_back();
    return text;
}

bool SdlBackend::IsOpenableUrl(std::string_view url) {
    if (!Platform::IsOpenableURL(url)) return false;
    // A desktop has no store app: only web and mail links go to the system's opener.
    std::string scheme(url.substr(0, url.find(':')));
    // Schemes ignore case, so "HTTPS" must match "https". The cast to unsigned char is needed
    // because std::tolower is undefined for negative values.
    for (char& c : scheme) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return scheme == "http" || scheme == "https" || scheme == "mailto";
}

const char* SdlBackend::name() const { return impl_->surface ? "sdl-offscreen" : "sdl"; }

bool SdlBackend::offscreen() const { return impl_->surface != nullptr; }

Vec2i SdlBackend::ScreenSize() const { return impl_->OutputSize(); }

std::string SdlBackend::rendererName() const {
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(impl_->renderer, &info) != 0 || !info.name) return {};
    return info.name;
}

SdlTextureCache& SdlBackend::textureCache() { return impl_->drawer->textures(); }

const SdlRenderer& SdlBackend::drawer() const { return *impl_->drawer; }

AudioDevice& SdlBackend::audio() { return *impl_->audio; }

// An unchanged size succeeds without rebuilding, which keeps the last frame and the cached
// textures. A new size replaces the drawer, so references taken earlier from textureCache() or
// drawer() must not be used afterwards.
bool SdlBackend::Resize(Vec2i size) {
    if (!offscreen() || !ValidFrameSize(size)) return false;
    if (size == impl_->frameSize) return true;
    std::string error;
    if (!impl_->StartOffscreen(size, error)) {
        log::Warning("offscreen resize: {}", error);
        return false;
    }
    return true;
}

void SdlBackend::PollEvents(std::vector<InputEvent>& out) {
    if (!impl_->window) return;  // offscreen input comes from the injector only
    int w = 0, h = 0;
    SDL_GetWindowSize(impl_->window, &w, &h);
    // Set before the events are translated, because the translator uses both sizes to turn window
    // points into pixels; they differ on a high-DPI display.
    impl_->input.SetSizes({w, h}, ScreenSize());
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        if (event.type == SDL_RENDER_DEVICE_RESET) impl_->ForgetTextures();
        impl_->input.Translate(event, out);
    }
    // Called once per poll, after the queue is empty, because it advances a wheel pinch by one
    // step per call.
    impl_->input.EndPoll(out);
}

void SdlBackend::Render(const DrawList& list) {
    Impl& s = *impl_;
    if (s.surface) {
        s.drawer->Draw(list);
        // SDL may batch draw commands; the flush makes them reach the surface, as there is no
        // present here to do it.
        SDL_RenderFlush(s.renderer);
        s.rendered = true;
        return;
    }
    Vec2i size = s.OutputSize();
    if (size.x <= 0 || size.y <= 0) {
        SDL_Delay(10);  // minimised: nothing to show, and no vsync to wait on
        return;
    }
    // The target must be set before drawing and reset before the copy, so that the frame texture
    // lands in the window.
    bool viaFrame = s.EnsureFrameTexture(size);
    if (viaFrame) SDL_SetRenderTarget(s.renderer, s.frame);
    s.drawer->Draw(list);
    if (viaFrame) {
        SDL_SetRenderTarget(s.renderer, nullptr);
        SDL_RenderCopy(s.renderer, s.frame, nullptr, nullptr);
    }
    SDL_RenderPresent(s.renderer);
    s.rendered = viaFrame;
}

// Gives false, with `out` untouched, when there is no finished frame or the read fails.
bool SdlBackend::CaptureScreen(Texture& out) {
    Impl& s = *impl_;
    if (!s.rendered) return false;
    const Vec2i size = s.frameSize;
    // Four bytes per pixel in R, G, B, A order: a 1080x1920 frame takes 8,294,400 bytes, in rows
    // of 4320.
    std::vector<uint8_t> pixels(static_cast<size_t>(size.x) * static_cast<size_t>(size.y) * 4);
    // In a window the picture is read from the frame texture, since the window's own buffer is not
    // dependable after a present. Offscreen `frame` is null and the renderer reads its surface.
    if (s.frame) SDL_SetRenderTarget(s.renderer, s.frame);
    int result = SDL_RenderReadPixels(s.renderer, nullptr, SDL_PIXELFORMAT_RGBA32, pixels.data(), size.x * 4);
    if (s.frame) SDL_SetRenderTarget(s.renderer, nullptr);
    if (result != 0) {
        log::Warning("screen capture failed: {}", SDL_GetError());
        return false;
    }
    out = Texture(size.x, size.y, std::move(pixels));
    return true;
}

void SdlBackend::Vibrate(int milliseconds) {
    // The check keeps a negative time from wrapping in the cast: -1 would become 4294967295, which
    // SDL takes as endless.
    if (impl_->haptic && milliseconds > 0) SDL_HapticRumblePlay(impl_->haptic, 0.6f, static_cast<Uint32>(milliseconds));
}

bool SdlBackend::OpenURL(std::string_view url) {
    if (!IsOpenableUrl(url)) {
        log::Warning("not opening a link: only http, https and mailto links are opened");
        return false;
    }
    // The copy adds the terminating null that a string_view does not promise.
    return SDL_OpenURL(std::string(url).c_str()) == 0;
}

}  // namespace engine
