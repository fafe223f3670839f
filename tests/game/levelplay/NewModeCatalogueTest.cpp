/*
 * Checks how quiz levels are read from JSON and how the quiz list is put together from them. The
 * first test parses single nodes directly; the others go through QuizCatalogue, which writes one
 * template per level and the list file, and then through the LevelManager singleton. The files
 * have to be in place before the list is first asked for, so a test replaces a template between
 * building the catalogue and its first query. Level ids follow the file order, which lets a
 * changed order show up as a changed id sequence.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

#include "game/foundation/CPlayerPrefs.h"
#include "game/levelplay/LevelManager.h"
#include "game/levelplay/NewModeLevelInfo.h"
#include "tests/game/levelplay/CatalogueFixture.h"

using casebook::test::CatalogueFixture;
using casebook::test::LevelRange;
using game::LevelGameType;
using game::LevelManager;
using game::NewModeLevelInfo;
using nlohmann::json;

namespace {

// A missing or wrongly typed field gives a default instead of an error: 10 for the story duration,
// 0 for the answer, Unknown for the type and an empty list for the options. The id is the
// exception, as the two throwing calls at the end show.
TEST(NewModeLevelInfo, ReadsEachFieldAndFallsBackWhenOneIsMissingOrOfTheWrongKind) {
    struct Case {
        const char* name;
        json node;
        LevelGameType type;
        int storyDuration;
        int answer;
        size_t options;
    };
    // Each node has id 4 because the loop expects it for every case. A number written as text is
    // not converted: storyDuration "7" gives 10, not 7. Type 4 lies outside the known values 1 to
    // 3 and becomes Unknown, while the answer beside it is still read.
    const Case cases[] = {
        {"complete", json::parse(R"({"id": 4, "type": 2, "storyDuration": 7, "answer": 3, "options": ["a", "b"],
                                     "answerText": ["x"], "keyword": "k", "tip": "t", "question": "q",
                                     "clues": [{"order": 2, "key": "pliers"}]})"),
         LevelGameType::OnePicSelection, 7, 3, 2},
        {"bare", json::parse(R"({"id": 4})"), LevelGameType::Unknown, 10, 0, 0},
        {"story duration as text", json::parse(R"({"id": 4, "type": 1, "storyDuration": "7"})"),
         LevelGameType::TwoPicsMemory, 10, 0, 0},
        {"unknown type", json::parse(R"({"id": 4, "type": 4, "answer": 1})"), LevelGameType::Unknown, 10, 1, 0},
        {"arrays of the wrong kind", json::parse(R"({"id": 4, "type": 3, "options": "abc", "clues": 5})"),
         LevelGameType::FindSomething, 10, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const NewModeLevelInfo info = NewModeLevelInfo::Parse(c.node);
        EXPECT_EQ(info.Id, 4);
        // Parsing leaves the order at 0, even for the complete node, whose "order" belongs to a
        // clue. A level gets its order from its place in the list, which QuizCatalogue::Ids
        // checks.
        EXPECT_EQ(info.Order, 0);
        EXPECT_EQ(info.GameType, c.type);
        EXPECT_EQ(info.StoryDuration, c.storyDuration);
        EXPECT_EQ(info.Answer, c.answer);
        EXPECT_EQ(info.Options.size(), c.options);
    }
    // Relies on the complete node staying first in the table; a case inserted above it would break
    // the checks below.
    const NewModeLevelInfo full = NewModeLevelInfo::Parse(cases[0].node);
    EXPECT_EQ(full.KeyWord, "k");
    EXPECT_EQ(full.Tip, "t");
    EXPECT_EQ(full.Question, "q");
    ASSERT_EQ(full.Clues.size(), 1u);
    EXPECT_EQ(full.Clues[0].Key, "pliers");
    EXPECT_EQ(full.AnswerText, std::vector<std::string>{"x"});
    // Without an id, or with a root that is not an object, there is no level to fall back to, so
    // parsing throws.
    EXPECT_THROW(NewModeLevelInfo::Parse(json::parse(R"({"type": 1})")), std::invalid_argument);
    EXPECT_THROW(NewModeLevelInfo::Parse(json::parse(R"([1])")), std::invalid_argument);
}

// A memory level's template with `regions` answer rectangles (none: no choices list).
std::string MemoryTemplate(int regions) {
    json choices = json::array(), spots = json::array();
    for (int i = 0; i < regions; ++i) {
        // Rectangles are 80 wide and start 100 apart, so neighbours never overlap. For i = 1 this
        // gives r2 at (100, -50), the values the session test expects for its second answer.
        spots.push_back(
            {{"name", "r" + std::to_string(i + 1)}, {"rect", {{"pos", {100 * i, -50}}, {"size", {80, 60}}}}});
        // The path must match the node names built here and below: child r1 of node q is "q/r1".
        choices.push_back("q/r" + std::to_string(i + 1));
    }
    json area = {{"type", "NewModePictureArea"}, {"answerTransform", "q"}};
    // With no regions the key is left out altogether instead of being written as an empty array.
    if (regions > 0) area["choices"] = choices;
    return json({{"format", 1},
                 {"name", "L"},
                 {"components", {area}},
                 {"children", {{{"name", "q"}, {"rect", {{"size", {900, 600}}}}, {"children", spots}}}}})
        .dump();
}

// Writes a quiz list with one memory level per keyword, ids counting from 1 in the order given.
// The constructor only writes files; the test calls Start on the fixture itself, so it can change
// a template or choose the referral keyword first.
struct QuizCatalogue {
    explicit QuizCatalogue(const std::vector<std::string>& keywords) {
        f.chapters = {{"N0", LevelRange(1)}};
        json levels = json::array();
        for (size_t i = 0; i < keywords.size(); ++i) {
            const int id = static_cast<int>(i) + 1;
            levels.push_back({{"id", id}, {"type", 1}, {"answer", 1}, {"keyword", keywords[i]}});
            f.WriteFile(NewModeLevelInfo::LevelPath(id) + ".json", MemoryTemplate(2));
        }
        f.WriteFile("newmode_levels.json", json({{"levels", levels}}).dump());
    }
    // The ids of the quiz list by order.
    static std::vector<int> Ids() {
        std::vector<int> ids;
        LevelManager& m = LevelManager::Instance();
        // Orders count from 1 up to and including the level count. A null entry is reported and
        // skipped, so the returned list also comes out shorter than expected.
        for (int o = 1; o <= m.NewModeLevelCount(); ++o) {
            auto info = m.GetNewModeLevelInfo(o);
            EXPECT_NE(info, nullptr) << o;
            if (!info) continue;
            EXPECT_EQ(info->Order, o);
            ids.push_back(info->Id);
        }
        return ids;
    }
    CatalogueFixture f;
};

// The match trades places with the first level and the others stay put: with keyword k on levels 2
// and 4, the result is 4, 2, 3, 1, not 4, 1, 2, 3. If the first level matches already, a later
// match does not displace it. Ids also confirms that orders are numbered by the new places.
TEST(NewModeCatalogue, TheLevelWhoseKeywordIsTheReferralOneMovesToTheFront) {
    struct Case {
        const char* name;
        std::vector<std::string> keywords;
        std::string referral;
        std::vector<int> ids;
    };
    const Case cases[] = {
        {"no referral", {"", "k", "", "k"}, "", {1, 2, 3, 4}},
        {"the last match swaps with the first", {"", "k", "", "k"}, "k", {4, 2, 3, 1}},
        {"the first already matches", {"k", "", "k"}, "k", {1, 2, 3}},
        {"nothing matches", {"", "m"}, "k", {1, 2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QuizCatalogue quiz(c.keywords);
        quiz.f.Start(c.referral);
        EXPECT_EQ(QuizCatalogue::Ids(), c.ids);
        EXPECT_TRUE(LevelManager::Instance().NewModeLoadErrors().empty());
    }
}

TEST(NewModeCatalogue, TheAllKeywordChaptersVariantHasNoQuizList) {
    QuizCatalogue quiz({"", ""});
    quiz.f.Start();
    // The flag is saved and the catalogue restarted before the list is first queried, so the query
    // meets a catalogue that started with the flag stored.
    game::CPlayerPrefs::SetInt(LevelManager::KEY_IS_KEYWORD_UNLOCK, 1);
    game::CPlayerPrefs::Save();
    quiz.f.Restart();
    EXPECT_EQ(LevelManager::Instance().NewModeLevelCount(), 0);
    EXPECT_EQ(LevelManager::Instance().GetNewModeLevelInfo(1), nullptr);
}

TEST(NewModeCatalogue, TheCurrentQuizLevelIsStoredAndASessionHasOneAnswerPerRectangle) {
    QuizCatalogue quiz({"", ""});
    // Replaces the second level's template with one that has no regions before the start; the last
    // checks of this test depend on it.
    quiz.f.WriteFile(NewModeLevelInfo::LevelPath(2) + ".json", MemoryTemplate(0));
    quiz.f.Start();
    LevelManager& m = LevelManager::Instance();
    EXPECT_EQ(m.NewModeCurrentLevel(), 1);
    // Level 2 can be recorded although it never makes it into the list: the stored number is kept
    // as given and survives the restart.
    m.RecordNewModeLevel(2);
    EXPECT_EQ(game::CPlayerPrefs::GetInt(LevelManager::KEY_NEW_MODE_CURRENT_LEVEL), 2);
    quiz.f.Restart();
    EXPECT_EQ(LevelManager::Instance().NewModeCurrentLevel(), 2);

    auto session = LevelManager::Instance().CreateNewModeSession(LevelManager::Instance().GetNewModeLevelInfo(1));
    ASSERT_EQ(session->Answers.size(), 2u);
    EXPECT_EQ(session->Answers[1].Position, (engine::Vec2{100, -50}));
    EXPECT_EQ(session->Answers[1].Size, (engine::Vec2{80, 60}));
    EXPECT_FALSE(session->Answers[1].Matched);
    // The second level's template has no choices list: it is left out (no region to
    // answer), and a session made on it anyway has no answers.
    EXPECT_EQ(LevelManager::Instance().GetNewModeLevelInfo(2), nullptr);
    // The list returns null for this level, so the info is made by hand with just the id.
    auto bare = std::make_shared<NewModeLevelInfo>();
    bare->Id = 2;
    EXPECT_TRUE(LevelManager::Instance().CreateNewModeSession(bare)->Answers.empty());
}

// Checking a quiz entry loads its whole level template with its pictures, which the way to
// the home screen must not pay for: the list is read and checked when first asked for, with
// the referral keyword the game started with.
TEST(NewModeCatalogue, TheListIsCheckedWhenFirstAskedForNotWhenTheCatalogueStarts) {
    QuizCatalogue quiz({"", "k"});
    quiz.f.WriteFile(NewModeLevelInfo::LevelPath(2) + ".json", MemoryTemplate(0));
    quiz.f.Start("k");
    // The broken second level is mended after the start and before the first question.
    quiz.f.WriteFile(NewModeLevelInfo::LevelPath(2) + ".json", MemoryTemplate(2));
    // Level 2 carries the referral keyword and so comes first. Had the list been checked during
    // Start, its template without regions would have excluded it and the result would be 1 alone.
    EXPECT_EQ(QuizCatalogue::Ids(), (std::vector<int>{2, 1}));
    EXPECT_TRUE(LevelManager::Instance().NewModeLoadErrors().empty());

    // Reading the list again starts from the file, not from the reordered list.
    LevelManager::Instance().LoadNewModeLevelConfig();
    EXPECT_EQ(QuizCatalogue::Ids(), (std::vector<int>{2, 1}));
}

}  // namespace
