/*
 * Scrolls a content node inside a view by moving its anchoredPosition. The bounds of both are kept
 * in the view's local space, and UpdateBounds has to refresh them after something moves and before
 * they are read. Drag events place the content from the pointer; LateUpdate measures the speed of
 * the drag and, once it is over, applies inertia, spring-back or a page glide. Moves go through
 * SetContentPosition, which keeps locked axes still and reports the change. Paging works along one
 * axis, the horizontal one if it is enabled.
 */
#include "engine/ui/ScrollRect.h"

#include <cmath>
#include <limits>

#include "engine/core/Engine.h"
#include "engine/ui/RectTransformUtility.h"

namespace engine {

namespace {

// How far content moves when dragged `overStretching` past an edge of a view this long.
float RubberDelta(float overStretching, float viewSize) {
    // The result grows with the pull but stays below viewSize: 100 past the edge of a view of 100
    // gives (1 - 1 / 1.55) * 100, about 35.
    if (viewSize <= 0) return 0;
    float sign = overStretching < 0 ? -1.0f : 1.0f;
    return (1 - 1 / ((std::fabs(overStretching) * 0.55f / viewSize) + 1)) * viewSize * sign;
}

// A critically damped spring toward `target`.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
    smoothTime = std::max(0.0001f, smoothTime);
    float omega = 2.0f / smoothTime;
    float x = omega * dt;
    float ex = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    float change = current - target;
    float temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * ex;
    float output = target + (change + temp) * ex;
    // Reaching or passing the target, from either side, ends on it with no speed left, so the
    // spring does not swing.
    if ((target - current > 0) == (output > target)) {
        output = target;
        velocity = 0;
    }
    return output;
}

float Component2(Vec2 v, int axis) { return axis == 0 ? v.x : v.y; }
void SetComponent(Vec2& v, int axis, float value) { (axis == 0 ? v.x : v.y) = value; }

}  // namespace

RectTransform* ScrollRect::ContentTransform() const {
    GameObject* c = content.Get();
    return c ? &c->transform() : nullptr;
}

RectTransform& ScrollRect::ViewTransform() const {
    GameObject* v = viewport.Get();
    return v ? v->transform() : transform();
}

void ScrollRect::UpdateBounds() {
    RectTransform& view = ViewTransform();
    viewBounds_ = view.rect();
    RectTransform* c = ContentTransform();
    if (!c) {
        contentBounds_ = viewBounds_;
        return;
    }
    Affine2 toView = view.WorldMatrix().Inverse() * c->WorldMatrix();
    Rect r = c->rect();
    Vec2 pts[4] = {toView.Apply(r.min()), toView.Apply({r.x, r.y + r.height}), toView.Apply(r.max()),
                   toView.Apply({r.x + r.width, r.y})};
    Vec2 lo = pts[0], hi = pts[0];
    for (Vec2 p : pts) {
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
    }
    // Content smaller than the view behaves as if it were as large, around its pivot.
    Vec2 size = hi - lo, centre = (lo + hi) * 0.5f;
    // Example: a view of 0..100 and content of 0..60 with pivot x 0 leave an excess of 40; the
    // centre moves from 30 to 50, so the bounds become 0..100 and the left edge stays.
    Vec2 excess = viewBounds_.size() - size;
    for (int a = 0; a < 2; ++a) {
        float e = Component2(excess, a);
        if (e > 0) {
            SetComponent(centre, a, Component2(centre, a) - e * (Component2(c->pivot, a) - 0.5f));
            SetComponent(size, a, Component2(viewBounds_.size(), a));
        }
    }
    contentBounds_ = Rect::MinMax(centre - size * 0.5f, centre + size * 0.5f);
}

// Returns the correction that, after a move by delta, brings the content back to cover the view.
// With a view of 0..100 and content of 0..300, delta.x 20 gives -20. UpdateBounds makes the
// content at least as large as the view, so an axis has a gap on one side at most.
Vec2 ScrollRect::CalculateOffset(Vec2 delta) const {
    Vec2 offset;
    if (movementType == MovementType::Unrestricted) return offset;
    Vec2 min = contentBounds_.min(), max = contentBounds_.max();
    Vec2 vmin = viewBounds_.min(), vmax = viewBounds_.max();
    if (horizontal) {
        min.x += delta.x;
        max.x += delta.x;
        if (min.x > vmin.x) {
            offset.x = vmin.x - min.x;
        } else if (max.x < vmax.x) {
            offset.x = vmax.x - max.x;
        }
    }
    if (vertical) {
        min.y += delta.y;
        max.y += delta.y;
        if (max.y < vmax.y) {
            offset.y = vmax.y - max.y;
        } else if (min.y > vmin.y) {
            offset.y = vmin.y - min.y;
        }
    }
    return offset;
}

void ScrollRect::SetContentPosition(Vec2 position) {
    RectTransform* c = ContentTransform();
    if (!c) return;
    if (!horizontal) position.x = c->anchoredPosition.x;
    if (!vertical) position.y = c->anchoredPosition.y;
    // Without a move listeners are not called, even though LateUpdate may come here frame after
    // frame.
    if (position == c->anchoredPosition) return;
    c->anchoredPosition = position;
    UpdateBounds();
    onValueChanged.Invoke({horizontalNormalizedPosition(), verticalNormalizedPosition()});
}

bool ScrollRect::PointerLocal(const PointerEventData& e, Vec2& local) const {
    return RectTransformUtility::ScreenPointToLocalPointInRectangle(ViewTransform(), e.position, nullptr, local);
}

void ScrollRect::StopMovement() {
    velocity_ = {};
    snapping_ = false;
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData&) {
    velocity_ = {};
    snapping_ = false;
}

void ScrollRect::OnBeginDrag(PointerEventData& e) {
    RectTransform* c = ContentTransform();
    if (!c || !isActiveAndEnabled()) return;
    UpdateBounds();
    PointerLocal(e, pointerStart_);
    contentStart_ = c->anchoredPosition;
    dragging_ = true;
    snapping_ = false;
    onBeginDrag.Invoke(e);
}

void ScrollRect::OnDrag(PointerEventData& e) {
    RectTransform* c = ContentTransform();
    if (!dragging_ || !c || !isActiveAndEnabled()) return;
    Vec2 local;
    if (!PointerLocal(e, local)) return;
    UpdateBounds();
    // Measured from where the drag began rather than from the last event, so the rubber-band
    // damping does not add up over events.
    Vec2 position = contentStart_ + (local - pointerStart_);
    Vec2 offset = CalculateOffset(position - c->anchoredPosition);
    // Puts the content exactly at the edge; the elastic case then gives back part of the
    // overshoot. Pulled 100 past the left edge of a view of 100, offset.x is -100 and the content
    // ends about 35 past it.
    position += offset;
    if (movementType == MovementType::Elastic) {
        if (offset.x != 0) position.x -= RubberDelta(offset.x, viewBounds_.width);
        if (offset.y != 0) position.y -= RubberDelta(offset.y, viewBounds_.height);
    }
    SetContentPosition(position);
    onDrag.Invoke(e);
}

void ScrollRect::OnEndDrag(PointerEventData& e) {
    if (!dragging_) return;
    dragging_ = false;
    onEndDrag.Invoke(e);
    if (snapOnRelease) {
        int page = currentPage();
        float v = Component2(velocity_, axis());
        float pageFloat = PageOffset() / std::max(1.0f, PageLength());
        // A swipe moves on in its direction; a slow release goes to the nearest page.
        if (std::fabs(v) > 200.0f) {
            // Forward is content moving left or, vertically, up. From page 1.4 a forward swipe
            // goes to 2, a backward one to 1. The 0.01 keeps a position like 2.005 from counting
            // as already beyond page 2.
            page = axis() == 0 ? (v < 0 ? static_cast<int>(std::ceil(pageFloat - 0.01f))
                                        : static_cast<int>(std::floor(pageFloat + 0.01f)))
                               : (v > 0 ? static_cast<int>(std::ceil(pageFloat - 0.01f))
                                        : static_cast<int>(std::floor(pageFloat + 0.01f)));
        }
        SnapToPage(page, snapDuration);
    }
}

void ScrollRect::LateUpdate() {
    RectTransform* c = ContentTransform();
    if (!c) return;
    float dt = engine().time().unscaledDeltaTime();
    UpdateBounds();
    // A glide overrides inertia and spring. prevPosition_ is kept current meanwhile, so that a
    // later drag does not measure the glide as its own speed.
    if (snapping_) {
        snapTime_ += dt;
        float t = snapLength_ > 0 ? math::Clamp01(snapTime_ / snapLength_) : 1.0f;
        float eased = 1 - (1 - t) * (1 - t);
        SetContentPosition(Vec2::Lerp(snapFrom_, snapTo_, eased));
        if (t >= 1) snapping_ = false;
        velocity_ = {};
        prevPosition_ = c->anchoredPosition;
        hasPrev_ = true;
        return;
    }
    if (dt <= 0) return;
    Vec2 offset = CalculateOffset({});
    if (!dragging_ && (offset != Vec2{} || velocity_ != Vec2{})) {
        Vec2 position = c->anchoredPosition;
        for (int a = 0; a < 2; ++a) {
            float off = Component2(offset, a);
            if (movementType == MovementType::Elastic && off != 0) {
                float speed = Component2(velocity_, a);
                float p = Component2(position, a);
                SetComponent(position, a, SmoothDamp(p, p + off, speed, elasticity, dt));
                if (std::fabs(speed) < 1) speed = 0;
                SetComponent(velocity_, a, speed);
            } else if (inertia) {
                // Raising the rate to dt makes the slowdown independent of frame rate: 0.135 keeps
                // about 0.37 of the speed after half a second. Speeds under 1 drop to 0, so the
                // motion ends.
                float v = Component2(velocity_, a) * std::pow(decelerationRate, dt);
                if (std::fabs(v) < 1) v = 0;
                SetComponent(velocity_, a, v);
                SetComponent(position, a, Component2(position, a) + v * dt);
            } else {
                SetComponent(velocity_, a, 0);
            }
        }
        if (movementType == MovementType::Clamped) {
            // The bounds still describe the content before this step, so the correction is
            // computed for the planned move; an axis that hits an edge loses its speed.
            Vec2 o = CalculateOffset(position - c->anchoredPosition);
            position += o;
            if (o.x != 0) velocity_.x = 0;
            if (o.y != 0) velocity_.y = 0;
        }
        SetContentPosition(position);
    }
    if (dragging_ && inertia && hasPrev_) {
        Vec2 newVelocity = (c->anchoredPosition - prevPosition_) / dt;
        // Blending evens out jerky pointer input: at dt 0.02 the new speed counts for 0.2.
        velocity_ = Vec2::Lerp(velocity_, newVelocity, std::min(1.0f, dt * 10));
    }
    prevPosition_ = c->anchoredPosition;
    hasPrev_ = true;
}

float ScrollRect::NormalizedPosition(int a) {
    UpdateBounds();
    float range = Component2(contentBounds_.size(), a) - Component2(viewBounds_.size(), a);
    float contentMin = Component2(contentBounds_.min(), a);
    float viewMin = Component2(viewBounds_.min(), a);
    if (range <= 0) return contentMin > viewMin ? 1.0f : 0.0f;
    // A view of 0..100 over content of -50..250 gives 50 / 200, or 0.25.
    return (viewMin - contentMin) / range;
}

void ScrollRect::SetNormalizedPosition(int a, float value) {
    RectTransform* c = ContentTransform();
    if (!c) return;
    UpdateBounds();
    float range = Component2(contentBounds_.size(), a) - Component2(viewBounds_.size(), a);
    float wantMin = Component2(viewBounds_.min(), a) - value * range;
    Vec2 p = c->anchoredPosition;
    SetComponent(p, a, Component2(p, a) + (wantMin - Component2(contentBounds_.min(), a)));
    SetContentPosition(p);
}

float ScrollRect::PageLength() {
    if (pageSize > 0) return pageSize;
    UpdateBounds();
    return axis() == 0 ? viewBounds_.width : viewBounds_.height;
}

float ScrollRect::PageOffset() {
    UpdateBounds();
    // Horizontal pages run to the right, vertical pages downwards.
    return axis() == 0 ? viewBounds_.x - contentBounds_.x
                       : contentBounds_.y + contentBounds_.height - (viewBounds_.y + viewBounds_.height);
}

int ScrollRect::pageCount() {
    UpdateBounds();
    float length = PageLength();
    float total = axis() == 0 ? contentBounds_.width : contentBounds_.height;
    float view = axis() == 0 ? viewBounds_.width : viewBounds_.height;
    if (length <= 0) return 1;
    // Content of 250 in a view of 100 with pages of 100 gives 1 + ceil(1.49), or 3 pages. The 0.01
    // keeps rounding error from adding a page.
    return std::max(1, 1 + static_cast<int>(std::ceil((total - view) / length - 0.01f)));
}

int ScrollRect::currentPage() {
    float length = PageLength();
    if (length <= 0) return 0;
    // Elastic overshoot can put the offset before the first page or beyond the last, hence the
    // clamp.
    return std::clamp(static_cast<int>(std::lround(PageOffset() / length)), 0, pageCount() - 1);
}

void ScrollRect::SnapToPage(int page, float duration) {
    RectTransform* c = ContentTransform();
    if (!c) return;
    page = std::clamp(page, 0, pageCount() - 1);
    // Page 2 of length 100 at an offset of 130 leaves 70 to go: x falls by 70, or y rises by 70
    // when paging vertically.
    float shift = static_cast<float>(page) * PageLength() - PageOffset();
    Vec2 target = c->anchoredPosition;
    if (axis() == 0) {
        target.x -= shift;
    } else {
        target.y += shift;
    }
    velocity_ = {};
    if (duration <= 0) {
        snapping_ = false;
        SetContentPosition(target);
        return;
    }
    // Just records the glide; LateUpdate plays it and clears snapping_ at the end.
    snapping_ = true;
    snapFrom_ = c->anchoredPosition;
    snapTo_ = target;
    snapTime_ = 0;
    snapLength_ = duration;
}

}  // namespace engine
