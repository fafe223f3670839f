#pragma once

#include <vector>

#include "engine/core/TypeRegistry.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/UiBehaviour.h"

namespace engine {

class RectTransform;

// Nine reference points of a rectangle, for aligning children and text.
enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

// Space kept free inside a rectangle's edges, in canvas units.
struct RectOffset {
    float left = 0, right = 0, top = 0, bottom = 0;
    float horizontal() const { return left + right; }
    float vertical() const { return top + bottom; }
};

// Written as a number (all sides) or [left, right, top, bottom].
template <>
struct FieldTraits<RectOffset> {
    static void Read(const Json& j, RectOffset& out, FieldReadContext& ctx) {
        if (json_read::IsNumber(j)) {
            float v = 0;
            json_read::Read(j, v, ctx);
            out = {v, v, v, v};
            return;
        }
        if (!json_read::IsArray(j) || json_read::ArraySize(j) != 4)
            ctx.Fail("expected a number or [left, right, top, bottom]");
        float v[4];
        for (size_t i = 0; i < 4; ++i) json_read::Read(json_read::ArrayAt(j, i), v[i], ctx);
        out = {v[0], v[1], v[2], v[3]};
    }
    static void Copy(const RectOffset& src, RectOffset& dst, const CloneMap&) { dst = src; }
};

// Base of the layout groups: arranges the node's active children (those not ignoring
// layout) inside its rectangle less the padding, and reports the size it needs.
class LayoutGroup : public UiBehaviour, public ILayoutElement, public ILayoutController {
public:
    RectOffset padding;
    TextAnchor childAlignment = TextAnchor::UpperLeft;

    float minWidth() const override { return totalMin_[0]; }
    float preferredWidth() const override { return totalPreferred_[0]; }
    float flexibleWidth() const override { return totalFlexible_[0]; }
    float minHeight() const override { return totalMin_[1]; }
    float preferredHeight() const override { return totalPreferred_[1]; }
    float flexibleHeight() const override { return totalFlexible_[1]; }

    void CalculateLayoutInputHorizontal() override;

protected:
    void CollectChildren();
    void SetLayoutInput(float min, float preferred, float flexible, int axis);
    // Offset from the start edge (left or top) that aligns content of this size.
    float GetStartOffset(int axis, float requiredSpaceWithoutPadding) const;
    float alignmentOnAxis(int axis) const;
    // Places a child from the parent's left (axis 0) or top (axis 1) edge.
    static void SetChildAlongAxis(RectTransform& child, int axis, float pos, float size);
    static void SetChildPositionAlongAxis(RectTransform& child, int axis, float pos);
    Vec2 size() const;

    std::vector<GameObject*> children_;
    float totalMin_[2] = {0, 0};
    float totalPreferred_[2] = {0, 0};
    float totalFlexible_[2] = {0, 0};
};

}  // namespace engine

CASEBOOK_ENUM_NAMES(engine::TextAnchor, "top-left", "top", "top-right", "left", "center", "right", "bottom-left",
                    "bottom", "bottom-right");
