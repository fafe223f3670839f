#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine {

class Engine;
class GameObject;
class Scene;

// The progress of a background scene load, polled once per frame by whoever asked.
class AsyncOperation {
public:
    bool isDone() const { return done_; }
    bool failed() const { return failed_; }
    float progress() const { return progress_; }
    const std::string& error() const { return error_; }
    // Runs on the main thread when the load finishes (at once if it already has).
    void OnCompleted(std::function<void(const AsyncOperation&)> callback);

private:
    friend class SceneManager;
    void Finish(bool failed, std::string error);
    bool done_ = false;
    bool failed_ = false;
    float progress_ = 0;
    std::string error_;
    std::vector<std::function<void(const AsyncOperation&)>> callbacks_;
};

// Builds the dormant root nodes of a scene; they become live when the scene is swapped in.
using SceneBuilder = std::function<std::vector<std::unique_ptr<GameObject>>(Engine&)>;

// Scenes by name, one active at a time. A load builds the next scene's tree in the
// background of the frame loop and swaps it in at the end of a frame: the old scene's
// nodes are destroyed, the persistent scene's nodes stay.
class SceneManager {
public:
    explicit SceneManager(Engine& engine);
    ~SceneManager();

    // Makes a scene name loadable with the given builder (replacing an earlier one).
    void Register(const std::string& name, SceneBuilder builder);
    // The builder used for names without their own (for example one that reads a
    // scene template from the resources). Returning no builder means the name is unknown.
    void SetFallback(std::function<SceneBuilder(const std::string& name)> fallback);
    bool IsKnown(const std::string& name) const;

    Scene& active() { return *active_; }
    Scene& persistent() { return *persistent_; }
    const std::string& activeName() const;

    // Starts a background load; the swap happens at the end of a later frame.
    std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name);
    // Replaces the active scene at once (start-up and tests).
    bool LoadSceneNow(const std::string& name);
    bool isLoading() const { return !pending_.empty(); }

    // End-of-frame step: advances background loads and swaps finished ones in.
    void ProcessLoads();
    // Destroys every scene's nodes (engine shutdown).
    void Shutdown();

private:
    struct Pending {
        std::string name;
        SceneBuilder builder;
        std::shared_ptr<AsyncOperation> op;
        std::vector<std::unique_ptr<GameObject>> roots;
        int stage = 0;
        int64_t requestedFrame = 0;
    };
    SceneBuilder FindBuilder(const std::string& name) const;
    void SwapIn(Pending& pending);

    Engine& engine_;
    std::unique_ptr<Scene> active_;
    std::unique_ptr<Scene> persistent_;
    std::unordered_map<std::string, SceneBuilder> builders_;
    std::function<SceneBuilder(const std::string&)> fallback_;
    std::vector<std::unique_ptr<Pending>> pending_;
};

}  // namespace engine
