/*
 * Checks where row, column and grid layout groups place their children, and how a size fitter
 * follows its group. Each test builds a small tree in its own scene, sets the group's fields and
 * runs one frame before it reads any rectangle, because the tests leave the layout to the frame.
 * Results pass through a conversion to top-left coordinates, so expected values can be written as
 * padding plus offsets. A later change to a group or its children is likewise followed by a frame
 * before the next check.
 */
#include "engine/ui/LayoutGroup.h"

#include <gtest/gtest.h>

#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/LayoutElement.h"
#include "tests/engine/ui/UiTestSupport.h"

namespace {

using casebook::test::UiScene;
using engine::GameObject;
using engine::Rect;
using engine::Vec2;

// A child's rectangle in its parent's space, measured from the parent's top-left corner
// (x right, y down), which is how layouts are easiest to read.
Rect FromTopLeft(const GameObject* child) {
    // The child must have a parent, which is dereferenced unchecked. Both rects are relative to
    // their own pivots, so the child's is shifted by its local position before the parent's left
    // edge is subtracted. As y points up in that space, the distance down is the parent's top edge
    // minus the child's top edge.
    const auto& rt = child->transform();
    const auto& parent = *rt.parent();
    Rect pr = parent.rect();
    Vec2 p = rt.localPosition();
    Rect r = rt.rect();
    return {p.x + r.x - pr.x, (pr.y + pr.height) - (p.y + r.y + r.height), r.width, r.height};
}

void ExpectRect(const GameObject* child, Rect expected) {
    // The child's name goes into each message because a failure is reported here, not at the
    // calling line.
    Rect r = FromTopLeft(child);
    EXPECT_NEAR(r.x, expected.x, 1e-3) << child->name();
    EXPECT_NEAR(r.y, expected.y, 1e-3) << child->name();
    EXPECT_NEAR(r.width, expected.width, 1e-3) << child->name();
    EXPECT_NEAR(r.height, expected.height, 1e-3) << child->name();
}

TEST(LayoutGroup, HorizontalSpacingPaddingAndAlignment) {
    UiScene ui;
    auto* row = ui.Node("Row", nullptr, {}, {600, 200});
    auto* group = row->AddComponent<engine::HorizontalLayoutGroup>();
    // The order is left, right, top, bottom, as the expected positions below show.
    group->padding = {10, 20, 30, 40};
    group->spacing = 5;
    group->childForceExpandWidth = false;
    group->childForceExpandHeight = false;
    group->childAlignment = engine::TextAnchor::MiddleCenter;
    auto* a = ui.Node("A", row, {}, {100, 50});
    auto* b = ui.Node("B", row, {}, {150, 80});
    auto* hidden = ui.Node("Hidden", row, {}, {999, 999});
    // An inactive child takes neither width nor spacing: 100 + 5 + 150 gives 255 despite its 999
    // units.
    hidden->SetActive(false);
    ui.te->RunFrames(1);
    // Content is 255 wide in 600 - 30 of room: centred, with 5 between the children.
    float startX = 10 + (570 - 255) / 2.0f;
    // Vertically each child is centred in the 130 units between the top and bottom padding.
    ExpectRect(a, {startX, 30 + (130 - 50) / 2.0f, 100, 50});
    ExpectRect(b, {startX + 105, 30 + (130 - 80) / 2.0f, 150, 80});

    // B is the last child, so its right edge meets the right padding: 600 - 20 - 150 = 430.
    group->childAlignment = engine::TextAnchor::UpperRight;
    ui.te->RunFrames(1);
    ExpectRect(b, {600 - 20 - 150, 30, 150, 80});
}

TEST(LayoutGroup, VerticalControlsAndExpandsChildSizes) {
    UiScene ui;
    auto* column = ui.Node("Column", nullptr, {}, {300, 500});
    auto* group = column->AddComponent<engine::VerticalLayoutGroup>();
    group->spacing = 10;
    group->childControlWidth = true;
    group->childControlHeight = true;
    group->childForceExpandWidth = true;
    group->childForceExpandHeight = false;
    auto* fixed = ui.Node("Fixed", column, {}, {0, 0});
    auto* fixedElement = fixed->AddComponent<engine::LayoutElement>();
    fixedElement->preferredHeightValue = 100;
    auto* flexible = ui.Node("Flexible", column, {}, {0, 0});
    auto* flexibleElement = flexible->AddComponent<engine::LayoutElement>();
    flexibleElement->preferredHeightValue = 50;
    flexibleElement->flexibleHeightValue = 1;
    // An ignored child keeps its own position and adds no height or spacing to the column.
    auto* ignored = ui.Node("Ignored", column, {7, 7}, {20, 20});
    ignored->AddComponent<engine::LayoutElement>()->ignoreLayout = true;
    ui.te->RunFrames(1);
    ExpectRect(fixed, {0, 0, 300, 100});
    // The flexible child takes what is left: 500 - 100 - 10.
    ExpectRect(flexible, {0, 110, 300, 390});
    EXPECT_EQ(ignored->transform().anchoredPosition, (Vec2{7, 7}));
    // The preferred height counts the flexible child's preferred 50, not the 390 it was stretched
    // to: 100 + 10 + 50.
    EXPECT_FLOAT_EQ(group->preferredHeight(), 160);
}

TEST(LayoutGroup, GridFillsRowsWithAFixedColumnCount) {
    UiScene ui;
    auto* page = ui.Node("Page", nullptr, {}, {1000, 800});
    auto* grid = page->AddComponent<engine::GridLayoutGroup>();
    grid->cellSize = {200, 150};
    grid->spacing = {20, 30};
    grid->padding = {40, 40, 50, 50};
    grid->constraint = engine::GridLayoutGroup::Constraint::FixedColumnCount;
    grid->constraintCount = 4;
    grid->childAlignment = engine::TextAnchor::UpperCenter;
    std::vector<GameObject*> cells;
    for (int i = 0; i < 10; ++i) cells.push_back(ui.Node("Cell", page, {}, {10, 10}));
    ui.te->RunFrames(1);
    // Four columns take 4 × 200 + 3 × 20 = 860 of 920: centred, 30 in from the padding.
    ExpectRect(cells[0], {70, 50, 200, 150});
    ExpectRect(cells[3], {70 + 3 * 220, 50, 200, 150});
    ExpectRect(cells[4], {70, 50 + 180, 200, 150});
    // Index 9 is row 2, column 1. The short last row keeps the columns of the full rows and is not
    // centred by itself.
    ExpectRect(cells[9], {70 + 220, 50 + 2 * 180, 200, 150});
    EXPECT_FLOAT_EQ(grid->preferredHeight(), 100 + 3 * 150 + 2 * 30);
}

TEST(LayoutGroup, ContentSizeFitterGrowsWithItsGroup) {
    UiScene ui;
    // Starting from zero size, the content can only get its measured size from the fitter.
    auto* content = ui.Node("Content", nullptr, {}, {0, 0}, {0, 1}, {0, 1});
    auto* group = content->AddComponent<engine::HorizontalLayoutGroup>();
    group->spacing = 10;
    group->padding = {5, 5, 0, 0};
    group->childForceExpandWidth = false;
    auto* fitter = content->AddComponent<engine::ContentSizeFitter>();
    fitter->horizontalFit = engine::ContentSizeFitter::FitMode::PreferredSize;
    fitter->verticalFit = engine::ContentSizeFitter::FitMode::PreferredSize;
    for (int i = 0; i < 3; ++i) ui.Node("Page", content, {}, {300, 200});
    ui.te->RunFrames(1);
    EXPECT_FLOAT_EQ(content->transform().size().x, 3 * 300 + 2 * 10 + 10);
    EXPECT_FLOAT_EQ(content->transform().size().y, 200);
    ui.Node("Page", content, {}, {300, 200});
    ui.te->RunFrames(1);
    EXPECT_FLOAT_EQ(content->transform().size().x, 4 * 300 + 3 * 10 + 10);
}

}  // namespace
