#pragma once

#include <memory>
#include <string>

#include "engine/core/Engine.h"
#include "engine/gfx/DrawList.h"

namespace engine {
class Font;
class Texture;
}  // namespace engine

namespace app {

// A hand-made frame that exercises every part of the renderer (coloured and blended quads,
// a texture, text from the shipped fonts, a clipped batch, a spinning triangle fan), so the
// window and the screenshots can be judged without the game's scenes.
class TestPattern final : public engine::EngineModule, public engine::EngineSystem {
public:
    explicit TestPattern(engine::Engine& engine) : engine_(engine) {}
    ~TestPattern() override;

    // Loads the fonts and hooks into the frame; false with `error` set when a font is missing.
    bool Start(std::string& error);
    bool started() const { return started_; }
    void OnFramePhase(engine::FramePhase phase) override;

    // Builds the frame for a screen size at a time in seconds.
    void Build(engine::DrawList& list, engine::Vec2i screen, float seconds);

    static constexpr const char* TITLE_FONT = "Fonts/RobotoSlab-Bold";
    static constexpr const char* BODY_FONT = "Fonts/OpenSans-Regular";

private:
    void MakeTextures(float scale);

    engine::Engine& engine_;
    bool started_ = false;
    std::shared_ptr<engine::Font> titleFont_;
    std::shared_ptr<engine::Font> bodyFont_;
    std::shared_ptr<engine::Texture> checker_;
    std::shared_ptr<engine::Texture> title_;
    std::shared_ptr<engine::Texture> caption_;
    float textScale_ = 0;
    engine::DrawList list_;
};

}  // namespace app
