#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/gfx/Sprite.h"
#include "engine/gfx/Texture.h"
#include "engine/ui/Image.h"
#include "game/levelplay/BottomBar.h"
#include "game/levelplay/ClueCacheManager.h"
#include "game/levelplay/DifferencesListItem.h"
#include "game/levelplay/GameController.h"
#include "tests/flows/StoryFlowSupport.h"

namespace {

using casebook::test::AssetsWithout;
using casebook::test::FindAll;
using casebook::test::Game;
using casebook::test::OpenLevel;
using casebook::test::TapDifference;
using casebook::test::WaitForBundle;

// Searches by object name alone, so it also finds things whose parent the test does not know. The
// query goes through Do, so a refused command is recorded as a test failure as well.
bool Showing(Game& game, const std::string& name) { return !game.Do("find " + name)["paths"].empty(); }

// Chapter 1 of the shipped story: its last level has no clue and ships an ending scene. The ending
// and the synopsis are named after the level ids its play order (easy to hard) ends and starts with.
const int LAST_LEVEL = casebook::test::ChapterLength(1);
const std::string ENDING = fmt::format("End{:03}", casebook::test::FindChapter("hartwell_key").lastLevelId);
const std::string SYNOPSIS = fmt::format("Synopsis_{:03}", casebook::test::FindChapter("hartwell_key").firstLevelId);

TEST(StoryFlow, AFoundClueIsPresentedAndReachesItsSlotAfterItsFlight) {
    const auto clues = casebook::test::ChapterClues(1);
    ASSERT_FALSE(clues.empty());
    const int CLUE_LEVEL = clues.front().position;
    const int CLUE_ORDER = clues.front().order;
    Game game = Game::FreshPlayer()
                    .AtScene("Home")
                    .WithPref("current_chapter", 1)
                    .WithPref("current_lvl", CLUE_LEVEL)
                    .WithPref("passed_lvl", CLUE_LEVEL - 1);
    ASSERT_EQ(OpenLevel(game, 1, CLUE_LEVEL)["ready"], true);
    TapDifference(game, CLUE_ORDER);
    EXPECT_FALSE(Showing(game, "ClueCollection"));
    game.Advance(0.3);
    EXPECT_TRUE(Showing(game, "ClueCollection"));  // the popup comes 0.3 s after the find
    EXPECT_FALSE(Showing(game, "ClueFireworks"));
    game.Advance(1.85);
    EXPECT_FALSE(Showing(game, "ClueFireworks"));
    game.Advance(0.1);
    EXPECT_TRUE(Showing(game, "ClueFireworks"));  // the fireworks wait 2.2 s behind a clue

    game::DifferencesListItem* slot = game::GameController::Current()->bottomBar->differencesItems()[0].Get();
    auto clue = game::ClueCacheManager::Instance().GetSprite(clues.front().key);
    EXPECT_NE(slot->starImg->sprite, clue);
    game.Advance(1.3);  // 3.55 s after the find the slot shows the clue
    EXPECT_EQ(slot->starImg->sprite, clue);
    game.Advance(0.4);
    EXPECT_FALSE(Showing(game, "ClueFireworks"));
    EXPECT_FALSE(Showing(game, "ClueCollection"));  // the popup has shrunk away and gone

    // A difference without a clue sends its fireworks at once.
    TapDifference(game, CLUE_ORDER == 1 ? 2 : 1);
    game.Frames(2);
    EXPECT_TRUE(Showing(game, "ClueFireworks"));
    EXPECT_FALSE(Showing(game, "ClueCollection"));
}

TEST(StoryFlow, TheWinDialogWaitsForTheLastPictureOfTheFoundBarEvenAfterAStalledFrame) {
    const auto clues = casebook::test::ChapterClues(1);
    ASSERT_FALSE(clues.empty());
    const int CLUE_LEVEL = clues.front().position;
    Game game = Game::FreshPlayer()
                    .AtScene("Home")
                    .WithPref("current_lvl", CLUE_LEVEL)
                    .WithPref("passed_lvl", CLUE_LEVEL - 1)
                    .WithPref("is_rate_us", 1);
    ASSERT_EQ(OpenLevel(game, 1, CLUE_LEVEL)["ready"], true);
    TapDifference(game, clues.front().order);
    // The window stalls for three seconds (dragged, or the machine busy): one long frame,
    // of which the game's clock takes only its longest step.
    game.engine().manualClock()->Advance(3);
    game.engine().Frame();
    const auto differences = game.Do("level")["differences"];
    for (size_t i = 0; i < differences.size(); ++i)
        if (!differences[i]["found"].get<bool>()) TapDifference(game, static_cast<int>(i) + 1);
    const auto& slots = game::GameController::Current()->bottomBar->differencesItems();
    for (int frame = 0; frame < 600 && !game.DialogOpen("WinDialog"); ++frame) game.Frames(1);
    ASSERT_TRUE(game.DialogOpen("WinDialog"));
    int shown = 0;
    for (const auto& slot : slots) shown += slot->starImg->gameObject()->activeInHierarchy() ? 1 : 0;
    EXPECT_EQ(shown, static_cast<int>(slots.size())) << "slots showing their picture when the win dialog opened";
}

TEST(StoryFlow, AFreshChapterOpensItsCaseFileWithEveryClueStillToFind) {
    Game game = Game::FreshPlayer().AtScene("Home");
    ASSERT_EQ(OpenLevel(game, 1, 1)["ready"], true);
    ASSERT_TRUE(game.DialogOpen("CaseInfoDialog"));
    for (int slot = 1; slot <= 5; ++slot) {
        const std::string row = slot <= 3 ? "Row1" : "Row2";
        EXPECT_TRUE(game.Exists("CaseInfoDialog/panel/Clues/" + row + "/Slot" + std::to_string(slot) + "/Frame/Clue"))
            << slot;
    }
    EXPECT_FALSE(game.IsActive("CaseInfoDialog/panel/Clues/Row2/Slot6"));
    EXPECT_EQ(game.Text("CaseInfoDialog/panel/Title"), "THE HARTWELL KEY");
    EXPECT_NE(game.Text("CaseInfoDialog/panel/Mission/Paper/Text").find("Lady Hartwell"), std::string::npos);

    // The level waits behind the file; continue lets its time run.
    game.Advance(1.5);
    const float waiting = game.Do("level")["timeLeft"].get<float>();
    game.Advance(2);
    Game::Answer held = game.Do("level");
    EXPECT_FLOAT_EQ(held["timeLeft"].get<float>(), waiting);
    // The driver tells a tool that the countdown waits, though the level is in play.
    EXPECT_EQ(held["state"], "ready");
    EXPECT_EQ(held["held"], true);
    game.Tap("CaseInfoDialog/panel/Continue");
    game.Advance(1.6);  // 0.6 s to close, then the level runs
    EXPECT_FALSE(game.DialogOpen("CaseInfoDialog"));
    Game::Answer running = game.Do("level");
    EXPECT_LT(running["timeLeft"].get<float>(), waiting - 0.8f);
    EXPECT_EQ(running["held"], false);
}

// Back must leave the level altogether, unlike Continue, which closes the file and lets the level
// run.
TEST(StoryFlow, TheBackKeyOnTheOpeningCaseFileLeavesForTheLevelList) {
    Game game = Game::FreshPlayer().AtScene("Home");
    ASSERT_EQ(OpenLevel(game, 1, 1)["ready"], true);
    ASSERT_TRUE(game.DialogOpen("CaseInfoDialog"));
    game.Back();
    game.Advance(1.5);
    EXPECT_EQ(game.SceneName(), "LevelList");
}

TEST(StoryFlow, ReplayingAHalfFinishedChapterDarkensTheCluesAlreadyFound) {
    // Passed up to the first clue's level, and not yet the second's: only the first is found.
    const auto clues = casebook::test::ChapterClues(1);
    ASSERT_EQ(clues.size(), 5u);
    ASSERT_LT(clues[0].position, clues[1].position);
    Game game = Game::FreshPlayer()
                    .AtScene("Home")
                    .WithPref("passed_lvl", clues[0].position)
                    .WithPref("current_lvl", clues[0].position + 1);
    ASSERT_EQ(OpenLevel(game, 1, 1)["ready"], true);
    ASSERT_TRUE(game.DialogOpen("CaseInfoDialog"));
    EXPECT_TRUE(game.Exists("CaseInfoDialog/panel/Clues/Row1/Slot1/Clue"));
    EXPECT_FALSE(game.Exists("CaseInfoDialog/panel/Clues/Row1/Slot1/Frame"));
    for (const char* framed : {"Row1/Slot2", "Row1/Slot3", "Row2/Slot4", "Row2/Slot5"})
        EXPECT_TRUE(game.Exists(std::string("CaseInfoDialog/panel/Clues/") + framed + "/Frame/Clue")) << framed;
}

TEST(StoryFlow, WithoutAnEndingTheLastLevelClosesTheCaseFileWithItsStamp) {
    AssetsWithout assets({"End/" + ENDING + ".json"});
    Game game = Game::FreshPlayer()
                    .AtScene("Home")
                    .WithAssets(assets.path())
                    .WithPref("passed_lvl", LAST_LEVEL - 1)
                    .WithPref("current_lvl", LAST_LEVEL);
    ASSERT_EQ(OpenLevel(game, 1, LAST_LEVEL)["ready"], true);
    FindAll(game);
    game.Advance(2.2);
    ASSERT_TRUE(game.DialogOpen("CaseInfoDialog"));
    EXPECT_TRUE(game.IsActive("CaseInfoDialog/panel/CaseClosed"));
    EXPECT_FALSE(game.IsActive("CaseInfoDialog/panel/Mission"));
    EXPECT_EQ(game.Text("CaseInfoDialog/panel/CaseClosed/Paper/Culprit"), "Oliver Hartwell, the nephew");
    EXPECT_EQ(game.Query("CaseInfoDialog/panel/Stamp")["alpha"], 0.0);
    game.Advance(0.8);  // the stamp slams down once the file has slid in
    EXPECT_EQ(game.Query("CaseInfoDialog/panel/Stamp")["alpha"], 1.0);
    EXPECT_TRUE(game.Exists("CaseInfoDialog/panel/Clues/Row2/Slot5/Frame/Clue"));
    game.Tap("CaseInfoDialog/panel/Continue");
    game.Advance(1.5);
    EXPECT_TRUE(game.DialogOpen("WinDialog"));
    EXPECT_FALSE(game.DialogOpen("CaseInfoDialog"));
}

// Every case of the story, by its verdict: the suspect (1-based, as laid out on the board) the clues
// point to, and one they do not.
struct CaseRow {
    const char* endChoice;
    int wrongSuspect;
    int culprit;
};

const CaseRow CASES[] = {
    {"hartwell_key", 1, 3},      // the cook; the nephew
    {"harvest_pumpkin", 3, 1},   // the botanist; the rival grower
    {"violin_shop", 2, 3},       // the rival dealer; the piano tuner
    {"theatre_tiara", 3, 2},     // the stagehand; the magician
    {"museum_moonstone", 1, 4},  // the curator; the taxidermist
    {"inn_sapphire", 3, 2},      // the salesman; the mountain guide
    {"liner_emerald", 1, 4},     // the captain; the ship's chef
    {"zoo_quetzal", 2, 3},       // the zoo vet; the bird collector
    {"garden_iris", 4, 3},       // the beekeeper; the florist
};

std::string CaseName(const testing::TestParamInfo<CaseRow>& info) { return info.param.endChoice; }

// A player at the last level of a case's chapter, every earlier chapter passed.
casebook::test::GameSetup AtTheLastLevelOf(const casebook::test::ShippedChapter& chapter,
                                           casebook::test::GameSetup&& setup) {
    const int last = casebook::test::ChapterLength(chapter.number);
    return std::move(setup)
        .WithPref("current_chapter", chapter.number)
        .WithPref("passed_chapter", chapter.number - 1)
        .WithPref("passed_lvl", last - 1)
        .WithPref("current_lvl", last)
        .WithPref("is_rate_us", 1);
}

class StoryCase : public testing::TestWithParam<CaseRow> {
protected:
    void SetUp() override {
        chapter = casebook::test::FindChapter(GetParam().endChoice);
        ASSERT_GT(chapter.number, 0) << GetParam().endChoice << " is not in the shipped story";
        ending = fmt::format("End{:03}", chapter.lastLevelId);
    }
    casebook::test::ShippedChapter chapter;
    std::string ending;
};

TEST_P(StoryCase, APlayerWithoutAKeywordSeesTheEndingSceneThenTheWinDialog) {
    Game game = AtTheLastLevelOf(chapter, Game::FreshPlayer().AtScene("Home"));
    ASSERT_TRUE(WaitForBundle(game, "choiceanswer"));
    ASSERT_EQ(OpenLevel(game, chapter.number, casebook::test::ChapterLength(chapter.number))["ready"], true);
    FindAll(game);
    // A clue found last flies to its slot first: the ending follows it.
    for (int i = 0; i < 900 && !Showing(game, ending); ++i) game.Frames(1);
    ASSERT_TRUE(Showing(game, ending));
    EXPECT_FALSE(game.DialogOpen("ChoiceAnswerDialog"));
    game.Advance(8.7);
    EXPECT_FALSE(Showing(game, ending));
    EXPECT_TRUE(game.DialogOpen("WinDialog"));
}

TEST_P(StoryCase, AWrongSuspectCostsNothingAndTheRightOneEndsTheCaseAfterTheCluesHaveFlown) {
    // A player who came with a referral keyword (one that opens no keyword chapter) is asked for the verdict.
    Game game = AtTheLastLevelOf(chapter, Game::FreshPlayer().AtScene("Home").WithReferral("detective"));
    const std::string question = std::string("ChoiceAnswerDialog/panel/container/Choice_") + GetParam().endChoice;
    const size_t clues = casebook::test::ChapterClues(chapter.number).size();
    ASSERT_GT(clues, 0u);
    ASSERT_TRUE(WaitForBundle(game, "choiceanswer"));
    ASSERT_EQ(OpenLevel(game, chapter.number, casebook::test::ChapterLength(chapter.number))["ready"], true);
    FindAll(game);
    for (int i = 0; i < 900 && !game.DialogOpen("ChoiceAnswerDialog"); ++i) game.Frames(1);
    ASSERT_TRUE(game.DialogOpen("ChoiceAnswerDialog"));
    EXPECT_FALSE(Showing(game, ending));
    game.Advance(0.7);

    game.Tap(question + "/suspect" + std::to_string(GetParam().wrongSuspect));
    EXPECT_TRUE(game.Exists(question + "/ChoiceWrongMark"));
    game.Advance(5);
    EXPECT_FALSE(game.DialogOpen("WinDialog"));
    EXPECT_TRUE(game.DialogOpen("ChoiceAnswerDialog"));

    game.Tap(question + "/suspect" + std::to_string(GetParam().culprit));
    EXPECT_TRUE(game.Exists(question + "/ChoiceCorrectMark"));
    EXPECT_EQ(game.Do("find FlyingClue")["paths"].size(), clues);
    // Every clue flies to the culprit: the answer is announced (clues + 1) x 1.1 s after the tap.
    const double announced = static_cast<double>(clues + 1) * 1.1;
    game.Advance(announced - 0.1);
    EXPECT_FALSE(game.Do("dialogs")["dialogs"].back()["closing"].get<bool>());
    game.Advance(0.2);
    EXPECT_TRUE(game.Do("dialogs")["dialogs"].back()["closing"].get<bool>());
    game.Advance(1.0);
    EXPECT_FALSE(game.DialogOpen("ChoiceAnswerDialog"));
    EXPECT_TRUE(game.DialogOpen("WinDialog"));
}

INSTANTIATE_TEST_SUITE_P(EveryCase, StoryCase, testing::ValuesIn(CASES), CaseName);

// The contrast ratio, as drawn, between the brightest and the darkest pixels inside a
// node's rectangle (a light label on a dark ground: its letters and the ground around them).
double DrawnContrast(Game& game, const std::string& path) {
    auto picture = casebook::test::Screenshot(game);
    if (!picture) return 0;
    const auto luminance = [](uint32_t rgba) {
        const auto channel = [](uint32_t v) {
            const double c = static_cast<double>(v & 0xFF) / 255.0;
            return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * channel(rgba >> 24) + 0.7152 * channel(rgba >> 16) + 0.0722 * channel(rgba >> 8);
    };
    const engine::Rect r = game.Rect(path);
    double darkest = 1, brightest = 0;
    for (int y = static_cast<int>(r.y); y < static_cast<int>(r.y + r.height); ++y) {
        for (int x = static_cast<int>(r.x); x < static_cast<int>(r.x + r.width); ++x) {
            const double l = luminance(picture->GetPixel(x, y));
            darkest = std::min(darkest, l);
            brightest = std::max(brightest, l);
        }
    }
    return (brightest + 0.05) / (darkest + 0.05);
}

// A player on chapter 1's last level with every difference found: its ending is on the way.
Game WithChapterOnesLastLevelFound() {
    Game game = Game::FreshPlayer()
                    .AtScene("Home")
                    .WithPref("passed_lvl", LAST_LEVEL - 1)
                    .WithPref("current_lvl", LAST_LEVEL)
                    .WithPref("is_rate_us", 1);
    EXPECT_TRUE(WaitForBundle(game, "choiceanswer"));
    EXPECT_EQ(OpenLevel(game, 1, LAST_LEVEL)["ready"], true);
    FindAll(game);
    return game;
}

TEST(StoryFlow, TheEndingTakesNoTapBeforeItsPayoffAndItsClosingTapsStopThere) {
    Game game = WithChapterOnesLastLevelFound();
    for (int i = 0; i < 600 && !Showing(game, ENDING); ++i) game.Frames(1);
    ASSERT_TRUE(Showing(game, ENDING));
    const std::string ending = game.Do("find " + ENDING)["paths"][0].get<std::string>();
    // At 3.5 s the story text is still to come: a tap, and the scene plays on, with no hint yet.
    game.Advance(3.5);
    EXPECT_FALSE(game.Query(ending + "/hint")["visible"].get<bool>());
    game.TapAt(540, 960);
    game.Advance(0.5);
    EXPECT_TRUE(Showing(game, ENDING));
    EXPECT_FALSE(game.DialogOpen("WinDialog"));
    // Text and stamp have played: the hint is up, at full strength.
    game.Advance(3.4);
    EXPECT_EQ(game.Query(ending + "/hint")["alpha"], 1.0);
    EXPECT_EQ(game.Query(ending + "/solved")["visible"], true);
    // As drawn, the hint's letters stand out from the scrim behind them by at least 4.5:1.
    EXPECT_GE(DrawnContrast(game, ending + "/hint"), 4.5);
    // A quick double tap: the first closes the scene, the second still lands on it.
    const int chapter = game.PrefInt("current_chapter").value_or(1), level = game.PrefInt("current_lvl").value_or(1);
    game.TapAt(540, 960);
    game.Frames(4);
    Game::Answer second = game.TapAt(540, 960);
    EXPECT_EQ(second["hit"].get<std::string>().rfind(ending, 0), 0u) << second.dump();
    game.Advance(1.5);
    EXPECT_FALSE(Showing(game, ENDING));
    ASSERT_TRUE(game.DialogOpen("WinDialog"));
    EXPECT_EQ(game.SceneName(), "Game");
    EXPECT_EQ(game.PrefInt("current_chapter").value_or(1) * 100 + game.PrefInt("current_lvl").value_or(1),
              chapter * 100 + level);
    EXPECT_FALSE(game.DialogOpen("CaseInfoDialog"));
}

TEST(StoryFlow, TheBackKeyDuringTheEndingSceneOpensNoPause) {
    Game game = WithChapterOnesLastLevelFound();
    game.Advance(2.3);
    ASSERT_TRUE(Showing(game, ENDING));
    game.Back();
    game.Advance(0.7);
    EXPECT_FALSE(game.DialogOpen("PauseDialog"));
    EXPECT_EQ(game.SceneName(), "Game");
    game.Advance(8.7);
    EXPECT_FALSE(Showing(game, ENDING));
    EXPECT_TRUE(game.DialogOpen("WinDialog"));
    EXPECT_FALSE(game.DialogOpen("PauseDialog"));
}

// A player who came with a referral keyword (one that opens no keyword chapter).
Game KeywordPlayerAtTheVerdict(const std::string& assets = CASEBOOK_ASSETS_DIR) {
    // The rating prompt was answered at an earlier win, so it does not cover the win dialog.
    Game game = Game::FreshPlayer()
                    .AtScene("Home")
                    .WithReferral("detective")
                    .WithAssets(assets)
                    .WithPref("passed_lvl", LAST_LEVEL - 1)
                    .WithPref("current_lvl", LAST_LEVEL)
                    .WithPref("is_rate_us", 1);
    return game;
}

// Leaving the question unanswered does not undo the win.
TEST(StoryFlow, TheBackKeyOnTheVerdictGoesToTheWinDialog) {
    Game game = KeywordPlayerAtTheVerdict();
    ASSERT_TRUE(WaitForBundle(game, "choiceanswer"));
    ASSERT_EQ(OpenLevel(game, 1, LAST_LEVEL)["ready"], true);
    FindAll(game);
    game.Advance(3);
    ASSERT_TRUE(game.DialogOpen("ChoiceAnswerDialog"));
    game.Back();
    game.Advance(1.5);
    EXPECT_FALSE(game.DialogOpen("ChoiceAnswerDialog"));
    EXPECT_TRUE(game.DialogOpen("WinDialog"));
    // The win dialog holds the stack's top: the next back key is its own.
    EXPECT_EQ(game.Do("dialogs")["dialogs"].back()["name"], "WinDialog");
}

TEST(StoryFlow, WithoutItsPiecesTheVerdictFallsThroughToTheEndingAndThenTheCaseFile) {
    const char* BUNDLE = "StreamingAssets/AssetBundles/choiceanswer";
    {
        AssetsWithout assets({BUNDLE});
        Game game = KeywordPlayerAtTheVerdict(assets.path());
        ASSERT_EQ(OpenLevel(game, 1, LAST_LEVEL)["ready"], true);
        FindAll(game);
        game.Advance(2.3);
        EXPECT_FALSE(game.DialogOpen("ChoiceAnswerDialog"));
        EXPECT_TRUE(Showing(game, ENDING));
    }
    {
        AssetsWithout assets({BUNDLE, "End/" + ENDING + ".json"});
        Game game = KeywordPlayerAtTheVerdict(assets.path());
        ASSERT_EQ(OpenLevel(game, 1, LAST_LEVEL)["ready"], true);
        FindAll(game);
        game.Advance(2.3);
        EXPECT_FALSE(game.DialogOpen("ChoiceAnswerDialog"));
        EXPECT_TRUE(game.DialogOpen("CaseInfoDialog"));
        EXPECT_TRUE(game.IsActive("CaseInfoDialog/panel/CaseClosed"));
    }
}

TEST(StoryFlow, AKeywordPlayerSeesTheSynopsisBeforeTheCaseFile) {
    Game game = Game::FreshPlayer().AtScene("Home").WithReferral("detective");
    ASSERT_TRUE(WaitForBundle(game, "synopses"));
    ASSERT_EQ(OpenLevel(game, 1, 1)["ready"], true);
    EXPECT_TRUE(Showing(game, SYNOPSIS));
    ASSERT_TRUE(game.DialogOpen("CaseInfoDialog"));
    EXPECT_EQ(game.Query(SYNOPSIS)["path"], SYNOPSIS);  // a root of its own, above the dialogs
    const engine::Rect hidden = game.Rect("CaseInfoDialog/panel");
    // The file waits behind the card until the card has gone (it lasts 5.3 s, the file 5.35 s).
    for (int i = 0; i < 400 && Showing(game, SYNOPSIS); ++i) {
        EXPECT_EQ(game.Rect("CaseInfoDialog/panel").y, hidden.y);
        game.Frames(1);
    }
    EXPECT_FALSE(Showing(game, SYNOPSIS));
    EXPECT_EQ(game.Rect("CaseInfoDialog/panel").y, hidden.y);
    game.Advance(0.7);
    EXPECT_LT(game.Rect("CaseInfoDialog/panel").y, hidden.y - 1000);
}

}  // namespace
