/*
 * Sizes and positions the children of a row or column in two steps per axis. The calculate step
 * adds up what the children ask for and reports the totals through SetLayoutInput; the set step
 * reads those totals back and hands out the space, so for a given axis it must come second. Both
 * steps share GetChildSizes, and both treat the stacking axis (sizes add up) differently from the
 * cross axis (the largest child decides).
 */
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

#include "engine/core/GameObject.h"

namespace engine {

void HorizontalOrVerticalLayoutGroup::CalculateLayoutInputHorizontal() {
    LayoutGroup::CalculateLayoutInputHorizontal();
    CalcAlongAxis(0);
}

void HorizontalOrVerticalLayoutGroup::CalculateLayoutInputVertical() { CalcAlongAxis(1); }

void HorizontalOrVerticalLayoutGroup::SetLayoutHorizontal() { SetChildrenAlongAxis(0); }

void HorizontalOrVerticalLayoutGroup::SetLayoutVertical() { SetChildrenAlongAxis(1); }

// A child whose size is not controlled reports its current size as both minimum and preferred, so
// its share can grow only through forceExpand, which lifts flexible to at least 1.
void HorizontalOrVerticalLayoutGroup::GetChildSizes(GameObject& child, int axis, bool controlSize, bool forceExpand,
                                                    float& min, float& preferred, float& flexible) const {
    if (controlSize) {
        min = LayoutUtility::GetMinSize(child, axis);
        preferred = LayoutUtility::GetPreferredSize(child, axis);
        flexible = LayoutUtility::GetFlexibleSize(child, axis);
    } else {
        Vec2 s = child.transform().size();
        min = preferred = axis == 0 ? s.x : s.y;
        flexible = 0;
    }
    if (forceExpand) flexible = std::max(flexible, 1.0f);
}

void HorizontalOrVerticalLayoutGroup::CalcAlongAxis(int axis) {
    float combinedPadding = axis == 0 ? padding.horizontal() : padding.vertical();
    bool controlSize = axis == 0 ? childControlWidth : childControlHeight;
    bool forceExpand = axis == 0 ? childForceExpandWidth : childForceExpandHeight;
    float totalMin = combinedPadding, totalPreferred = combinedPadding, totalFlexible = 0;
    // True when this pass runs across the stacking direction: axis 0 of a column or axis 1 of a
    // row.
    bool alongOtherAxis = vertical_ != (axis == 1);
    for (size_t i = 0; i < children_.size(); ++i) {
        float min, preferred, flexible;
        GetChildSizes(*children_[i], axis, controlSize, forceExpand, min, preferred, flexible);
        if (alongOtherAxis) {
            totalMin = std::max(min + combinedPadding, totalMin);
            totalPreferred = std::max(preferred + combinedPadding, totalPreferred);
            totalFlexible = std::max(flexible, totalFlexible);
        } else {
            totalMin += min + spacing;
            totalPreferred += preferred + spacing;
            totalFlexible += flexible;
        }
    }
    // The loop adds a gap after each child, so the last one is taken off: three children of 50
    // with spacing 10 give 180, then 170. With no children there is no gap to remove.
    if (!alongOtherAxis && !children_.empty()) {
        totalMin -= spacing;
        totalPreferred -= spacing;
    }
    totalPreferred = std::max(totalMin, totalPreferred);
    SetLayoutInput(totalMin, totalPreferred, totalFlexible, axis);
}

void HorizontalOrVerticalLayoutGroup::SetChildrenAlongAxis(int axis) {
    float available = axis == 0 ? size().x : size().y;
    bool controlSize = axis == 0 ? childControlWidth : childControlHeight;
    bool forceExpand = axis == 0 ? childForceExpandWidth : childForceExpandHeight;
    float alignment = alignmentOnAxis(axis);
    bool alongOtherAxis = vertical_ != (axis == 1);
    if (alongOtherAxis) {
        float innerSize = available - (axis == 0 ? padding.horizontal() : padding.vertical());
        for (GameObject* child : children_) {
            float min, preferred, flexible;
            GetChildSizes(*child, axis, controlSize, forceExpand, min, preferred, flexible);
            // A child without flexible size stops at its preferred size: with 200 inside the
            // padding, minimum 20 and preferred 80 it gets 80, while a flexible one gets 200.
            float required = math::Clamp(innerSize, min, flexible > 0 ? available : std::max(preferred, min));
            float start = GetStartOffset(axis, required);
            RectTransform& rt = child->transform();
            if (controlSize) {
                SetChildAlongAxis(rt, axis, start, required);
            } else {
                float own = axis == 0 ? rt.size().x : rt.size().y;
                SetChildPositionAlongAxis(rt, axis, start + (required - own) * alignment);
            }
        }
        return;
    }
    float pos = axis == 0 ? padding.left : padding.top;
    float itemFlexibleMultiplier = 0;
    float surplus = available - totalPreferred_[axis];
    if (surplus > 0) {
        if (totalFlexible_[axis] == 0) {
            // The stored total includes padding, which is subtracted here to pass the size of the
            // content alone.
            pos = GetStartOffset(axis, totalPreferred_[axis] - (axis == 0 ? padding.horizontal() : padding.vertical()));
        } else {
            // A surplus of 90 over flexible sizes 1 and 2 gives 30 per unit, so the children gain
            // 30 and 60.
            itemFlexibleMultiplier = surplus / totalFlexible_[axis];
        }
    }
    float minMaxLerp = 0;
    if (totalMin_[axis] != totalPreferred_[axis]) {
        // Totals of 100 minimum and 200 preferred in 150 available give 0.5, putting each child
        // halfway between its two sizes. Below the minimum this clamps to 0 and the children
        // overflow instead of shrinking further. The test above avoids dividing by zero.
        minMaxLerp = math::Clamp01((available - totalMin_[axis]) / (totalPreferred_[axis] - totalMin_[axis]));
    }
    for (GameObject* child : children_) {
        float min, preferred, flexible;
        GetChildSizes(*child, axis, controlSize, forceExpand, min, preferred, flexible);
        float childSize = math::Lerp(min, preferred, minMaxLerp) + flexible * itemFlexibleMultiplier;
        RectTransform& rt = child->transform();
        if (controlSize) {
            SetChildAlongAxis(rt, axis, pos, childSize);
        } else {
            float own = axis == 0 ? rt.size().x : rt.size().y;
            // The child keeps its own size and is aligned within its slot: slot 100, own size 40
            // and alignment 0.5 shift it by 30.
            SetChildPositionAlongAxis(rt, axis, pos + (childSize - own) * alignment);
        }
        pos += childSize + spacing;
    }
}

}  // namespace engine
