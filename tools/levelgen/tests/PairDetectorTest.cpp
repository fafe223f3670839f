/*
 * Paints known discs on a copy of a generated picture and checks that the detector finds them or
 * refuses the pair for the right reason. Painted makes the pairs, and Refusal turns a thrown
 * LevelError into its text for matching. One test carries a pair on through LevelBuilder::FromPair
 * to see the edit arrive in the finished level.
 */
#include "Fixtures.h"
#include "LevelBuilder.h"
#include "PairDetector.h"

#include <gtest/gtest.h>

#include <cmath>

namespace levelgen {
namespace {

// Original and copy in picture units, with strong discs painted on the copy at the given places.
std::pair<cv::Mat, cv::Mat> Painted(const std::vector<cv::Point>& places, cv::Scalar colour = {255, 0, 255},
                                    int radius = 30) {
    cv::Mat original = test::BusyPicture(1080, 720, 200, 11);
    cv::Mat edited = original.clone();
    for (cv::Point p : places) {
        cv::circle(edited, p, radius, colour, cv::FILLED);
    }
    return {original, edited};
}

// An accepted pair gives an empty string, so looking for a reason in it fails the calling test.
// Exceptions of other types pass through.
std::string Refusal(const cv::Mat& a, const cv::Mat& b, int maxCount = 5) {
    PairDetector detector;
    detector.maxCount = maxCount;
    try {
        detector.Detect(a, b);
    } catch (const LevelError& e) {
        return e.what();
    }
    return "";
}

TEST(PairDetector, FindsTheChangedRegions) {
    std::vector<cv::Point> places{{150, 300}, {450, 350}, {800, 300}, {300, 600}, {700, 620}};
    auto [a, b] = Painted(places);
    std::vector<Difference> found = PairDetector().Detect(a, b);
    ASSERT_EQ(found.size(), places.size());
    for (cv::Point p : places) {
        bool hit = false;
        for (const Difference& d : found) {
            // Regions are matched in whatever order they come: a disc counts as found when some
            // centre lies less than 4 pixels from its own.
            hit = hit || std::hypot(d.centre.x - p.x, d.centre.y - p.y) < 4;
        }
        EXPECT_TRUE(hit) << "no region found at " << p;
    }
}

TEST(PairDetector, RefusesWithAReason) {
    struct Case {
        const char* name;
        std::vector<cv::Point> places;
        cv::Scalar colour;
        int radius;
        const char* reason;
    };
    // At radius 25, centres 150 apart leave 100 pixels between the discs and must still be
    // refused. Six discs exceed the limit of 5 that Refusal sets by default.
    const std::vector<Case> cases{
        {"none", {}, {255, 0, 255}, 25, "no changed regions"},
        {"too close", {{300, 400}, {450, 400}}, {255, 0, 255}, 25, "too close"},
        {"too many",
         {{120, 300}, {420, 300}, {720, 300}, {970, 300}, {120, 600}, {420, 600}},
         {255, 0, 255},
         25,
         "too many"},
        {"too large", {{500, 400}}, {255, 0, 255}, 80, "too large"},
    };
    for (const Case& c : cases) {
        auto [a, b] = Painted(c.places, c.colour, c.radius);
        std::string refusal = Refusal(a, b);
        EXPECT_NE(refusal.find(c.reason), std::string::npos) << c.name << ": " << refusal;
    }
}

TEST(PairDetector, RefusesAFaintChange) {
    cv::Mat a = test::BusyPicture(1080, 720, 200);
    cv::Mat b = a.clone();
    // A small dot of a close colour: above the noise floor, below what a player would spot.
    cv::Rect spot(500, 450, 6, 6);
    b(spot) += cv::Scalar(30, 30, 30);
    std::string refusal = Refusal(a, b);
    EXPECT_NE(refusal.find("breaks a level gate: segment-small"), std::string::npos) << refusal;
}

TEST(PairDetector, RefusesPicturesThatCannotPair) {
    // Both sizes have the shape 3:2, so the difference in size alone must be refused. The next
    // pair agrees in size but is small.
    cv::Mat big = test::BusyPicture(1200, 800);
    EXPECT_THROW(PairDetector::Prepare(big, test::BusyPicture(1080, 720)), LevelError);
    EXPECT_THROW(PairDetector::Prepare(test::BusyPicture(600, 400, 100), test::BusyPicture(600, 400, 100)), LevelError);
}

TEST(PairDetector, BuildsALevelWhosePatchesCarryTheEdit) {
    std::vector<cv::Point> places{{200, 300}, {600, 350}, {900, 600}};
    auto [a, b] = Painted(places);
    Level level = LevelBuilder::FromPair(a, b, 7, 5, Credit{"Artist", "", ""});
    ASSERT_EQ(level.differences.size(), 3u);
    for (const Difference& d : level.differences) {
        // Channels are in BGR order, so the painted 255, 0, 255 must show as high blue and low
        // green.
        cv::Vec3b p = level.edited.at<cv::Vec3b>(d.centre);
        EXPECT_GT(p[0], 220);
        EXPECT_LT(p[1], 40);
    }
}

}  // namespace
}  // namespace levelgen
