/*
 * Derives a node's size, local position and world matrix from its anchors, pivot and offsets by
 * walking up the parent chain on each call. Nothing is cached, so a change to an ancestor shows in
 * the next query. The setters work backwards, storing the anchoredPosition or sizeDelta that makes
 * the matching getter return the requested value.
 */
#include "engine/core/RectTransform.h"

#include "engine/core/GameObject.h"

namespace engine {

void RectTransform::CopyFrom(const RectTransform& o) {
    anchorMin = o.anchorMin;
    anchorMax = o.anchorMax;
    anchoredPosition = o.anchoredPosition;
    sizeDelta = o.sizeDelta;
    pivot = o.pivot;
    localScale = o.localScale;
    localRotation = o.localRotation;
    localZ = o.localZ;
}

RectTransform* RectTransform::parent() const {
    GameObject* p = owner_->parent();
    return p ? &p->transform() : nullptr;
}

Vec2 RectTransform::ParentSize() const {
    RectTransform* p = parent();
    return p ? p->size() : Vec2{};
}

Vec2 RectTransform::ParentRectMin() const {
    RectTransform* p = parent();
    if (!p) return {};
    return -(p->pivot * p->size());
}

// A root has a parent size of zero, so its size is just sizeDelta. With a parent 200 wide, anchors
// 0.25 to 0.75 and sizeDelta 10, the width is 0.5 * 200 + 10 = 110.
Vec2 RectTransform::size() const { return (anchorMax - anchorMin) * ParentSize() + sizeDelta; }

Rect RectTransform::rect() const {
    Vec2 s = size();
    return {-pivot.x * s.x, -pivot.y * s.y, s.x, s.y};
}

// The node's own pivot picks the point between the two anchors. For a parent 200 wide with pivot
// 0.5, anchors 0.25 and 0.75 lie at -50 and 50; pivot 0 gives -50, pivot 1 gives 50.
Vec2 RectTransform::AnchorReferencePoint() const {
    RectTransform* p = parent();
    if (!p) return {};
    Vec2 ps = p->size();
    Vec2 pmin = -(p->pivot * ps);
    Vec2 amin = pmin + anchorMin * ps;
    Vec2 amax = pmin + anchorMax * ps;
    return amin + (amax - amin) * pivot;
}

Affine2 RectTransform::LocalMatrix() const { return Affine2::TRS(localPosition(), localRotation, localScale); }

Affine2 RectTransform::WorldMatrix() const {
    Affine2 m = LocalMatrix();
    // Each ancestor multiplies from the left, so the node's own transform applies first and the
    // root's last.
    for (RectTransform* p = parent(); p; p = p->parent()) m = p->LocalMatrix() * m;
    return m;
}

Vec3 RectTransform::position() const {
    Vec2 p = WorldMatrix().Apply({0, 0});
    float z = localZ;
    for (RectTransform* t = parent(); t; t = t->parent()) z += t->localZ;
    return {p.x, p.y, z};
}

// Depth is a plain sum of localZ along the chain, unaffected by scale or rotation, so the
// ancestors' share is subtracted.
void RectTransform::SetPosition(Vec3 world) {
    RectTransform* p = parent();
    Vec2 local = p ? p->WorldMatrix().Inverse().Apply(world.xy()) : world.xy();
    SetLocalPosition(local);
    float parentZ = 0;
    for (RectTransform* t = p; t; t = t->parent()) parentZ += t->localZ;
    localZ = world.z - parentZ;
}

std::array<Vec2, 4> RectTransform::GetWorldCorners() const {
    Rect r = rect();
    Affine2 m = WorldMatrix();
    return {m.Apply({r.x, r.y}), m.Apply({r.x, r.y + r.height}), m.Apply({r.x + r.width, r.y + r.height}),
            m.Apply({r.x + r.width, r.y})};
}

// Solves size() for sizeDelta with the current anchors and parent size; a later change to either
// changes the size again.
void RectTransform::SetSize(Vec2 s) { sizeDelta = s - (anchorMax - anchorMin) * ParentSize(); }

void RectTransform::Stretch() {
    anchorMin = {0, 0};
    anchorMax = {1, 1};
    anchoredPosition = {};
    sizeDelta = {};
}

void RectTransform::SetPivotKeepPosition(Vec2 newPivot) {
    // Read before the pivot changes, because the anchor reference point depends on it.
    Vec2 oldLocal = localPosition();
    Vec2 shiftLocal = (newPivot - pivot) * size();
    // The shift is scaled and rotated into the parent's space: moving the pivot from 0.5 to 0 at
    // width 100 and scale 2 shifts it by -50 * 2 = -100.
    Vec2 shiftParent = Affine2::TRS({}, localRotation, localScale).ApplyVector(shiftLocal);
    pivot = newPivot;
    SetLocalPosition(oldLocal + shiftParent);
}

}  // namespace engine
