#pragma once

#include <deque>
#include <vector>

#include "engine/tween/Tween.h"

namespace engine {

// A timeline of tweens and callbacks: each item has a start and a length. Append places
// an item at the current end, Join at the start of the item added last, Insert at a given
// time. Items start (and read their start values) when the playhead reaches them. A tween
// added to a sequence is owned by it from then on; it must not have started yet.
class Sequence final : public Tween {
public:
    explicit Sequence(TweenManager& manager);
    ~Sequence() override;

    Sequence* Append(Tween* tween);
    Sequence* Join(Tween* tween);
    Sequence* Insert(float time, Tween* tween);
    // Lengthens the sequence by `seconds` of nothing.
    Sequence* AppendInterval(float seconds);
    // Shifts every item later by `seconds`.
    Sequence* PrependInterval(float seconds);
    Sequence* AppendCallback(Callback callback);
    Sequence* InsertCallback(float time, Callback callback);

    // The Tween options, returning the sequence so calls chain. Sequences default to a linear ease.
    Sequence* SetDelay(float seconds) {
        Tween::SetDelay(seconds);
        return this;
    }
    Sequence* SetEase(Ease ease, std::optional<float> overshoot = {}, std::optional<float> period = {}) {
        Tween::SetEase(ease, overshoot, period);
        return this;
    }
    Sequence* SetLoops(int loops, LoopType type = LoopType::Restart) {
        Tween::SetLoops(loops, type);
        return this;
    }
    Sequence* SetUpdate(bool unscaled) {
        Tween::SetUpdate(unscaled);
        return this;
    }
    Sequence* SetTarget(Ref<Object> target) {
        Tween::SetTarget(target);
        return this;
    }
    Sequence* SetAutoKill(bool autoKill) {
        Tween::SetAutoKill(autoKill);
        return this;
    }
    Sequence* OnStart(Callback c) {
        Tween::OnStart(std::move(c));
        return this;
    }
    Sequence* OnUpdate(Callback c) {
        Tween::OnUpdate(std::move(c));
        return this;
    }
    Sequence* OnStepComplete(Callback c) {
        Tween::OnStepComplete(std::move(c));
        return this;
    }
    Sequence* OnComplete(Callback c) {
        Tween::OnComplete(std::move(c));
        return this;
    }
    Sequence* OnKill(Callback c) {
        Tween::OnKill(std::move(c));
        return this;
    }

    // Number of tweens and callbacks placed (killed ones included).
    size_t itemCount() const { return items_.size(); }

protected:
    double CycleDuration() const override;
    void RenderContent(double tau, int cycle, bool jump) override;
    void RewindContent() override;
    void KillChildren() override;
    void SweepChildren() override;

private:
    friend class Tween;

    struct Item {
        double start = 0;
        std::unique_ptr<Tween> tween;  // null for callbacks and for freed (killed) tweens
        Callback callback;
        double length = 0;  // of callbacks (0) and freed tweens
        double Length() const;
    };

    Sequence* Place(double start, Tween* tween);
    void Changed();
    void SortOrder();
    void Seek(double to, bool jump);

    std::deque<Item> items_;     // in the order they were added; a deque keeps them in place while callbacks add more
    std::vector<size_t> order_;  // indexes of items_ by start time
    mutable double duration_ = 0;
    mutable bool durationDirty_ = false;
    bool orderDirty_ = false;
    double explicitEnd_ = 0;  // end set by intervals
    double lastStart_ = 0;    // where Join places the next item
    double playhead_ = BEFORE_START;
};

}  // namespace engine
