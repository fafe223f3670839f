#pragma once

#include "engine/ui/UiBehaviour.h"

namespace engine {

class GameObject;
class RectTransform;

// What a node tells the layout groups about the size it wants along each axis.
// Negative values mean "not set". Among a node's elements the highest priority that
// sets a value wins; equal priorities take the largest value.
class ILayoutElement {
public:
    virtual ~ILayoutElement() = default;
    virtual void CalculateLayoutInputHorizontal() {}
    virtual void CalculateLayoutInputVertical() {}
    virtual float minWidth() const { return -1; }
    virtual float preferredWidth() const { return -1; }
    virtual float flexibleWidth() const { return -1; }
    virtual float minHeight() const { return -1; }
    virtual float preferredHeight() const { return -1; }
    virtual float flexibleHeight() const { return -1; }
    virtual int layoutPriority() const { return 0; }
};

// Something that sets sizes and positions during the layout phase (groups, fitters).
class ILayoutController {
public:
    virtual ~ILayoutController() = default;
    virtual void SetLayoutHorizontal() = 0;
    virtual void SetLayoutVertical() = 0;
    // Fitters size their own node and run before the groups of the same node.
    virtual bool controlsSelf() const { return false; }
};

// Overrides the sizes a node reports to its layout group, or takes it out of the layout.
class LayoutElement : public UiBehaviour, public ILayoutElement {
public:
    bool ignoreLayout = false;
    float minWidthValue = -1;
    float minHeightValue = -1;
    float preferredWidthValue = -1;
    float preferredHeightValue = -1;
    float flexibleWidthValue = -1;
    float flexibleHeightValue = -1;
    int priority = 1;

    float minWidth() const override { return minWidthValue; }
    float preferredWidth() const override { return preferredWidthValue; }
    float flexibleWidth() const override { return flexibleWidthValue; }
    float minHeight() const override { return minHeightValue; }
    float preferredHeight() const override { return preferredHeightValue; }
    float flexibleHeight() const override { return flexibleHeightValue; }
    int layoutPriority() const override { return priority; }
};

// Reads the combined layout values of a node's elements.
namespace LayoutUtility {
float GetMinSize(const GameObject& node, int axis);
// max(min, preferred), as layout groups use it.
float GetPreferredSize(const GameObject& node, int axis);
float GetFlexibleSize(const GameObject& node, int axis);
bool IgnoresLayout(const GameObject& node);
}  // namespace LayoutUtility

}  // namespace engine
