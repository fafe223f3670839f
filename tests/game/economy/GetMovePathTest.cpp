/*
 * Checks the particle path generator with seeded random sources, so that every run sees the same
 * paths. A path is a flat curve of 100 points from start to end, bent by one control point drawn
 * at random from a box that depends on the move type and scales with the distance. The tests take
 * the control point through the optional last argument and rebuild the expected box or curve from
 * it.
 */
#include "game/economy/GetMovePath.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/platform/Random.h"
#include "tests/support/TestEngine.h"

namespace {

using engine::Vec2;
using engine::Vec3;
using game::GetMovePath;
using game::ParticleMoveType;

// With no distance between the points the box shrinks to nothing, so the control point falls on
// them too. The two z values differ and both are dropped: the path lies at z = 0.
TEST(GetMovePath, APathBetweenTwoEqualPointsStaysThere) {
    engine::Random random(7);
    for (ParticleMoveType type : {ParticleMoveType::LeftUp, ParticleMoveType::LeftUpSmall,
                                  ParticleMoveType::RightUpSmall, ParticleMoveType::Circle}) {
        const auto path = GetMovePath::GetDiamondMovePath({1.5f, -2, 4}, {1.5f, -2, 9}, type, random);
        ASSERT_EQ(path.size(), 100u);
        for (const Vec3& p : path) {
            EXPECT_FLOAT_EQ(p.x, 1.5f);
            EXPECT_FLOAT_EQ(p.y, -2);
            EXPECT_FLOAT_EQ(p.z, 0);
        }
    }
}

TEST(GetMovePath, TheControlPointLiesInItsTypesBoxAroundTheMidpoint) {
    struct Case {
        ParticleMoveType type;
        // Bounds of the offset from the midpoint, in units of h, half the distance between start
        // and end.
        float dxMin, dxMax, dyMin, dyMax;
    } cases[] = {
        {ParticleMoveType::LeftUp, -1, -0.25f, 0.25f, 1},
        {ParticleMoveType::LeftUpSmall, -0.5f, -0.25f, 0.25f, 0.5f},
        {ParticleMoveType::RightUpSmall, 0.25f, 0.5f, 0.25f, 0.5f},
        {ParticleMoveType::Circle, -0.5f, 0.5f, -0.5f, 0.5f},
    };
    engine::Random random(11);
    // The distance is the length of (6, 8), which is 10. For LeftUp, control.x must then lie in -5
    // to -1.25 and control.y in 1.25 to 5.
    const Vec3 s{-3, -4, 0}, e{3, 4, 0};  // h = 5, midpoint at the origin
    for (const Case& c : cases) {
        for (int i = 0; i < 200; ++i) {
            Vec2 control;
            GetMovePath::GetDiamondMovePath(s, e, c.type, random, &control);
            // The small margin absorbs float rounding at the edges of the box.
            EXPECT_GE(control.x, c.dxMin * 5 - 1e-4f);
            EXPECT_LE(control.x, c.dxMax * 5 + 1e-4f);
            EXPECT_GE(control.y, c.dyMin * 5 - 1e-4f);
            EXPECT_LE(control.y, c.dyMax * 5 + 1e-4f);
            if (c.type == ParticleMoveType::LeftUp) {
                EXPECT_LT(control.x, 0);  // left of the midpoint
                EXPECT_GT(control.y, 0);  // above it
            }
        }
    }
}

TEST(GetMovePath, ThePathIsAQuadraticCurveThatBeginsOneStepInAndEndsAtTheEnd) {
    engine::Random random(3);
    const Vec3 s{0, 0, 2}, e{4, 0, 0};
    for (int round = 0; round < 20; ++round) {
        Vec2 c;
        const auto path = GetMovePath::GetDiamondMovePath(s, e, ParticleMoveType::LeftUp, random, &c);
        ASSERT_EQ(path.size(), 100u);
        EXPECT_FLOAT_EQ(path.back().x, 4);
        EXPECT_FLOAT_EQ(path.back().y, 0);
        // The first point is one step after the start: on the curve, off the start.
        EXPECT_GT(std::hypot(path[0].x, path[0].y), 0);
        // From the 51st point on every step count (25..50) has arrived.
        for (size_t i = 50; i < path.size(); ++i) {
            EXPECT_FLOAT_EQ(path[i].x, 4);
            EXPECT_FLOAT_EQ(path[i].y, 0);
        }
        // Every point lies on the quadratic curve through c: x(t) = 2t(1-t)cx + 4t², y(t) = 2t(1-t)cy.
        for (const Vec3& p : path) {
            // The start is the origin and the end is (4, 0), so the start's term drops out and the
            // end adds 4t² to x alone.
            const auto x = [&](double t) { return 2 * t * (1 - t) * c.x + 4 * t * t; };
            const auto y = [&](double t) { return 2 * t * (1 - t) * c.y; };
            bool found = false;
            // The point's own t is unknown, so 1001 values are tried. Here x changes by at most 8
            // per unit of t, so neighbouring samples are at most 0.008 apart, well inside the 0.02
            // tolerance.
            for (int k = 0; k <= 1000 && !found; ++k) {
                const double t = k / 1000.0;
                if (std::abs(x(t) - p.x) < 0.02 && std::abs(y(t) - p.y) < 0.05) found = true;
            }
            EXPECT_TRUE(found) << p.x << "," << p.y;
        }
    }
}

TEST(GetMovePath, TheEngineFormDrawsFromTheEnginesSeededSource) {
    std::vector<Vec3> first, second;
    {
        // Each block ends its engine before the next begins, so only the seed can make the two
        // paths agree.
        casebook::test::TestEngine te;
        te->random().Seed(42);
        first = GetMovePath::GetDiamondMovePath({0, 0, 0}, {2, 5, 0}, ParticleMoveType::Circle);
    }
    {
        casebook::test::TestEngine te;
        te->random().Seed(42);
        second = GetMovePath::GetDiamondMovePath({0, 0, 0}, {2, 5, 0}, ParticleMoveType::Circle);
    }
    ASSERT_EQ(first.size(), second.size());
    for (size_t i = 0; i < first.size(); ++i) EXPECT_EQ(first[i].x, second[i].x);
}

}  // namespace
