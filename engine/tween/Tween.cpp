/*
 * Advances a tween through its delay, loops and easing and fires its callbacks. Update adds the
 * frame time to position_ and calls GoTo, which begins the tweener once the delay is over and
 * splits the move into cycles; RenderCycle and RenderContent turn each piece into eased progress.
 * A callback may kill the tween, so killed_ is tested again after it. While busy_ is above zero,
 * Restart and Complete only leave a request in pending_, which RunPending carries out afterwards.
 */
#include "engine/tween/Tween.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/Log.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/Tweener.h"

namespace engine {

namespace {
// Counts the nesting of GoTo on one tween, so control calls from its own callbacks wait.
class BusyScope {
public:
    explicit BusyScope(int& counter) : counter_(counter) { ++counter_; }
    ~BusyScope() { --counter_; }
    BusyScope(const BusyScope&) = delete;
    BusyScope& operator=(const BusyScope&) = delete;

private:
    int& counter_;
};
}  // namespace

Tween::Tween(TweenManager& manager, std::unique_ptr<Tweener> tweener, float duration)
    : manager_(manager),
      tweener_(std::move(tweener)),
      duration_(std::max(0.0f, duration)),
      createdFrame_(manager.engine().time().frameCount()),
      ease_(DEFAULT_EASE) {}

Tween::Tween(TweenManager& manager)
    : manager_(manager), createdFrame_(manager.engine().time().frameCount()), ease_(Ease::Linear) {}

Tween::~Tween() = default;

Tween* Tween::SetDelay(float seconds) {
    delay_ = std::max(0.0f, seconds);
    InvalidateParents();
    return this;
}

Tween* Tween::SetEase(Ease ease, std::optional<float> overshoot, std::optional<float> period) {
    ease_ = ease;
    overshoot_ = overshoot;
    period_ = period;
    return this;
}

Tween* Tween::SetLoops(int loops, LoopType type) {
    // 0 becomes one cycle, and every negative number becomes -1, the single value for endless.
    loops_ = loops < 0 ? -1 : std::max(1, loops);
    loopType_ = type;
    InvalidateParents();
    return this;
}

Tween* Tween::SetUpdate(bool unscaled) {
    unscaled_ = unscaled;
    return this;
}

Tween* Tween::SetTarget(Ref<Object> target) {
    target_ = target;
    return this;
}

Tween* Tween::SetAutoKill(bool autoKill) {
    autoKill_ = autoKill;
    return this;
}

Tween* Tween::SetRelative(bool relative) {
    relative_ = relative;
    return this;
}

Tween* Tween::From() {
    from_ = true;
    return this;
}

Tween* Tween::OnStart(Callback c) {
    onStart_ = std::move(c);
    return this;
}
Tween* Tween::OnUpdate(Callback c) {
    onUpdate_ = std::move(c);
    return this;
}
Tween* Tween::OnStepComplete(Callback c) {
    onStepComplete_ = std::move(c);
    return this;
}
Tween* Tween::OnComplete(Callback c) {
    onComplete_ = std::move(c);
    return this;
}
Tween* Tween::OnKill(Callback c) {
    onKill_ = std::move(c);
    return this;
}

bool Tween::IsPlaying() const {
    if (killed_) return false;
    if (parent_) return parent_->IsPlaying();
    return playing_ && !complete_;
}

float Tween::Elapsed() const { return static_cast<float>(std::max(0.0, position_ - delay_)); }

float Tween::Duration(bool includeLoops) const {
    double cycle = CycleDuration();
    if (!includeLoops) return static_cast<float>(cycle);
    int loops = EffectiveLoops();
    if (loops < 0) return std::numeric_limits<float>::infinity();
    return static_cast<float>(cycle * loops);
}

// A delay of 0.5, cycles of 2 seconds and 3 loops give 6.5.
double Tween::TotalDuration() const {
    int loops = EffectiveLoops();
    if (loops < 0) return std::numeric_limits<double>::infinity();
    return delay_ + CycleDuration() * loops;
}

void Tween::InvalidateParents() {
    for (Sequence* p = parent_; p; p = p->parent_) p->durationDirty_ = true;
}

float Tween::EvaluateEase(float t) const { return Easing::Evaluate(ease_, t, overshoot_, period_); }

void Tween::Fire(Callback& callback) {
    if (!callback) return;
    // Run a moved-out copy, so a callback that replaces itself does not destroy the running code.
    Callback running = std::move(callback);
    // A moved-from std::function has an unspecified state, so the slot is emptied by hand; the
    // test below then tells whether the callback installed a new one.
    callback = nullptr;
    running();
    if (!callback && !killed_) callback = std::move(running);
}

void Tween::Play() { playing_ = true; }

void Tween::Pause() { playing_ = false; }

void Tween::Restart() {
    if (killed_) return;
    if (parent_) {
        log::Warning("Restart on a tween inside a sequence is ignored; restart the sequence");
        return;
    }
    if (busy_ > 0) {
        pending_ = Pending::Restart;
        return;
    }
    // Keeps this tween allocated until the end of the method, even if something below kills it.
    TweenManager::Guard guard(manager_);
    if (started_) {
        BusyScope busy(busy_);
        RewindContent();
    }
    // started_ is left set, so the next step neither calls Begin nor fires OnStart again.
    position_ = 0;
    completedLoops_ = 0;
    complete_ = false;
    playing_ = true;
    RunPending();
}

void Tween::Complete() {
    if (killed_) return;
    if (parent_) {
        log::Warning("Complete on a tween inside a sequence is ignored; complete the sequence");
        return;
    }
    if (busy_ > 0) {
        if (pending_ != Pending::CompleteAndKill) pending_ = Pending::Complete;
        return;
    }
    if (complete_) return;
    TweenManager::Guard guard(manager_);
    if (loops_ >= 0) {
        GoTo(TotalDuration(), true, false);
    } else {
        // Endless: finish the cycle under way and stop there.
        double content = started_ ? std::max(0.0, position_ - delay_) : 0.0;
        int cycle = CycleDuration() > EPSILON && content > EPSILON ? CycleAt(content).first : 0;
        // With a delay of 1, cycles of 2 seconds and position_ at 6, 5 seconds have played, so
        // cycle is 2 and the target is 1 + 2 * 3 = 7.
        GoTo(delay_ + CycleDuration() * (cycle + 1), true, false);
        // The total of an endless tween is infinite, so GoTo leaves complete_ false and the ending
        // is done here.
        if (!killed_ && !complete_) {
            complete_ = true;
            Fire(onComplete_);
            if (!killed_ && autoKill_) Kill();
        }
    }
    RunPending();
}

void Tween::Kill(bool complete) {
    if (killed_) return;
    // A plain kill takes effect at once, even mid-step; only completing first has to wait for the
    // step to end.
    if (complete && busy_ > 0) {
        pending_ = Pending::CompleteAndKill;
        return;
    }
    TweenManager::Guard guard(manager_);
    if (complete) {
        Complete();
        if (killed_) return;
    }
    // Set before OnKill runs, so a Kill from inside that callback returns at once and cannot run
    // it twice.
    killed_ = true;
    playing_ = false;
    // This also drops a Restart asked for in OnComplete when auto-kill is on.
    pending_ = Pending::None;
    KillChildren();
    Callback onKill = std::move(onKill_);
    onStart_ = onUpdate_ = onStepComplete_ = onComplete_ = onKill_ = nullptr;
    manager_.NoteKilled();
    if (onKill) onKill();
}

void Tween::RunPending() {
    for (int round = 0; round < 8 && pending_ != Pending::None && !killed_ && busy_ == 0; ++round) {
        // The request is cleared before it is acted on, so one left by a callback meanwhile is not
        // lost.
        Pending p = std::exchange(pending_, Pending::None);
        switch (p) {
            case Pending::Complete: Complete(); break;
            case Pending::CompleteAndKill: Kill(true); break;
            case Pending::Restart: Restart(); break;
            case Pending::None: break;
        }
    }
}

void Tween::Update(double dt) {
    if (killed_) return;
    // A paused or finished tween still dies with its target.
    if (TargetLost()) {
        Kill();
        return;
    }
    if (!playing_ || complete_) return;
    GoTo(position_ + dt, true, false);
    RunPending();
}

// With cycles of 2 seconds, p = 4 gives cycle 1 at time 2, its end, while p = 4.5 gives cycle 2 at
// time 0.5.
std::pair<int, double> Tween::CycleAt(double p) const {
    const double d = CycleDuration();
    const int loops = EffectiveLoops();
    if (p <= EPSILON || d <= EPSILON) return {0, std::max(0.0, p)};
    // A position on a cycle boundary belongs to the cycle that ends there.
    double k = std::ceil((p - EPSILON) / d) - 1;
    if (k < 0) k = 0;
    if (loops > 0 && k > loops - 1) k = loops - 1;
    // Converting a double beyond the range of int is undefined, so k is capped first.
    if (k > std::numeric_limits<int>::max() - 1) k = std::numeric_limits<int>::max() - 1;
    int cycle = static_cast<int>(k);
    double t = p - cycle * d;
    // Snapping to exactly d lets MoveForward recognise the end of a cycle with a plain comparison.
    if (t > d - EPSILON) t = d;
    if (t < 0) t = 0;
    return {cycle, t};
}

void Tween::GoTo(double target, bool forward, bool jump) {
    if (killed_ || busy_ > 0) return;
    if (TargetLost()) {
        Kill();
        return;
    }
    BusyScope busy(busy_);
    const double total = TotalDuration();
    // Rounding error and long frames both land exactly on the end: with a total of 2, 1.999995 and
    // 2.3 become 2.
    if (target >= total - EPSILON) target = total;
    if (target < 0) target = 0;
    const bool instant = total <= EPSILON;
    // A zero-length tween is at its end going forwards and at its start going backwards.
    if (started_ && target == position_ && (!instant || complete_ == forward)) return;
    const double previous = position_;
    position_ = target;
    bool first = false;
    if (!started_) {
        if (target + EPSILON < delay_) return;
        started_ = true;
        first = true;
        // Start values are read before OnStart fires and before the first step changes the
        // property.
        if (tweener_) tweener_->Begin(from_, relative_);
        if (!jump) {
            Fire(onStart_);
            if (killed_) return;
        }
    }
    const double from = first ? BEFORE_START : std::max(0.0, previous - delay_);
    const double to = std::max(0.0, target - delay_);
    if (forward) {
        MoveForward(from, to, jump);
    } else {
        MoveBackward(from, to, jump);
    }
    if (killed_) return;
    if (!jump) {
        Fire(onUpdate_);
        if (killed_) return;
    }
    // Going backwards onto a zero-length tween means its start, although target equals total
    // there.
    const bool atEnd = target >= total && (forward || !instant);
    if (atEnd && !complete_) {
        complete_ = true;
        if (!jump && forward) {
            Fire(onComplete_);
            if (killed_) return;
        }
        if (!parent_ && autoKill_) Kill();
    } else if (!atEnd) {
        complete_ = false;
    }
}

// In Yoyo cycle 1 with a length of 2 seconds, time 0.5 renders content time 1.5.
void Tween::RenderCycle(int cycle, double time, bool jump) {
    const double d = CycleDuration();
    const bool backwards = loopType_ == LoopType::Yoyo && (cycle % 2) == 1;
    const double tau = backwards ? d - time : time;
    RenderContent(tau, loopType_ == LoopType::Incremental ? cycle : 0, jump);
}

// Going from 1.5 to 4.5 with 2-second cycles renders cycles 0 and 1 at their ends and cycle 2 at
// 0.5, so OnStepComplete fires twice and completedLoops_ becomes 2.
void Tween::MoveForward(double from, double to, bool jump) {
    const double d = CycleDuration();
    const int loops = EffectiveLoops();
    if (d <= EPSILON) {
        // Zero-length cycles collapse into one render of the last cycle and one OnStepComplete,
        // whatever the loop count.
        RenderCycle(loops > 0 ? loops - 1 : 0, d, jump);
        if (killed_) return;
        completedLoops_ = std::max(1, loops);
        if (!jump) Fire(onStepComplete_);
        return;
    }
    const auto [fromCycle, fromTime] = from < 0 ? std::pair<int, double>{0, BEFORE_START} : CycleAt(from);
    const auto [toCycle, toTime] = CycleAt(to);
    for (int k = fromCycle;; ++k) {
        const double end = k == toCycle ? toTime : d;
        RenderCycle(k, end, jump);
        if (killed_) return;
        // A cycle whose end was already reached by the previous step is not counted twice: from
        // 2.0 to 2.5, cycle 0 is rendered again but does not fire.
        if (end >= d && (k != fromCycle || fromTime < d)) {
            completedLoops_ = k + 1;
            if (!jump) {
                Fire(onStepComplete_);
                if (killed_) return;
            }
        }
        if (k >= toCycle) break;
        // A Yoyo cycle begins where the last one ended, so only the other kinds go back to the
        // start.
        if (loopType_ != LoopType::Yoyo) RewindContent();
        if (killed_) return;
    }
}

// Going from 4.5 to 1.5 with 2-second cycles renders cycles 2 and 1 at their starts, then cycle 0
// at 1.5. This tween's OnStepComplete does not fire in this direction.
void Tween::MoveBackward(double from, double to, bool jump) {
    const double d = CycleDuration();
    if (d <= EPSILON) {
        // The negative time makes RenderContent show progress 0; for a zero duration, time 0 would
        // show the end.
        RenderContent(BEFORE_START, 0, jump);
        return;
    }
    const auto [fromCycle, fromTime] = CycleAt(from);
    const auto [toCycle, toTime] = CycleAt(to);
    for (int k = fromCycle;; --k) {
        RenderCycle(k, k == toCycle ? toTime : 0.0, jump);
        if (killed_ || k <= toCycle) return;
        // Going back over a restart: the previous cycle is seen from its end.
        if (loopType_ != LoopType::Yoyo) RenderCycle(k - 1, d, true);
        if (killed_) return;
    }
}

void Tween::RenderContent(double tau, int cycle, bool jump) {
    if (!tweener_ || !TargetAlive()) return;
    const double d = duration_;
    float t;
    if (d <= EPSILON) {
        t = tau < 0 ? 0.0f : 1.0f;
    } else {
        // Only the time is clamped; the eased result goes to Step as it is.
        t = EvaluateEase(static_cast<float>(std::clamp(tau / d, 0.0, 1.0)));
    }
    tweener_->Step(t, cycle);
}

void Tween::RewindContent() {
    if (tweener_ && TargetAlive()) tweener_->Step(0, 0);
}

bool Tween::TargetAlive() {
    // Checked before every step of the tweener: a callback may have freed the target mid-step.
    if (!TargetLost()) return true;
    Kill();
    return false;
}

}  // namespace engine
