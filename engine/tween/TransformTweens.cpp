/*
 * Builds ready-made tweens for a node's placement out of small getter and setter lambdas. Single
 * values go through Property to the manager's To, while paths, shakes and text build their own
 * tweener and pass it to Add. The node versions end in Bound, which ties the tween to the node's
 * game object. That tie matters because the lambdas hold a plain pointer to the RectTransform and
 * must not run after it is gone.
 */
#include "engine/tween/TransformTweens.h"

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/tween/ShakeTweener.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/TypewriterTweener.h"

namespace engine {

namespace {
// The rect must already belong to a game object, since the manager is reached through that
// object's engine.
TweenManager& ManagerOf(RectTransform& rect) { return rect.gameObject()->engine().Get<TweenManager>(); }

// Returns the tween that SetTarget gives back, so callers can go on chaining options such as
// SetEase.
Tween* Bound(RectTransform& rect, Tween* tween) { return tween->SetTarget(Ref<Object>(rect.gameObject())); }

// Callers name T themselves because a lambda is not a std::function, so the compiler cannot deduce
// T from the getter and setter.
template <class T>
Tween* Property(RectTransform& rect, std::function<T()> getter, std::function<void(T)> setter, T end, float duration) {
    return Bound(rect, ManagerOf(rect).To(std::move(getter), std::move(setter), end, duration));
}

// Joins the 2D local position and the separate localZ, so that a path can move all three together.
Vec3 LocalPoint(const RectTransform& r) {
    Vec2 p = r.localPosition();
    return {p.x, p.y, r.localZ};
}
}  // namespace

Tween* TweenAnchorPos(RectTransform& rect, Vec2 end, float duration) {
    RectTransform* r = &rect;
    return Property<Vec2>(
        rect, [r] { return r->anchoredPosition; }, [r](Vec2 v) { r->anchoredPosition = v; }, end, duration);
}

// Reads and writes x alone, so it can run beside a TweenAnchorPosY on the same node without either
// undoing the other.
Tween* TweenAnchorPosX(RectTransform& rect, float end, float duration) {
    RectTransform* r = &rect;
    return Property<float>(
        rect, [r] { return r->anchoredPosition.x; }, [r](float v) { r->anchoredPosition.x = v; }, end, duration);
}

Tween* TweenAnchorPosY(RectTransform& rect, float end, float duration) {
    RectTransform* r = &rect;
    return Property<float>(
        rect, [r] { return r->anchoredPosition.y; }, [r](float v) { r->anchoredPosition.y = v; }, end, duration);
}

Tween* TweenSize(RectTransform& rect, Vec2 end, float duration) {
    RectTransform* r = &rect;
    return Property<Vec2>(
        rect, [r] { return r->sizeDelta; }, [r](Vec2 v) { r->sizeDelta = v; }, end, duration);
}

// Hands the same value to both axes of the Vec2 overload; axes that differ at the start still both
// finish at end.
Tween* TweenScale(RectTransform& rect, float end, float duration) { return TweenScale(rect, Vec2{end, end}, duration); }

Tween* TweenScale(RectTransform& rect, Vec2 end, float duration) {
    RectTransform* r = &rect;
    return Property<Vec2>(
        rect, [r] { return r->localScale; }, [r](Vec2 v) { r->localScale = v; }, end, duration);
}

// Leaves the y scale alone, so it can be combined with TweenScaleY but would compete with
// TweenScale over x.
Tween* TweenScaleX(RectTransform& rect, float end, float duration) {
    RectTransform* r = &rect;
    return Property<float>(
        rect, [r] { return r->localScale.x; }, [r](float v) { r->localScale.x = v; }, end, duration);
}

Tween* TweenScaleY(RectTransform& rect, float end, float duration) {
    RectTransform* r = &rect;
    return Property<float>(
        rect, [r] { return r->localScale.y; }, [r](float v) { r->localScale.y = v; }, end, duration);
}

// The angle is not wrapped: going from 350 to 10 turns back through 340 degrees, while an end of
// 370 turns 20 degrees onwards.
Tween* TweenRotation(RectTransform& rect, float end, float duration) {
    RectTransform* r = &rect;
    return Property<float>(
        rect, [r] { return r->localRotation; }, [r](float v) { r->localRotation = v; }, end, duration);
}

// Goes through position() and SetPosition instead of a field, so both ends of the tween are in
// world space.
Tween* TweenPosition(RectTransform& rect, Vec3 end, float duration) {
    RectTransform* r = &rect;
    return Property<Vec3>(
        rect, [r] { return r->position(); }, [r](Vec3 v) { r->SetPosition(v); }, end, duration);
}

// Carries x and y only; TweenLocalPath is the one that also moves localZ.
Tween* TweenLocalPosition(RectTransform& rect, Vec2 end, float duration) {
    RectTransform* r = &rect;
    return Property<Vec2>(
        rect, [r] { return r->localPosition(); }, [r](Vec2 v) { r->SetLocalPosition(v); }, end, duration);
}

Tween* TweenPath(RectTransform& rect, std::vector<Vec3> waypoints, float duration, PathType type, int resolution) {
    RectTransform* r = &rect;
    auto path = std::make_unique<PathTweener>([r] { return r->position(); }, [r](Vec3 v) { r->SetPosition(v); },
                                              std::move(waypoints), type, resolution);
    // The manager takes over the path tweener here. No ease is set, so the tween keeps the default
    // one unless the caller changes it.
    return Bound(rect, ManagerOf(rect).Add(std::move(path), duration));
}

Tween* TweenLocalPath(RectTransform& rect, std::vector<Vec3> waypoints, float duration, PathType type, int resolution) {
    RectTransform* r = &rect;
    auto path = std::make_unique<PathTweener>([r] { return LocalPoint(*r); },
                                              [r](Vec3 v) {
                                                  // The inverse of LocalPoint: the point is split
                                                  // again into the 2D position and localZ. Both halves
                                                  // must be written, or the node would leave the path
                                                  // in depth.
                                                  r->SetLocalPosition(v.xy());
                                                  r->localZ = v.z;
                                              },
                                              std::move(waypoints), type, resolution);
    return Bound(rect, ManagerOf(rect).Add(std::move(path), duration));
}

Tween* ShakePosition(RectTransform& rect, float duration, Vec3 strength, int vibrato, float randomness, bool snapping,
                     bool fadeOut) {
    RectTransform* r = &rect;
    // The values follow the field order of ShakeSettings. Swapping two neighbouring flags would
    // still compile, so check the order when a field is added.
    ShakeSettings settings{duration, strength, vibrato, randomness, snapping, fadeOut, false};
    TweenManager& manager = ManagerOf(rect);
    auto shake = std::make_unique<ShakeTweener>(
        [r] {
            return Vec3{r->anchoredPosition.x, r->anchoredPosition.y, r->localZ};
        },
        [r](Vec3 v) {
            r->anchoredPosition = v.xy();
            r->localZ = v.z;
        },
        manager.engine().random(), settings);
    // Duration is given twice: the settings use it to count shakes, Add to time the tween. They
    // must agree, or the shakes per second would be off. The linear ease keeps the evenly spaced
    // shake points evenly spaced in time.
    return Bound(rect, manager.Add(std::move(shake), duration))->SetEase(Ease::Linear);
}

Tween* ShakeRotation(RectTransform& rect, float duration, float strength, int vibrato, float randomness, bool fadeOut) {
    RectTransform* r = &rect;
    // The angle travels in x and the last flag selects the single-axis mode, so swings alternate
    // sides. With strength 15, fading and 10 pieces, the first swing reaches at most 0.9 * 15 =
    // 13.5 degrees.
    ShakeSettings settings{duration, {strength, 0, 0}, vibrato, randomness, false, fadeOut, true};
    TweenManager& manager = ManagerOf(rect);
    auto shake = std::make_unique<ShakeTweener>(
        [r] {
            return Vec3{r->localRotation, 0, 0};
        },
        [r](Vec3 v) { r->localRotation = v.x; }, manager.engine().random(), settings);
    return Bound(rect, manager.Add(std::move(shake), duration))->SetEase(Ease::Linear);
}

// Takes the manager directly because there is no node to find it through. For the same reason
// Bound is not used, and the caller must set a target if the setter depends on an object that can
// be destroyed.
Tween* TweenText(TweenManager& manager, std::function<void(const std::string&)> setter, std::string text,
                 float duration, bool richText) {
    auto writer = std::make_unique<TypewriterTweener>(std::move(setter), std::move(text), richText);
    return manager.Add(std::move(writer), duration)->SetEase(Ease::Linear);
}

}  // namespace engine
