#include "engine/time/Time.h"

#include <algorithm>

namespace engine {

void Time::BeginFrame(double realtime) {
    // Real time starts at 0 when the engine starts, so the first frame's step counts too.
    double step = std::max(0.0, realtime - realtime_);
    realtime_ = realtime;
    // Totals accumulate in double so long runs of frames stay exact to the microsecond.
    double unscaled = std::min<double>(step, MAXIMUM_DELTA_TIME);
    double scaled = unscaled * std::max(0.0f, timeScale);
    unscaledDeltaTime_ = static_cast<float>(unscaled);
    deltaTime_ = static_cast<float>(scaled);
    unscaledTime_ += unscaled;
    time_ += scaled;
    fixedAccumulator_ += scaled;
    ++frameCount_;
}

int Time::TakeFixedSteps() {
    // A small tolerance keeps 60 Hz frames from drifting a tick late through rounding.
    int steps = 0;
    while (fixedAccumulator_ + 1e-9 >= FIXED_DELTA_TIME && steps < 8) {
        fixedAccumulator_ -= FIXED_DELTA_TIME;
        ++steps;
    }
    if (steps == 8) fixedAccumulator_ = 0;
    return steps;
}

}  // namespace engine
