#pragma once

#include "LevelTypes.h"
#include "VisibilityRule.h"

#include <opencv2/core.hpp>

#include <vector>

namespace levelgen {

// Finds the differences between an original picture and an artist's edited copy of it.
class PairDetector {
public:
    int maxCount = 5;
    VisibilityRule rule;

    // Both pictures as the tool works on them (1080 x 720); throws when they cannot form a pair.
    static std::pair<cv::Mat, cv::Mat> Prepare(const cv::Mat& original, const cv::Mat& edited);

    // The changed regions of two prepared pictures; throws LevelError with the reason when they
    // are none, too many, too large, too close or too faint.
    std::vector<Difference> Detect(const cv::Mat& original, const cv::Mat& edited) const;
};

}  // namespace levelgen
