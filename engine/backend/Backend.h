#pragma once

#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/input/Input.h"

namespace engine {

struct DrawList;
class Texture;
class AudioDevice;

// The small set of operations a platform provides to the engine: screen, events,
// drawing, audio, vibration and links. The headless backend and the SDL backend
// implement it; nothing outside engine/backend knows which one runs.
class Backend {
public:
    virtual ~Backend() = default;

    virtual const char* name() const = 0;
    // Drawable size in pixels.
    virtual Vec2i ScreenSize() const = 0;
    // Appends the raw input events that arrived since the last call (pixels, y up).
    virtual void PollEvents(std::vector<InputEvent>& out) = 0;
    // Draws a frame's draw list and presents it (a no-op without a renderer).
    virtual void Render(const DrawList& list) = 0;
    // Reads the last rendered frame into `out`; false when this backend cannot render.
    virtual bool CaptureScreen(Texture& out) = 0;
    virtual AudioDevice& audio() = 0;
    virtual void Vibrate(int milliseconds) = 0;
    virtual bool OpenURL(std::string_view url) = 0;
};

}  // namespace engine
