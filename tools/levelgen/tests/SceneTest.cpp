#include "Fixtures.h"
#include "LevelBuilder.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <set>

namespace levelgen {
namespace {

nlohmann::json Manifest(const std::filesystem::path& dir, const std::string& layout) {
    std::string red = test::WriteStamp(dir, "red", {30, 30, 220, 255}, false);
    std::string blue = test::WriteStamp(dir, "blue", {220, 90, 30, 255}, true);
    std::string green = test::WriteStamp(dir, "green", {40, 200, 60, 255}, false);
    cv::imwrite((dir / "table.png").string(), test::BusyPicture(1200, 800, 0, 3));
    nlohmann::json m = {
        {"id", 9},
        {"seed", 3},
        {"background", {{"image", "table.png"}, {"blur", 6}}},
        {"layout", {{"type", layout}, {"horizon", 260}, {"shelves", {230, 470, 700}}}},
        {"objects", {{{"image", "red.png"}, {"size", {60, 90}}, {"count", 8}},
                     {{"image", "blue.png"}, {"size", {60, 90}}, {"count", 8}},
                     {{"image", "green.png"}, {"size", {60, 90}}, {"count", 6}}}},
        {"differences", {{{"kind", "add"}, {"image", "green.png"}, {"clue", "green_thing"}}, {{"kind", "any"}}, {{"kind", "any"}},
                         {{"kind", "any"}}, {{"kind", "any"}}}},
    };
    (void)red;
    (void)blue;
    (void)green;
    return m;
}

TEST(Scene, ComposedLevelsHaveCleanObjectDifferencesInEveryLayout) {
    for (const char* layout : {"scatter", "ground", "shelf"}) {
        std::filesystem::path dir = test::TempFolder(std::string("scene_") + layout);
        Level level = LevelBuilder::FromScene(Manifest(dir, layout), dir);
        ASSERT_EQ(level.differences.size(), 5u) << layout;
        std::set<std::string> kinds;
        int clues = 0;
        for (const Difference& d : level.differences) {
            kinds.insert(d.kind);
            clues += d.clueKey.empty() ? 0 : 1;
            EXPECT_TRUE(std::set<std::string>({"remove", "recolour", "swap", "mirror", "move", "add"}).count(d.kind)) << d.kind;
            // The edited copy differs from the shown one only under the difference masks.
            EXPECT_GT(cv::countNonZero(d.mask), 0);
            if (!d.clueKey.empty()) {
                EXPECT_EQ(d.kind, "add");
                EXPECT_EQ(d.clueObject.channels(), 4);
            }
        }
        EXPECT_EQ(clues, 1) << layout;
        EXPECT_GE(kinds.size(), 3u) << layout << ": the differences should not all be of one kind";
        cv::Mat anyMask = cv::Mat::zeros(level.base.size(), CV_8U);
        for (const Difference& d : level.differences) {
            anyMask |= d.mask;
        }
        cv::Mat diff;
        cv::absdiff(level.base, level.edited, diff);
        cv::Mat outside;
        cv::cvtColor(diff, outside, cv::COLOR_BGR2GRAY);
        outside.setTo(0, anyMask);
        EXPECT_EQ(cv::countNonZero(outside), 0) << layout << ": edits leaked outside their patches";
    }
}

TEST(Scene, UnknownLayoutOrKindIsRefused) {
    std::filesystem::path dir = test::TempFolder("scene_bad");
    nlohmann::json m = Manifest(dir, "scatter");
    m["layout"]["type"] = "spiral";
    EXPECT_THROW(LevelBuilder::FromScene(m, dir), LevelError);
    m = Manifest(dir, "scatter");
    m["differences"][1]["kind"] = "explode";
    EXPECT_THROW(LevelBuilder::FromScene(m, dir), LevelError);
    m = Manifest(dir, "scatter");
    m["objects"][0]["image"] = "missing.png";
    EXPECT_THROW(LevelBuilder::FromScene(m, dir), LevelError);
}

} // namespace
} // namespace levelgen
