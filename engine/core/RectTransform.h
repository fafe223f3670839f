#pragma once

#include <array>

#include "engine/core/Math.h"

namespace engine {

class GameObject;

// The placement of a node inside its parent's rectangle: anchors, pivot, size,
// position, scale and rotation. User-interface nodes use the full model; plain
// nodes (sprites, services) keep the default anchors and use the anchored position
// as their local position. Values are computed on demand from the parent chain.
class RectTransform {
public:
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 anchoredPosition{};
    Vec2 sizeDelta{};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 localScale{1, 1};
    float localRotation = 0;  // degrees, counter-clockwise about the screen axis
    float localZ = 0;

    explicit RectTransform(GameObject* owner) : owner_(owner) {}
    RectTransform(const RectTransform&) = delete;
    RectTransform& operator=(const RectTransform&) = delete;
    // Copies the placement values (not the owner).
    void CopyFrom(const RectTransform& other);

    GameObject* gameObject() const { return owner_; }
    RectTransform* parent() const;

    // Size of this rectangle: the anchored span of the parent's size plus sizeDelta.
    Vec2 size() const;
    // The rectangle in local space (pivot at the origin).
    Rect rect() const;
    // The point, in the parent's local space, that the anchored position is measured from.
    Vec2 AnchorReferencePoint() const;
    Vec2 localPosition() const { return AnchorReferencePoint() + anchoredPosition; }
    void SetLocalPosition(Vec2 p) { anchoredPosition = p - AnchorReferencePoint(); }

    Affine2 LocalMatrix() const;
    Affine2 WorldMatrix() const;  // local space of this node to world space
    Vec3 position() const;        // world position of the pivot
    void SetPosition(Vec3 world);
    Vec2 lossyScale() const { return WorldMatrix().AxisScale(); }
    // The four corners in world space: lower-left, upper-left, upper-right, lower-right.
    std::array<Vec2, 4> GetWorldCorners() const;

    Vec2 TransformPoint(Vec2 local) const { return WorldMatrix().Apply(local); }
    Vec2 InverseTransformPoint(Vec2 world) const { return WorldMatrix().Inverse().Apply(world); }

    // Sets the size by changing sizeDelta so that size() becomes `size` along each axis.
    void SetSize(Vec2 size);
    // Anchors min/max to the parent's corners with zero offsets: fills the parent.
    void Stretch();
    // Keeps the visible position while the pivot moves (the pivot becomes `newPivot`).
    void SetPivotKeepPosition(Vec2 newPivot);

private:
    Vec2 ParentSize() const;
    Vec2 ParentRectMin() const;
    GameObject* owner_;
};

}  // namespace engine
