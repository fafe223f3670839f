/*
 * Runs a callback once after a delay by starting a routine on a host component. Both schedulers
 * share RunAfter and differ only in the clock it waits on.
 */
#include "game/foundation/Timer.h"

#include "engine/core/Component.h"

namespace game {

namespace {

// Parameters are taken by value so the suspended routine owns its task after the scheduler
// returns.
engine::Routine RunAfter(double delay, bool realtime, std::function<void()> task) {
    if (realtime) {
        co_await engine::WaitForSecondsRealtime(delay);
    } else {
        co_await engine::WaitForSeconds(delay);
    }
    if (task) task();
}

}  // namespace

engine::RoutineHandle Timer::Schedule(float delay, std::function<void()> task, engine::Component* host) {
    // Without a host or a task, nothing starts and the handle is empty.
    if (!host || !task) return {};
    return host->StartRoutine(RunAfter(delay, false, std::move(task)));
}

engine::RoutineHandle Timer::ScheduleRealtime(float delay, std::function<void()> task, engine::Component* host) {
    if (!host || !task) return {};
    return host->StartRoutine(RunAfter(delay, true, std::move(task)));
}

}  // namespace game
