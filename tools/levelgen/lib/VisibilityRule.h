#pragma once

#include "LevelTypes.h"

#include <opencv2/core.hpp>

#include <string>

namespace levelgen {

// Measures how a difference shows and decides whether it is fair to the player.
class VisibilityRule {
public:
    double minDeltaE = 1.5;  // below this mean colour distance the edit is too faint
    double maxSsim = 0.96;   // above this similarity the edit is too faint
    double minChangedArea = 0.03;
    double maxDeltaE = 30.0;    // above this the edit covers the patch and gives itself away
    double minContrast = 14.0;  // a colour-only change whose changed pixels move this far shows however small

    // Measures the edit between two pictures of one size over the patch centred at `centre`.
    static Visibility Measure(const cv::Mat& before, const cv::Mat& after, cv::Point centre);

    // Empty when the measure is within the rule, otherwise why it is not ("too faint: ...").
    std::string Check(const Visibility& v) const;

    // 0 for a large, strong change on a plain background .. 1 for a small, subtle one in clutter.
    static double Difficulty(const Visibility& v);

    // The level's score 0..100 from its differences' difficulties (the hardest weigh a little more).
    static double LevelDifficulty(const std::vector<Difference>& differences);
};

}  // namespace levelgen
