#include "Fixtures.h"
#include "PhotoEditor.h"

#include <gtest/gtest.h>

namespace levelgen {
namespace {

// A level built alone and the same level built after others in one batch must come out byte for byte the same:
// the cut-out of an authored object may not depend on what the process drew before it.
TEST(PhotoEditor, ObjectMaskDoesNotDependOnEarlierRandomDraws) {
    // A mottled object on a busy ground: GrabCut's colour models start from random k-means centres here.
    cv::Mat picture = test::BusyPicture(600, 400, 120, 11);
    cv::Mat object = picture(cv::Rect(250, 210, 100, 100));
    cv::Mat spots(object.size(), CV_8UC3);
    cv::RNG grain(5);
    grain.fill(spots, cv::RNG::UNIFORM, cv::Scalar(20, 40, 120), cv::Scalar(120, 140, 255));
    cv::Mat round = cv::Mat::zeros(object.size(), CV_8U);
    cv::ellipse(round, {50, 50}, {38, 30}, 20, 0, 360, cv::Scalar(255), cv::FILLED);
    spots.copyTo(object, round);
    const cv::Rect box(240, 200, 120, 120);

    cv::theRNG() = cv::RNG(0xffffffff);
    const cv::Mat first = PhotoEditor::ObjectMask(picture, box);
    // Another level's cut-out and any other draw on the process-wide generator in between.
    for (int i = 0; i < 1000; ++i) {
        cv::theRNG().next();
    }
    const cv::Mat again = PhotoEditor::ObjectMask(picture, box);

    ASSERT_EQ(first.size(), again.size());
    EXPECT_GT(cv::countNonZero(first), 0);
    EXPECT_EQ(cv::countNonZero(first != again), 0);
}

}  // namespace
}  // namespace levelgen
