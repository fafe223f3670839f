/*
 * Turns a child count and a fixed cell size into column and row counts, reports the space they
 * take, then puts each child in its cell. CalculateLayoutInputHorizontal has to run first, because
 * it refills children_, which the other three passes reuse. A flexible grid derives its rows from
 * the node's current width, so that width must be settled before CalculateLayoutInputVertical.
 * SetLayoutVertical works the counts out again from the actual rectangle, not from the reported
 * sizes.
 */
#include "engine/ui/GridLayoutGroup.h"

#include <climits>
#include <cmath>

#include "engine/core/GameObject.h"

namespace engine {

namespace {
// Rounds up, so a partly filled line counts as a whole one: 7 children in lines of 3 give (7 + 2)
// / 3 = 3.
int CeilDiv(int a, int b) { return b <= 0 ? 0 : (a + b - 1) / b; }
}  // namespace

void GridLayoutGroup::CalculateLayoutInputHorizontal() {
    LayoutGroup::CalculateLayoutInputHorizontal();
    int n = static_cast<int>(children_.size());
    int minColumns = 0, preferredColumns = 0;
    if (constraint == Constraint::FixedColumnCount) {
        minColumns = preferredColumns = constraintCount;
    } else if (constraint == Constraint::FixedRowCount) {
        minColumns = preferredColumns = CeilDiv(n, std::max(1, constraintCount));
    } else {
        minColumns = 1;
        // Aims for a roughly square block: 10 children prefer 4 columns, while the minimum stays
        // at one.
        preferredColumns = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(n))));
    }
    // Each column brings one gap, so one spacing comes off again: 3 columns of 100 with spacing 10
    // need 330 - 10 = 320 plus padding.
    float unit = cellSize.x + spacing.x;
    SetLayoutInput(padding.horizontal() + unit * static_cast<float>(minColumns) - spacing.x,
                   padding.horizontal() + unit * static_cast<float>(preferredColumns) - spacing.x, -1, 0);
}

void GridLayoutGroup::CalculateLayoutInputVertical() {
    int n = static_cast<int>(children_.size());
    int minRows = 0;
    if (constraint == Constraint::FixedColumnCount) {
        minRows = CeilDiv(n, std::max(1, constraintCount));
    } else if (constraint == Constraint::FixedRowCount) {
        minRows = constraintCount;
    } else {
        float width = size().x;
        // The extra spacing stands in for the gap the last column lacks, and 0.001 keeps rounding
        // error from losing a column that fits exactly: 320 wide gives 330.001 / 110, so 3.
        int cellCountX = std::max(1, static_cast<int>(std::floor((width - padding.horizontal() + spacing.x + 0.001f) /
                                                                 (cellSize.x + spacing.x))));
        minRows = CeilDiv(n, cellCountX);
    }
    float h = padding.vertical() + (cellSize.y + spacing.y) * static_cast<float>(minRows) - spacing.y;
    SetLayoutInput(h, h, -1, 1);
}

void GridLayoutGroup::SetLayoutHorizontal() {
    // Sizes only; positions need both axes and are set in the vertical pass.
    for (GameObject* c : children_) {
        SetChildAlongAxis(c->transform(), 0, 0, cellSize.x);
        SetChildAlongAxis(c->transform(), 1, 0, cellSize.y);
    }
}

void GridLayoutGroup::SetLayoutVertical() {
    int n = static_cast<int>(children_.size());
    // The clamps below use n as their upper bound, which must not drop under 1.
    if (n == 0) return;
    Vec2 s = size();
    int cellCountX = 1, cellCountY = 1;
    if (constraint == Constraint::FixedColumnCount) {
        cellCountX = std::max(1, constraintCount);
        if (n > cellCountX) cellCountY = CeilDiv(n, cellCountX);
    } else if (constraint == Constraint::FixedRowCount) {
        cellCountY = std::max(1, constraintCount);
        if (n > cellCountY) cellCountX = CeilDiv(n, cellCountY);
    } else {
        cellCountX = cellSize.x + spacing.x <= 0
                         ? INT_MAX
                         : std::max(1, static_cast<int>(std::floor((s.x - padding.horizontal() + spacing.x + 0.001f) /
                                                                   (cellSize.x + spacing.x))));
        cellCountY = cellSize.y + spacing.y <= 0
                         ? INT_MAX
                         : std::max(1, static_cast<int>(std::floor((s.y - padding.vertical() + spacing.y + 0.001f) /
                                                                   (cellSize.y + spacing.y))));
    }
    // Relies on the order of Corner: the remainder is 1 for the right corners, the quotient 1 for
    // the lower ones.
    int cornerX = static_cast<int>(startCorner) % 2;
    int cornerY = static_cast<int>(startCorner) / 2;
    int cellsPerMainAxis, actualX, actualY;
    if (startAxis == Axis::Horizontal) {
        cellsPerMainAxis = cellCountX;
        // Counts only cells in use, so that alignment ignores empty columns: 2 children with room
        // for 5 make a block 2 wide.
        actualX = std::clamp(cellCountX, 1, n);
        actualY = std::clamp(cellCountY, 1, CeilDiv(n, cellsPerMainAxis));
    } else {
        cellsPerMainAxis = cellCountY;
        actualY = std::clamp(cellCountY, 1, n);
        actualX = std::clamp(cellCountX, 1, CeilDiv(n, cellsPerMainAxis));
    }
    Vec2 required{static_cast<float>(actualX) * cellSize.x + static_cast<float>(actualX - 1) * spacing.x,
                  static_cast<float>(actualY) * cellSize.y + static_cast<float>(actualY - 1) * spacing.y};
    Vec2 start{GetStartOffset(0, required.x), GetStartOffset(1, required.y)};
    for (int i = 0; i < n; ++i) {
        int px, py;
        if (startAxis == Axis::Horizontal) {
            px = i % cellsPerMainAxis;
            py = i / cellsPerMainAxis;
        } else {
            px = i / cellsPerMainAxis;
            py = i % cellsPerMainAxis;
        }
        // Mirrors the index within the block; with 3 columns, 0 becomes 2, so a short last row
        // hugs the right edge.
        if (cornerX == 1) px = actualX - 1 - px;
        if (cornerY == 1) py = actualY - 1 - py;
        RectTransform& rt = children_[static_cast<size_t>(i)]->transform();
        SetChildAlongAxis(rt, 0, start.x + (cellSize.x + spacing.x) * static_cast<float>(px), cellSize.x);
        SetChildAlongAxis(rt, 1, start.y + (cellSize.y + spacing.y) * static_cast<float>(py), cellSize.y);
    }
}

}  // namespace engine
