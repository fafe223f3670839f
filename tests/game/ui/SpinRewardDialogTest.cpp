#include "game/ui/SpinRewardDialog.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "engine/platform/Random.h"

namespace {

using game::SpinRewardDialog;
using game::SpinRewardItemType;
using game::SpinRewardItemValue;
using game::SpinStepSchedule;

// The free-hint economy's table with 3 hearts (every prize can be won; weights total 100).
std::vector<SpinRewardItemValue> Table() {
    using T = SpinRewardItemType;
    return {{T::Coin, 100, 10}, {T::Coin, 200, 33}, {T::Coin, 300, 5},  {T::Coin, 500, 2},
            {T::Heart, 1, 30},  {T::Heart, 2, 10},  {T::Heart, -1, 10}, {T::Random, 0, 0}};
}

struct SpinRun {
    int steps = 0;
    int lastRingPosition = -1;
    std::vector<float> waits;  // the wait before each step
};

// Plays a spin from ring position `from` toward the cell at `targetRing` as the dialog does.
SpinRun Spin(int from, int targetRing) {
    SpinStepSchedule schedule;
    SpinRun run;
    int ring = from;
    for (bool stop = false; !stop && run.steps < 200; ++run.steps) {
        run.waits.push_back(schedule.switchDuration);
        ring = (ring + 1) % 8;
        stop = schedule.AfterStep(ring == targetRing);
    }
    run.lastRingPosition = ring;
    return run;
}

TEST(SpinRewardDialog, TheHighlightKeepsItsPaceForTwentySixStepsThenSlowsAndStopsOnTheTarget) {
    int shortest = 1000, longest = 0;
    for (int target = 0; target < 8; ++target) {
        const SpinRun run = Spin(-1, target);
        SCOPED_TRACE(target);
        EXPECT_EQ(run.lastRingPosition, target);
        ASSERT_GE(run.steps, 36);
        for (int i = 0; i < 26; ++i) EXPECT_FLOAT_EQ(run.waits[static_cast<size_t>(i)], 0.08f);
        for (size_t i = 26; i < run.waits.size(); ++i) EXPECT_NEAR(run.waits[i] - run.waits[i - 1], 0.025f, 1e-5f);
        // It stops at the target's first visit from the 36th step on.
        EXPECT_LE(run.steps, 43);
        shortest = std::min(shortest, run.steps);
        longest = std::max(longest, run.steps);
    }
    EXPECT_EQ(shortest, 36);
    EXPECT_EQ(longest, 43);
    // A second spin continues from where the first stopped: the ring position of grid cell 5.
    EXPECT_EQ(Spin(3, 3).steps, 40);
    EXPECT_EQ(Spin(3, 4).steps, 41);
}

TEST(SpinRewardDialog, TheRingRunsClockwiseFromTheTopLeftAroundTheCentre) {
    EXPECT_EQ(SpinRewardDialog::indexSortList, (std::array<int, 8>{0, 1, 2, 5, 8, 7, 6, 3}));
    std::vector<int> cells(SpinRewardDialog::indexSortList.begin(), SpinRewardDialog::indexSortList.end());
    std::sort(cells.begin(), cells.end());
    EXPECT_EQ(cells, (std::vector<int>{0, 1, 2, 3, 5, 6, 7, 8}));
}

TEST(SpinRewardDialog, TheGridIsAShuffleOfTheTableWithTheEmptyCentre) {
    engine::Random random(7);
    // How often each prize of the table lands in each cell.
    std::array<std::array<int, 9>, 8> seen{};
    constexpr int ROUNDS = 4000;
    const auto table = Table();
    for (int round = 0; round < ROUNDS; ++round) {
        const auto grid = SpinRewardDialog::BuildGrid(table, random);
        ASSERT_EQ(grid.size(), 9u);
        EXPECT_EQ(grid[4], (SpinRewardItemValue{SpinRewardItemType::Empty, 0, 0}));
        for (size_t prize = 0; prize < table.size(); ++prize) {
            const auto at = std::find(grid.begin(), grid.end(), table[prize]);
            ASSERT_NE(at, grid.end());
            ++seen[prize][static_cast<size_t>(at - grid.begin())];
        }
    }
    // Every prize lands in every ring cell about one time in eight, never in the centre.
    for (size_t prize = 0; prize < seen.size(); ++prize) {
        EXPECT_EQ(seen[prize][4], 0);
        for (size_t cell = 0; cell < 9; ++cell) {
            if (cell == 4) continue;
            EXPECT_NEAR(seen[prize][cell], ROUNDS / 8.0, ROUNDS / 32.0) << "prize " << prize << " cell " << cell;
        }
    }
    // The same seed gives the same grid.
    engine::Random a(99), b(99);
    EXPECT_EQ(SpinRewardDialog::BuildGrid(table, a), SpinRewardDialog::BuildGrid(table, b));
}

TEST(SpinRewardDialog, TheDrawPicksPrizesByTheirWeights) {
    engine::Random shuffle(3), draw(11);
    const auto grid = SpinRewardDialog::BuildGrid(Table(), shuffle);
    EXPECT_FLOAT_EQ(SpinRewardDialog::TotalChance(grid), 100);
    std::array<int, 9> hits{};
    constexpr int DRAWS = 20000;
    for (int i = 0; i < DRAWS; ++i) ++hits[static_cast<size_t>(SpinRewardDialog::DrawTarget(grid, draw))];
    for (size_t cell = 0; cell < 9; ++cell) {
        const double expected = DRAWS * grid[cell].chance / 100.0;
        // Within four standard deviations of a binomial count; never for a weightless cell.
        const double sd = std::sqrt(expected * (1 - grid[cell].chance / 100.0));
        if (grid[cell].chance == 0) {
            EXPECT_EQ(hits[cell], 0) << cell;
        } else {
            EXPECT_NEAR(hits[cell], expected, 4 * sd + 1) << cell;
        }
    }
}

TEST(SpinRewardDialog, ADrawNeverLandsOnAPrizeOfNoWeightEvenAtTheTopOfTheRange) {
    using T = SpinRewardItemType;
    // The first cell was won (its chance is now 0), the centre is empty, a heart cannot be paid.
    const std::vector<SpinRewardItemValue> grid = {{T::Coin, 100, 0},  {T::Coin, 200, 33}, {T::Coin, 300, 5},
                                                   {T::Heart, 1, 0},   {T::Empty, 0, 0},   {T::Coin, 500, 2},
                                                   {T::Heart, -1, 10}, {T::Random, 0, 0},  {T::Heart, 2, 0}};
    const float sum = SpinRewardDialog::TotalChance(grid);
    ASSERT_FLOAT_EQ(sum, 50);
    struct Case {
        float r;
        int cell;
    } cases[] = {{0, 1}, {32.99f, 1}, {33, 2}, {37.99f, 2}, {38, 5}, {40, 6}, {49.99f, 6}, {50, 6}};
    for (const Case& c : cases) EXPECT_EQ(SpinRewardDialog::ChooseTarget(grid, c.r), c.cell) << c.r;
    for (float r = 0; r <= sum; r += 0.01f) {
        const int cell = SpinRewardDialog::ChooseTarget(grid, r);
        EXPECT_GT(grid[static_cast<size_t>(cell)].chance, 0) << r;
    }
}

}  // namespace
