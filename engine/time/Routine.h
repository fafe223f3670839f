#pragma once

#include <coroutine>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/Object.h"

namespace engine {

class Component;
class Time;

// What a suspended routine waits for before it continues.
struct RoutineWait {
    enum class Kind { NextFrame, GameSeconds, RealSeconds, Until, EndOfFrame, Child };
    Kind kind = Kind::NextFrame;
    double duration = 0;  // seconds for the timed kinds, counted from the suspension
    std::function<bool()> until;
};

// A routine: a coroutine that runs over several frames on behalf of a host component.
// Write routines as member functions or free functions taking their arguments by value;
// a coroutine lambda's captures die with the lambda object and must not be used.
//
//   Routine Blink(Ref<Image> image) {
//       co_await WaitForSeconds(0.5f);
//       if (image) image->SetEnabled(false);
//   }
class [[nodiscard]] Routine {
public:
    struct promise_type {
        RoutineWait wait;
        std::coroutine_handle<promise_type> child;  // a routine awaited by this one
        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : handle_(h) {}
    Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            Reset();
            handle_ = std::exchange(o.handle_, {});
        }
        return *this;
    }
    ~Routine() { Reset(); }

    bool valid() const { return static_cast<bool>(handle_); }
    Handle Release() { return std::exchange(handle_, {}); }

    // Awaiting a routine runs it as a step of the awaiting one.
    bool await_ready() const noexcept { return !handle_; }
    void await_suspend(Handle parent) noexcept {
        parent.promise().wait.kind = RoutineWait::Kind::Child;
        parent.promise().child = Release();
    }
    void await_resume() const noexcept {}

private:
    void Reset() {
        if (handle_) handle_.destroy();
        handle_ = {};
    }
    Handle handle_;
};

namespace detail {
struct WaitAwaiter {
    RoutineWait wait;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) { h.promise().wait = std::move(wait); }
    void await_resume() const noexcept {}
};
}  // namespace detail

// Waits the given seconds of game time (stops while the time scale is 0).
inline detail::WaitAwaiter WaitForSeconds(double seconds) { return {{RoutineWait::Kind::GameSeconds, seconds, {}}}; }
// Waits the given seconds of real time (runs while game time is frozen).
inline detail::WaitAwaiter WaitForSecondsRealtime(double seconds) {
    return {{RoutineWait::Kind::RealSeconds, seconds, {}}};
}
// Continues in the next frame's routine step.
inline detail::WaitAwaiter NextFrame() { return {{RoutineWait::Kind::NextFrame, 0, {}}}; }
// Continues at the end of this frame, after the draw list was built.
inline detail::WaitAwaiter WaitForEndOfFrame() { return {{RoutineWait::Kind::EndOfFrame, 0, {}}}; }
// Continues in the first routine step in which the predicate holds.
inline detail::WaitAwaiter WaitUntil(std::function<bool()> predicate) {
    return {{RoutineWait::Kind::Until, 0, std::move(predicate)}};
}

// Identifies a started routine so it can be stopped.
struct RoutineHandle {
    uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
    bool operator==(const RoutineHandle&) const = default;
};

// Runs the routines of every host: resumes each when its wait is over and drops it
// when it finishes or its host is destroyed or deactivated.
class RoutineScheduler {
public:
    explicit RoutineScheduler(const Time& time) : time_(time) {}
    ~RoutineScheduler();
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;

    RoutineHandle Start(Component& host, Routine routine);
    void Stop(RoutineHandle handle);
    void StopAll(const Component& host);
    bool IsRunning(RoutineHandle handle) const;
    size_t RunningCount() const;

    // The frame's routine step and its end-of-frame step.
    void Tick();
    void TickEndOfFrame();

private:
    struct Entry {
        uint64_t id = 0;
        Ref<Component> host;
        std::vector<Routine::Handle> stack;  // innermost routine last
        double resumeAt = 0;                 // game or real time, by the wait kind
        bool endOfFrame = false;
        int64_t startedFrame = 0;
        bool dead = false;
        bool running = false;
    };
    // Resumes the innermost routine until it waits; returns false when the whole entry is done.
    bool Run(Entry& entry);
    void Arm(Entry& entry);
    bool Ready(const Entry& entry, bool endOfFrame) const;
    void Kill(Entry& entry);
    void Compact();

    const Time& time_;
    std::vector<std::unique_ptr<Entry>> entries_;
    uint64_t nextId_ = 1;
    int ticking_ = 0;
};

}  // namespace engine
