#include "LevelTypes.h"
#include "Texture.h"

#include <gtest/gtest.h>
#include <opencv2/imgproc.hpp>

namespace levelgen {
namespace {

double EdgeShare(const cv::Mat& bgr, int axis) {
    cv::Mat gray, d;
    cv::cvtColor(bgr, gray, cv::COLOR_BGR2GRAY);
    cv::Sobel(gray, d, CV_32F, axis == 0 ? 1 : 0, axis == 0 ? 0 : 1, 3);
    return cv::mean(cv::abs(d))[0];
}

TEST(Texture, EverySurfaceIsPaintedItsColourAndRebuildsFromItsSeed) {
    const cv::Scalar paint(60, 110, 170);  // BGR: a warm brown
    for (const char* kind : {"wood", "grain", "plaster", "stone", "brick", "cloth", "sand"}) {
        SCOPED_TRACE(kind);
        cv::Mat a = Texture::Make(kind, cv::Size(320, 240), paint, 5);
        cv::Mat b = Texture::Make(kind, cv::Size(320, 240), paint, 5);
        cv::Mat other = Texture::Make(kind, cv::Size(320, 240), paint, 6);
        ASSERT_EQ(a.type(), CV_8UC3);
        EXPECT_EQ(cv::norm(a, b, cv::NORM_INF), 0);
        EXPECT_GT(cv::norm(a, other, cv::NORM_L1), 0);
        // The surface keeps the paint's colour on average and has texture (not a flat fill).
        cv::Scalar mean, sd;
        cv::meanStdDev(a, mean, sd);
        for (int c = 0; c < 3; ++c) {
            EXPECT_NEAR(mean[c], paint[c], paint[c] * 0.2);
        }
        EXPECT_GT(sd[0] + sd[1] + sd[2], 6);
    }
}

TEST(Texture, WoodGrainRunsAlongTheBoards) {
    cv::Mat wood = Texture::Make("grain", cv::Size(400, 200), cv::Scalar(60, 110, 170), 3);
    // Rings run along x: brightness changes far more going down than going along.
    EXPECT_GT(EdgeShare(wood, 1), 1.5 * EdgeShare(wood, 0));
}

TEST(Texture, KindsAreNamedWithAPrefixAndUnknownOnesAreRefused) {
    EXPECT_EQ(Texture::KindOf("procedural:stone"), "stone");
    EXPECT_EQ(Texture::KindOf("/usr/share/x/procedural:stone.png"), "");
    EXPECT_THROW(Texture::Make("marble", cv::Size(10, 10), cv::Scalar(1, 1, 1), 1), LevelError);
}

}  // namespace
}  // namespace levelgen
