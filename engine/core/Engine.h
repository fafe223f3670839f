#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <typeindex>
#include <utility>
#include <vector>

#include "engine/core/MainThreadQueue.h"
#include "engine/input/Input.h"
#include "engine/platform/Random.h"
#include "engine/time/Clock.h"
#include "engine/time/Routine.h"
#include "engine/time/Time.h"

namespace engine {

class Backend;
class Component;
class GameObject;
class Object;
class SceneManager;

// The steps of a frame, in the order they run. Systems (the UI event system, tweens,
// layout, drawing, game-level services) hook into the phases that are theirs.
enum class FramePhase {
    PointerEvents,  // after input is polled, before any component update
    Tweens,         // after Update and routines
    Countdowns,     // after LateUpdate
    Layout,
    DrawList,
    Render,
    EndOfFrame,  // after end-of-frame routines, before deferred destroys
};

// A facility that lives as long as its engine (resources, store, tweens, audio...).
// Modules are made on first use with the engine as their only argument, so the core
// needs to know none of them; they are destroyed after the scenes, newest first.
class EngineModule {
public:
    virtual ~EngineModule() = default;
    // Called once, newest module first, when the engine shuts down and before the scenes
    // are torn down, so a module can finish its work while every object and module exists.
    virtual void OnEngineShutdown() {}
};

// Something the engine calls at fixed points of every frame.
class EngineSystem {
public:
    virtual ~EngineSystem() = default;
    virtual void OnFramePhase(FramePhase phase) = 0;
};

struct EngineOptions {
    std::unique_ptr<Backend> backend;  // required
    std::shared_ptr<Clock> clock;      // default: a manual clock
    std::filesystem::path assetsPath;  // root of shipped content
    std::filesystem::path dataPath;    // the user's data folder
    uint64_t seed = 1;
    std::string appIdentifier = "org.casebook.game";
};

// The engine: owns the frame loop and the facilities game code runs on. One engine
// is current at a time (the platform's statics stand behind this); tests make a fresh
// engine per case.
class Engine {
public:
    explicit Engine(EngineOptions options);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // The running engine; null when none exists.
    static Engine* Current();

    Time& time() { return time_; }
    const Time& time() const { return time_; }
    Input& input() { return input_; }
    InputInjector& injector() { return injector_; }
    SceneManager& scenes() { return *scenes_; }
    RoutineScheduler& routines() { return routines_; }
    MainThreadQueue& mainThread() { return mainThread_; }
    Random& random() { return random_; }
    Backend& backend() { return *backend_; }
    Clock& clock() { return *clock_; }
    // Non-null when the engine runs on a manual clock.
    ManualClock* manualClock() { return manualClock_; }
    const std::filesystem::path& assetsPath() const { return options_.assetsPath; }
    const std::filesystem::path& dataPath() const { return options_.dataPath; }
    const std::string& appIdentifier() const { return options_.appIdentifier; }

    // The engine's instance of a module type, made on first use.
    template <class T>
    T& Get() {
        static_assert(std::is_base_of_v<EngineModule, T>, "modules derive from EngineModule");
        if (T* found = Find<T>()) return *found;
        auto module = std::make_unique<T>(*this);
        T& ref = *module;
        modules_.emplace_back(std::type_index(typeid(T)), std::move(module));
        return ref;
    }
    // The module if it exists already.
    template <class T>
    T* Find() {
        for (auto& [type, module] : modules_)
            if (type == std::type_index(typeid(T))) return static_cast<T*>(module.get());
        return nullptr;
    }

    // Runs one frame at the clock's current time.
    void Frame();
    // Manual clock only: runs `count` frames of 1/60 s each.
    void RunFrames(int count);
    // Manual clock only: runs frames of 1/60 s covering `seconds` (rounded to whole frames).
    void Advance(double seconds);

    void AddSystem(FramePhase phase, EngineSystem* system);
    void RemoveSystem(EngineSystem* system);

    void RequestQuit() { quitRequested_ = true; }
    bool quitRequested() const { return quitRequested_; }

    static constexpr double MANUAL_FRAME_SECONDS = 1.0 / 60.0;

private:
    friend class GameObject;
    friend class Component;
    friend class ComponentLifecycle;

    void RunPhase(FramePhase phase);
    void RegisterUpdatable(Component* component);
    void UnregisterUpdatable(Component* component);
    void QueueStart(Component* component);
    void QueueDestroy(GameObject* object);
    void QueueDestroy(Component* component);
    void RunStarts();
    template <class Fn>
    void ForEachUpdatable(Fn&& fn);
    void ProcessDestroys();

    EngineOptions options_;
    std::shared_ptr<Clock> clock_;
    ManualClock* manualClock_ = nullptr;
    std::unique_ptr<Backend> backend_;
    double startTime_ = 0;
    Time time_;
    Input input_;
    InputInjector injector_;
    RoutineScheduler routines_{time_};
    MainThreadQueue mainThread_;
    Random random_;
    std::unique_ptr<SceneManager> scenes_;
    std::vector<std::pair<FramePhase, EngineSystem*>> systems_;
    std::vector<std::pair<std::type_index, std::unique_ptr<EngineModule>>> modules_;

    std::vector<Component*> updatables_;
    std::vector<Ref<Component>> startQueue_;
    std::vector<Ref<GameObject>> destroyObjects_;
    std::vector<Ref<Component>> destroyComponents_;
    bool quitRequested_ = false;
    Engine* previous_ = nullptr;
};

}  // namespace engine
