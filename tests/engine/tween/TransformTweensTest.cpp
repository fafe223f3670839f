/*
 * Runs the transform tween helpers inside a real engine and checks the driven value halfway
 * through and at the end. Each table entry supplies a function that starts a tween, one that reads
 * the property back, and the two expected values. One shared test body builds a child under an
 * offset parent with fixed start values, so the table's numbers depend on that setup and must
 * change with it.
 */
#include "engine/tween/TransformTweens.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenManager.h"
#include "tests/support/TestEngine.h"

using namespace engine;

namespace {

struct AdapterCase {
    const char* name;
    std::function<Tween*(RectTransform&)> start;  // tweens over 1 s
    // Brings every property into a Vec2 so that one test body can compare them all; rotation uses
    // x and leaves y at 0.
    std::function<Vec2(const RectTransform&)> read;
    Vec2 half;
    Vec2 end;
};

class TransformTweensTest : public ::testing::TestWithParam<AdapterCase> {
protected:
    void SetUp() override { te->RunFrames(1); }
    casebook::test::TestEngine te;
};

TEST_P(TransformTweensTest, TweensItsPropertyAndOnlyThat) {
    const AdapterCase& c = GetParam();
    GameObject* parent = GameObject::Create("Parent");
    // The offset tells world space from parent space: a node at {1, 2} then lies at {11, 22} in
    // the world.
    parent->transform().anchoredPosition = {10, 20};
    GameObject* node = GameObject::Create("Node", parent);
    RectTransform& r = node->transform();
    r.anchoredPosition = {1, 2};
    r.sizeDelta = {100, 50};
    r.localScale = {1, 1};
    r.localRotation = 0;
    // With a linear ease, half the time means half the distance, which is what the half values
    // assume.
    Tween* t = c.start(r)->SetEase(Ease::Linear);
    // The helper is given a transform, but the tween must be registered under the GameObject that
    // owns it.
    EXPECT_TRUE(t->target() == Ref<Object>(node));
    te->Advance(0.5);
    EXPECT_NEAR(c.read(r).x, c.half.x, 1e-3);
    EXPECT_NEAR(c.read(r).y, c.half.y, 1e-3);
    te->Advance(0.5);
    // Compared without tolerance, because the last step must land on the end value itself.
    EXPECT_EQ(c.read(r), c.end);
}

Vec2 Anchored(const RectTransform& r) { return r.anchoredPosition; }
Vec2 Scale(const RectTransform& r) { return r.localScale; }

// Single-axis entries also guard the other axis: AnchorPosX moves x from 1 through 6 to 11 while y
// has to stay 2.
INSTANTIATE_TEST_SUITE_P(
    Adapters, TransformTweensTest,
    ::testing::Values(
        AdapterCase{"AnchorPos",
                    [](RectTransform& r) {
                        return TweenAnchorPos(r, {11, 12}, 1);
                    },
                    Anchored,
                    {6, 7},
                    {11, 12}},
        AdapterCase{
            "AnchorPosX", [](RectTransform& r) { return TweenAnchorPosX(r, 11, 1); }, Anchored, {6, 2}, {11, 2}},
        AdapterCase{
            "AnchorPosY", [](RectTransform& r) { return TweenAnchorPosY(r, 12, 1); }, Anchored, {1, 7}, {1, 12}},
        AdapterCase{"Size",
                    [](RectTransform& r) {
                        return TweenSize(r, {200, 150}, 1);
                    },
                    [](const RectTransform& r) { return r.sizeDelta; },
                    {150, 100},
                    {200, 150}},
        AdapterCase{"ScaleUniform", [](RectTransform& r) { return TweenScale(r, 3, 1); }, Scale, {2, 2}, {3, 3}},
        AdapterCase{"ScaleX", [](RectTransform& r) { return TweenScaleX(r, 3, 1); }, Scale, {2, 1}, {3, 1}},
        AdapterCase{"ScaleY", [](RectTransform& r) { return TweenScaleY(r, 0, 1); }, Scale, {1, 0.5f}, {1, 0}},
        AdapterCase{"Rotation",
                    [](RectTransform& r) { return TweenRotation(r, 360, 1); },
                    [](const RectTransform& r) {
                        // From 0 to 360 the angle must pass 180 and stop at 360, neither wrapped
                        // to 0 nor taken the short way round.
                        return Vec2{r.localRotation, 0};
                    },
                    {180, 0},
                    {360, 0}},
        AdapterCase{"WorldPosition",
                    [](RectTransform& r) {
                        // Starts from the world position {11, 22}, so halfway to {31, 42} is {21,
                        // 32}.
                        return TweenPosition(r, {31, 42, 0}, 1);
                    },
                    [](const RectTransform& r) { return r.position().xy(); },
                    {21, 32},
                    {31, 42}},
        AdapterCase{"LocalPosition",
                    [](RectTransform& r) {
                        return TweenLocalPosition(r, {5, 6}, 1);
                    },
                    [](const RectTransform& r) { return r.localPosition(); },
                    {3, 4},
                    {5, 6}}),
    [](const auto& param) { return std::string(param.param.name); });

}  // namespace
