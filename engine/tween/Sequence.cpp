/*
 * Plays child tweens and callbacks on one timeline by moving a playhead over them. The placing
 * methods add items and mark the cached length and start order as outdated; both are rebuilt when
 * next needed. RenderContent applies the sequence's ease to the time and passes it to Seek, which
 * fires crossed callbacks and sends children to their local times. Killed children keep their slot
 * until SweepChildren frees them.
 */
#include "engine/tween/Sequence.h"

#include <algorithm>
#include <numeric>

#include "engine/core/Log.h"
#include "engine/tween/TweenManager.h"

namespace engine {

double Sequence::Item::Length() const { return tween ? tween->TotalDuration() : length; }

Sequence::Sequence(TweenManager& manager) : Tween(manager) {}

Sequence::~Sequence() = default;

Sequence* Sequence::Append(Tween* tween) { return Place(CycleDuration(), tween); }

// lastStart_ is also moved by callbacks and intervals, so a Join after AppendInterval runs during
// the interval, not after it.
Sequence* Sequence::Join(Tween* tween) { return Place(lastStart_, tween); }

Sequence* Sequence::Insert(float time, Tween* tween) { return Place(std::max(0.0f, time), tween); }

Sequence* Sequence::AppendInterval(float seconds) {
    const double end = CycleDuration();
    explicitEnd_ = end + std::max(0.0f, seconds);
    lastStart_ = end;
    Changed();
    return this;
}

Sequence* Sequence::PrependInterval(float seconds) {
    const double shift = std::max(0.0f, seconds);
    // Read before the items move: a length computed afterwards would already contain the shift,
    // and it would be added twice.
    const double end = CycleDuration();
    for (Item& item : items_) item.start += shift;
    explicitEnd_ = end + shift;
    lastStart_ += shift;
    Changed();
    return this;
}

Sequence* Sequence::AppendCallback(Callback callback) {
    return InsertCallback(static_cast<float>(CycleDuration()), std::move(callback));
}

Sequence* Sequence::InsertCallback(float time, Callback callback) {
    if (!callback) return this;
    Item item;
    item.start = std::max(0.0f, time);
    item.callback = std::move(callback);
    lastStart_ = item.start;
    items_.push_back(std::move(item));
    Changed();
    return this;
}

Sequence* Sequence::Place(double start, Tween* tween) {
    if (!tween) {
        log::Warning("Sequence: a null tween was not added");
        return this;
    }
    if (killed_) {
        // The tween was meant to live inside this sequence; it dies with it.
        tween->Kill();
        return this;
    }
    // Walks up through the enclosing sequences, since adding one of them here would make it own
    // itself.
    bool cycle = tween == this;
    for (Sequence* p = parent_; p && !cycle; p = p->parent_) cycle = p == tween;
    if (cycle || &tween->manager_ != &manager_ || tween->parent_ || tween->started_ || tween->killed_) {
        log::Warning("Sequence: only a tween that has not started and is in no sequence can be added");
        return this;
    }
    // Ownership moves only after every check has passed, so a refused tween stays where it was.
    std::unique_ptr<Tween> owned = manager_.Detach(*tween);
    if (!owned) return this;
    owned->parent_ = this;
    owned->position_ = 0;
    Item item;
    item.start = start;
    item.tween = std::move(owned);
    items_.push_back(std::move(item));
    lastStart_ = start;
    Changed();
    return this;
}

void Sequence::Changed() {
    durationDirty_ = true;
    orderDirty_ = true;
    // Enclosing sequences cache a length that includes this one's, so theirs is outdated too.
    InvalidateParents();
}

double Sequence::CycleDuration() const {
    if (durationDirty_) {
        double end = explicitEnd_;
        // The end is the latest item end, not a sum: items over 0..2 and 1..4 give 4. Intervals
        // can hold it later through explicitEnd_.
        for (const Item& item : items_) end = std::max(end, item.start + item.Length());
        duration_ = end;
        durationDirty_ = false;
    }
    return duration_;
}

void Sequence::SortOrder() {
    order_.resize(items_.size());
    std::iota(order_.begin(), order_.end(), size_t{0});
    // Sorts indexes and leaves items_ alone; being stable, it keeps items with equal starts in the
    // order they were added.
    std::stable_sort(order_.begin(), order_.end(),
                     [this](size_t a, size_t b) { return items_[a].start < items_[b].start; });
    orderDirty_ = false;
}

void Sequence::RenderContent(double tau, int cycle, bool jump) {
    const double d = CycleDuration();
    double to = tau;
    // The ease bends the whole timeline: with d = 4, tau = 2 and InQuad, the playhead goes to 0.25
    // * 4 = 1. The check on d avoids dividing by a zero length.
    if (tau >= 0 && ease_ != Ease::Linear && d > EPSILON) to = EvaluateEase(static_cast<float>(tau / d)) * d;
    Seek(to, jump);
}

// Puts the playhead back to its initial value; as a jump, it fires no callbacks on the way.
void Sequence::RewindContent() { Seek(BEFORE_START, true); }

void Sequence::Seek(double to, bool jump) {
    const double from = playhead_;
    if (to == from) return;
    // Stored before any child or callback runs, so a callback that moves the sequence again starts
    // from the new position.
    playhead_ = to;
    if (orderDirty_) SortOrder();
    const bool forward = to > from;
    const size_t count = order_.size();
    // Items are visited in start order going forwards and in reverse going backwards, so
    // that when several move the same property, the one later on the timeline wins.
    for (size_t step = 0; step < count; ++step) {
        Item& item = items_[order_[forward ? step : count - 1 - step]];
        const double start = item.start;
        // Later items in the order start later still, so the loop can end here. Going backwards
        // there is no such stop, because an item that starts earlier may be long enough to reach
        // the range.
        if (forward && start > to + EPSILON) break;
        if (!item.tween) {
            if (!item.callback || jump) continue;
            // Reaching a callback fires it; leaving the point it sits on does not, so a
            // callback at a turning point of a yoyo does not fire twice in a row.
            const bool crossed = forward ? start <= to + EPSILON && start > from + EPSILON
                                         : start >= to - EPSILON && start < from - EPSILON;
            // Moving from 1 to 3 fires a callback at 3 but not one at 1; moving back to 1 does the
            // opposite.
            if (crossed) {
                Fire(item.callback);
                if (killed_) return;
            }
            continue;
        }
        Tween* child = item.tween.get();
        if (child->killed_) continue;
        const double length = child->TotalDuration();
        if (forward) {
            // Passed items are left at their end; an unstarted one (added in the past) catches up.
            if (start + length + EPSILON < from && child->started_) continue;
        } else {
            // Backwards, skips children that never started, that lie beyond the old playhead, or
            // that end before the new one and so stay at their end.
            if (!child->started_ || start > from + EPSILON || start + length < to - EPSILON) continue;
        }
        // For a child at 2 with length 3, the playhead at 4 gives local time 2, at 7 gives 3 and
        // at 1 gives 0.
        child->GoTo(std::clamp(to - start, 0.0, length), forward, jump);
        if (killed_) return;
    }
}

void Sequence::KillChildren() {
    // Goes by index because adding an item to a deque invalidates its iterators, and Kill may lead
    // to callbacks. The children are not freed here, as one of them may still be running.
    for (size_t i = 0; i < items_.size(); ++i) {
        if (Tween* child = items_[i].tween.get(); child && !child->killed_) child->Kill();
    }
}

void Sequence::SweepChildren() {
    for (Item& item : items_) {
        if (!item.tween) continue;
        if (item.tween->killed_) {
            // The length is saved before the tween is freed, so the timeline keeps its shape and
            // later items stay in place.
            item.length = item.tween->TotalDuration();
            item.tween.reset();
        } else {
            item.tween->SweepChildren();
        }
    }
}

}  // namespace engine
