/*
 * Checks the path tweener both on its own and driven by the TweenManager. Most tests build a path
 * over the fixture's point, call Begin once the point stands at its start, and then step or sample
 * the path by a share from 0 to 1. The first and last tests let the engine's clock drive the tween
 * instead.
 */
#include "engine/tween/PathTweener.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenManager.h"
#include "tests/support/TestEngine.h"

using namespace engine;

namespace {

class PathTweenerTest : public ::testing::Test {
protected:
    void SetUp() override { te->RunFrames(1); }
    casebook::test::TestEngine te;
    Vec3 p{0, 0, 0};
    // Both callbacks capture the fixture, so the path reads and writes p itself; p must hold the
    // start before Begin is called.
    std::unique_ptr<PathTweener> Path(std::vector<Vec3> points, PathType type = PathType::Linear, int resolution = 10) {
        return std::make_unique<PathTweener>([this] { return p; }, [this](Vec3 v) { p = v; }, std::move(points), type,
                                             resolution);
    }
};

void ExpectNear(Vec3 a, Vec3 b, float eps = 1e-3f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

TEST_F(PathTweenerTest, MovesAtConstantSpeedOverSegmentsOfDifferentLengths) {
    // From (0,0): 1 unit right, then 3 up: 4 units in 2 s, so 2 units per second.
    auto path = Path({{1, 0, 0}, {1, 3, 0}});
    PathTweener* raw = path.get();
    Tween* t = te->Get<TweenManager>().Add(std::move(path), 2)->SetEase(Ease::Linear);
    // At 2 units per second the distance is 0.5 after 0.25 s, 1.5 after 0.75 s (1 right, 0.5 up)
    // and 3 after 1.5 s.
    te->Advance(0.25);
    EXPECT_FLOAT_EQ(raw->Length(), 4);
    ExpectNear(p, {0.5f, 0, 0});
    te->Advance(0.5);
    ExpectNear(p, {1, 0.5f, 0});
    te->Advance(0.75);
    ExpectNear(p, {1, 2, 0});
    EXPECT_TRUE(t->IsActive());
    te->Advance(0.5);
    EXPECT_EQ(p, (Vec3{1, 3, 0}));
}

TEST_F(PathTweenerTest, RepeatedPointsAndAPathThatGoesNowhereAreSafe) {
    // The coin paths end in many copies of the end point.
    std::vector<Vec3> points{{2, 0, 0}, {2, 0, 0}, {2, 0, 0}, {4, 0, 0}, {4, 0, 0}};
    auto path = Path(points);
    path->Begin(false, false);
    // The stretches are 2, 0, 0, 2 and 0 long. Half of the total 4 is therefore (2,0,0), and three
    // quarters is one unit further.
    path->Step(0.5f, 0);
    ExpectNear(p, {2, 0, 0});
    path->Step(0.75f, 0);
    ExpectNear(p, {3, 0, 0});
    path->Step(1, 0);
    EXPECT_EQ(p, (Vec3{4, 0, 0}));

    p = {5, 5, 0};
    auto still = Path({{5, 5, 0}, {5, 5, 0}});
    still->Begin(false, false);
    EXPECT_EQ(still->Length(), 0);
    // With a length of zero there is no distance to share out, so the point must stay put and not
    // become a division by zero.
    still->Step(0.5f, 0);
    EXPECT_EQ(p, (Vec3{5, 5, 0}));
}

TEST_F(PathTweenerTest, CurvedPathsPassThroughEveryWaypointAtNearlyConstantSpeed) {
    auto path = Path({{1, 1, 0}, {2, 0, 0}, {3, 1, 0}}, PathType::CatmullRom, 20);
    path->Begin(false, false);
    // Sample the curve and check the distance covered per step is even.
    std::vector<Vec3> samples;
    for (int i = 0; i <= 100; ++i) samples.push_back(path->PointAt(i / 100.0f));
    const float step = path->Length() / 100;
    for (size_t i = 1; i < samples.size(); ++i)
        EXPECT_NEAR(Vec3::Distance(samples[i - 1], samples[i]), step, step * 0.1f);
    // Each waypoint lies on the curve.
    for (Vec3 w : {Vec3{1, 1, 0}, Vec3{2, 0, 0}, Vec3{3, 1, 0}}) {
        float best = 1e9f;
        // Samples lie a thousandth of the length apart, so the limit of 0.01 leaves room for a
        // waypoint that falls between two of them.
        for (int i = 0; i <= 1000; ++i) best = std::min(best, Vec3::Distance(path->PointAt(i / 1000.0f), w));
        EXPECT_LT(best, 0.01f);
    }
    EXPECT_GT(path->Length(), 3 * 1.41421f);  // a curve through the points is longer than the straight lines
}

TEST_F(PathTweenerTest, RelativeAndFromPaths) {
    p = {10, 10, 0};
    // Each waypoint is an offset from the start, not from the waypoint before: the end is (10,10)
    // + (1,1) = (11,11), where chained offsets would give (12,11).
    auto relative = Path({{1, 0, 0}, {1, 1, 0}});
    relative->Begin(false, true);
    relative->Step(1, 0);
    EXPECT_EQ(p, (Vec3{11, 11, 0}));

    p = {0, 0, 0};
    auto from = Path({{2, 0, 0}});
    // A from path runs the other way: it starts at the waypoint and ends where p stood.
    from->Begin(true, false);
    from->Step(0, 0);
    EXPECT_EQ(p, (Vec3{2, 0, 0}));
    from->Step(1, 0);
    EXPECT_EQ(p, (Vec3{0, 0, 0}));
}

TEST_F(PathTweenerTest, TheTransformPathMovesTheWorldPositionFromWhereTheNodeIs) {
    GameObject* parent = GameObject::Create("Parent");
    parent->transform().anchoredPosition = {100, 0};
    GameObject* coin = GameObject::Create("Coin", parent);
    coin->transform().SetPosition({100, 50, 0});
    // The waypoints are world positions. The route is 100 + 100 units, so a quarter of it is 50 to
    // the right; at the end the parent's 100 is taken off x again.
    TweenPath(coin->transform(), {{200, 50, 0}, {200, 150, 0}}, 1)->SetEase(Ease::Linear);
    te->Advance(0.25);
    ExpectNear(coin->transform().position(), {150, 50, 0});
    te->Advance(0.75);
    ExpectNear(coin->transform().position(), {200, 150, 0});
    ExpectNear(Vec3(coin->transform().anchoredPosition), {100, 150, 0});
}

}  // namespace
