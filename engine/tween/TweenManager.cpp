/*
 * Keeps the top-level tweens in roots_, steps them once per frame and frees the killed ones.
 * Methods that run tween code hold a Guard, and depth_ counts how many are open; a killed tween
 * stays allocated until the outermost one ends and Sweep compacts the list. Each root stores its
 * index in rootSlot_, which lets Detach find it without a search, so whatever moves a root must
 * update that index.
 */
#include "engine/tween/TweenManager.h"

#include <algorithm>

#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "engine/tween/ValueTweener.h"

namespace engine {

namespace {
template <class T>
std::unique_ptr<Tweener> MakeValueTweener(std::function<T()> getter, std::function<void(T)> setter, T end) {
    return std::make_unique<ValueTweener<T>>(std::move(getter), std::move(setter), end);
}
}  // namespace

TweenManager::Guard::~Guard() {
    if (--manager_.depth_ == 0 && manager_.sweepNeeded_) manager_.Sweep();
}

TweenManager::TweenManager(Engine& engine) : engine_(engine) { engine_.AddSystem(FramePhase::Tweens, this); }

TweenManager::~TweenManager() {
    engine_.RemoveSystem(this);
    KillAll();
    // Tweens made by the kill callbacks above die too; bounded in case callbacks keep making more.
    for (int round = 0; round < 16 && ActiveCount() > 0; ++round) KillAll();
    // Tweens still alive after the last round are freed here without a call to Kill.
    roots_.clear();
}

void TweenManager::OnEngineShutdown() { KillAll(); }

void TweenManager::OnFramePhase(FramePhase phase) {
    if (phase != FramePhase::Tweens) return;
    Guard guard(*this);
    const Time& time = engine_.time();
    const int64_t frame = time.frameCount();
    const double scaled = time.deltaTime();
    const double unscaled = time.unscaledDeltaTime();
    // Tweens made during the step are stepped too (with zero time, as they were made this frame).
    for (size_t i = 0; i < roots_.size(); ++i) {
        // Callbacks run by Update can grow roots_ and reallocate it, so the loop goes by index and
        // holds the tween's own address, which stays the same. A slot is null once Detach has
        // emptied it.
        Tween* tween = roots_[i].get();
        if (!tween || tween->killed_) continue;
        tween->Update(tween->createdFrame_ == frame ? 0.0 : (tween->unscaled_ ? unscaled : scaled));
    }
}

Tween* TweenManager::Register(std::unique_ptr<Tween> tween) {
    Tween* raw = tween.get();
    raw->rootSlot_ = roots_.size();
    roots_.push_back(std::move(tween));
    return raw;
}

std::unique_ptr<Tween> TweenManager::Detach(Tween& tween) {
    // After a tween has been detached its rootSlot_ is stale, so the slot's content is compared
    // too. The slot is emptied rather than erased, which keeps running loops and the other indices
    // right.
    if (tween.parent_ || tween.rootSlot_ >= roots_.size() || roots_[tween.rootSlot_].get() != &tween) return nullptr;
    sweepNeeded_ = true;  // compacts the emptied slot
    return std::move(roots_[tween.rootSlot_]);
}

Tween* TweenManager::To(std::function<float()> getter, std::function<void(float)> setter, float end, float duration) {
    return Add(MakeValueTweener<float>(std::move(getter), std::move(setter), end), duration);
}

Tween* TweenManager::To(std::function<Vec2()> getter, std::function<void(Vec2)> setter, Vec2 end, float duration) {
    return Add(MakeValueTweener<Vec2>(std::move(getter), std::move(setter), end), duration);
}

Tween* TweenManager::To(std::function<Vec3()> getter, std::function<void(Vec3)> setter, Vec3 end, float duration) {
    return Add(MakeValueTweener<Vec3>(std::move(getter), std::move(setter), end), duration);
}

Tween* TweenManager::To(std::function<Color()> getter, std::function<void(Color)> setter, Color end, float duration) {
    return Add(MakeValueTweener<Color>(std::move(getter), std::move(setter), end), duration);
}

Tween* TweenManager::Add(std::unique_ptr<Tweener> tweener, float duration) {
    return Register(std::make_unique<Tween>(*this, std::move(tweener), duration));
}

Sequence* TweenManager::NewSequence() { return static_cast<Sequence*>(Register(std::make_unique<Sequence>(*this))); }

int TweenManager::KillTweensOf(Ref<Object> target, bool complete) {
    if (target.IsEmpty()) return 0;
    Guard guard(*this);
    int killed = 0;
    // Only the tweens running now: a follow-up started by a completing tween's callback stays.
    const size_t count = roots_.size();
    for (size_t i = 0; i < count; ++i) {
        // The open guard holds off Sweep, so roots_ cannot shrink and every index below count
        // stays valid.
        Tween* tween = roots_[i].get();
        if (!tween || tween->killed_ || !(tween->target_ == target)) continue;
        tween->Kill(complete);
        // With complete set, a tween in the middle of its own step is counted although its kill
        // waits until that step ends.
        ++killed;
    }
    return killed;
}

bool TweenManager::IsTweening(Ref<Object> target) const {
    if (target.IsEmpty()) return false;
    return std::any_of(roots_.begin(), roots_.end(),
                       [&](const std::unique_ptr<Tween>& t) { return t && !t->killed_ && t->target_ == target; });
}

void TweenManager::KillAll(bool complete) {
    Guard guard(*this);
    for (size_t i = 0; i < roots_.size(); ++i) {
        // The loop condition reads the size again on each pass, which is how tweens added by kill
        // callbacks are reached.
        if (Tween* tween = roots_[i].get(); tween && !tween->killed_) tween->Kill(complete);
    }
}

size_t TweenManager::ActiveCount() const {
    return static_cast<size_t>(
        std::count_if(roots_.begin(), roots_.end(), [](const std::unique_ptr<Tween>& t) { return t && !t->killed_; }));
}

void TweenManager::Sweep() {
    sweepNeeded_ = false;
    // Freeing runs no callbacks, but keep the depth up so nothing re-enters the sweep.
    ++depth_;
    // Dead tweens are collected and destroyed only after roots_ is consistent again.
    std::vector<std::unique_ptr<Tween>> dead;
    size_t out = 0;
    for (size_t i = 0; i < roots_.size(); ++i) {
        std::unique_ptr<Tween>& slot = roots_[i];
        if (!slot) continue;
        if (slot->killed_) {
            dead.push_back(std::move(slot));
            continue;
        }
        slot->SweepChildren();
        slot->rootSlot_ = out;
        // Slots from out up to i are already empty, so this assignment frees nothing. For example,
        // live A, null, killed B, live C becomes A, C, with C's rootSlot_ changed from 3 to 1.
        if (out != i) roots_[out] = std::move(slot);
        ++out;
    }
    roots_.resize(out);
    dead.clear();
    --depth_;
}

}  // namespace engine
