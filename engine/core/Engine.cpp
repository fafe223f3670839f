/*
 * Runs the engine from construction to teardown and takes each frame through a fixed order of
 * steps. A frame reads time and input, runs posted tasks and pending Starts, walks the updatable
 * components between the system phases, and ends with deferred destroys and scene loads.
 * Components wait in shared lists that are drained at set points, so a hook can enable, disable or
 * destroy others during a walk. A global pointer names the current engine; a frame switches it and
 * then puts it back.
 */
#include "engine/core/Engine.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/backend/Backend.h"
#include "engine/core/Component.h"
#include "engine/core/ComponentLifecycle.h"
#include "engine/core/EngineComponents.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"

namespace engine {

namespace {
Engine* g_current = nullptr;
}

Engine* Engine::Current() { return g_current; }

// The seed is read from options_, which must stay declared before random_. The backend check comes
// before g_current changes, so a throw leaves the current engine as it was.
Engine::Engine(EngineOptions options) : options_(std::move(options)), random_(options_.seed) {
    if (!options_.backend) throw std::invalid_argument("the engine needs a backend");
    RegisterEngineComponents();
    backend_ = std::move(options_.backend);
    clock_ = options_.clock ? options_.clock : std::make_shared<ManualClock>();
    manualClock_ = dynamic_cast<ManualClock*>(clock_.get());
    startTime_ = clock_->Now();
    previous_ = g_current;
    g_current = this;
    scenes_ = std::make_unique<SceneManager>(*this);
}

Engine::~Engine() {
    Engine* outer = g_current;
    g_current = this;
    // Indexing keeps this walk valid if a hook makes a new module and modules_ reallocates.
    for (size_t i = modules_.size(); i-- > 0;) modules_[i].second->OnEngineShutdown();
    scenes_->Shutdown();
    ProcessDestroys();
    scenes_.reset();
    // Take each module out of the list before destroying it, so a module reached from
    // another's destructor is made afresh instead of touching a half-removed entry.
    while (!modules_.empty()) {
        auto entry = std::move(modules_.back());
        modules_.pop_back();
    }
    // Destroying an engine that is not the current one leaves the current one in place.
    g_current = outer == this ? previous_ : outer;
}

// The pointer is borrowed, so a system must be removed before it dies. Systems of one phase run in
// the order they were added.
void Engine::AddSystem(FramePhase phase, EngineSystem* system) { systems_.emplace_back(phase, system); }

void Engine::RemoveSystem(EngineSystem* system) {
    std::erase_if(systems_, [system](const auto& s) { return s.second == system; });
}

void Engine::RunPhase(FramePhase phase) {
    // Systems may add or remove systems while running; walk a snapshot.
    auto snapshot = systems_;
    for (auto& [p, s] : snapshot) {
        if (p != phase) continue;
        // A system removed by an earlier one in this phase is skipped, and its pointer is never
        // followed; one added now waits for the phase's next run.
        if (std::find(systems_.begin(), systems_.end(), std::make_pair(p, s)) == systems_.end()) continue;
        s->OnFramePhase(phase);
    }
}

void Engine::RegisterUpdatable(Component* c) {
    c->updateSlot_ = static_cast<int>(updatables_.size());
    updatables_.push_back(c);
}

void Engine::UnregisterUpdatable(Component* c) {
    if (c->updateSlot_ >= 0 && c->updateSlot_ < static_cast<int>(updatables_.size()) &&
        updatables_[c->updateSlot_] == c) {
        // Erasing here would shift later entries under a running walk and make their slots wrong.
        updatables_[c->updateSlot_] = nullptr;  // compacted after the phase that walks the list
    }
    c->updateSlot_ = -1;
}

void Engine::QueueStart(Component* c) {
    if (c->startQueued_) return;
    c->startQueued_ = true;
    startQueue_.emplace_back(c);
}

void Engine::QueueDestroy(GameObject* object) { destroyObjects_.emplace_back(object); }
void Engine::QueueDestroy(Component* component) { destroyComponents_.emplace_back(component); }

void Engine::RunStarts() {
    // Components enabled during a Start get theirs in the same step, like the platform.
    for (size_t i = 0; i < startQueue_.size(); ++i) {
        Component* c = startQueue_[i].Get();
        if (!c) continue;
        // Cleared before the check below, so a component dropped here as inactive can be queued
        // again later.
        c->startQueued_ = false;
        if (c->started_ || !c->isActiveAndEnabled()) continue;  // requeued when enabled again
        c->started_ = true;
        c->Start();
    }
    startQueue_.clear();
}

template <class Fn>
void Engine::ForEachUpdatable(Fn&& fn) {
    size_t count = updatables_.size();  // components enabled during the walk start next frame
    for (size_t i = 0; i < count; ++i) {
        Component* c = updatables_[i];
        if (c && c->started_) fn(*c);
    }
    // Compact and renumber slots.
    size_t out = 0;
    // For example, [A, null, C] becomes [A, C] and C's slot goes from 2 to 1. Entries added during
    // the walk lie past `count` but are kept here.
    for (size_t i = 0; i < updatables_.size(); ++i) {
        if (Component* c = updatables_[i]) {
            c->updateSlot_ = static_cast<int>(out);
            updatables_[out++] = c;
        }
    }
    updatables_.resize(out);
}

void Engine::ProcessDestroys() {
    // OnDestroy handlers may destroy more; loop until nothing is queued.
    for (int round = 0; round < 16 && (!destroyObjects_.empty() || !destroyComponents_.empty()); ++round) {
        auto components = std::move(destroyComponents_);
        destroyComponents_.clear();
        for (auto& ref : components)
            if (Component* c = ref.Get()) ComponentLifecycle::DestroyNow(*c);
        auto objects = std::move(destroyObjects_);
        destroyObjects_.clear();
        for (auto& ref : objects)
            if (GameObject* g = ref.Get()) ComponentLifecycle::DestroyNow(*g);
    }
}

void Engine::Frame() {
    Engine* outer = g_current;
    g_current = this;

    time_.BeginFrame(clock_->Now() - startTime_);

    std::vector<InputEvent> events;
    backend_->PollEvents(events);
    injector_.Step(events);
    input_.BeginFrame(events);
    if (input_.quitRequested()) quitRequested_ = true;

    mainThread_.Drain();
    RunPhase(FramePhase::PointerEvents);
    // Runs before the update walks, which skip components that have not started; one first enabled
    // during Update therefore waits for the next frame.
    RunStarts();
    for (int steps = time_.TakeFixedSteps(); steps > 0; --steps)
        ForEachUpdatable([](Component& c) { c.FixedUpdate(); });
    ForEachUpdatable([](Component& c) { c.Update(); });
    routines_.Tick();
    RunPhase(FramePhase::Tweens);
    ForEachUpdatable([](Component& c) { c.LateUpdate(); });
    RunPhase(FramePhase::Countdowns);
    RunPhase(FramePhase::Layout);
    RunPhase(FramePhase::DrawList);
    RunPhase(FramePhase::Render);
    routines_.TickEndOfFrame();
    RunPhase(FramePhase::EndOfFrame);
    // Waiting until here keeps objects marked for destruction valid through every phase of the
    // frame.
    ProcessDestroys();
    scenes_->ProcessLoads();

    g_current = outer;
}

void Engine::RunFrames(int count) {
    if (!manualClock_) throw std::logic_error("RunFrames needs the manual clock");
    for (int i = 0; i < count && !quitRequested_; ++i) {
        // The clock moves first, so the first frame already sees 1/60 s of progress. A quit
        // request lets the running frame finish and stops the ones after it.
        manualClock_->Advance(MANUAL_FRAME_SECONDS);
        Frame();
    }
}

void Engine::Advance(double seconds) {
    // 0.5 s gives 30 frames, 0.01 s (0.6 of a frame) gives one, and 0.008 s (0.48) or a negative
    // time gives none.
    RunFrames(static_cast<int>(std::llround(std::max(0.0, seconds) / MANUAL_FRAME_SECONDS)));
}

}  // namespace engine
