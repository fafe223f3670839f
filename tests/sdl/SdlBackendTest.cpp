/*
 * Drives the SDL backend from outside: it creates one offscreen or on a dummy window, gives it
 * draw lists and SDL events, and checks what comes back. A picture goes in through Render and is
 * read back with CaptureScreen, while input goes through SDL's event queue and comes out of
 * PollEvents in the engine's terms. That queue belongs to SDL and not to one backend, so window
 * tests poll before they compare or draw again. Audio stays off throughout, and a backend must
 * exist before its pixels or events can be checked.
 */
#include "engine/backend/sdl/SdlBackend.h"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/core/Engine.h"
#include "engine/gfx/DrawList.h"
#include "engine/backend/sdl/SdlTextureCache.h"
#include "engine/gfx/Texture.h"

namespace {

using engine::SdlBackend;
using engine::SdlBackendOptions;

SdlBackendOptions Offscreen(engine::Vec2i size) {
    SdlBackendOptions options;
    options.mode = SdlBackendOptions::Mode::Offscreen;
    options.size = size;
    options.audio = false;
    return options;
}

TEST(SdlBackend, OffscreenNeedsNoDisplayAndUsesTheSoftwareRenderer) {
    std::string error;
    auto backend = SdlBackend::Create(Offscreen({90, 160}), &error);
    ASSERT_TRUE(backend) << error;
    EXPECT_TRUE(backend->offscreen());
    EXPECT_EQ(backend->rendererName(), "software");
    EXPECT_EQ(backend->ScreenSize(), (engine::Vec2i{90, 160}));
    std::vector<engine::InputEvent> events;
    backend->PollEvents(events);
    EXPECT_TRUE(events.empty());
}

TEST(SdlBackend, BadSizesAreRefusedWithAReason) {
    // One bad side is enough to refuse: a zero width, a negative height and a height of 20000 each
    // fail beside a side of 100. The message must contain "size", so the caller learns which
    // option was wrong.
    for (engine::Vec2i size : {engine::Vec2i{0, 100}, engine::Vec2i{100, -1}, engine::Vec2i{100, 20000}}) {
        std::string error;
        EXPECT_FALSE(SdlBackend::Create(Offscreen(size), &error));
        EXPECT_NE(error.find("size"), std::string::npos) << error;
    }
}

// Renders a list whose colour follows the frame count, in the engine's render phase.
class FrameColourSystem final : public engine::EngineSystem {
public:
    explicit FrameColourSystem(engine::Engine& engine) : engine_(engine) {}
    // The phase argument is ignored because the test registers this system for Render alone. The
    // counter is raised before it is tested, so frame 1 is odd and red, and frame 2 is even and
    // green.
    void OnFramePhase(engine::FramePhase) override {
        engine::DrawList list;
        list.screenSize = engine_.backend().ScreenSize();
        list.clearColor = ++frames_ % 2 ? engine::Color(1, 0, 0, 1) : engine::Color(0, 1, 0, 1);
        engine_.backend().Render(list);
    }

private:
    engine::Engine& engine_;
    int frames_ = 0;
};

TEST(SdlBackend, RendersInTheEnginesRenderPhase) {
    engine::EngineOptions options;
    options.backend = SdlBackend::Create(Offscreen({32, 32}));
    ASSERT_TRUE(options.backend);
    // The backend's ownership moves into the engine here, so from now on it is reached through
    // engine.backend().
    engine::Engine engine(std::move(options));
    FrameColourSystem system(engine);
    engine.AddSystem(engine::FramePhase::Render, &system);
    engine::Texture frame(1, 1);
    engine.RunFrames(1);
    ASSERT_TRUE(engine.backend().CaptureScreen(frame));
    // Pixels read as 0xRRGGBBAA, so opaque red is 0xFF0000FF. (31, 31) is the last pixel of the 32
    // x 32 frame, which shows that the clear reaches the far corner.
    EXPECT_EQ(frame.GetPixel(31, 31), 0xFF0000FFu);
    engine.RunFrames(1);
    ASSERT_TRUE(engine.backend().CaptureScreen(frame));
    EXPECT_EQ(frame.GetPixel(0, 0), 0x00FF00FFu);
    // The engine was given a plain pointer, and the system, declared later, is destroyed before
    // the engine. Taking it out first keeps that pointer from outliving it.
    engine.RemoveSystem(&system);
}

// A window on SDL's dummy video driver with the software renderer: the windowed
// code path (frame texture, presenting, event queue) without a display.
class SdlWindowTest : public ::testing::Test {
protected:
    // The driver choices must be in place before Create, because SDL reads them when it starts
    // video and makes a renderer. The mode is left at its default, which gives a window.
    void SetUp() override {
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
        SdlBackendOptions options;
        options.size = {270, 480};
        options.audio = false;
        std::string error;
        backend_ = SdlBackend::Create(options, &error);
        ASSERT_TRUE(backend_) << error;
    }
    // The backend goes before the hint is cleared, so the renderer choice lasts as long as its
    // user and does not reach later tests.
    void TearDown() override {
        backend_.reset();
        SDL_SetHint(SDL_HINT_RENDER_DRIVER, nullptr);
    }
    // SDL copies the event into its queue, so passing the address of the parameter is enough. A
    // result of 1 means queued; 0 would mean an event filter dropped it.
    static void Push(SDL_Event e) { ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError(); }

    std::unique_ptr<SdlBackend> backend_;
};

TEST_F(SdlWindowTest, DrawsPresentsAndCanStillBeCaptured) {
    EXPECT_FALSE(backend_->offscreen());
    EXPECT_EQ(backend_->ScreenSize(), (engine::Vec2i{270, 480}));
    engine::DrawList list;
    list.screenSize = backend_->ScreenSize();
    list.clearColor = engine::Color(0, 0, 1, 1);
    for (int i = 0; i < 2; ++i) backend_->Render(list);
    engine::Texture frame(1, 1);
    ASSERT_TRUE(backend_->CaptureScreen(frame));
    EXPECT_EQ(frame.width(), 270);
    EXPECT_EQ(frame.height(), 480);
    EXPECT_EQ(frame.GetPixel(135, 240), 0x0000FFFFu);
}

TEST_F(SdlWindowTest, QueuedEventsArriveAsEngineInput) {
    std::vector<engine::InputEvent> events;
    backend_->PollEvents(events);  // whatever the window's creation queued
    events.clear();
    SDL_Event click{};
    click.type = SDL_MOUSEBUTTONDOWN;
    click.button.button = SDL_BUTTON_LEFT;
    click.button.x = 30;
    click.button.y = 40;
    Push(click);
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    Push(quit);
    backend_->PollEvents(events);
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].type, engine::InputEvent::Type::FingerDown);
    // SDL counts y down from the top and the engine counts it up from the bottom: 480 - 40 = 440,
    // while x stays 30.
    EXPECT_EQ(events[0].position, (engine::Vec2{30, 440}));
    EXPECT_EQ(events[1].type, engine::InputEvent::Type::Quit);
}

TEST_F(SdlWindowTest, ADeviceResetUploadsTexturesAgain) {
    engine::Texture texture(4, 4);
    texture.Fill(0xFF0000FF);
    engine::DrawList list;
    list.screenSize = backend_->ScreenSize();
    list.vertices = {{{0, 0}, {0, 0}, 0xFFFFFFFF}, {{270, 0}, {1, 0}, 0xFFFFFFFF}, {{270, 480}, {1, 1}, 0xFFFFFFFF}};
    list.indices = {0, 1, 2};
    list.batches.push_back({&texture, 0, 3});
    backend_->Render(list);
    auto& cache = backend_->textureCache();
    EXPECT_EQ(cache.uploads(), 1);
    SDL_Event reset{};
    reset.type = SDL_RENDER_DEVICE_RESET;
    Push(reset);
    std::vector<engine::InputEvent> events;
    backend_->PollEvents(events);
    // Polling the reset event empties the cache, so the next Render has to upload again. The
    // upload count is a running total and goes from 1 to 2.
    EXPECT_EQ(cache.size(), 0u);
    backend_->Render(list);
    EXPECT_EQ(cache.uploads(), 2);
    engine::Texture frame(1, 1);
    ASSERT_TRUE(backend_->CaptureScreen(frame));
    // The triangle covers the part above the diagonal from (0, 0) to (270, 480). At x = 240 that
    // diagonal is at y = 426, so y = 20 lies well inside.
    EXPECT_EQ(frame.GetPixel(240, 20), 0xFF0000FFu);
}

TEST(SdlBackend, OnlyWebAndMailLinksAreOpened) {
    struct Case {
        const char* url;
        bool openable;
    };
    // The scheme is matched without regard to case, and the whole string counts: a line break
    // further on refuses a link whose start is fine. Text without a scheme, such as an option or a
    // path, is refused too.
    for (Case c : {Case{"https://example.org/privacy", true}, Case{"HTTP://example.org", true},
                   Case{"mailto:help@example.org", true}, Case{"file:///etc/passwd", false},
                   Case{"javascript:alert(1)", false}, Case{"market://details?id=x", false}, Case{"--help", false},
                   Case{"https://example.org/\n--x", false}, Case{"", false}, Case{"/usr/bin/xterm", false}}) {
        EXPECT_EQ(SdlBackend::IsOpenableUrl(c.url), c.openable) << c.url;
    }
    auto backend = SdlBackend::Create(Offscreen({8, 8}));
    ASSERT_TRUE(backend);
    // OpenURL applies the same rule and reports the refusal. Using a refused link also means the
    // test starts no other program.
    EXPECT_FALSE(backend->OpenURL("file:///etc/passwd"));
}

}  // namespace
