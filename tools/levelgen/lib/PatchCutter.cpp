/*
 * Cuts the patch that shows one difference and converts between pixel centres and the picture's
 * centred, y-up coordinates. AnswerPosition and CentreOf are inverses of each other, and both use
 * the same square as Cut, so a patch lands exactly on the pixels it was cut from.
 */
#include "PatchCutter.h"

#include "LevelTypes.h"

#include <cmath>

namespace levelgen {

cv::Mat PatchCutter::Cut(const cv::Mat& edited, const cv::Mat& mask, cv::Point centre) {
    // Transparent white, like the capture texture it replaces.
    cv::Mat patch(PATCH_SIZE, PATCH_SIZE, CV_8UC4, cv::Scalar(255, 255, 255, 0));
    cv::Rect square(centre.x - PATCH_HALF, centre.y - PATCH_HALF, PATCH_SIZE, PATCH_SIZE);
    cv::Rect inside = square & cv::Rect(0, 0, edited.cols, edited.rows);
    if (inside.area() == 0) {
        return patch;
    }
    // What is clipped away on the left or top shifts the copy inside the patch, so it stays aligned.
    cv::Point shift = inside.tl() - square.tl();
    for (int y = 0; y < inside.height; ++y) {
        const auto* src = edited.ptr<cv::Vec3b>(inside.y + y);
        const auto* weight = mask.ptr<unsigned char>(inside.y + y);
        auto* dst = patch.ptr<cv::Vec4b>(shift.y + y);
        for (int x = 0; x < inside.width; ++x) {
            unsigned char a = weight[inside.x + x];
            // Pixels without weight keep the transparent white fill, so no picture colour is
            // stored where nothing changed.
            if (a == 0) {
                continue;
            }
            const cv::Vec3b& p = src[inside.x + x];
            dst[shift.x + x] = cv::Vec4b(p[0], p[1], p[2], a);
        }
    }
    return patch;
}

// With a patch of 135 and a half of 67, centre (540, 360) has its left edge at 473 and gives 473 +
// 67.5 - 540 = 0.5, and likewise -0.5 for y.
cv::Point2d PatchCutter::AnswerPosition(cv::Point centre) {
    double left = centre.x - PATCH_HALF, top = centre.y - PATCH_HALF;
    return {left + PATCH_SIZE / 2.0 - PICTURE_WIDTH / 2.0, PICTURE_HEIGHT / 2.0 - (top + PATCH_SIZE / 2.0)};
}

// Rounding the corner rather than the centre undoes that half pixel: 0.5 gives 473, then 540
// again.
cv::Point PatchCutter::CentreOf(cv::Point2d position) {
    double left = position.x + PICTURE_WIDTH / 2.0 - PATCH_SIZE / 2.0;
    double top = PICTURE_HEIGHT / 2.0 - position.y - PATCH_SIZE / 2.0;
    return {static_cast<int>(std::lround(left)) + PATCH_HALF, static_cast<int>(std::lround(top)) + PATCH_HALF};
}

}  // namespace levelgen
