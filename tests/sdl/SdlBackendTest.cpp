#include "engine/backend/sdl/SdlBackend.h"

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/gfx/DrawList.h"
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
    engine::Engine engine(std::move(options));
    FrameColourSystem system(engine);
    engine.AddSystem(engine::FramePhase::Render, &system);
    engine::Texture frame(1, 1);
    engine.RunFrames(1);
    ASSERT_TRUE(engine.backend().CaptureScreen(frame));
    EXPECT_EQ(frame.GetPixel(31, 31), 0xFF0000FFu);
    engine.RunFrames(1);
    ASSERT_TRUE(engine.backend().CaptureScreen(frame));
    EXPECT_EQ(frame.GetPixel(0, 0), 0x00FF00FFu);
    engine.RemoveSystem(&system);
}

TEST(SdlBackend, OnlyWebAndMailLinksAreOpened) {
    struct Case {
        const char* url;
        bool openable;
    };
    for (Case c : {Case{"https://example.org/privacy", true}, Case{"HTTP://example.org", true},
                   Case{"mailto:help@example.org", true}, Case{"file:///etc/passwd", false},
                   Case{"javascript:alert(1)", false}, Case{"market://details?id=x", false},
                   Case{"--help", false}, Case{"https://example.org/\n--x", false}, Case{"", false},
                   Case{"/usr/bin/xterm", false}}) {
        EXPECT_EQ(SdlBackend::IsOpenableUrl(c.url), c.openable) << c.url;
    }
    auto backend = SdlBackend::Create(Offscreen({8, 8}));
    ASSERT_TRUE(backend);
    EXPECT_FALSE(backend->OpenURL("file:///etc/passwd"));
}

}  // namespace
