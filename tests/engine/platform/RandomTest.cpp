/*
 * Checks the number ranges and repeatability of Random. Generators get fixed seeds, so a failing
 * run can be repeated exactly.
 */
#include "engine/platform/Random.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <set>

using engine::Random;

namespace {

TEST(Random, FloatRangesIncludeBothEndsAndNeverLeaveThem) {
    Random random(3);
    struct Case {
        float min, max;
    };
    // The last range spans two neighbouring floats, 1 and the next one above it, so every draw
    // must be one of its ends.
    const Case cases[] = {{0.0f, 1.0f}, {0.45f, 1.0f}, {-3.0f, -2.5f}, {1.0f, std::nextafter(1.0f, 2.0f)}};
    for (const Case& c : cases) {
        bool sawMin = false, sawMax = false;
        for (int i = 0; i < 20000; ++i) {
            float v = random.Range(c.min, c.max);
            ASSERT_GE(v, c.min);
            ASSERT_LE(v, c.max);
            sawMin |= v == c.min;
            sawMax |= v == c.max;
        }
        // Only here is hitting both ends practically certain in 20000 draws; in wider ranges an
        // exact end value may never turn up.
        if (std::nextafter(c.min, c.max) == c.max) {  // a two-value range shows both
            EXPECT_TRUE(sawMin);
            EXPECT_TRUE(sawMax);
        }
    }
}

TEST(Random, IntRangesExcludeTheUpperEndAndCoverTheRest) {
    Random random(4);
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) seen.insert(random.Range(-2, 3));
    EXPECT_EQ(seen, (std::set<int>{-2, -1, 0, 1, 2}));
}

TEST(Random, EmptyOrInvalidRangesGiveTheMinimum) {
    Random random(5);
    EXPECT_EQ(random.Range(4, 4), 4);
    EXPECT_EQ(random.Range(4, 1), 4);
    EXPECT_EQ(random.Range(2.5f, 2.5f), 2.5f);
    EXPECT_EQ(random.Range(2.5f, 1.0f), 2.5f);
    // Comparisons with NaN are false, so a check written only as max <= min would miss this case.
    EXPECT_EQ(random.Range(2.5f, std::numeric_limits<float>::quiet_NaN()), 2.5f);
}

TEST(Random, TheSameSeedRepeatsTheSameDraws) {
    Random a(42), b(1);
    // Starting from another seed shows that Seed replaces the state completely.
    b.Seed(42);
    for (int i = 0; i < 100; ++i) ASSERT_EQ(a.Range(0, 1000000), b.Range(0, 1000000));
}

}  // namespace
