/*
 * Pins the layout arithmetic of the Christmas screens with tables of inputs and expected results,
 * and needs no engine or catalogue. The functions are called without an object, so a row's result
 * depends on its arguments alone.
 */
#include <gtest/gtest.h>

#include "game/christmas/ChristmasBottomBar.h"
#include "game/christmas/ChristmasWinDialog.h"
#include "game/christmas/GameHintInfo.h"

using game::ChristmasBottomBar;
using game::GameHintInfo;

TEST(ChristmasBottomBar, TheRowIsAScreenWideUntilItsCellsFillItThenGetsAMargin) {
    struct Case {
        int clues;
        float width;
    } cases[] = {{1, 1080}, {5, 1080}, {6, 1145}, {7, 1325}, {8, 1505}};
    // A cell takes 180: six make 1080, which just fills the screen, and from there 65 is added, so
    // seven give 7 × 180 + 65 = 1325.
    for (const Case& c : cases) EXPECT_FLOAT_EQ(ChristmasBottomBar::RowWidth(c.clues), c.width) << c.clues << " clues";
    // Finding entry i scrolls the row's right edge to 180 × (clues - i).
    EXPECT_FLOAT_EQ(ChristmasBottomBar::RowPositionFor(6, 0), 1080);
    EXPECT_FLOAT_EQ(ChristmasBottomBar::RowPositionFor(6, 5), 180);
}

TEST(GameHintInfo, AnElementSticksOutByWhatPassesTheScreensEdge) {
    struct Case {
        float viewportX, halfWidth;
        float left, right;
    } cases[] = {
        {0.5f, 100, 0, 0},   {0.05f, 100, 46, 0},         // h = 100/1080: sticks out left by (h - 0.05) × 1080
        {0.95f, 100, 0, 46}, {100.0f / 1080, 100, 0, 0},  // exactly touching the edge is inside
        {0.0f, 540, 540, 0}, {0.5f, 600, 60, 60},         // wider than the screen: both sides
    };
    for (const Case& c : cases) {
        const GameHintInfo::Overhang o = GameHintInfo::Measure(c.viewportX, c.halfWidth, 1080);
        EXPECT_NEAR(o.left, c.left, 1e-3f) << c.viewportX;
        EXPECT_NEAR(o.right, c.right, 1e-3f) << c.viewportX;
    }
}

TEST(ChristmasWinDialog, OnlyScreensNearThreeByFourTakeTheTabletLayout) {
    struct Case {
        int w, h;
        bool tablet;
    } cases[] = {{1080, 1440, true}, {768, 1024, true},   {1080, 1920, false},
                 {1080, 1600, true}, {1080, 1700, false}, {1080, 0, false}};
    // The limit lies between 1080 / 1600 = 0.675, still a tablet, and 1080 / 1700 ≈ 0.635. A
    // height of 0 has no ratio and must give false.
    for (const Case& c : cases)
        EXPECT_EQ(game::ChristmasWinDialog::IsTabletLayout(c.w, c.h), c.tablet) << c.w << "x" << c.h;
}
