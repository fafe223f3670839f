/*
 * Checks how the Christmas event reads its catalogue and keeps its progress. WriteChristmas puts
 * two JSON files into the fixture, Start launches on them, and the manager is then taken from
 * Instance(), so the files must be written before Start. Progress is compared from two sides: Read
 * asks the manager and Stored asks the player preferences, so a change that is not saved shows up
 * as a difference.
 */
#include "game/christmas/ChristmasLevelManager.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <string>

#include "game/foundation/CPlayerPrefs.h"
#include "tests/game/levelplay/CatalogueFixture.h"

using casebook::test::CatalogueFixture;
using game::ChristmasLevelManager;
using game::CPlayerPrefs;

namespace {

// Two Christmas chapters: "Frost" with levels 10, 11, 12 and "Lights" with 20, 21.
void WriteChristmas(CatalogueFixture& f, nlohmann::json chapters = nullptr) {
    nlohmann::json levels = nlohmann::json::array();
    // The five ids get the same two clues, with four objects between them, so that a count of
    // kinds (2) can't be mistaken for a count of objects (4).
    for (int id : {10, 11, 12, 20, 21})
        levels.push_back({{"id", id},
                          {"clues",
                           {{{"id", 1}, {"key", "bell"}, {"text", "Three bells"}, {"count", 3}},
                            {{"id", 2}, {"key", "hat"}, {"text", "A hat"}, {"count", 1}}}}});
    // A later entry with an id already read replaces the earlier one.
    levels.push_back({{"id", 21}, {"clues", {{{"id", 7}, {"text", "Only this"}}}}});
    f.WriteFile("Christmas/levels_christmas.json", nlohmann::json{{"levels", levels}}.dump());
    if (chapters.is_null())
        chapters = {{{"title", "Frost"}, {"description", "Snow"}, {"story", 4}, {"levels", {10, 11, 12}}},
                    {{"title", "Lights"}, {"story", "x"}, {"levels", {20, 21}}}};
    f.WriteFile("Christmas/chapters_christmas.json", nlohmann::json{{"chapters", chapters}}.dump());
}

struct Progress {
    int chapter, level, passedChapter, passedLevel;
    bool operator==(const Progress&) const = default;
};

Progress Read(const ChristmasLevelManager& m) {
    return {m.CurrentChapter(), m.CurrentLevel(), m.PassedChapter(), m.PassedLevel()};
}

// The -1 defaults are no valid progress, so a key that was never written can't pass for a stored
// value.
Progress Stored() {
    return {CPlayerPrefs::GetInt("christmas_current_chapter", -1), CPlayerPrefs::GetInt("christmas_current_lvl", -1),
            CPlayerPrefs::GetInt("christmas_passed_chapter", -1), CPlayerPrefs::GetInt("christmas_passed_lvl", -1)};
}

// The catalogue of WriteChristmas, started with `progress` in the store.
void StartWithStoredProgress(CatalogueFixture& f, const Progress& progress) {
    WriteChristmas(f);
    f.Start();
    // Goes in after Start and before the caller takes Instance(), so the manager meets it as
    // progress left by an earlier run.
    CPlayerPrefs::SetInt("christmas_current_chapter", progress.chapter);
    CPlayerPrefs::SetInt("christmas_current_lvl", progress.level);
    CPlayerPrefs::SetInt("christmas_passed_chapter", progress.passedChapter);
    CPlayerPrefs::SetInt("christmas_passed_lvl", progress.passedLevel);
    CPlayerPrefs::Save();
}

// GoogleTest finds this through the argument's namespace and uses it in failure messages; without
// it a Progress would appear as raw bytes.
void PrintTo(const Progress& p, std::ostream* os) {
    *os << "{" << p.chapter << ", " << p.level << ", passed " << p.passedChapter << ", " << p.passedLevel << "}";
}

}  // namespace

TEST(ChristmasLevelManager, ReadsLevelsAndChaptersWithOrdersAndClueKinds) {
    CatalogueFixture f;
    WriteChristmas(f);
    f.Start();
    ChristmasLevelManager& m = ChristmasLevelManager::Instance();
    EXPECT_EQ(m.LoadError(), "");
    // The file has six entries, but 21 occurs twice.
    EXPECT_EQ(m.LevelCount(), 5);
    ASSERT_EQ(m.ChapterCount(), 2);
    auto frost = m.GetChapter(1);
    ASSERT_TRUE(frost);
    EXPECT_EQ(frost->Title, "Frost");
    EXPECT_EQ(frost->Description, "Snow");
    EXPECT_EQ(frost->StoryId, 4);
    EXPECT_EQ(m.GetChapter(2)->StoryId, 0);  // not a number
    EXPECT_FALSE(m.GetChapter(3));
    // Orders count from 1 within the chapter, so 2 is level 11, while 0 and 4 lie outside Frost's
    // three levels and give nothing.
    auto second = ChristmasLevelManager::GetLevelInfo(*frost, 2);
    ASSERT_TRUE(second);
    EXPECT_EQ(second->Id, 11);
    EXPECT_EQ(second->Order, 2);
    // Kinds, not objects: counts 3 and 1 make two clue kinds.
    EXPECT_EQ(second->CluesCount, 2);
    EXPECT_EQ(second->Clues[0].Count, 3);
    EXPECT_EQ(second->Clues[0].Text, "Three bells");
    EXPECT_FALSE(second->Clues[0].IsFound);
    EXPECT_FALSE(ChristmasLevelManager::GetLevelInfo(*frost, 0));
    EXPECT_FALSE(ChristmasLevelManager::GetLevelInfo(*frost, 4));
    auto replaced = ChristmasLevelManager::GetLevelInfo(*m.GetChapter(2), 2);
    ASSERT_TRUE(replaced);
    EXPECT_EQ(replaced->CluesCount, 1);
    EXPECT_EQ(replaced->Clues[0].Count, 1);  // "count" missing: one object
}

TEST(ChristmasLevelManager, AChapterNamingAMissingLevelIsABrokenCatalogue) {
    CatalogueFixture f;
    // Level 10 exists and 99 doesn't: one bad reference leaves no chapters at all, not a chapter
    // that is one level short.
    WriteChristmas(f, {{{"title", "Frost"}, {"levels", {10, 99}}}});
    f.Start();
    ChristmasLevelManager& m = ChristmasLevelManager::Instance();
    EXPECT_NE(m.LoadError().find("level 99"), std::string::npos) << m.LoadError();
    EXPECT_EQ(m.ChapterCount(), 0);
    EXPECT_FALSE(m.GetCurrentLevelInfo());
    // Winning on an empty catalogue still leaves sane progress.
    m.Win();
    // With no next level to go to, the win counts as the end of chapter 1 and the event returns to
    // 1-1.
    EXPECT_EQ(Read(m), (Progress{1, 1, 1, 0}));
}

// Winning 1-3, the last level of Frost, gives {2, 1, 1, 0}: the passed chapter rises to 1 and the
// passed level starts again at 0. Within a chapter the passed level becomes the larger of the old
// value and the level won, so winning 2-1 with 2 already passed keeps 2.
TEST(ChristmasLevelManager, WinMovesProgressOnAndStoresIt) {
    struct Case {
        const char* name;
        Progress before;
        Progress after;
        const char* titleSent;  // null: no chapter title goes to the host
    } cases[] = {
        {"first level", {1, 1, 0, 0}, {1, 2, 0, 1}, nullptr},
        {"chapter end", {1, 3, 0, 2}, {2, 1, 1, 0}, "Lights"},
        {"last level of the last chapter wraps", {2, 2, 1, 1}, {1, 1, 2, 0}, nullptr},
        {"replaying an earlier chapter keeps what was passed", {1, 2, 2, 0}, {1, 3, 2, 0}, nullptr},
        {"replaying an earlier chapter's end", {1, 3, 2, 0}, {2, 1, 2, 0}, "Lights"},
        {"passed level never goes down", {2, 1, 1, 2}, {2, 2, 1, 2}, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CatalogueFixture f;
        StartWithStoredProgress(f, c.before);
        ChristmasLevelManager& m = ChristmasLevelManager::Instance();
        ASSERT_EQ(Read(m), c.before);
        m.Win();
        EXPECT_EQ(Read(m), c.after);
        EXPECT_EQ(Stored(), c.after);
        auto calls = f.host->CallsOf("HostPlayerActivity", "recordNextChapterTitle");
        if (c.titleSent) {
            // Has to stop the test on a wrong count, since calls[0] is read next.
            ASSERT_EQ(calls.size(), 1u);
            EXPECT_EQ(std::get<std::string>(calls[0].args.at(0)), c.titleSent);
        } else {
            EXPECT_TRUE(calls.empty());
        }
        // The next run of the game reads the same progress.
        f.Restart();
        // Instance() is asked for again after the restart, so the values come from the store and
        // not from the manager that won.
        EXPECT_EQ(Read(ChristmasLevelManager::Instance()), c.after);
    }
}

TEST(ChristmasLevelManager, SettingTheLevelStoresOnlyWhatChanged) {
    CatalogueFixture f;
    WriteChristmas(f);
    f.Start();
    ChristmasLevelManager& m = ChristmasLevelManager::Instance();
    // 1-1 is where an empty store starts, so this changes nothing and writes no key.
    m.SetCurrentLevel(1, 1);
    EXPECT_FALSE(CPlayerPrefs::HasKey("christmas_current_chapter"));
    EXPECT_FALSE(CPlayerPrefs::HasKey("christmas_current_lvl"));
    m.SetCurrentLevel(2, 2);
    EXPECT_EQ(CPlayerPrefs::GetInt("christmas_current_chapter"), 2);
    EXPECT_EQ(CPlayerPrefs::GetInt("christmas_current_lvl"), 2);
    // The title is that of the chapter now current, and it is empty for chapter 5, which the
    // catalogue lacks.
    EXPECT_EQ(m.GetNextChapterTitle(), "Lights");
    ASSERT_TRUE(m.GetCurrentLevelInfo());
    EXPECT_EQ(m.GetCurrentLevelInfo()->Id, 21);
    m.SetCurrentChapter(5);
    EXPECT_EQ(m.GetNextChapterTitle(), "");
}

// A bad chapter or level sends both back to 1, while the passed counters are limited one by one: 7
// becomes 2, the number of chapters, and -4 becomes 0.
TEST(ChristmasLevelManager, StoredProgressNamingNoLevelStartsTheEventOver) {
    struct Case {
        Progress stored;
        Progress read;
    } cases[] = {
        {{2, 2, 1, 1}, {2, 2, 1, 1}},                                 // valid: kept
        {{3, 1, 0, 0}, {1, 1, 0, 0}},                                 // no chapter 3
        {{0, 1, 0, 0}, {1, 1, 0, 0}}, {{2, 3, 0, 0}, {1, 1, 0, 0}},   // chapter 2 has two levels
        {{1, 0, 0, 0}, {1, 1, 0, 0}}, {{1, 2, 7, -4}, {1, 2, 2, 0}},  // passed counters kept within the catalogue
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "stored " << c.stored.chapter << "-" << c.stored.level << ", passed "
                                        << c.stored.passedChapter << "-" << c.stored.passedLevel);
        CatalogueFixture f;
        StartWithStoredProgress(f, c.stored);
        ChristmasLevelManager& m = ChristmasLevelManager::Instance();
        EXPECT_EQ(Read(m), c.read);
        EXPECT_TRUE(m.GetCurrentLevelInfo());
    }
}
