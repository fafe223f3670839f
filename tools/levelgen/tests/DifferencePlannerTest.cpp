/*
 * Checks the planner both through LevelBuilder::FromPhoto, which yields whole levels, and directly
 * through Candidates and Place. Most tests share one synthetic photo with a flat sky above a busy
 * ground, so a difference or candidate in the sky is a plain failure. The rest cover refusals,
 * reported as LevelError, and repeatability from the seed.
 */
#include "DifferencePlanner.h"
#include "Fixtures.h"
#include "Imaging.h"
#include "LevelBuilder.h"
#include "PhotoEditor.h"

#include <gtest/gtest.h>

#include <cmath>

namespace levelgen {
namespace {

// Builds the common request; tests vary the count and seed here and replace the photo afterwards
// when they need another size or horizon. The extra disc and the ground surface give the builder
// something to add besides edits of the photo itself.
PhotoRequest Request(int count, std::uint32_t seed) {
    PhotoRequest r;
    r.id = 1;
    r.photo = test::BusyPicture();
    r.seed = seed;
    r.count = count;
    r.extras.push_back({test::Disc(cv::Scalar(0, 200, 255, 255)), 55, 70});
    r.surfaces.push_back(test::BusyGround());
    return r;
}

TEST(DifferencePlanner, PlacesDifferencesApartInsideThePictureOnDetailedRegions) {
    for (std::uint32_t seed : {1u, 2u, 3u}) {
        Level level = LevelBuilder::FromPhoto(Request(5, seed));
        // Fatal, so the loops below don't run over a level with the wrong number of differences.
        ASSERT_EQ(level.differences.size(), 5u);
        // The fixture's sky is 300 of 800 rows, i.e. the top 270 rows of the picture area.
        for (size_t i = 0; i < level.differences.size(); ++i) {
            const Difference& d = level.differences[i];
            EXPECT_TRUE(DifferencePlanner::PatchInside(d.centre)) << d.centre;
            EXPECT_TRUE(DifferencePlanner::MaskFits(d.mask, d.centre)) << d.kind;
            cv::Rect changed = cv::boundingRect(d.mask);
            // The rectangle's end is exclusive, so the change must reach row 270 or lower. A mask
            // over rows 250 to 289 passes although it starts in the sky; one over rows 230 to 269
            // fails.
            EXPECT_GT(changed.y + changed.height, 270)
                << "difference " << i << " (" << d.kind << ") sits on the featureless sky";
            // Comparing with earlier entries only covers each pair once: five differences give ten
            // distances.
            for (size_t j = 0; j < i; ++j) {
                double distance =
                    std::hypot(d.centre.x - level.differences[j].centre.x, d.centre.y - level.differences[j].centre.y);
                EXPECT_GE(distance, 200.0);
            }
        }
    }
}

TEST(DifferencePlanner, CandidatesAvoidFeaturelessRegions) {
    cv::Mat picture = Imaging::CoverResize(test::BusyPicture(), PICTURE_WIDTH, PICTURE_HEIGHT);
    cv::Mat detail = Imaging::DetailMap(picture);
    DifferencePlanner planner;
    Random random(5);
    std::vector<cv::Point> candidates = planner.Candidates(detail, random);
    ASSERT_FALSE(candidates.empty());
    for (cv::Point c : candidates) {
        EXPECT_GE(detail.at<float>(c), planner.minDetail);
        EXPECT_GT(c.y, 200) << "a candidate in the flat sky";
        EXPECT_TRUE(DifferencePlanner::PatchInside(c));
    }
}

TEST(DifferencePlanner, FaintEditIsRejectedAndPlacedElsewhere) {
    cv::Mat base = Imaging::CoverResize(test::BusyPicture(), PICTURE_WIDTH, PICTURE_HEIGHT);
    const cv::Point faintPlace(300, 450);
    // Changes a disc by one grey level at the first place and strongly anywhere else.
    EditFunction edit = [&](const cv::Mat& picture, cv::Point centre, Random&) -> std::optional<EditResult> {
        EditResult r;
        r.kind = centre == faintPlace ? "faint" : "strong";
        r.picture = picture.clone();
        r.mask = cv::Mat::zeros(picture.size(), CV_8U);
        cv::circle(r.mask, centre, 40, cv::Scalar(255), cv::FILLED);
        cv::Mat changed = picture.clone();
        // One grey level is too little to count as a change, while 120 added to the green channel
        // shows clearly. Only pixels under the disc's mask are meant to take the new colours.
        changed += centre == faintPlace ? cv::Scalar(1, 1, 1) : cv::Scalar(0, 120, 0);
        Imaging::Blend(r.picture, changed, r.mask);
        return r;
    };
    DifferencePlanner planner;
    Random random(1);
    // The last candidate is one pixel from the faint place, yet would get the strong edit as the
    // points differ. Expecting (700, 450) therefore shows that the planner moved on to the second
    // candidate.
    std::vector<cv::Point> candidates{faintPlace, cv::Point(700, 450), cv::Point(300, 450) + cv::Point(0, 1)};
    std::vector<Difference> placed = planner.Place(base, candidates, {{{edit}, ""}}, random);
    ASSERT_EQ(placed.size(), 1u);
    EXPECT_EQ(placed[0].kind, "strong");
    EXPECT_EQ(placed[0].centre, cv::Point(700, 450));
    ASSERT_FALSE(planner.rejections.empty());
    EXPECT_NE(planner.rejections[0].find("faint: unchanged: changes no pixel"), std::string::npos)
        << planner.rejections[0];
}

TEST(DifferencePlanner, ACountThatDoesNotFitIsRefused) {
    EXPECT_THROW(LevelBuilder::FromPhoto(Request(0, 1)), LevelError);
    // Just past the upper limit; the line above tests just below the lower one.
    EXPECT_THROW(LevelBuilder::FromPhoto(Request(MAX_DIFFERENCES + 1, 1)), LevelError);
    // Nine patches 200 units apart do not fit on a ground strip of 180 rows under a flat sky.
    PhotoRequest narrow = Request(9, 1);
    narrow.photo = test::BusyPicture(1200, 800, 620);
    try {
        LevelBuilder::FromPhoto(narrow);
        // FAIL returns from the test without throwing, so the handler below sees only errors from
        // the builder.
        FAIL() << "nine differences fitted on a 180-row strip";
    } catch (const LevelError& e) {
        EXPECT_NE(std::string(e.what()).find("could place only"), std::string::npos) << e.what();
    }
}

TEST(DifferencePlanner, TooSmallPictureIsRefused) {
    PhotoRequest r = Request(5, 1);
    // Short of the minimum on both sides, 900 against 1024 and 600 against 683.
    r.photo = test::BusyPicture(900, 600, 200);
    try {
        LevelBuilder::FromPhoto(r);
        FAIL();
    } catch (const LevelError& e) {
        EXPECT_NE(std::string(e.what()).find("smaller than 1024 x 683"), std::string::npos) << e.what();
    }
}

TEST(DifferencePlanner, SameSeedRebuildsTheSameLevel) {
    Level a = LevelBuilder::FromPhoto(Request(5, 42));
    Level b = LevelBuilder::FromPhoto(Request(5, 42));
    Level c = LevelBuilder::FromPhoto(Request(5, 43));
    ASSERT_EQ(a.differences.size(), b.differences.size());
    bool sameCentres = true;
    for (size_t i = 0; i < a.differences.size(); ++i) {
        EXPECT_EQ(a.differences[i].centre, b.differences[i].centre);
        EXPECT_EQ(a.differences[i].kind, b.differences[i].kind);
        // Turns false at the first centre that differs, so seed 43 may share some places with seed
        // 42 but not all of them.
        sameCentres = sameCentres && a.differences[i].centre == c.differences[i].centre;
    }
    // The infinity norm is the largest difference in any channel, so 0 means the pictures match
    // pixel for pixel; the next line asks the same of the encoded bytes.
    EXPECT_EQ(cv::norm(a.edited, b.edited, cv::NORM_INF), 0.0);
    EXPECT_EQ(a.shownJpeg, b.shownJpeg);
    EXPECT_FALSE(sameCentres) << "another seed gave the same placement";
}

}  // namespace
}  // namespace levelgen
