/*
 * Checks the shake tweens on three levels: the recorded path of a node shaken on an engine of its
 * own, the table of offsets a ShakeTweener builds, and the swing of a rotation. RecordShake seeds
 * the engine's random source before it makes the shake, so a path depends on the arguments alone
 * and two runs can be compared. The offset test drives a tweener by hand instead, with Begin first
 * and then Step.
 */
#include "engine/tween/ShakeTweener.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/platform/Random.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenManager.h"
#include "tests/support/TestEngine.h"

using namespace engine;

namespace {

// Runs a one-second position shake on a fresh engine and records the positions it passes.
std::vector<Vec2> RecordShake(uint64_t seed, Vec2 start, Vec3 strength, bool fadeOut, Vec2* end = nullptr) {
    casebook::test::TestEngine te;
    te->random().Seed(seed);
    // The first frame has a zero step, so it is spent here; frame i of the loop then shows the
    // shake (i + 1) / 60 s in.
    te->RunFrames(1);
    GameObject* node = GameObject::Create("Clue");
    node->transform().anchoredPosition = start;
    ShakePosition(node->transform(), 1, strength, 10, 90, false, fadeOut);
    std::vector<Vec2> seen;
    // Seventy frames of 1/60 s outlast the one-second shake by ten, so the last position is the
    // one it leaves behind.
    for (int i = 0; i < 70; ++i) {
        te->RunFrames(1);
        seen.push_back(node->transform().anchoredPosition);
    }
    if (end) *end = node->transform().anchoredPosition;
    return seen;
}

TEST(ShakeTweener, APositionShakeStaysWithinItsStrengthAndEndsExactlyWhereItStarted) {
    const Vec2 start{3, -2};
    Vec2 end;
    std::vector<Vec2> seen = RecordShake(7, start, {0.1f, 0.1f, 0}, true, &end);
    EXPECT_EQ(end, start);
    float largest = 0;
    float firstHalf = 0, secondHalf = 0;
    for (size_t i = 0; i < 60; ++i) {
        Vec2 d = seen[i] - start;
        EXPECT_LE(std::fabs(d.x), 0.1f + 1e-5f);
        EXPECT_LE(std::fabs(d.y), 0.1f + 1e-5f);
        largest = std::max(largest, d.Length());
        (i < 30 ? firstHalf : secondHalf) += d.Length();
    }
    // Without this a node that never moved would pass the bounds above.
    EXPECT_GT(largest, 0.03f);
    EXPECT_GT(firstHalf, secondHalf);  // it fades out
}

TEST(ShakeTweener, TheSameSeedShakesTheSameWay) {
    EXPECT_EQ(RecordShake(42, {}, {1, 1, 0}, false), RecordShake(42, {}, {1, 1, 0}, false));
    EXPECT_NE(RecordShake(42, {}, {1, 1, 0}, false), RecordShake(43, {}, {1, 1, 0}, false));
}

TEST(ShakeTweener, ShakesTurnBackAboutTheWayTheyCameAndSnapWhenAsked) {
    Random random(5);
    Vec3 value{10, 10, 0};
    ShakeSettings settings;
    settings.duration = 1;
    settings.strength = {4, 4, 0};
    settings.vibrato = 10;
    settings.randomness = 0;
    settings.fadeOut = false;
    settings.snapping = true;
    ShakeTweener shake([&] { return value; }, [&](Vec3 v) { value = v; }, random, settings);
    shake.Begin(false, false);
    const auto& offsets = shake.offsets();
    // Ten vibrations over one second give ten stretches and so eleven points: the two outer ones
    // are zero and the nine between are the shakes.
    ASSERT_EQ(offsets.size(), 11u);
    EXPECT_EQ(offsets.front(), (Vec3{}));
    EXPECT_EQ(offsets.back(), (Vec3{}));
    // Without randomness each shake goes straight back: opposite directions, full strength.
    for (size_t i = 2; i + 1 < offsets.size(); ++i) {
        EXPECT_NEAR(offsets[i].x, -offsets[i - 1].x, 1e-3f);
        EXPECT_NEAR(offsets[i].y, -offsets[i - 1].y, 1e-3f);
        EXPECT_NEAR(std::hypot(offsets[i].x, offsets[i].y), 4, 1e-3f);
    }
    // Between two offsets the path passes through fractions, which snapping has to round away.
    for (float t : {0.13f, 0.37f, 0.61f}) {
        shake.Step(t, 0);
        EXPECT_EQ(value.x, std::round(value.x));
        EXPECT_EQ(value.y, std::round(value.y));
    }
    shake.Step(1, 0);
    EXPECT_EQ(value, (Vec3{10, 10, 0}));
}

TEST(ShakeTweener, ARotationShakeSwingsBothWaysAndReturns) {
    casebook::test::TestEngine te;
    te->RunFrames(1);
    GameObject* node = GameObject::Create("Heart");
    node->transform().localRotation = 5;
    Tween* t = ShakeRotation(node->transform(), 0.5f, 12, 10, 0, false);
    float low = 5, high = 5;
    // Thirty frames would finish the half second, so 29 leave the tween alive and t valid to read.
    // The swing is 12 to either side of 5, so about 17 and -7.
    for (int i = 0; i < 29; ++i) {
        te->RunFrames(1);
        low = std::min(low, node->transform().localRotation);
        high = std::max(high, node->transform().localRotation);
    }
    EXPECT_NEAR(high, 17, 2.5f);
    EXPECT_NEAR(low, -7, 2.5f);
    EXPECT_TRUE(t->IsActive());
    te->RunFrames(2);
    EXPECT_EQ(node->transform().localRotation, 5);
}

}  // namespace
