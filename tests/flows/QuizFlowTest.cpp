/*
 * Plays the quiz games (memory, selection and find) on a headless engine and checks their phases,
 * count-downs, results and the ways into and out of them. The helpers read the game's own quiz
 * report, which gives the phase, the time left and the tappable areas, and aim their taps from it,
 * so no screen position is fixed in the tests. Time moves only when a test advances it, which lets
 * the checks sit just before and just after a delay. EventRecord listens to the shared game events
 * where the order or number of announcements matters. The later tests write their own quiz lists
 * or answer pages to cover bad data, missing pages and other screen sizes.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "game/foundation/GameEvents.h"
#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "game/levelplay/LevelManager.h"
#include "game/quiz/GameFindMode.h"
#include "game/quiz/NewModeAnswerDialog.h"
#include "game/ui/dialogs/DialogUtil.h"
#include "game/ui/navigation/SceneNavigator.h"
#include "tests/flows/StoryFlowSupport.h"

namespace {

using casebook::test::AssetsWithout;
using casebook::test::FindAll;
using casebook::test::Game;
using casebook::test::OpenLevel;

// The shipped quiz list: level 1 a memory game with its own story, 2 a selection game,
// 3 a find game, 4 a memory game whose still story the magnifying guide sweeps.
constexpr int MEMORY = 1, SELECTION = 2, FIND = 3, GUIDED_MEMORY = 4;
const char* const RESULT = "NewModeResultDialog";
const char* const ANSWER = "NewModeAnswerDialog";

// The wait gives the scene time to start, so the quiz report is filled before the first check.
Game AtQuiz(int level) {
    Game game = Game::FreshPlayer().AtScene("NewModeGame").WithPref("new_mode_current_lvl", level);
    game.Advance(0.4);
    return game;
}

// Each call asks the game afresh and returns a snapshot; a stored answer does not follow later
// changes.
Game::Answer Quiz(Game& game) { return game.Do("quiz"); }

std::string Phase(Game& game) { return Quiz(game)["phase"].get<std::string>(); }

// Lets game time pass until the quiz reports the phase (at most `seconds`).
bool WaitForPhase(Game& game, const std::string& phase, double seconds = 30) {
    // Moves in steps of 0.1 s, so a phase can be noticed up to one step late. The final check
    // makes the result false when the time runs out first.
    for (double t = 0; t < seconds && Phase(game) != phase; t += 0.1) game.Advance(0.1);
    return Phase(game) == phase;
}

void TapRegion(Game& game, size_t index) {
    // Copies the region, because the report it comes from is a temporary that is gone after this
    // line. The tap goes to the middle: x plus half the width, y plus half the height.
    const auto r = Quiz(game)["regions"][index];
    game.TapAt(r["x"].get<float>() + r["width"].get<float>() / 2, r["y"].get<float>() + r["height"].get<float>() / 2);
}

// Returns the first region whose answer flag equals `right`. If there is none, the test is marked
// failed but goes on with index 0, so a caller still gets a number.
size_t AnswerRegion(Game& game, bool right) {
    const auto regions = Quiz(game)["regions"];
    for (size_t i = 0; i < regions.size(); ++i)
        if (regions[i]["answer"].get<bool>() == right) return i;
    ADD_FAILURE() << "no region with answer=" << right;
    return 0;
}

// Unlike a region, an option is tapped at its reported x and y with nothing added.
void TapOption(Game& game, bool right) {
    // Held by value so that the loop does not walk through a report that has already been
    // destroyed.
    const Game::Answer options = Quiz(game)["options"];
    for (const auto& o : options)
        if (o["answer"].get<bool>() == right) {
            game.TapAt(o["x"].get<float>(), o["y"].get<float>());
            return;
        }
    ADD_FAILURE() << "no option with answer=" << right;
}

// What the games announce on the game events: the seconds each count-down carried, and
// the fails, each noted with the last count seen before it.
struct EventRecord {
    // The handlers capture `this` and are registered under it, so a record must stay where it was
    // built. The tests declare it after the game, which means it is taken down first.
    EventRecord() {
        auto& events = game::GameEvents::Instance();
        events.gameCountDownEvent.Add(this, std::function<void(int)>([this](int s) { counts.push_back(s); }));
        events.gameFailEvent.Add(
            this, std::function<void()>([this] { failsAt.push_back(counts.empty() ? -1 : counts.back()); }));
        events.gameWinEvent.Add(this, std::function<void()>([this] { ++wins; }));
    }
    // The events object is shared and outlives the record; a handler left behind would write into
    // a destroyed record.
    ~EventRecord() {
        auto& events = game::GameEvents::Instance();
        events.gameCountDownEvent.RemoveAll(this);
        events.gameFailEvent.RemoveAll(this);
        events.gameWinEvent.RemoveAll(this);
    }
    std::vector<int> counts;
    // Holds -1 for a fail that came before any count.
    std::vector<int> failsAt;
    int wins = 0;
};

TEST(QuizFlow, TheMemoryGameIgnoresTapsDuringItsStoryAndAWrongRegionFailsAtOnce) {
    Game game = AtQuiz(MEMORY);
    Game::Answer q = Quiz(game);
    ASSERT_EQ(q["present"], true) << q.dump();
    EXPECT_EQ(q["type"], "memory");
    EXPECT_EQ(q["phase"], "story");
    EXPECT_EQ(q["regions"].size(), 4u);
    // Taps a wrong region on purpose: if the story let taps through, this one would end the game
    // with a result.
    TapRegion(game, AnswerRegion(game, false));
    game.Advance(0.5);
    EXPECT_EQ(Phase(game), "story");
    EXPECT_FALSE(game.DialogOpen(RESULT));
    ASSERT_TRUE(WaitForPhase(game, "readygo"));
    // The limit also checks the length: the ready-go phase has to give way to the question within
    // about three seconds.
    ASSERT_TRUE(WaitForPhase(game, "question", 3.1));
    game.Advance(0.6);  // the count starts from 30 half a second after the question shows
    EXPECT_EQ(Quiz(game)["timeLeft"], 30);
    // A tap outside every region costs nothing.
    const auto first = Quiz(game)["regions"][0];
    // Aims 30 to the left of the first region at half its height, which is a near miss.
    game.TapAt(first["x"].get<float>() - 30, first["y"].get<float>() + first["height"].get<float>() / 2);
    game.Advance(0.2);
    EXPECT_EQ(Phase(game), "question");
    TapRegion(game, AnswerRegion(game, false));
    // Read with no time passed since the tap, so the wrong answer must end the game within the tap
    // itself. Only the dialog is given a moment to appear.
    EXPECT_EQ(Phase(game), "over");
    game.Advance(0.1);
    ASSERT_TRUE(game.DialogOpen(RESULT));
    game.Advance(1);
    EXPECT_EQ(game.Text("NewModeResultDialog/panel/Card/Verdict"), "WRONG ANSWER");
}

TEST(QuizFlow, TheRightRegionWinsWithThePanelAndTheResultComesAfterwards) {
    // Both memory levels take the same path to a win; the guided one must reach its question as
    // well, within the same 40 seconds.
    for (int level : {MEMORY, GUIDED_MEMORY}) {
        SCOPED_TRACE(level);
        Game game = AtQuiz(level);
        ASSERT_TRUE(WaitForPhase(game, "question", 40));
        game.Advance(2);
        const int before = Quiz(game)["timeLeft"].get<int>();
        EXPECT_LT(before, 30);  // counting from 30 once the question shows
        TapRegion(game, AnswerRegion(game, true));
        EXPECT_EQ(Phase(game), "over");
        EXPECT_FALSE(game.Do("find WinAnimPanel")["paths"].empty());
        // The two waits bracket the delay of the result: not there 1.4 s after the win, there at
        // 1.6 s.
        game.Advance(1.4);
        EXPECT_FALSE(game.DialogOpen(RESULT));
        game.Advance(0.2);
        ASSERT_TRUE(game.DialogOpen(RESULT));
        EXPECT_EQ(game.Text("NewModeResultDialog/panel/Card/Verdict"), "CORRECT ANSWER");
        EXPECT_EQ(Quiz(game)["timeLeft"], before);  // the count stopped with the answer
    }
}

TEST(QuizFlow, TheFindGameCountsOnItsOwnAndIsWonOnItsLastRegion) {
    Game game = AtQuiz(FIND);
    EventRecord events;
    Game::Answer q = Quiz(game);
    EXPECT_EQ(q["type"], "find");
    EXPECT_EQ(q["timeLeft"], 30);
    ASSERT_TRUE(WaitForPhase(game, "counting", 1));
    game.Advance(1.1);
    ASSERT_FALSE(events.counts.empty());
    // The starting 30 is shown without an event reaching the record, so the first count announced
    // is 29.
    EXPECT_EQ(events.counts.front(), 29);
    const size_t regions = Quiz(game)["regions"].size();
    ASSERT_EQ(regions, 5u);
    // Stops one short of the end: the last region is kept back so the game is still running for
    // the repeated tap and the miss below.
    for (size_t i = 0; i + 1 < regions; ++i) {
        TapRegion(game, i);
        game.Advance(0.2);
        EXPECT_EQ(Quiz(game)["regions"][i]["matched"], true) << i;
    }
    // A found one tapped again: nothing, the game goes on.
    const int marksBefore = static_cast<int>(game.Do("find WrongMark")["paths"].size());
    TapRegion(game, 0);
    game.Advance(0.1);
    EXPECT_EQ(static_cast<int>(game.Do("find WrongMark")["paths"].size()), marksBefore);
    EXPECT_EQ(Phase(game), "counting");
    // A miss leaves a mark and costs no time.
    const int left = Quiz(game)["timeLeft"].get<int>();
    const auto r = Quiz(game)["regions"][0];
    // Lands 60 beyond the right edge and 60 off in y, clear of the region itself.
    game.TapAt(r["x"].get<float>() + r["width"].get<float>() + 60, r["y"].get<float>() - 60);
    // No time passes between the two readings, so a smaller value could only be a penalty for the
    // miss.
    EXPECT_GE(Quiz(game)["timeLeft"].get<int>(), left);
    EXPECT_EQ(events.wins, 0);
    TapRegion(game, regions - 1);
    // The win is announced inside the tap on the last region, before any time passes.
    EXPECT_EQ(events.wins, 1);
    EXPECT_EQ(Phase(game), "over");
    game.Advance(1.6);
    EXPECT_TRUE(game.DialogOpen(RESULT));
    EXPECT_EQ(game.Text("NewModeResultDialog/panel/Card/Verdict"), "CORRECT ANSWER");
}

// The cast relies on these tests running on the headless backend. The count is cumulative, so
// callers compare two readings.
int Effects(Game& game, const char* clip) {
    return static_cast<engine::HeadlessBackend&>(game.engine().backend()).recordingAudio().EffectCount(clip);
}

TEST(QuizFlow, TheFindGameFailsWithTheCountThatCarriesZero) {
    Game game = AtQuiz(FIND);
    EventRecord events;
    const int ticks = Effects(game, "countdown");
    ASSERT_TRUE(WaitForPhase(game, "counting", 1));
    // One region found is not enough to win, so the count must still run out and fail the game.
    TapRegion(game, 0);
    // Stops about half a second short of the full 30 seconds; the next second carries the count
    // over its end.
    game.Advance(29.5);
    EXPECT_TRUE(events.failsAt.empty());
    EXPECT_TRUE(game.IsActive("Canvas/Warning"));  // the last seconds are flashing
    game.Advance(1);
    ASSERT_EQ(events.failsAt.size(), 1u);
    // The record notes the last count it saw before the fail, so a zero here proves that the count
    // of zero was announced first.
    EXPECT_EQ(events.failsAt.front(), 0);
    ASSERT_GE(events.counts.size(), 2u);
    EXPECT_EQ(events.counts.back(), 0);
    EXPECT_EQ(events.counts.front(), 29);
    // The warning ticks every other second of the last five: at 5, 3 and 1.
    EXPECT_EQ(Effects(game, "countdown") - ticks, 3);
    EXPECT_EQ(Phase(game), "over");
    EXPECT_FALSE(game.IsActive("Canvas/Warning"));
    game.Advance(0.1);
    EXPECT_TRUE(game.DialogOpen(RESULT));
}

TEST(QuizFlow, TheSelectionGameIntroducesItsOptionsBlockedAndJudgesOneTap) {
    struct Case {
        const char* name;
        bool right;
        const char* verdict;
    };
    for (const Case& c : {Case{"right", true, "CORRECT ANSWER"}, Case{"wrong", false, "WRONG ANSWER"}}) {
        SCOPED_TRACE(c.name);
        Game game = AtQuiz(SELECTION);
        Game::Answer q = Quiz(game);
        EXPECT_EQ(q["type"], "selection");
        EXPECT_EQ(q["phase"], "intro");
        ASSERT_EQ(q["options"].size(), 4u);
        game.Advance(2.5);  // the first option is open with its description
        // Even the right option must be ignored while the options are still being introduced.
        TapOption(game, true);
        game.Advance(1.5);
        EXPECT_EQ(Phase(game), "intro");
        EXPECT_FALSE(game.DialogOpen(RESULT));
        ASSERT_TRUE(WaitForPhase(game, "choice", 20));
        // The options are copied into a value that lives as long as the loop; looping over the
        // member of the temporary report directly would leave the loop with a dead reference.
        for (const auto& o : Game::Answer(Quiz(game)["options"])) EXPECT_EQ(o["blocked"], false);
        TapOption(game, c.right);
        game.Advance(1.3);
        EXPECT_EQ(Phase(game), "over");
        for (const auto& o : Game::Answer(Quiz(game)["options"])) EXPECT_EQ(o["blocked"], true);
        // A win is given 1.6 s because its result comes later, as in the memory game; a wrong
        // answer needs only a moment.
        game.Advance(c.right ? 1.6 : 0.1);
        ASSERT_TRUE(game.DialogOpen(RESULT));
        game.Advance(0.5);
        EXPECT_EQ(game.Text("NewModeResultDialog/panel/Card/Verdict"), c.verdict);
    }
}

TEST(QuizFlow, AWrongOptionThenTheRightOneQuicklyWinsAndTheLateFailIsIgnored) {
    Game game = AtQuiz(SELECTION);
    EventRecord events;
    ASSERT_TRUE(WaitForPhase(game, "choice", 30));
    TapOption(game, false);
    // Short enough that the first tap has not been judged yet, so the second one is still
    // accepted.
    game.Advance(0.3);
    TapOption(game, true);
    game.Advance(2);
    EXPECT_EQ(events.wins, 1);
    EXPECT_EQ(events.failsAt.size(), 1u);  // the wrong one's event still came, later
    ASSERT_TRUE(game.DialogOpen(RESULT));
    game.Advance(0.5);
    EXPECT_EQ(game.Text("NewModeResultDialog/panel/Card/Verdict"), "CORRECT ANSWER");
    // One dialog in all: the late fail must not put a second result on top of the winning one.
    EXPECT_EQ(game.Do("dialogs")["dialogs"].size(), 1u);
}

// Plays the memory game to a wrong answer. The ASSERT checks need a function returning void, and a
// failed one leaves only this helper, so the calling test still runs on.
void FailMemory(Game& game) {
    ASSERT_TRUE(WaitForPhase(game, "question", 40));
    TapRegion(game, AnswerRegion(game, false));
    game.Advance(0.2);
    ASSERT_TRUE(game.DialogOpen(RESULT));
}

TEST(QuizFlow, AFirstFailureOffersARetryAndTheSecondTheWholeExplanation) {
    Game game = AtQuiz(MEMORY);
    FailMemory(game);
    EXPECT_TRUE(game.IsActive("NewModeResultDialog/panel/LargeRetry"));
    EXPECT_TRUE(game.IsActive("NewModeResultDialog/panel/GiveUp"));
    EXPECT_FALSE(game.IsActive("NewModeResultDialog/panel/Answer"));
    EXPECT_FALSE(game.IsActive("NewModeResultDialog/panel/Retry"));
    EXPECT_FALSE(game.IsActive("NewModeResultDialog/panel/Card/Message"));
    // The button is already active but fully transparent, so being active alone does not mean the
    // player can see it.
    EXPECT_EQ(game.Query("NewModeResultDialog/panel/LargeRetry")["alpha"], 0.0);
    game.Advance(1.2);  // 0.6 s later both come in over 0.5 s
    EXPECT_EQ(game.Query("NewModeResultDialog/panel/LargeRetry")["alpha"], 1.0);
    EXPECT_EQ(game.Query("NewModeResultDialog/panel/GiveUp")["alpha"], 1.0);
    game.Tap("NewModeResultDialog/panel/LargeRetry");
    game.Advance(1.5);
    // Retry loads the same quiz level again from its story, and the earlier failure must be
    // remembered across that reload for the second result to differ.
    EXPECT_EQ(game.SceneName(), "NewModeGame");
    EXPECT_EQ(Quiz(game)["level"], MEMORY);
    EXPECT_EQ(Phase(game), "story");
    FailMemory(game);
    EXPECT_TRUE(game.IsActive("NewModeResultDialog/panel/Card/Message"));
    EXPECT_FALSE(game.IsActive("NewModeResultDialog/panel/LargeRetry"));
    game.Advance(1.2);
    EXPECT_EQ(game.Query("NewModeResultDialog/panel/Retry")["alpha"], 0.0);  // the message types first
    game.Advance(2);
    EXPECT_EQ(game.Text("NewModeResultDialog/panel/Card/Message"), "Next Hiddent Level in next chapter");
    for (const char* b : {"Retry", "Answer", "GiveUp"})
        EXPECT_EQ(game.Query(std::string("NewModeResultDialog/panel/") + b)["alpha"], 1.0) << b;
    game.Tap("NewModeResultDialog/panel/Answer");
    game.Advance(1);
    ASSERT_TRUE(game.DialogOpen(ANSWER));
    const std::string first = game.Text("NewModeAnswerDialog/panel/TextCard/Text");
    EXPECT_NE(first, "");
    EXPECT_TRUE(game.IsActive("NewModeAnswerDialog/panel/Pages/Answer_001/page1"));
    game.Tap("NewModeAnswerDialog/panel/Next");
    EXPECT_NE(game.Text("NewModeAnswerDialog/panel/TextCard/Text"), first);
    EXPECT_TRUE(game.IsActive("NewModeAnswerDialog/panel/Pages/Answer_001/page2"));
    game.Tap("NewModeAnswerDialog/panel/Next");
    // With two texts the second press wraps round to the first one.
    EXPECT_EQ(game.Text("NewModeAnswerDialog/panel/TextCard/Text"), first);
    // The back key closes the explanation, then leaves the result for the story.
    game.Back();
    game.Advance(1);
    EXPECT_FALSE(game.DialogOpen(ANSWER));
    EXPECT_TRUE(game.DialogOpen(RESULT));
    game.Back();
    Game::Answer level = game.WaitForLevel();
    EXPECT_EQ(game.SceneName(), "Game");
    // The fallbacks stand for a player whose prefs were never written, who is at chapter 1, level
    // 1.
    EXPECT_EQ(level["chapter"], game.PrefInt("current_chapter").value_or(1));
    EXPECT_EQ(level["level"], game.PrefInt("current_lvl").value_or(1));
}

TEST(QuizFlow, GivingUpReturnsToTheStorysCurrentLevelAndTheNextFailureIsAFirstOneAgain) {
    // The story is placed at chapter 2, level 1, so returning to the default first level would be
    // noticed.
    Game game = Game::FreshPlayer()
                    .AtScene("NewModeGame")
                    .WithPref("new_mode_current_lvl", MEMORY)
                    .WithPref("current_chapter", 2)
                    .WithPref("current_lvl", 1)
                    .WithPref("passed_chapter", 1);
    game.Advance(0.4);
    FailMemory(game);
    game.Advance(1.2);
    game.Tap("NewModeResultDialog/panel/GiveUp");
    Game::Answer level = game.WaitForLevel();
    EXPECT_EQ(level["chapter"], 2);
    EXPECT_EQ(level["level"], 1);
    // Goes straight to the quiz in the same run, so any failure count still held in memory would
    // show up.
    game::SceneNavigator::GotoHiddenLevel();
    game.Advance(1.5);
    FailMemory(game);
    // The large retry button belongs to the first failure's layout; seeing it means that giving up
    // cleared the earlier failure.
    EXPECT_TRUE(game.IsActive("NewModeResultDialog/panel/LargeRetry"));
}

TEST(QuizFlow, PausingBeforeTheQuestionFreezesTheGameAndResumingGoesOn) {
    struct Case {
        int level;
        const char* before;
        const char* after;
    };
    // Each game is paused in the phase before its count: the memory game in its story, the find
    // game in its short wait.
    for (const Case& c : {Case{MEMORY, "story", "story"}, Case{FIND, "waiting", "counting"}}) {
        SCOPED_TRACE(c.level);
        Game game = Game::FreshPlayer().AtScene("NewModeGame").WithPref("new_mode_current_lvl", c.level);
        // AtQuiz is not used because its 0.4 s is longer than this; the find game has to be caught
        // while it still waits.
        game.Advance(0.35);
        EXPECT_EQ(Phase(game), c.before);
        game.Tap("Canvas/TopBar/PauseButton");
        game.Advance(1);
        ASSERT_TRUE(game.DialogOpen("PauseDialog"));
        EXPECT_EQ(game.Text("PauseDialog/panel/TopInfo/Level"), "QUIZ " + std::to_string(c.level));
        game.Advance(20);  // frozen: nothing moves on while paused
        EXPECT_EQ(Phase(game), c.before);
        // Before the question the memory game reports 10 and the find game its full 30; twenty
        // paused seconds must change neither.
        EXPECT_EQ(Quiz(game)["timeLeft"], c.level == FIND ? 30 : 10);
        game.Back();
        game.Advance(1.2);
        EXPECT_FALSE(game.DialogOpen("PauseDialog"));
        EXPECT_EQ(Phase(game), c.after);
        if (c.level == MEMORY) {
            game.Advance(3);
            EXPECT_EQ(Quiz(game)["timeLeft"], 10);  // the story is not counted
            ASSERT_TRUE(WaitForPhase(game, "question", 20));
            game.Advance(2.6);
            // The count shows 30 half a second after the question, 29 at 1.5 s and 28 at 2.5 s, so
            // 2.6 s reads 28.
            EXPECT_EQ(Quiz(game)["timeLeft"], 28);
        } else {
            game.Advance(1);
            EXPECT_LT(Quiz(game)["timeLeft"].get<int>(), 30);
        }
    }
}

// Chapter 1 played to its end by a player with or without a referral keyword, in
// referral mode 2 or not, with the shipped quiz list or one too short.
TEST(QuizFlow, NextAfterAChaptersLastLevelOpensItsQuizLevelOnlyForAReferralPlayerInMode2) {
    // Each case changes one condition of the first, which is the single one that leads to the
    // quiz; the others must go on to the next story level.
    struct Case {
        const char* name;
        const char* keyword;
        int referMode;
        const char* list;  // null: the shipped list
        const char* scene;
    };
    // The first entry has a type that is not accepted and the second is well formed, so the list
    // is not empty but chapter 1 has no quiz.
    const char* badFirst = R"({"levels": [{"id": 1, "type": 7, "answer": 1}, {"id": 2, "type": 2, "answer": 1}]})";
    const Case cases[] = {
        {"referral in mode 2", "detective", 2, nullptr, "NewModeGame"},
        {"no keyword", "", 2, nullptr, "Game"},
        {"mode 1", "detective", 1, nullptr, "Game"},
        {"an empty list", "detective", 2, R"({"levels": []})", "Game"},
        {"the chapter's entry left out", "detective", 2, badFirst, "Game"},
    };
    const int last = casebook::test::ChapterLength(1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // No verdict bundle: every player's chapter end is the ending scene.
        AssetsWithout assets({"StreamingAssets/AssetBundles/choiceanswer", "newmode_levels.json"});
        {
            // The inner scope closes the file, which writes it out completely before the game
            // starts and reads it.
            std::ofstream list(assets.path() / "newmode_levels.json");
            if (c.list) {
                list << c.list;
            } else {
                std::ifstream shipped(std::filesystem::path(CASEBOOK_ASSETS_DIR) / "newmode_levels.json");
                list << shipped.rdbuf();
            }
        }
        // All levels but the last are passed, so the next win is the one that ends the chapter.
        Game game = Game::FreshPlayer()
                        .AtScene("Home")
                        .WithAssets(assets.path())
                        .WithReferral(c.keyword)
                        .WithPref("passed_lvl", last - 1)
                        .WithPref("current_lvl", last)
                        .WithPref("is_rate_us", 1);
        // The mode comes from the host, so its answer is set before the level is opened and won.
        game.Do("host-answer HostPlayerActivity getRfNewMode " + std::to_string(c.referMode));
        ASSERT_EQ(OpenLevel(game, 1, last)["ready"], true);
        FindAll(game);
        game.Advance(2.3 + 8.7);
        ASSERT_TRUE(game.DialogOpen("WinDialog"));
        game.Advance(2.5);
        game.Tap("WinDialog/panel/Next");
        game.Advance(1.5);
        // Waits for the scene change for at most 20 s of game time. The limit keeps a transition
        // that never ends from hanging the test; the scene name check then reports it.
        for (int i = 0; i < 200 && game.Do("scene")["transition"].get<bool>(); ++i) game.Advance(0.1);
        EXPECT_EQ(game.SceneName(), c.scene);
        if (std::string(c.scene) == "NewModeGame") {
            EXPECT_EQ(Quiz(game)["level"], 1);
            EXPECT_EQ(game.PrefInt("new_mode_current_lvl"), 1);
        }
    }
}

TEST(QuizFlow, ABadQuizEntryIsReportedWithItsFileAndEntryAndLeftOut) {
    AssetsWithout assets({"newmode_levels.json"});
    {
        std::ofstream list(assets.path() / "newmode_levels.json");
        // Six entries, of which the first and the last are good. The four between fail in turn on
        // an unknown type, an answer beyond the regions, a missing level resource and a resource
        // of another game type.
        list << R"({"levels": [{"id": 1, "type": 1, "answer": 1}, {"id": 1, "type": 9, "answer": 1},)"
             << R"( {"id": 1, "type": 1, "answer": 5}, {"id": 77, "type": 3}, {"id": 2, "type": 1, "answer": 1},)"
             << R"( {"id": 2, "type": 2, "answer": 4}]})";
    }
    Game game =
        Game::FreshPlayer().AtScene("NewModeGame").WithAssets(assets.path()).WithPref("new_mode_current_lvl", 3);
    auto& levels = game::LevelManager::Instance();
    EXPECT_EQ(levels.NewModeLevelCount(), 2);
    EXPECT_NE(levels.GetNewModeLevelInfo(1), nullptr);
    // Levels are looked up by their place in the list and not by id: the sixth entry has id 2 and
    // keeps number 6 although four before it were dropped.
    EXPECT_NE(levels.GetNewModeLevelInfo(6), nullptr);
    const auto& errors = levels.NewModeLoadErrors();
    // Stops the test here on a wrong number, because the lines below index the four errors
    // directly.
    ASSERT_EQ(errors.size(), 4u);
    // Errors come in list order and count entries from one. Only the telling part of each message
    // is matched, and the whole message is printed on failure.
    EXPECT_NE(errors[0].find("newmode_levels.json: level entry 2 (id 1): its \"type\""), std::string::npos)
        << errors[0];
    EXPECT_NE(errors[1].find("level entry 3 (id 1): its \"answer\" 5 is outside its 4 regions"), std::string::npos)
        << errors[1];
    EXPECT_NE(errors[2].find("level entry 4 (id 77): its level resource NewModeLevels/Level_077.json is missing"),
              std::string::npos)
        << errors[2];
    EXPECT_NE(
        errors[3].find("level entry 5 (id 2): its level resource NewModeLevels/Level_002.json holds a selection area"),
        std::string::npos)
        << errors[3];
    // A quiz screen sent to an entry that was left out shows nothing to play.
    game.Advance(0.5);
    // The saved level 3 points at a dropped entry, and the screen has to settle in the finished
    // phase instead of starting a game.
    EXPECT_EQ(Quiz(game)["phase"], "over");
}

// An answer resource made here: an AnswerController over `pages` pages (none: no controller).
std::unique_ptr<engine::GameObject> AnswerPages(int pages) {
    // The root owns its pages and the caller owns the root; the controller keeps plain pointers,
    // valid only while the root lives.
    auto root = engine::GameObject::CreateDormant("Answer");
    if (pages == 0) return root;
    auto* controller = root->AddComponent<game::AnswerController>();
    for (int i = 0; i < pages; ++i) {
        engine::GameObject* page = root->AddChild(engine::GameObject::CreateDormant("page" + std::to_string(i + 1)));
        controller->pages.push_back(page);
    }
    return root;
}

TEST(QuizFlow, TheExplanationPagesTurnWithItsTextsAndStayWithoutPages) {
    Game game = AtQuiz(MEMORY);
    // Works on a copy, so replacing the texts leaves the loaded quiz list as it was.
    auto info = std::make_shared<game::NewModeLevelInfo>(*game::LevelManager::Instance().GetNewModeLevelInfo(MEMORY));
    info->AnswerText = {"first", "second"};
    struct Case {
        int pages;
        int presses;
        int textIndex;
        int pageIndex;
    };
    // Texts and pages wrap separately. Three presses over two texts and three pages give text 3 %
    // 2 = 1 and page 3 % 3 = 0. One press gives 1 and 1. Without pages two presses return to text
    // 0, and -1 means that no controller is expected.
    for (const Case& c : {Case{3, 3, 1, 0}, Case{3, 1, 1, 1}, Case{0, 2, 0, -1}}) {
        SCOPED_TRACE(c.pages * 10 + c.presses);
        // The dialog is given a plain pointer to these pages, so they are kept until the end of
        // the round, after the dialog has been closed.
        auto pages = AnswerPages(c.pages);
        auto* dialog = dynamic_cast<game::NewModeAnswerDialog*>(game::DialogUtil::ShowDialogWithContext(
            game::NewModeAnswerDialog::NAME, game::NewModeAnswerDialogContext(info, pages.get())));
        ASSERT_NE(dialog, nullptr);
        game.Advance(0.7);
        EXPECT_EQ(game.Text("NewModeAnswerDialog/panel/TextCard/Text"), "first");
        for (int i = 0; i < c.presses; ++i) game.Tap("NewModeAnswerDialog/panel/Next");
        EXPECT_EQ(dialog->startIndex(), c.textIndex);
        EXPECT_EQ(game.Text("NewModeAnswerDialog/panel/TextCard/Text"), c.textIndex == 0 ? "first" : "second");
        if (c.pageIndex >= 0) {
            ASSERT_NE(dialog->answerController(), nullptr);
            EXPECT_EQ(dialog->answerController()->pageIndex(), c.pageIndex);
        } else {
            EXPECT_EQ(dialog->answerController(), nullptr);
        }
        game.Tap("NewModeAnswerDialog/panel/Close");
        game.Advance(1);
        EXPECT_FALSE(game.DialogOpen(ANSWER)) << game.Do("dialogs").dump();
    }
}

TEST(QuizFlow, TheFindGameShrinksToFitScreensShorterThanItsLayout) {
    struct Case {
        int w, h;
        float scale;
    };
    // A screen of 1080x1920 or taller keeps the full scale; the two 3:4 screens are shorter for
    // their width and shrink to about 0.7.
    for (const Case& c :
         {Case{1080, 1920, 1}, Case{1080, 2340, 1}, Case{1536, 2048, 0.6984f}, Case{1440, 1920, 0.7111f}}) {
        SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
        EXPECT_NEAR(game::GameFindMode::FitScale(c.w, c.h), c.scale, 1e-3);
    }
    // This screen is 3:4 as well, so the shrunken layout is checked in a running game and not only
    // by its formula.
    Game game =
        Game::FreshPlayer().AtScene("NewModeGame").WithPref("new_mode_current_lvl", FIND).WithScreen({768, 1024});
    game.Advance(0.4);
    const auto regions = Quiz(game)["regions"];
    ASSERT_EQ(regions.size(), 5u);
    // The regions stay on the screen and can be found there.
    for (const auto& r : regions) {
        // Reported positions are in pixels of this 768 wide screen, so both side edges can be
        // compared with it directly.
        EXPECT_GE(r["x"].get<float>(), 0);
        EXPECT_LE(r["x"].get<float>() + r["width"].get<float>(), 768);
    }
    TapRegion(game, 0);
    // The tap is aimed from the reported, already shrunken region, so a match shows that the
    // report and the tap test use the same scale.
    EXPECT_EQ(Quiz(game)["regions"][0]["matched"], true);
}

}  // namespace
