#include "VisibilityRule.h"

#include <gtest/gtest.h>
#include <opencv2/imgproc.hpp>

namespace levelgen {
namespace {

// A picture with `clutter` many strong-edged squares, and a copy with one square of `side` drawn at the centre.
std::pair<cv::Mat, cv::Mat> Pair(int side, cv::Scalar colour, int clutter) {
    cv::Mat before(PICTURE_HEIGHT, PICTURE_WIDTH, CV_8UC3, cv::Scalar(170, 180, 190));
    cv::RNG rng(4);
    for (int i = 0; i < clutter; ++i) {
        cv::Point p(rng.uniform(0, PICTURE_WIDTH), rng.uniform(0, PICTURE_HEIGHT));
        cv::rectangle(before, cv::Rect(p, cv::Size(10, 10)),
                      cv::Scalar(rng.uniform(0, 255), rng.uniform(0, 255), rng.uniform(0, 255)), cv::FILLED);
    }
    cv::Mat after = before.clone();
    cv::rectangle(after, cv::Rect(540 - side / 2, 360 - side / 2, side, side), colour, cv::FILLED);
    return {before, after};
}

double DifficultyOf(int side, cv::Scalar colour, int clutter) {
    auto [before, after] = Pair(side, colour, clutter);
    return VisibilityRule::Difficulty(VisibilityRule::Measure(before, after, {540, 360}));
}

TEST(VisibilityRule, DifficultyFollowsSizeContrastAndClutter) {
    const cv::Scalar strong(20, 20, 200), faint(150, 170, 195);
    double easy = DifficultyOf(100, strong, 0);
    EXPECT_LT(easy, 0.15);
    EXPECT_GT(DifficultyOf(40, strong, 0), easy + 0.2);       // smaller
    EXPECT_GT(DifficultyOf(100, faint, 0), easy + 0.15);      // weaker
    EXPECT_GT(DifficultyOf(100, strong, 4000), easy + 0.15);  // busier around
    EXPECT_GT(DifficultyOf(40, faint, 4000), 0.7);            // all three at once
}

TEST(VisibilityRule, LevelScoreSpreadsFromPlainToHard) {
    auto level = [](double d) {
        std::vector<Difference> diffs(5);
        for (Difference& x : diffs) {
            x.difficulty = d;
        }
        return VisibilityRule::LevelDifficulty(diffs);
    };
    EXPECT_NEAR(level(0.1), 0, 1e-9);
    EXPECT_NEAR(level(0.85), 100, 1e-9);
    EXPECT_NEAR(level(0.475), 50, 1e-6);
    // The hardest differences weigh more than the easiest.
    std::vector<Difference> mixed(2);
    mixed[0].difficulty = 0.2;
    mixed[1].difficulty = 0.8;
    EXPECT_GT(VisibilityRule::LevelDifficulty(mixed), level(0.5));
}

TEST(VisibilityRule, RefusesOnlyAnEditThatCoversItsPatch) {
    // How faint is too faint is the level gates' to say; the rule only keeps a change from giving itself away.
    VisibilityRule rule;
    Visibility v;
    v.deltaE = 2.0;
    v.contrast = 9;
    EXPECT_EQ(rule.Check(v), "");
    v.deltaE = 31;
    EXPECT_NE(rule.Check(v).find("too obvious: mean colour distance 31.0 (at most 30.0)"), std::string::npos)
        << rule.Check(v);
}

}  // namespace
}  // namespace levelgen
