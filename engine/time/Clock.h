#pragma once

#include <chrono>

namespace engine {

// The source of real time. Play uses the steady clock; tests and the driver use a
// manual clock so that a frame advances exactly the time they ask for.
class Clock {
public:
    virtual ~Clock() = default;
    // Seconds since an arbitrary fixed origin; never decreases.
    virtual double Now() const = 0;
};

class SteadyClock final : public Clock {
public:
    double Now() const override {
        return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
    }
};

class ManualClock final : public Clock {
public:
    double Now() const override { return now_; }
    void Advance(double seconds) {
        if (seconds > 0) now_ += seconds;
    }

private:
    double now_ = 0;
};

}  // namespace engine
