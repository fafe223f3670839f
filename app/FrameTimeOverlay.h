#pragma once

#include <chrono>
#include <string>

#include "engine/core/Object.h"

namespace engine {
class Engine;
class GameObject;
class Text;
}  // namespace engine

namespace app {

// A small box in the top-left corner that shows how long the frames take (`--show-fps`), so
// a player or tester sees what the window costs: the mean and the longest frame of the last
// half second (update, layout, drawing and presenting; not the wait for the next frame) and
// how many frames a second were shown. It lives in the persistent scene above everything,
// lets every touch through, and changes its text twice a second so it costs next to nothing.
class FrameTimeOverlay {
public:
    using Clock = std::chrono::steady_clock;
    static constexpr const char* NODE_NAME = "FrameTimeOverlay";
    static constexpr std::chrono::milliseconds PERIOD{500};

    explicit FrameTimeOverlay(engine::Engine& engine);

    // One frame took `work` and ended at `end`; the text changes once a period has passed.
    void Record(Clock::duration work, Clock::time_point end);
    // What the box says ("waiting" until the first period ends).
    const std::string& text() const { return shown_; }

    // The box's text for frames of `meanMs` and `maxMs` shown `fps` times a second.
    static std::string Describe(double meanMs, double maxMs, double fps);

private:
    void Show(const std::string& text);

    engine::Engine& engine_;
    engine::Ref<engine::Text> label_;
    std::string shown_;
    Clock::time_point periodStart_{};
    bool started_ = false;
    int frames_ = 0;
    Clock::duration total_{};
    Clock::duration longest_{};
};

}  // namespace app
