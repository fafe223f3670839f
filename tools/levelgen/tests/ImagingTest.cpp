#include "Fixtures.h"
#include "Imaging.h"
#include "LevelTypes.h"

#include <gtest/gtest.h>

namespace levelgen {
namespace {

TEST(Imaging, CropReadsThePartTheAuthorFramedAtAReducedScale) {
    std::filesystem::path dir = test::TempFolder("crop");
    cv::Mat picture(2000, 2400, CV_8UC3, cv::Scalar(0, 0, 0));
    picture(cv::Rect(200, 1000, 2200, 1000)).setTo(cv::Scalar(255, 255, 255));
    std::string path = (dir / "tall.jpg").string();
    cv::imwrite(path, picture);
    // 2200 x 1000 covers 1080 x 720? Only at full or half scale: the half is read.
    cv::Mat part = Imaging::LoadColourCrop(path, cv::Rect(200, 1000, 2200, 1000), cv::Size(1080, 480));
    EXPECT_EQ(part.size(), cv::Size(1100, 500));
    EXPECT_GT(cv::mean(part)[0], 240);  // only the white part
    EXPECT_THROW(Imaging::LoadColourCrop(path, cv::Rect(1000, 1000, 2200, 1000), cv::Size(100, 100)), LevelError);
}

}  // namespace
}  // namespace levelgen
