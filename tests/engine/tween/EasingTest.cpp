#include "engine/tween/Easing.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

using namespace engine;

namespace {

class EveryEase : public ::testing::TestWithParam<Ease> {};

TEST_P(EveryEase, StartsAtZeroEndsAtOneAndApproachesBothEndsSmoothly) {
    const Ease ease = GetParam();
    EXPECT_EQ(Easing::Evaluate(ease, 0.0f), 0.0f);
    EXPECT_EQ(Easing::Evaluate(ease, 1.0f), 1.0f);
    // Outside 0..1 the ends hold.
    EXPECT_EQ(Easing::Evaluate(ease, -0.5f), 0.0f);
    EXPECT_EQ(Easing::Evaluate(ease, 1.5f), 1.0f);
    // No jump at either end: the formulas themselves meet 0 and 1.
    EXPECT_NEAR(Easing::Evaluate(ease, 1e-5f), 0.0f, 0.01f);
    EXPECT_NEAR(Easing::Evaluate(ease, 1.0f - 1e-5f), 1.0f, 0.01f);
    // The end values hold with custom parameters too.
    EXPECT_EQ(Easing::Evaluate(ease, 0.0f, 3.0f, 0.5f), 0.0f);
    EXPECT_EQ(Easing::Evaluate(ease, 1.0f, 3.0f, 0.5f), 1.0f);
    // A curve without holes: small steps make small changes (bounce and elastic move fastest).
    float previous = 0;
    for (int i = 1; i <= 1000; ++i) {
        float value = Easing::Evaluate(ease, static_cast<float>(i) / 1000.0f);
        ASSERT_TRUE(std::isfinite(value));
        EXPECT_LT(std::fabs(value - previous), 0.05f) << "at " << i / 1000.0f;
        previous = value;
    }
}

std::string EaseName(const ::testing::TestParamInfo<Ease>& info) { return std::string(Easing::Name(info.param)); }

std::vector<Ease> AllEases() {
    std::vector<Ease> all;
    for (int i = 0; i < EASE_COUNT; ++i) all.push_back(static_cast<Ease>(i));
    return all;
}

INSTANTIATE_TEST_SUITE_P(Easing, EveryEase, ::testing::ValuesIn(AllEases()), EaseName);

struct Sample {
    Ease ease;
    float t;
    float expected;
};

TEST(Easing, KnownValuesOfTheStandardCurves) {
    const Sample samples[] = {
        {Ease::Linear, 0.3f, 0.3f},
        {Ease::InQuad, 0.5f, 0.25f},
        {Ease::OutQuad, 0.5f, 0.75f},
        {Ease::InOutQuad, 0.25f, 0.125f},
        {Ease::InCubic, 0.5f, 0.125f},
        {Ease::OutCubic, 0.5f, 0.875f},
        {Ease::InQuart, 0.5f, 0.0625f},
        {Ease::OutQuint, 0.5f, 0.96875f},
        {Ease::InSine, 0.5f, 1.0f - std::cos(0.25f * 3.14159265f)},
        {Ease::InExpo, 0.5f, std::pow(2.0f, -5.0f)},
        {Ease::OutExpo, 0.5f, 1.0f - std::pow(2.0f, -5.0f)},
        {Ease::InCirc, 0.6f, 0.2f},
        {Ease::OutBounce, 1.0f / 2.75f, 1.0f},
        {Ease::OutBounce, 0.5f, 0.765625f},
        {Ease::InBounce, 0.5f, 0.234375f},
    };
    for (const Sample& s : samples) {
        EXPECT_NEAR(Easing::Evaluate(s.ease, s.t), s.expected, 1e-5f) << Easing::Name(s.ease) << " at " << s.t;
    }
    // Symmetric in-out curves pass the middle at one half.
    for (Ease e : {Ease::InOutSine, Ease::InOutQuad, Ease::InOutCubic, Ease::InOutQuart, Ease::InOutQuint,
                   Ease::InOutExpo, Ease::InOutCirc, Ease::InOutBack, Ease::InOutBounce}) {
        EXPECT_NEAR(Easing::Evaluate(e, 0.5f), 0.5f, 1e-5f) << Easing::Name(e);
    }
}

TEST(Easing, BackAndElasticOvershootByTheirParameters) {
    // OutBack's peak past the end grows with the overshoot; zero overshoot never passes 1.
    auto peak = [](Ease e, std::optional<float> overshoot) {
        float best = 0;
        for (int i = 0; i <= 1000; ++i) best = std::max(best, Easing::Evaluate(e, i / 1000.0f, overshoot));
        return best;
    };
    EXPECT_GT(peak(Ease::OutBack, {}), 1.05f);
    EXPECT_GT(peak(Ease::OutBack, 3.0f), peak(Ease::OutBack, {}));
    EXPECT_LE(peak(Ease::OutBack, 0.0f), 1.0f);
    // InBack dips below the start first.
    EXPECT_LT(Easing::Evaluate(Ease::InBack, 0.3f), 0.0f);
    EXPECT_GT(peak(Ease::OutElastic, 2.0f), peak(Ease::OutElastic, {}));
    EXPECT_GT(peak(Ease::OutElastic, {}), 1.0f);
}

TEST(Easing, FlashArrivesAtTheEndTheGivenNumberOfTimesWithDecayingDips) {
    // Three flashes without decay: at the end at one third, back at the start halfway
    // through each later flash, at the end again at two thirds.
    EXPECT_NEAR(Easing::Evaluate(Ease::Flash, 1.0f / 3.0f, 3.0f), 1.0f, 1e-4f);
    EXPECT_NEAR(Easing::Evaluate(Ease::Flash, 0.5f, 3.0f), 0.0f, 1e-4f);
    EXPECT_NEAR(Easing::Evaluate(Ease::Flash, 2.0f / 3.0f, 3.0f), 1.0f, 1e-4f);
    EXPECT_NEAR(Easing::Evaluate(Ease::Flash, 5.0f / 6.0f, 3.0f), 0.0f, 1e-4f);
    // With decay 0.5 the first dip goes half way down, the second a quarter.
    EXPECT_NEAR(Easing::Evaluate(Ease::Flash, 0.5f, 3.0f, 0.5f), 0.5f, 1e-4f);
    EXPECT_NEAR(Easing::Evaluate(Ease::Flash, 5.0f / 6.0f, 3.0f, 0.5f), 0.75f, 1e-4f);
    // Count the arrivals at the end for the whole family.
    for (Ease e : {Ease::Flash, Ease::InFlash, Ease::OutFlash, Ease::InOutFlash}) {
        for (int flashes : {1, 2, 4}) {
            int arrivals = 0;
            bool atEnd = false;
            for (int i = 0; i <= 20000; ++i) {
                bool now = Easing::Evaluate(e, i / 20000.0f, static_cast<float>(flashes)) > 0.99f;
                if (now && !atEnd) ++arrivals;
                atEnd = now;
            }
            EXPECT_EQ(arrivals, flashes) << Easing::Name(e);
        }
    }
    // One flash (the default) is a plain rise: in-flash starts slow, out-flash starts fast.
    EXPECT_NEAR(Easing::Evaluate(Ease::Flash, 0.4f), 0.4f, 1e-5f);
    EXPECT_LT(Easing::Evaluate(Ease::InFlash, 0.4f), 0.4f);
    EXPECT_GT(Easing::Evaluate(Ease::OutFlash, 0.4f), 0.4f);
}

TEST(Easing, TheDefaultEaseIsOutQuad) { EXPECT_EQ(DEFAULT_EASE, Ease::OutQuad); }

}  // namespace
