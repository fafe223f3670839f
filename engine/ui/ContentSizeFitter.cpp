/*
 * Writes a measured minimum or preferred size into one axis of the node's rectangle per call.
 */
#include "engine/ui/ContentSizeFitter.h"

#include "engine/core/GameObject.h"

namespace engine {

void ContentSizeFitter::Fit(int axis) {
    FitMode mode = axis == 0 ? horizontalFit : verticalFit;
    if (mode == FitMode::Unconstrained) return;
    const GameObject& node = *gameObject();
    float size =
        mode == FitMode::MinSize ? LayoutUtility::GetMinSize(node, axis) : LayoutUtility::GetPreferredSize(node, axis);
    RectTransform& rt = transform();
    // Start from the current size so that the other axis is written back unchanged.
    Vec2 s = rt.size();
    if (axis == 0) {
        s.x = size;
    } else {
        s.y = size;
    }
    rt.SetSize(s);
}

}  // namespace engine
