// One difficulty order over the whole story: every level's measured score lies in its chapter's range of
// content/levels/curve.json, the ranges climb from the first chapter to the last and overlap only at their
// ends, and each chapter is played easiest first.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "ShippedLevel.h"

namespace {

namespace fs = std::filesystem;

const fs::path CURVE = fs::path(CASEBOOK_SOURCE_DIR) / "content/levels/curve.json";
const fs::path MEASURED = fs::path(CASEBOOK_SOURCE_DIR) / "content/levels/measured.json";
const fs::path CHAPTERS = fs::path(CASEBOOK_ASSETS_DIR) / "chapters.json";

// How far two neighbouring chapters' ranges may overlap, in points of the 0..100 score.
constexpr double MOST_OVERLAP = 2.0;

// Both pairs are inclusive: first and last are the level ids at the chapter's ends, lo and hi the
// lowest and highest score a level in it may have.
struct Range {
    std::string title;
    int first = 0, last = 0;
    double lo = 0, hi = 0;
};

// Each entry gives its bounds as two-element arrays, so "levels": [1, 8] becomes first 1 and last
// 8. A missing key or element makes at() throw, which fails the test instead of leaving a bound at
// 0.
std::vector<Range> Ranges(const nlohmann::json& list) {
    std::vector<Range> out;
    for (const nlohmann::json& c : list) {
        out.push_back({c.at("title").get<std::string>(), c.at("levels").at(0).get<int>(),
                       c.at("levels").at(1).get<int>(), c.at("score").at(0).get<double>(),
                       c.at("score").at(1).get<double>()});
    }
    return out;
}

// Keyed by level id; if an id were recorded twice, the later record would replace the earlier.
std::map<int, double> Scores() {
    std::map<int, double> scores;
    nlohmann::json measured = levelgates::ReadJsonFile(MEASURED);
    for (const nlohmann::json& l : measured.at("levels")) {
        scores[l.at("id").get<int>()] = l.at("difficulty").get<double>();
    }
    return scores;
}

TEST(DifficultyCurve, TheStorysChaptersClimbAndOverlapOnlyAtTheirEnds) {
    std::vector<Range> story = Ranges(levelgates::ReadJsonFile(CURVE).at("chapters"));
    ASSERT_GE(story.size(), 3u);
    EXPECT_LE(story.front().lo, 15.0) << "the first chapter must start gentle";
    for (size_t i = 0; i + 1 < story.size(); ++i) {
        const Range& a = story[i];
        const Range& b = story[i + 1];
        EXPECT_LT(a.lo, b.lo) << b.title << " starts no harder than " << a.title;
        EXPECT_LT(a.hi, b.hi) << b.title << " ends no harder than " << a.title;
        // Together with the next check this pins where b may start. With a ending at 20, a b.lo of
        // 18 overlaps by 2 and passes, 17 overlaps by 3 and fails, and 21 leaves a gap that the
        // next check refuses.
        EXPECT_LE(a.hi - b.lo, MOST_OVERLAP) << a.title << " and " << b.title << " overlap by " << a.hi - b.lo;
        EXPECT_GE(a.hi, b.lo) << "a gap between " << a.title << " and " << b.title << ": the curve jumps";
    }
}

TEST(DifficultyCurve, EveryLevelScoresInsideItsChaptersRange) {
    nlohmann::json curve = levelgates::ReadJsonFile(CURVE);
    std::vector<Range> ranges = Ranges(curve.at("chapters"));
    // The keyword chapters have ranges of their own but take no part in the climb, so they are
    // joined to the story's only here.
    for (const Range& r : Ranges(curve.at("keyword_chapters"))) {
        ranges.push_back(r);
    }
    std::map<int, double> scores = Scores();
    size_t levels = 0;
    for (const Range& r : ranges) {
        for (int id = r.first; id <= r.last; ++id) {
            auto s = scores.find(id);
            // Stops the test here, because the next two checks read through the iterator.
            ASSERT_NE(s, scores.end()) << "level " << id << " of " << r.title << " has no measured score";
            EXPECT_GE(s->second, r.lo) << "level " << id << " of " << r.title << " is too easy for its range";
            EXPECT_LE(s->second, r.hi) << "level " << id << " of " << r.title << " is too hard for its range";
            ++levels;
        }
    }
    // The loop counted one for each id it visited. A measured level outside the ranges leaves the
    // count short; an id in two ranges counts twice and pushes it up.
    EXPECT_EQ(levels, scores.size()) << "a measured level lies in no chapter of the curve";
}

TEST(DifficultyCurve, EachChapterIsPlayedEasiestFirst) {
    std::map<int, double> scores = Scores();
    nlohmann::json chapters = levelgates::ReadJsonFile(CHAPTERS);
    for (const char* list : {"chapters", "keyword_chapters"}) {
        for (const nlohmann::json& c : chapters.at(list)) {
            std::vector<int> order = c.at("levels").get<std::vector<int>>();
            // Writing i + 1 < size() keeps an empty list out of the loop; size() - 1 would wrap
            // round to a huge unsigned number.
            for (size_t i = 0; i + 1 < order.size(); ++i) {
                // Equal scores may stand in either order. at() throws for a level without a
                // measured score.
                EXPECT_LE(scores.at(order[i]), scores.at(order[i + 1]))
                    << c.at("title").get<std::string>() << " plays level " << order[i] << " before the easier "
                    << order[i + 1];
            }
        }
    }
}

}  // namespace
