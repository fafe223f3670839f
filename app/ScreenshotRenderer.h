#pragma once

#include <filesystem>
#include <memory>
#include <string>

namespace engine {
class Engine;
class SdlBackend;
class Texture;
}  // namespace engine

namespace app {

// Pictures of the game's current state for the driver and the tests: the frame is laid
// out and drawn now, without running a frame, and rendered with the SDL software
// renderer into an offscreen frame of the screen's size, whatever backend runs the game.
class ScreenshotRenderer {
public:
    ScreenshotRenderer();
    ~ScreenshotRenderer();

    // Draws the engine's current frame into `out`; false with `error` set when it cannot.
    bool Capture(engine::Engine& engine, engine::Texture& out, std::string& error);

    // Writes a picture as a PNG file, making its folder; false with `error` set when it cannot.
    static bool WritePng(const engine::Texture& picture, const std::filesystem::path& file, std::string& error);

private:
    std::unique_ptr<engine::SdlBackend> offscreen_;
};

}  // namespace app
