/*
 * Shared groundwork for the layout groups: it picks the children to arrange, stores the size
 * totals per axis (0 is horizontal, 1 vertical) and converts offsets from the left or top edge
 * into anchored positions. children_ is refilled only by the horizontal input pass, so later
 * passes work on that list.
 */
#include "engine/ui/LayoutGroup.h"

#include "engine/core/GameObject.h"

namespace engine {

void LayoutGroup::CollectChildren() {
    children_.clear();
    GameObject* go = gameObject();
    for (size_t i = 0; i < go->childCount(); ++i) {
        GameObject* c = go->GetChild(i);
        if (c->activeInHierarchy() && !LayoutUtility::IgnoresLayout(*c)) children_.push_back(c);
    }
}

void LayoutGroup::CalculateLayoutInputHorizontal() { CollectChildren(); }

void LayoutGroup::SetLayoutInput(float min, float preferred, float flexible, int axis) {
    totalMin_[axis] = min;
    totalPreferred_[axis] = preferred;
    totalFlexible_[axis] = flexible;
}

Vec2 LayoutGroup::size() const { return transform().size(); }

float LayoutGroup::alignmentOnAxis(int axis) const {
    int a = static_cast<int>(childAlignment);
    // The alignment is a 3 x 3 grid: the remainder is its column, the quotient its row.
    return axis == 0 ? static_cast<float>(a % 3) * 0.5f
                     : static_cast<float>(a / 3) * 0.5f;  // NOLINT(bugprone-integer-division)
}

// Takes the content size without padding and adds the padding itself. With width 400, padding 10
// left and 30 right, and content 200, the surplus is 160; centred content starts at 10 + 80 = 90.
float LayoutGroup::GetStartOffset(int axis, float requiredSpaceWithoutPadding) const {
    float required = requiredSpaceWithoutPadding + (axis == 0 ? padding.horizontal() : padding.vertical());
    float available = axis == 0 ? size().x : size().y;
    float surplus = available - required;
    return (axis == 0 ? padding.left : padding.top) + surplus * alignmentOnAxis(axis);
}

void LayoutGroup::SetChildAlongAxis(RectTransform& child, int axis, float pos, float size) {
    child.anchorMin = {0, 1};
    child.anchorMax = {0, 1};
    if (axis == 0) {
        child.sizeDelta.x = size;
        child.anchoredPosition.x = pos + size * child.pivot.x;
    } else {
        child.sizeDelta.y = size;
        // Offsets grow downwards but y grows upwards, hence the minus: pos 20, size 100 and pivot
        // 0.5 give -70.
        child.anchoredPosition.y = -pos - size * (1 - child.pivot.y);
    }
}

void LayoutGroup::SetChildPositionAlongAxis(RectTransform& child, int axis, float pos) {
    // Read before the anchors move, since a stretched child's size depends on them.
    Vec2 s = child.size();
    child.anchorMin = {0, 1};
    child.anchorMax = {0, 1};
    child.sizeDelta = s;
    if (axis == 0) {
        child.anchoredPosition.x = pos + s.x * child.pivot.x;
    } else {
        child.anchoredPosition.y = -pos - s.y * (1 - child.pivot.y);
    }
}

}  // namespace engine
