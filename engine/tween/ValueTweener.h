#pragma once

#include <functional>
#include <utility>

#include "engine/core/Math.h"
#include "engine/tween/Tweener.h"

namespace engine {

namespace detail {
// Unclamped interpolation and offsets for the value types tweens animate.
inline float TweenMix(float a, float b, float t) { return a + (b - a) * t; }
inline Vec2 TweenMix(Vec2 a, Vec2 b, float t) { return Vec2::Lerp(a, b, t); }
inline Vec3 TweenMix(Vec3 a, Vec3 b, float t) { return Vec3::Lerp(a, b, t); }
inline Color TweenMix(Color a, Color b, float t) { return Color::Lerp(a, b, t); }
inline float TweenOffset(float a, float b) { return a + b; }
inline Vec2 TweenOffset(Vec2 a, Vec2 b) { return a + b; }
inline Vec3 TweenOffset(Vec3 a, Vec3 b) { return a + b; }
inline Color TweenOffset(Color a, Color b) { return {a.r + b.r, a.g + b.g, a.b + b.b, a.a + b.a}; }
}  // namespace detail

// Tweens any value reached through a getter and a setter (float, Vec2, Vec3, Color);
// the adapters of transforms, graphics and groups are built on it.
template <class T>
class ValueTweener final : public Tweener {
public:
    ValueTweener(std::function<T()> getter, std::function<void(T)> setter, T target)
        : getter_(std::move(getter)), setter_(std::move(setter)), target_(target), start_(target), end_(target) {}

    void Begin(bool from, bool relative) override {
        T current = getter_ ? getter_() : target_;
        T given = relative ? detail::TweenOffset(current, target_) : target_;
        start_ = from ? given : current;
        end_ = from ? current : given;
    }

    void Step(float t, int cycle) override {
        // Only the exact end snaps: an overshooting ease passes 1 on its way and must be seen.
        if (setter_)
            setter_(t == 1 && cycle == 0 ? end_ : detail::TweenMix(start_, end_, t + static_cast<float>(cycle)));
    }

    // The values read at Begin.
    const T& start() const { return start_; }
    const T& end() const { return end_; }

private:
    std::function<T()> getter_;
    std::function<void(T)> setter_;
    T target_;
    T start_;
    T end_;
};

}  // namespace engine
