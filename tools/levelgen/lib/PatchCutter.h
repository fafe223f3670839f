#pragma once

#include <opencv2/core.hpp>

namespace levelgen {

// Cuts difference patches and places them in the picture's centred, y-up coordinates.
class PatchCutter {
public:
    // The 135 x 135 RGBA patch of `edited` centred on `centre`, opaque by `mask`; parts outside the picture stay transparent.
    static cv::Mat Cut(const cv::Mat& edited, const cv::Mat& mask, cv::Point centre);

    // The patch rectangle's centre relative to the picture's centre, y up, in picture units.
    static cv::Point2d AnswerPosition(cv::Point centre);

    // The picture pixel at the centre of an answer rectangle placed at `position`.
    static cv::Point CentreOf(cv::Point2d position);
};

}  // namespace levelgen
