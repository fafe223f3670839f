#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <utility>

#include "engine/core/Object.h"
#include "engine/tween/Easing.h"

namespace engine {

class Sequence;
class TweenManager;
class Tweener;

// How a tween with several loops goes from one cycle to the next.
enum class LoopType {
    Restart,      // every cycle runs from the start again
    Yoyo,         // odd cycles run backwards
    Incremental,  // every cycle continues from where the previous one ended
};

// A timed animation: a tweener driven through eased time, with a delay, loops and
// callbacks. Tweens are owned by the TweenManager (or by the sequence they were added
// to); hold them as Ref<Tween>, which goes stale once the tween is killed and freed.
// Setters return the tween so calls chain; they take effect at the next step.
class Tween : public Object {
public:
    using Callback = std::function<void()>;

    // A property tween; made through TweenManager::Add or the adapters, not directly.
    Tween(TweenManager& manager, std::unique_ptr<Tweener> tweener, float duration);
    ~Tween() override;

    // Waits this long (once, not per loop) before starting; nested tweens wait inside their sequence.
    Tween* SetDelay(float seconds);
    Tween* SetEase(Ease ease, std::optional<float> overshoot = {}, std::optional<float> period = {});
    // Number of cycles, -1 for endless (an endless tween nested in a sequence plays once).
    Tween* SetLoops(int loops, LoopType type = LoopType::Restart);
    // true: runs on real (unscaled) time, so it keeps going while the time scale is 0.
    Tween* SetUpdate(bool unscaled);
    // Binds the tween to an object's lifetime: it is killed once the object is destroyed.
    Tween* SetTarget(Ref<Object> target);
    // false: a finished tween stays (paused at its end) until killed, so it can be restarted.
    Tween* SetAutoKill(bool autoKill);
    // The given end value is an offset from the start value read when the tween starts.
    Tween* SetRelative(bool relative = true);
    // Runs from the given value to the current one instead.
    Tween* From();

    Tween* OnStart(Callback callback);         // once, when the tween first starts (after its delay)
    Tween* OnUpdate(Callback callback);        // after every step that moved it
    Tween* OnStepComplete(Callback callback);  // at the end of every cycle
    Tween* OnComplete(Callback callback);      // when the last cycle ends
    Tween* OnKill(Callback callback);          // exactly once, however the tween dies

    // Resumes a paused tween.
    void Play();
    // Holds the tween where it is until Play.
    void Pause();
    // Goes back to the start (start values stay as captured) and plays again, delay included.
    void Restart();
    // Jumps to the end firing the callbacks it skips; an endless tween ends its current cycle.
    void Complete();
    // Stops the tween for good (after completing it when asked); OnKill runs.
    void Kill(bool complete = false);

    // False once killed (the handle may still resolve until the tween is freed).
    bool IsActive() const { return !killed_; }
    // Active, not paused and not finished; a nested tween follows its sequence.
    bool IsPlaying() const;
    // At its end (only seen without auto-kill, or inside a sequence).
    bool IsComplete() const { return complete_; }
    // Owned and driven by a sequence.
    bool IsNested() const { return parent_ != nullptr; }
    // Past its delay, with its start values read.
    bool HasStarted() const { return started_; }
    // Seconds played, not counting the delay, over all loops.
    float Elapsed() const;
    // Seconds of one cycle, or of all loops (infinity when endless), not counting the delay.
    float Duration(bool includeLoops = true) const;
    // The settings and progress as set and counted.
    float Delay() const { return delay_; }
    int Loops() const { return loops_; }
    int CompletedLoops() const { return completedLoops_; }
    const Ref<Object>& target() const { return target_; }
    bool isUnscaled() const { return unscaled_; }

protected:
    explicit Tween(TweenManager& manager);  // a sequence

    // Seconds of one cycle of the content.
    virtual double CycleDuration() const { return duration_; }
    // Moves the content to position `tau` of the timeline (0..CycleDuration, or BEFORE_START);
    // `jump` moves without firing callbacks.
    virtual void RenderContent(double tau, int cycle, bool jump);
    // Puts the content back before its start without firing callbacks.
    virtual void RewindContent();
    virtual void KillChildren() {}
    // Frees killed descendants once no step is running.
    virtual void SweepChildren() {}
    // Marks the sequences holding this tween as needing their length recomputed.
    void InvalidateParents();
    float EvaluateEase(float t) const;
    void Fire(Callback& callback);

    static constexpr double EPSILON = 1e-5;
    static constexpr double BEFORE_START = -1.0;

    TweenManager& manager_;
    Sequence* parent_ = nullptr;
    bool killed_ = false;
    bool started_ = false;

private:
    friend class Sequence;
    friend class TweenManager;

    enum class Pending : uint8_t { None, Complete, CompleteAndKill, Restart };

    int EffectiveLoops() const { return loops_ < 0 && parent_ ? 1 : loops_; }
    // Delay plus every cycle: the span the tween takes in its sequence (infinity when endless).
    double TotalDuration() const;
    std::pair<int, double> CycleAt(double contentTime) const;
    // The root step: advances by `dt` seconds (0 in the frame the tween was made).
    void Update(double dt);
    // Moves to `position` (delay included) in the given direction.
    void GoTo(double position, bool forward, bool jump);
    void MoveForward(double from, double to, bool jump);
    void MoveBackward(double from, double to, bool jump);
    void RenderCycle(int cycle, double time, bool jump);
    bool TargetLost() const { return !target_.IsEmpty() && !target_.IsAlive(); }
    // False (and the tween killed) once the target is gone.
    bool TargetAlive();
    void RunPending();

    std::unique_ptr<Tweener> tweener_;
    Ref<Object> target_;
    Callback onStart_, onUpdate_, onStepComplete_, onComplete_, onKill_;
    double position_ = 0;  // seconds since the tween began, delay included
    float duration_ = 0;
    float delay_ = 0;
    int loops_ = 1;
    int completedLoops_ = 0;
    int busy_ = 0;
    int64_t createdFrame_ = 0;
    size_t rootSlot_ = 0;  // index in the manager's list while the tween is a root
    Ease ease_;
    std::optional<float> overshoot_;
    std::optional<float> period_;
    LoopType loopType_ = LoopType::Restart;
    Pending pending_ = Pending::None;
    bool unscaled_ = false;
    bool autoKill_ = true;
    bool relative_ = false;
    bool from_ = false;
    bool playing_ = true;
    bool complete_ = false;
};

}  // namespace engine
