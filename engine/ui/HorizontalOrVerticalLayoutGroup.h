#pragma once

#include "engine/ui/LayoutGroup.h"

namespace engine {

// Places children one after another along one axis, with spacing; optionally sets
// their sizes from what they prefer and shares spare room among flexible children.
class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    float spacing = 0;
    bool childControlWidth = false;
    bool childControlHeight = false;
    bool childForceExpandWidth = true;
    bool childForceExpandHeight = true;

    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override;
    void SetLayoutHorizontal() override;
    void SetLayoutVertical() override;

protected:
    explicit HorizontalOrVerticalLayoutGroup(bool vertical) : vertical_(vertical) {}

private:
    void CalcAlongAxis(int axis);
    void SetChildrenAlongAxis(int axis);
    void GetChildSizes(GameObject& child, int axis, bool controlSize, bool forceExpand, float& min, float& preferred,
                       float& flexible) const;
    bool vertical_;
};

// Children in a row, left to right.
class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    HorizontalLayoutGroup() : HorizontalOrVerticalLayoutGroup(false) {}
};

// Children in a column, top to bottom.
class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    VerticalLayoutGroup() : HorizontalOrVerticalLayoutGroup(true) {}
};

}  // namespace engine
