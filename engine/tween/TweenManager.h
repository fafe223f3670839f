#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {

class Sequence;
class Tween;
class Tweener;

// Owns and steps every running tween of an engine, in the Tweens phase of the frame
// (after Update and routines, before LateUpdate). A tween made in a frame before that
// phase gets its first, zero-length step in the same frame, so it shows its start at once
// and ends exactly `delay + duration` after it was made. Reach it as engine.Get<TweenManager>().
class TweenManager final : public EngineModule, public EngineSystem {
public:
    explicit TweenManager(Engine& engine);
    ~TweenManager() override;
    TweenManager(const TweenManager&) = delete;
    TweenManager& operator=(const TweenManager&) = delete;

    // Steps every top-level tween in the Tweens phase.
    void OnFramePhase(FramePhase phase) override;
    // Kills every tween while targets and other modules still exist; OnKill callbacks run.
    void OnEngineShutdown() override;

    // A tween of any value reached through a getter and a setter.
    Tween* To(std::function<float()> getter, std::function<void(float)> setter, float end, float duration);
    Tween* To(std::function<Vec2()> getter, std::function<void(Vec2)> setter, Vec2 end, float duration);
    Tween* To(std::function<Vec3()> getter, std::function<void(Vec3)> setter, Vec3 end, float duration);
    Tween* To(std::function<Color()> getter, std::function<void(Color)> setter, Color end, float duration);
    // A tween around a custom tweener; the way to add a new kind of tween.
    Tween* Add(std::unique_ptr<Tweener> tweener, float duration);
    // An empty sequence to fill with Append, Join and Insert.
    Sequence* NewSequence();

    // Kills the running tweens (not the nested ones) bound to `target`; returns how many.
    // Tweens that their callbacks start meanwhile are left running.
    int KillTweensOf(Ref<Object> target, bool complete = false);
    bool IsTweening(Ref<Object> target) const;
    // Kills every tween, also those that the kill callbacks start.
    void KillAll(bool complete = false);
    // Live top-level tweens and sequences.
    size_t ActiveCount() const;

    // The engine whose clock and random source the tweens use.
    Engine& engine() { return engine_; }

private:
    friend class Tween;
    friend class Sequence;

    // Held while tweens run; killed tweens are freed when the outermost guard ends.
    class Guard {
    public:
        explicit Guard(TweenManager& manager) : manager_(manager) { ++manager_.depth_; }
        ~Guard();
        Guard(const Guard&) = delete;
        Guard& operator=(const Guard&) = delete;

    private:
        TweenManager& manager_;
    };

    Tween* Register(std::unique_ptr<Tween> tween);
    // Hands a top-level tween over to a sequence.
    std::unique_ptr<Tween> Detach(Tween& tween);
    void NoteKilled() { sweepNeeded_ = true; }
    void Sweep();

    Engine& engine_;
    std::vector<std::unique_ptr<Tween>> roots_;
    int depth_ = 0;
    bool sweepNeeded_ = false;
};

}  // namespace engine
