/*
 * Keeps one active scene beside a persistent one and replaces the active one by name, at once or
 * spread over frames. Both load paths look up a builder, run it while the old scene is still in
 * place, then meet in SwapIn, which empties the old scene before the new roots go in. Background
 * loads wait in a queue that ProcessLoads moves on by at most one stage per call, and an
 * AsyncOperation shared with the caller tells how the load ended.
 */
#include "engine/core/SceneManager.h"

#include <exception>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"

namespace engine {

void AsyncOperation::OnCompleted(std::function<void(const AsyncOperation&)> callback) {
    if (done_) {
        callback(*this);
    } else {
        callbacks_.push_back(std::move(callback));
    }
}

// Sets the final state before callbacks run, so they see isDone() true. The list is moved out
// first: a callback that calls OnCompleted again runs at once instead of growing the list being
// walked. Progress becomes 1 on failure too.
void AsyncOperation::Finish(bool failed, std::string error) {
    done_ = true;
    failed_ = failed;
    progress_ = 1;
    error_ = std::move(error);
    auto callbacks = std::move(callbacks_);
    for (auto& c : callbacks) c(*this);
}

SceneManager::SceneManager(Engine& engine)
    : engine_(engine),
      active_(std::make_unique<Scene>(engine, "")),
      persistent_(std::make_unique<Scene>(engine, "DontDestroyOnLoad")) {}

SceneManager::~SceneManager() { Shutdown(); }

void SceneManager::Shutdown() {
    pending_.clear();
    if (active_) active_->Clear();
    if (persistent_) persistent_->Clear();
}

void SceneManager::Register(const std::string& name, SceneBuilder builder) { builders_[name] = std::move(builder); }

void SceneManager::SetFallback(std::function<SceneBuilder(const std::string&)> fallback) {
    fallback_ = std::move(fallback);
}

// A registered builder wins over the fallback. An empty result means the name is unknown, so
// callers test it before calling.
SceneBuilder SceneManager::FindBuilder(const std::string& name) const {
    if (auto it = builders_.find(name); it != builders_.end()) return it->second;
    if (fallback_) return fallback_(name);
    return {};
}

bool SceneManager::IsKnown(const std::string& name) const { return static_cast<bool>(FindBuilder(name)); }

const std::string& SceneManager::activeName() const { return active_->name(); }

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(const std::string& name) {
    auto op = std::make_shared<AsyncOperation>();
    SceneBuilder builder = FindBuilder(name);
    if (!builder) {
        log::Error("scene '{}' does not exist", name);
        op->Finish(true, "unknown scene '" + name + "'");
        return op;
    }
    auto pending = std::make_unique<Pending>();
    pending->name = name;
    pending->builder = std::move(builder);
    pending->op = op;
    pending->requestedFrame = engine_.time().frameCount();
    pending_.push_back(std::move(pending));
    return op;
}

bool SceneManager::LoadSceneNow(const std::string& name) {
    SceneBuilder builder = FindBuilder(name);
    if (!builder) {
        log::Error("scene '{}' does not exist", name);
        return false;
    }
    Pending p;
    p.name = name;
    p.builder = std::move(builder);
    p.op = std::make_shared<AsyncOperation>();
    try {
        // If the builder throws, the current scene stays untouched, because SwapIn is reached only
        // with a complete set of roots.
        p.roots = p.builder(engine_);
    } catch (const std::exception& e) {
        log::Error("scene '{}' failed to load: {}", name, e.what());
        return false;
    }
    SwapIn(p);
    return true;
}

void SceneManager::SwapIn(Pending& p) {
    // The old scene goes first, so its handlers unsubscribe before the new scene's subscribe.
    active_->Clear();
    active_ = std::make_unique<Scene>(engine_, p.name);
    for (auto& root : p.roots) active_->AddRoot(std::move(root));
    p.roots.clear();
    // Finishing last lets completion callbacks find the new scene active with its roots in place.
    p.op->Finish(false, {});
}

void SceneManager::ProcessLoads() {
    // A load builds its tree in the frame after it was asked for and swaps it in one
    // frame later, so the caller's fade and polling run while it happens.
    for (size_t i = 0; i < pending_.size();) {
        Pending& p = *pending_[i];
        if (p.stage == 0) {
            // With one call per frame, a request from frame 10 is skipped in frame 10, built in 11
            // and swapped in 12.
            if (engine_.time().frameCount() == p.requestedFrame) {
                ++i;
                continue;
            }
            try {
                p.roots = p.builder(engine_);
            } catch (const std::exception& e) {
                log::Error("scene '{}' failed to load: {}", p.name, e.what());
                // The entry leaves the queue before its callbacks run, since a callback may
                // request another load and grow pending_. The index stays put because the erase
                // moved the next entry into this slot.
                auto failed = std::move(pending_[i]);
                pending_.erase(pending_.begin() + static_cast<long>(i));
                failed->op->Finish(true, e.what());
                continue;
            }
            p.op->progress_ = 0.9f;
            p.stage = 1;
            ++i;
            continue;
        }
        auto owned = std::move(pending_[i]);
        pending_.erase(pending_.begin() + static_cast<long>(i));
        SwapIn(*owned);
    }
}

}  // namespace engine
