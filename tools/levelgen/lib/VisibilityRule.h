#pragma once

#include "LevelTypes.h"

#include <opencv2/core.hpp>

#include <string>

namespace levelgen {

// Measures how a difference shows, how hard it is to find, and refuses one that covers its patch.
class VisibilityRule {
public:
    double maxDeltaE = 30.0;  // above this mean colour distance over the patch the edit gives itself away

    // Measures the edit between two pictures of one size over the patch centred at `centre`.
    static Visibility Measure(const cv::Mat& before, const cv::Mat& after, cv::Point centre);

    // Empty when the measure is within the rule, otherwise why it is not ("too obvious: ..."); whether an
    // edit shows enough is for the level gates.
    std::string Check(const Visibility& v) const;

    // 0 for a large, strong change on a plain background .. 1 for a small, subtle one in clutter.
    static double Difficulty(const Visibility& v);

    // The level's score 0..100 from its differences' difficulties (the hardest weigh a little more).
    static double LevelDifficulty(const std::vector<Difference>& differences);
};

}  // namespace levelgen
