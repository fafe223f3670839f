#pragma once

#include <functional>

#include "engine/time/Routine.h"

namespace engine {
class Component;
}

namespace game {

// One-shot delayed tasks owned by a screen component: if the host is destroyed or
// deactivated before the delay ends, the task never runs.
class Timer {
public:
    // Runs `task` once after `delay` seconds of game time (which stops at time scale 0).
    static engine::RoutineHandle Schedule(float delay, std::function<void()> task, engine::Component* host);
    // Runs `task` once after `delay` seconds of real time, which runs while game time is frozen.
    static engine::RoutineHandle ScheduleRealtime(float delay, std::function<void()> task, engine::Component* host);
};

}  // namespace game
