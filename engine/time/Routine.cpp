/*
 * Drives coroutines across frames: Start runs a routine up to its first wait, and the two tick
 * functions resume it once that wait is over. An entry holds a stack of coroutine handles, so a
 * routine that awaits another has it pushed on top and goes on when it is popped. Entries are
 * marked dead first and erased later, because routines may start or stop others while the list is
 * being walked; ticking_ counts the walks in progress.
 */
#include "engine/time/Routine.h"

#include <algorithm>
#include <cstdio>
#include <exception>

#include "engine/core/Component.h"
#include "engine/time/Time.h"

namespace engine {

namespace {
// Time comparisons allow for the rounding of summed frame steps.
constexpr double EPSILON = 1e-6;
}  // namespace

void Routine::promise_type::unhandled_exception() {
    // Routines run inside the frame loop; an escaping exception is a programming error.
    try {
        // Rethrown to get at the exception's type, since this hook receives no argument.
        throw;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "routine threw: %s\n", e.what());
    } catch (...) {
        std::fprintf(stderr, "routine threw an unknown exception\n");
    }
    std::terminate();
}

RoutineScheduler::~RoutineScheduler() {
    for (auto& e : entries_) Kill(*e);
}

RoutineHandle RoutineScheduler::Start(Component& host, Routine routine) {
    if (!routine.valid()) return {};
    auto entry = std::make_unique<Entry>();
    entry->id = nextId_++;
    entry->host = &host;
    // The scheduler owns the coroutine frame from here on and has to destroy it itself.
    entry->stack.push_back(routine.Release());
    entry->startedFrame = time_.frameCount();
    // Stays valid when the routine starts others and entries_ reallocates, as the entry itself
    // lives on the heap.
    Entry* raw = entry.get();
    entries_.push_back(std::move(entry));
    RoutineHandle handle{raw->id};
    // The first segment runs at once, as the caller expects.
    ++ticking_;
    if (!Run(*raw)) Kill(*raw);
    --ticking_;
    if (ticking_ == 0) Compact();
    return handle;
}

// Frees the frames innermost first, the reverse of the order in which they were awaited. A
// repeated call finds an empty stack and does nothing more, which Run and its callers rely on.
void RoutineScheduler::Kill(Entry& entry) {
    entry.dead = true;
    if (entry.running) return;  // destroyed by Run once the running routine suspends
    for (auto it = entry.stack.rbegin(); it != entry.stack.rend(); ++it) it->destroy();
    entry.stack.clear();
}

void RoutineScheduler::Stop(RoutineHandle handle) {
    for (auto& e : entries_)
        if (e->id == handle.id) Kill(*e);
    if (ticking_ == 0) Compact();
}

// Also sweeps up routines whose host no longer exists.
void RoutineScheduler::StopAll(const Component& host) {
    for (auto& e : entries_)
        if (!e->dead && (e->host.Get() == &host || !e->host)) Kill(*e);
    if (ticking_ == 0) Compact();
}

// A dead entry still waiting for Compact counts as stopped, the same as an unknown id.
bool RoutineScheduler::IsRunning(RoutineHandle handle) const {
    for (const auto& e : entries_)
        if (e->id == handle.id) return !e->dead;
    return false;
}

size_t RoutineScheduler::RunningCount() const {
    return std::count_if(entries_.begin(), entries_.end(), [](const auto& e) { return !e->dead; });
}

void RoutineScheduler::Arm(Entry& entry) {
    const RoutineWait& w = entry.stack.back().promise().wait;
    entry.endOfFrame = w.kind == RoutineWait::Kind::EndOfFrame;
    switch (w.kind) {
        case RoutineWait::Kind::GameSeconds: entry.resumeAt = time_.time() + w.duration; break;
        case RoutineWait::Kind::RealSeconds: entry.resumeAt = time_.realtimeSinceStartup() + w.duration; break;
        default: entry.resumeAt = 0; break;
    }
}

bool RoutineScheduler::Run(Entry& entry) {
    while (!entry.stack.empty()) {
        Routine::Handle top = entry.stack.back();
        entry.running = true;
        top.resume();
        entry.running = false;
        if (entry.dead) {  // the routine stopped itself or its host while it ran
            Kill(entry);
            return false;
        }
        if (top.done()) {
            top.destroy();
            entry.stack.pop_back();
            continue;  // the awaiting routine goes on in the same step
        }
        auto& promise = top.promise();
        if (promise.wait.kind == RoutineWait::Kind::Child) {
            // The exchange empties the promise's copy of the handle, so the stack alone owns the
            // child.
            entry.stack.push_back(std::exchange(promise.child, {}));
            promise.wait.kind = RoutineWait::Kind::NextFrame;
            continue;  // the child runs its first segment now
        }
        // Ready compares against this frame: after suspending in frame 7, a routine can continue
        // in Tick from frame 8 on.
        entry.startedFrame = time_.frameCount();
        Arm(entry);
        return true;
    }
    return false;
}

bool RoutineScheduler::Ready(const Entry& entry, bool endOfFrame) const {
    const RoutineWait& w = entry.stack.back().promise().wait;
    if (endOfFrame != entry.endOfFrame) return false;
    // A routine never continues in the same routine step in which it suspended.
    if (!endOfFrame && time_.frameCount() <= entry.startedFrame) return false;
    switch (w.kind) {
        case RoutineWait::Kind::NextFrame: return true;
        case RoutineWait::Kind::EndOfFrame: return true;
        case RoutineWait::Kind::GameSeconds: return time_.time() + EPSILON >= entry.resumeAt;
        case RoutineWait::Kind::RealSeconds: return time_.realtimeSinceStartup() + EPSILON >= entry.resumeAt;
        // An empty predicate counts as fulfilled.
        case RoutineWait::Kind::Until: return !w.until || w.until();
        case RoutineWait::Kind::Child: return true;
    }
    return true;
}

void RoutineScheduler::Tick() {
    ++ticking_;
    size_t count = entries_.size();  // routines started during the step wait for the next one
    for (size_t i = 0; i < count; ++i) {
        Entry& e = *entries_[i];
        if (e.dead) continue;
        Component* host = e.host.Get();
        // Deactivating the host ends its routines for good; reactivating it does not bring them
        // back.
        if (!host || !host->gameObject() || !host->gameObject()->activeInHierarchy()) {
            Kill(e);
            continue;
        }
        if (e.endOfFrame || !Ready(e, false)) continue;
        if (!Run(e)) Kill(e);
    }
    --ticking_;
    if (ticking_ == 0) Compact();
}

void RoutineScheduler::TickEndOfFrame() {
    ++ticking_;
    size_t count = entries_.size();
    for (size_t i = 0; i < count; ++i) {
        Entry& e = *entries_[i];
        if (e.dead || !e.endOfFrame) continue;
        // Unlike Tick, this step asks whether the host still exists, not whether it is active.
        if (!e.host) {
            Kill(e);
            continue;
        }
        if (!Run(e)) Kill(e);
    }
    --ticking_;
    if (ticking_ == 0) Compact();
}

// Callers hold this back until ticking_ is 0, since erasing would shift the indexes of a running
// loop and free an entry that Run still uses.
void RoutineScheduler::Compact() {
    entries_.erase(std::remove_if(entries_.begin(), entries_.end(), [](const auto& e) { return e->dead; }),
                   entries_.end());
}

}  // namespace engine
