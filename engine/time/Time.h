#pragma once

#include <cstdint>

namespace engine {

// Frame timing as game code reads it. Game time follows timeScale (0 freezes it);
// unscaled and real time keep running.
class Time {
public:
    // Longest frame step game code ever sees; a stall does not teleport animations.
    static constexpr float MAXIMUM_DELTA_TIME = 1.0f / 3.0f;
    static constexpr float FIXED_DELTA_TIME = 0.02f;

    float timeScale = 1.0f;

    float deltaTime() const { return deltaTime_; }
    float unscaledDeltaTime() const { return unscaledDeltaTime_; }
    // Game time since start: the sum of scaled frame steps.
    double time() const { return time_; }
    double unscaledTime() const { return unscaledTime_; }
    // Real time since the engine started, from the clock, not clamped.
    double realtimeSinceStartup() const { return realtime_; }
    int64_t frameCount() const { return frameCount_; }
    float fixedDeltaTime() const { return FIXED_DELTA_TIME; }

    // Advances to a new frame at real time `realtime` (called by the engine).
    void BeginFrame(double realtime);
    // Number of fixed ticks due this frame (consumes the accumulator).
    int TakeFixedSteps();

private:
    float deltaTime_ = 0;
    float unscaledDeltaTime_ = 0;
    double time_ = 0;
    double unscaledTime_ = 0;
    double realtime_ = 0;
    double fixedAccumulator_ = 0;
    int64_t frameCount_ = 0;
};

}  // namespace engine
