#include "ClueFramer.h"
#include "Fixtures.h"
#include "LevelTypes.h"

#include <gtest/gtest.h>

namespace levelgen {
namespace {

// Share of the canvas whose shape alpha is above half.
double OpaqueShare(const cv::Mat& shape) {
    cv::Mat alpha;
    cv::extractChannel(shape, alpha, 3);
    return static_cast<double>(cv::countNonZero(alpha > 127)) / static_cast<double>(alpha.total());
}

void ExpectTransparentCorners(const cv::Mat& shape) {
    for (cv::Point p : {cv::Point(0, 0), cv::Point(CLUE_WIDTH - 1, 0), cv::Point(0, CLUE_HEIGHT - 1),
                        cv::Point(CLUE_WIDTH - 1, CLUE_HEIGHT - 1), cv::Point(30, 30),
                        cv::Point(CLUE_WIDTH - 30, CLUE_HEIGHT - 30)}) {
        EXPECT_EQ(shape.at<cv::Vec4b>(p)[3], 0) << "at " << p;
    }
}

TEST(ClueFramer, TheShapeIsTheObjectsOwnOutlineWhereItSitsOnTheCard) {
    // An orange ring: its hole and everything round it must stay out of the shape.
    cv::Mat object(80, 120, CV_8UC4, cv::Scalar(0, 0, 0, 0));
    cv::ellipse(object, {60, 40}, {55, 35}, 0, 0, 360, cv::Scalar(0, 140, 255, 255), 14);
    cv::Mat edited(PICTURE_HEIGHT, PICTURE_WIDTH, CV_8UC3, cv::Scalar(90, 90, 90));
    ClueFramer::Card card = ClueFramer::Frame(object, edited, cv::Rect(100, 100, 120, 80), cv::Mat());

    ASSERT_EQ(card.shape.size(), cv::Size(CLUE_WIDTH, CLUE_HEIGHT));
    ASSERT_EQ(card.shape.type(), CV_8UC4);
    ASSERT_EQ(card.picture.size(), card.shape.size());
    ExpectTransparentCorners(card.shape);
    const double share = OpaqueShare(card.shape);
    EXPECT_GT(share, 0.02);
    EXPECT_LT(share, 0.40);
    // The card's middle is the ring's hole: white paper on the card, nothing in the shape.
    const cv::Point middle(CLUE_WIDTH / 2, (4 + 14) + (CLUE_HEIGHT - 12 - 58) / 2);
    EXPECT_EQ(card.shape.at<cv::Vec4b>(middle)[3], 0);
    EXPECT_GT(card.picture.at<cv::Vec4b>(middle)[1], 230);
    // Every solid pixel of the shape shows the ring's orange on the card, and every orange
    // pixel of the card is inside the shape: the two line up pixel for pixel.
    int solid = 0;
    for (int y = 0; y < CLUE_HEIGHT; ++y) {
        for (int x = 0; x < CLUE_WIDTH; ++x) {
            const cv::Vec4b s = card.shape.at<cv::Vec4b>(y, x);
            const cv::Vec4b c = card.picture.at<cv::Vec4b>(y, x);
            const bool orange = c[0] < 40 && c[2] > 215 && c[1] > 110 && c[1] < 170;
            ASSERT_EQ(s[0], 255) << "the shape is white so a tint gives its colour";
            if (s[3] == 255) {
                ++solid;
                ASSERT_TRUE(orange) << "solid shape over a card pixel " << c << " at " << cv::Point(x, y);
            }
            if (orange) {
                ASSERT_GT(s[3], 0) << "the ring's pixel at " << cv::Point(x, y) << " is outside the shape";
            }
        }
    }
    EXPECT_GT(solid, 500);
}

TEST(ClueFramer, ACropWithoutAnObjectTakesTheEditsMaskAsItsShape) {
    cv::Mat edited = test::BusyPicture(PICTURE_WIDTH, PICTURE_HEIGHT, 200);
    const cv::Rect box(500, 400, 60, 60);
    cv::Mat mask = cv::Mat::zeros(edited.size(), CV_8U);
    cv::circle(mask, {530, 430}, 28, cv::Scalar(255), cv::FILLED);

    ClueFramer::Card card = ClueFramer::Frame(cv::Mat(), edited, box, mask);
    ExpectTransparentCorners(card.shape);
    // The crop is centred on the box, so the changed disc is in the middle of the window.
    const cv::Point middle(CLUE_WIDTH / 2, (4 + 14) + (CLUE_HEIGHT - 12 - 58) / 2);
    EXPECT_EQ(card.shape.at<cv::Vec4b>(middle)[3], 255);
    EXPECT_EQ(card.shape.at<cv::Vec4b>(middle + cv::Point(90, 0))[3], 0) << "outside the disc, inside the window";
    const double share = OpaqueShare(card.shape);
    EXPECT_GT(share, 0.05);
    EXPECT_LT(share, 0.40);

    // No mask: no outline to give, and no square either.
    ClueFramer::Card bare = ClueFramer::Frame(cv::Mat(), edited, box, cv::Mat());
    EXPECT_EQ(OpaqueShare(bare.shape), 0.0);
    EXPECT_EQ(cv::norm(bare.picture, card.picture, cv::NORM_INF), 0.0) << "the mask changes only the shape";
}

}  // namespace
}  // namespace levelgen
