/*
 * Runs the level catalogue and the player's progress against small made-up catalogues. A test
 * fills the fixture's lists, calls Start, and then reads LevelManager; Restart stands for the next
 * run of the game over the same stored preferences. Preferences are the state that links the runs,
 * so a test that plants a flag or progress must do it before Restart. What the manager tells the
 * platform is read back from the scripted host's recorded calls. Chapters and levels are counted
 * from 1 throughout.
 */
#include "game/levelplay/LevelManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/ads/UserStrategy.h"
#include "game/foundation/CPlayerPrefs.h"
#include "game/services/AppStartBridge.h"
#include "tests/game/levelplay/CatalogueFixture.h"

using casebook::test::CatalogueFixture;
using casebook::test::LevelRange;
using game::CPlayerPrefs;
using game::LevelManager;

namespace {

// Lists the chapter titles in play order and checks on the way that ids match positions, so a
// comparison of titles also proves that a rebuild renumbered the chapters. It uses EXPECT because
// gtest's ASSERT cannot be used in a function that returns a value.
std::vector<std::string> Titles(const LevelManager& m) {
    std::vector<std::string> titles;
    for (int c = 1; c <= m.ChapterCount(); ++c) {
        auto chapter = m.GetChapter(c);
        EXPECT_EQ(chapter->Id, c);
        titles.push_back(chapter->Title);
    }
    return titles;
}

// Gives the first argument of the latest call to the method, or -1 when it was not called. The win
// table relies on that -1 to mean "not reported". The argument has to be an int32, otherwise
// std::get throws.
int LastArg(const host::ScriptedHost& host, const char* method) {
    auto calls = host.CallsOf("HostPlayerActivity", method);
    if (calls.empty()) return -1;
    return std::get<int32_t>(calls.back().args.at(0));
}

// Three normal chapters (ids 1-30) and two keyword chapters (A: "k", B: "m").
void StoryWithKeywords(CatalogueFixture& f) {
    // LevelRange gives ten ids unless told otherwise, so these are 1-10, 11-20 and 21-30; the
    // keyword chapters take 31-35 and 36-40.
    f.chapters = {{"N0", LevelRange(1)}, {"N1", LevelRange(11)}, {"N2", LevelRange(21)}};
    f.keywordChapters = {{"A", LevelRange(31, 5), "k"}, {"B", LevelRange(36, 5), "m"}};
}

TEST(LevelManager, FreshInstallStartsAtTheFirstLevelAndStoresTheLayoutVersion) {
    CatalogueFixture f;
    StoryWithKeywords(f);
    f.Start();
    LevelManager& m = LevelManager::Instance();
    EXPECT_EQ(m.CurrentChapter(), 1);
    EXPECT_EQ(m.CurrentLevel(), 1);
    EXPECT_EQ(m.PassedChapter(), 0);
    EXPECT_EQ(m.PassedLevel(), 0);
    EXPECT_EQ(m.GetDisplayLevel(), 1);
    EXPECT_EQ(m.GetPassedDisplayLevel(), 0);
    // All 40 levels count, including the ten in keyword chapters that this player does not get.
    EXPECT_EQ(m.LevelCount(), 40);
    EXPECT_EQ(CPlayerPrefs::GetInt("record_version"), 2);
    EXPECT_EQ(LastArg(*f.host, "recordMaxPassedLevel"), 0);
    EXPECT_EQ(LastArg(*f.host, "recordMaxLevelCount"), 40);
    // Without a keyword no keyword chapter is taken.
    EXPECT_EQ(Titles(m), (std::vector<std::string>{"N0", "N1", "N2"}));
}

TEST(LevelManager, CatalogueVariantsOrderKeywordChapters) {
    struct Case {
        const char* keyword;
        bool allKeywordVariant;
        std::vector<std::string> expected;
    } cases[] = {
        {"k", false, {"A", "N0", "N1", "N2"}},     {"m", false, {"B", "N0", "N1", "N2"}},
        {"other", false, {"N0", "N1", "N2"}},      {"k", true, {"A", "B", "N0", "N1", "N2"}},
        {"m", true, {"B", "A", "N0", "N1", "N2"}}, {"", true, {"A", "B", "N0", "N1", "N2"}},
    };
    // The standard variant puts just the chapter matching the keyword in front. The all-keyword
    // variant takes both, the matching one first, and keeps their listed order when the keyword is
    // empty.
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.keyword) + (c.allKeywordVariant ? " all-keyword" : " standard"));
        CatalogueFixture f;
        StoryWithKeywords(f);
        f.Start(c.keyword);
        if (c.allKeywordVariant) {
            // The flag shapes the catalogue as it is built, so it takes a second run to see its
            // effect.
            CPlayerPrefs::SetInt("is_keyword_unlock", 1);
            f.Restart(c.keyword);
        }
        EXPECT_EQ(Titles(LevelManager::Instance()), c.expected);
        EXPECT_EQ(LevelManager::Instance().KeywordChapterCount(),
                  c.allKeywordVariant ? 2 : (std::string(c.keyword) == "other" ? 0 : 1));
    }
}

TEST(LevelManager, AllKeywordVariantInterleavesFiveKeywordAndThreeNormalChapters) {
    CatalogueFixture f;
    f.chapters = {{"N0", {1}}, {"N1", {2}}, {"N2", {3}}};
    f.keywordChapters = {{"K0", {4}, "a"}, {"K1", {5}, "b"}, {"K2", {6}, "c"}, {"K3", {7}, "d"}, {"K4", {8}, "e"}};
    f.Start();
    CPlayerPrefs::SetInt("is_keyword_unlock", 1);
    f.Restart();
    // Two keyword chapters lead, then normal and keyword chapters alternate: K0 K1, N0 K2, N1 K3,
    // N2 K4. With just two keyword chapters, as in the table above, none are left to mix in.
    EXPECT_EQ(Titles(LevelManager::Instance()),
              (std::vector<std::string>{"K0", "K1", "N0", "K2", "N1", "K3", "N2", "K4"}));
}

TEST(LevelManager, RecordVersionOneUnlocksTheAllKeywordVariantForGood) {
    CatalogueFixture f;
    StoryWithKeywords(f);
    f.Start();
    // Start has already stored layout version 2, so the store is wiped to leave version 1 as its
    // sole entry.
    CPlayerPrefs::DeleteAll();
    CPlayerPrefs::SetInt("record_version", 1);
    CPlayerPrefs::Save();
    f.Restart();
    // Called for its effect: the catalogue has to be loaded before the flags it writes are read.
    LevelManager::Instance();
    EXPECT_EQ(CPlayerPrefs::GetInt("is_keyword_unlock"), 1);
    EXPECT_EQ(CPlayerPrefs::GetInt("record_version"), 2);
    EXPECT_EQ(LevelManager::Instance().ChapterCount(), 5);
    f.Restart();  // the layout version is 2 now; the unlock flag alone keeps the variant
    EXPECT_EQ(Titles(LevelManager::Instance()), (std::vector<std::string>{"A", "B", "N0", "N1", "N2"}));
}

TEST(LevelManager, NeedSwapChapterSwapsTheFirstTwoChapters) {
    CatalogueFixture f;
    StoryWithKeywords(f);
    f.Start("k");
    // Keyword "k" alone would give A, N0, N1, N2; the flag trades the first two places.
    CPlayerPrefs::SetInt("need_swap_chapter", 1);
    f.Restart("k");
    EXPECT_EQ(Titles(LevelManager::Instance()), (std::vector<std::string>{"N0", "A", "N1", "N2"}));
}

TEST(LevelManager, LateKeywordForAnUntouchedPlayerPutsItsChapterFirst) {
    CatalogueFixture f;
    StoryWithKeywords(f);
    f.Start();
    LevelManager& m = LevelManager::Instance();
    auto oldFirst = m.GetChapter(1);
    // The keyword arrives after the catalogue was built, and the manager rebuilds in place, so the
    // reference m shows the new order.
    game::AppStartBridge::Instance().OnReferKeywordReceived("k");
    EXPECT_EQ(Titles(m), (std::vector<std::string>{"A", "N0", "N1", "N2"}));
    EXPECT_EQ(oldFirst->Title, "N0");  // records handed out stay valid after a rebuild
    EXPECT_FALSE(CPlayerPrefs::HasKey("need_swap_chapter"));
}

TEST(LevelManager, LateKeywordAfterProgressInChapterOneBecomesChapterTwo) {
    CatalogueFixture f;
    StoryWithKeywords(f);
    f.Start();
    LevelManager& m = LevelManager::Instance();
    // Three wins take the player from level 1 to level 4 of N0, which must then stay chapter 1.
    for (int i = 0; i < 3; ++i) m.Win();
    game::AppStartBridge::Instance().OnReferKeywordReceived("k");
    // The flag is stored so that the next run, which would put the keyword chapter first, builds
    // this same order again.
    EXPECT_EQ(CPlayerPrefs::GetInt("need_swap_chapter"), 1);
    EXPECT_EQ(Titles(m), (std::vector<std::string>{"N0", "A", "N1", "N2"}));
    EXPECT_EQ(m.CurrentChapter(), 1);
    EXPECT_EQ(m.CurrentLevel(), 4);
}

TEST(LevelManager, LateKeywordIsIgnoredOnceThePlayerIsInChapterTwoOrEnteredALevel) {
    CatalogueFixture f;
    StoryWithKeywords(f);
    f.Start();
    LevelManager& m = LevelManager::Instance();
    // Chapter 2 is already being played, so a new chapter at place 1 or 2 would move it under the
    // player.
    m.SetCurrentLevel(2, 1);
    game::AppStartBridge::Instance().OnReferKeywordReceived("k");
    EXPECT_EQ(Titles(m), (std::vector<std::string>{"N0", "N1", "N2"}));
    EXPECT_FALSE(CPlayerPrefs::HasKey("need_swap_chapter"));

    // Untouched progress but a level was entered: treated as progress in chapter 1.
    CatalogueFixture g;
    StoryWithKeywords(g);
    g.Start();
    LevelManager& fresh = LevelManager::Instance();
    game::UserStrategy::Run().HasEnteredLevel = true;
    // The empty keyword does not use up the chance: "m" right after it is still accepted.
    game::AppStartBridge::Instance().OnReferKeywordReceived("");
    EXPECT_FALSE(CPlayerPrefs::HasKey("need_swap_chapter"));  // an empty keyword is ignored
    game::AppStartBridge::Instance().OnReferKeywordReceived("m");
    EXPECT_EQ(Titles(fresh), (std::vector<std::string>{"N0", "B", "N1", "N2"}));
}

// Field order matters, since the table rows and Read fill it by position. The passed pair reads as
// whole chapters finished, then levels passed in the chapter after them: {0, 3} is three levels
// into chapter 1, {3, 0} is three chapters done.
struct Progress {
    int currentChapter, currentLevel, passedChapter, passedLevel;
    bool operator==(const Progress&) const = default;
};

Progress Read(const LevelManager& m) {
    return {m.CurrentChapter(), m.CurrentLevel(), m.PassedChapter(), m.PassedLevel()};
}

// Writes the stored keys directly, behind the manager's back, so a Restart must follow before the
// manager sees them.
void StoreProgress(const Progress& p) {
    CPlayerPrefs::SetInt("current_chapter", p.currentChapter);
    CPlayerPrefs::SetInt("current_lvl", p.currentLevel);
    CPlayerPrefs::SetInt("passed_chapter", p.passedChapter);
    CPlayerPrefs::SetInt("passed_lvl", p.passedLevel);
    CPlayerPrefs::Save();
}

TEST(LevelManager, WinMovesProgressOn) {
    struct Case {
        const char* name;
        Progress before;
        Progress after;
        int maxPassedReported;  // -1: not reported by the win
        const char* chapterTitleReported;
    } cases[] = {
        {"first play of a level", {1, 3, 0, 2}, {1, 4, 0, 3}, 3, nullptr},
        {"chapter end", {3, 10, 2, 9}, {4, 1, 3, 0}, 30, "N3"},
        {"last chapter wraps to the first", {4, 10, 3, 9}, {1, 1, 4, 0}, 40, nullptr},
        {"replay in a completed chapter", {1, 5, 2, 4}, {1, 6, 2, 4}, -1, nullptr},
        {"replay of a lower level", {3, 2, 2, 7}, {3, 3, 2, 7}, -1, nullptr},
        {"replayed chapter end", {2, 10, 3, 1}, {3, 1, 3, 1}, -1, "N2"},
    };
    // With ten levels a chapter, the reported maximum is passedChapter * 10 + passedLevel after
    // the win: {0, 3} gives 3, {3, 0} gives 30, {4, 0} gives 40. Replays move the current pair and
    // leave the passed pair alone, so they report no maximum. A chapter end still announces the
    // next title on a replay, but the wrap to chapter 1 announces none.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CatalogueFixture f;
        f.chapters = {{"N0", LevelRange(1)}, {"N1", LevelRange(11)}, {"N2", LevelRange(21)}, {"N3", LevelRange(31)}};
        f.Start();
        StoreProgress(c.before);
        f.Restart();
        LevelManager& m = LevelManager::Instance();
        // Loading the catalogue reports the passed level too. Those calls are dropped here, after
        // Instance() and before Win(), or the replay rows would read the start-up value instead of
        // -1.
        f.host->TakeCalls();
        m.Win();
        EXPECT_EQ(Read(m), c.after);
        EXPECT_EQ(LastArg(*f.host, "recordMaxPassedLevel"), c.maxPassedReported);
        auto titles = f.host->CallsOf("HostPlayerActivity", "recordNextChapterTitle");
        if (c.chapterTitleReported) {
            // Stops the test before titles[0] is read from an empty list.
            ASSERT_EQ(titles.size(), 1u);
            EXPECT_EQ(std::get<std::string>(titles[0].args.at(0)), c.chapterTitleReported);
        } else {
            EXPECT_TRUE(titles.empty());
        }
        // Stored before returning: the next run reads the same progress.
        f.Restart();
        EXPECT_EQ(Read(LevelManager::Instance()), c.after);
    }
}

TEST(LevelManager, ChapterEndStoresTheNewChaptersClueTotal) {
    CatalogueFixture f;
    f.chapters = {{"N0", {1, 2}}, {"N1", {3, 4}}};
    f.levels =
        nlohmann::json::array({{{"id", 3}, {"clues", {{{"order", 1}, {"key", "a"}}}}},
                               {{"id", 4}, {"clues", {{{"order", 2}, {"key", "b"}}, {{"order", 3}, {"key", "c"}}}}}});
    f.Start();
    LevelManager& m = LevelManager::Instance();
    // Two wins finish N0. The stored total is then that of N1: one clue in level 3 plus two in
    // level 4.
    m.Win();
    m.Win();
    EXPECT_EQ(m.CurrentChapter(), 2);
    EXPECT_EQ(CPlayerPrefs::GetInt("left_clue_count"), 3);
}

TEST(LevelManager, PositionsOutsideTheCatalogueYieldTheLastOne) {
    CatalogueFixture f;
    f.chapters = {{"N0", {5, 6, 7}}, {"N1", {8, 9}}};
    f.Start();
    LevelManager& m = LevelManager::Instance();
    auto chapter = m.GetChapter(1);
    // Places run from 1 to 3 here. Both 0 and 4 fall outside and give the last level, so a place
    // that is too low does not give the first one.
    EXPECT_EQ(LevelManager::GetLevelInfo(*chapter, 0)->Id, 7);
    EXPECT_EQ(LevelManager::GetLevelInfo(*chapter, 4)->Id, 7);
    EXPECT_EQ(LevelManager::GetLevelInfo(*chapter, 2)->Id, 6);
    EXPECT_EQ(LevelManager::GetLevelInfo(*chapter, 2)->Order, 2);
    EXPECT_EQ(m.GetChapter(9)->Title, "N1");
    // Both parts are out of range: chapter 7 becomes N1, and level 12 becomes its last level, id
    // 9.
    m.SetCurrentLevel(7, 12);  // stored progress past a smaller catalogue still opens a level
    EXPECT_EQ(m.GetCurrentLevelInfo()->Id, 9);
}

// Progress left past the end of the chapter at the player's place, by a rebuild that put a
// shorter chapter there or by a win at a level a smaller catalogue no longer has: the level
// is brought back inside the chapter, and a win there finishes the chapter instead of
// replaying (and paying for) the same level forever.
TEST(LevelManager, ProgressPastTheEndOfItsChapterMovesOnInsteadOfRepeating) {
    CatalogueFixture f;
    StoryWithKeywords(f);
    f.Start();
    // Level 8 is valid in the ten-level N0 but lies past the end of the five-level chapter that
    // replaces it below.
    StoreProgress({1, 8, 0, 7});
    f.Restart();
    LevelManager& m = LevelManager::Instance();
    m.LoadLevelConfig135();  // the keyword chapters unlocked: chapter 1 is now five levels long
    ASSERT_EQ(m.GetChapter(1)->Title, "A");
    EXPECT_GE(m.CurrentLevel(), 1);
    EXPECT_LE(m.CurrentLevel(), 5);
    ASSERT_NE(m.GetCurrentLevelInfo(), nullptr);

    m.SetCurrentLevel(1, 12);  // as a store written for a longer chapter would leave it
    // Level 12 is past the chapter's five, so the win counts as its end: on to chapter 2, level 1,
    // with one chapter passed.
    m.WinWithoutReward();
    EXPECT_EQ(m.CurrentChapter(), 2);
    EXPECT_EQ(m.CurrentLevel(), 1);
    EXPECT_EQ(m.PassedChapter(), 1);
}

TEST(LevelManager, LaterEntriesReplaceEarlierOnesAndCreditsAttach) {
    CatalogueFixture f;
    f.chapters = {{"N0", {1, 2}}};
    f.levels = nlohmann::json::array({{{"id", 1}, {"clues", nlohmann::json::array()}},
                                      {{"id", 1}, {"clues", {{{"order", 2}, {"key", "brass_key"}}}}}});
    f.authors = nlohmann::json::array(
        {{{"level", 1}, {"author", "first"}, {"url", ""}},
         {{"level", 1}, {"author", "Ann"}, {"url", "https://example.org/a"}},
         {{"level", 2}, {"author", "Bo"}, {"url", std::string(game::AuthorInfo::STOCK_SITE_URL) + "p/1"}}});
    f.Start();
    LevelManager& m = LevelManager::Instance();
    // The two entries for id 1 make one level; with id 2 that is two.
    EXPECT_EQ(m.LevelCount(), 2);
    auto one = m.FindLevel(1);
    // The first entry had no clues, so this one shows that the second entry was used.
    ASSERT_EQ(one->Clues.size(), 1u);
    EXPECT_EQ(one->Clues[0].Key, "brass_key");
    EXPECT_EQ(one->Author->Author, "Ann");
    // The licence follows from the credit's address: one under the stock site gets the stock
    // licence, another address gets CC BY, and a credit with no address gets an empty string.
    EXPECT_EQ(one->Author->CCUrl(), game::AuthorInfo::CC_BY_LICENCE_URL);
    EXPECT_EQ(m.FindLevel(2)->Author->CCUrl(), game::AuthorInfo::STOCK_LICENCE_URL);
    EXPECT_EQ(game::AuthorInfo{}.CCUrl(), "");
}

TEST(LevelManager, PackagingErrorsStopTheLoadWithAMessageNamingTheFile) {
    struct Case {
        const char* name;
        std::function<void(CatalogueFixture&)> breakIt;
        const char* message;
    } cases[] = {
        {"chapter names a missing level",
         [](CatalogueFixture& f) {
             f.WriteFile("chapters.json", R"({"chapters": [{"title": "N0", "levels": [1, 99]}]})");
         },
         "chapters.json: chapter 1 'N0' names level 99, which levels.json does not list"},
        {"level without its template",
         [](CatalogueFixture& f) { std::filesystem::remove(f.assetsDir() / "Levels/Picture_002.json"); },
         "Levels/Picture_002.json is missing"},
        {"levels is not JSON", [](CatalogueFixture& f) { f.WriteFile("levels.json", "{oops"); },
         "levels.json: not valid JSON"},
        {"authors missing", [](CatalogueFixture& f) { std::filesystem::remove(f.assetsDir() / "authors.json"); },
         "authors.json: the catalogue resource is missing"},
        {"level id not a number",
         [](CatalogueFixture& f) { f.WriteFile("levels.json", R"({"levels": [{"id": "one"}]})"); },
         "levels.json: level entry 1: member \"id\" must be an integer"},
    };
    // The messages count chapters and entries from 1, like the rest of the catalogue, and start
    // with the file at fault.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CatalogueFixture f;
        f.chapters = {{"N0", {1, 2}}};
        f.Start();
        // The breakage comes after Start, once a complete catalogue is in place, so the one
        // planted error is what the next load meets.
        c.breakIt(f);
        // Created before Restart so that it catches what the failing load logs.
        casebook::test::LogLines log;
        f.Restart();
        LevelManager& m = LevelManager::Instance();
        // Looks for the message inside the error text, which may carry more detail, such as a JSON
        // parser's own words.
        EXPECT_NE(m.LoadError().find(c.message), std::string::npos) << m.LoadError();
        EXPECT_EQ(log.Count(c.message), 1);
        // A failed load leaves no chapters at all, not the ones read before the error, and the
        // current chapter and level are null.
        EXPECT_EQ(m.ChapterCount(), 0);
        EXPECT_EQ(m.GetCurrentChapter(), nullptr);
        EXPECT_EQ(m.GetCurrentLevelInfo(), nullptr);
        m.Win();  // nothing to move on to, and no crash
    }
}

}  // namespace
