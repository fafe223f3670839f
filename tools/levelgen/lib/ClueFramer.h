#pragma once

#include <opencv2/core.hpp>

namespace levelgen {

// Frames a found object as a small evidence card for the case file.
class ClueFramer {
public:
    // A 267 x 286 BGRA card showing `object` (BGRA) or, when it is empty, the `box` of the edited picture.
    static cv::Mat Frame(const cv::Mat& object, const cv::Mat& edited, cv::Rect box);
};

}  // namespace levelgen
