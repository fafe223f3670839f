#pragma once

#include "engine/ui/LayoutGroup.h"

namespace engine {

// Places children in cells of a fixed size, row by row (or column by column), with a
// fixed number of columns or rows when constrained.
class GridLayoutGroup : public LayoutGroup {
public:
    enum class Corner { UpperLeft, UpperRight, LowerLeft, LowerRight };
    enum class Axis { Horizontal, Vertical };
    enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

    Corner startCorner = Corner::UpperLeft;
    Axis startAxis = Axis::Horizontal;
    Vec2 cellSize{100, 100};
    Vec2 spacing{0, 0};
    Constraint constraint = Constraint::Flexible;
    int constraintCount = 2;

    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override;
    void SetLayoutHorizontal() override;
    void SetLayoutVertical() override;
};

}  // namespace engine

CASEBOOK_ENUM_NAMES(engine::GridLayoutGroup::Corner, "upper-left", "upper-right", "lower-left", "lower-right");
CASEBOOK_ENUM_NAMES(engine::GridLayoutGroup::Axis, "horizontal", "vertical");
CASEBOOK_ENUM_NAMES(engine::GridLayoutGroup::Constraint, "flexible", "fixedColumnCount", "fixedRowCount");
