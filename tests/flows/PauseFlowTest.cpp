#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "tests/flows/support/Game.h"

namespace {

using casebook::test::Game;

constexpr const char* PAUSE = "Canvas/TopBar/PauseButton";

// Plays from home into the stored level (chapter 1, level 2: no guide hand) and waits until
// the level reports its pictures built (the photo decodes on a worker, in real time).
Game InLevel() {
    Game game = Game::FreshPlayer()
                    .AtScene("Home")
                    .WithPref("current_lvl", 2)
                    .WithPref("passed_lvl", 1)
                    .WithPref("record_version", 2)
                    .WithPref("is_rate_us", 1);
    game.Tap("HomeCanvas/PlayArea/PlayButton");
    game.WaitForLevel();
    return game;
}

// Lets the countdown run until `seconds` of the level's time are used.
void UseTime(Game& game, double seconds) {
    const double total = 120;
    const double used = total - game.Do("level")["timeLeft"].get<double>();
    const int frames = static_cast<int>(std::lround((seconds - used) * 60));
    ASSERT_GT(frames, 0);
    game.Frames(frames);
}

int Hearts(Game& game) { return game.PrefInt("wm_hearts").value_or(5); }

// Taps the level's pause button and lets the pause dialog slide in.
void Pause(Game& game) {
    game.Tap(PAUSE);
    game.Advance(0.7);
}

TEST(PauseFlow, LeavingAfterLessThanThirtySecondsGoesHomeWithoutLosingAHeart) {
    Game game = InLevel();
    ASSERT_EQ(game.SceneName(), "Game");
    UseTime(game, 29.9);
    Pause(game);
    ASSERT_TRUE(game.DialogOpen("PauseDialog"));
    EXPECT_EQ(game.Do("level")["state"], "pause");
    game.Tap("PauseDialog/panel/Home");
    game.Advance(2);
    EXPECT_FALSE(game.DialogOpen("QuitGameDialog"));
    EXPECT_EQ(game.SceneName(), "Home");
    EXPECT_EQ(Hearts(game), 5);
}

TEST(PauseFlow, LeavingAfterThirtySecondsAsksAndConfirmingCostsAHeart) {
    Game game = InLevel();
    UseTime(game, 30.0);
    Pause(game);
    game.Tap("PauseDialog/panel/LevelList");
    game.Advance(1.0);  // the pause dialog slides out, the question slides in
    ASSERT_TRUE(game.DialogOpen("QuitGameDialog"));
    EXPECT_EQ(game.SceneName(), "Game");
    game.Tap("QuitGameDialog/panel/Quit");
    game.Advance(2);
    EXPECT_EQ(game.SceneName(), "LevelList");
    EXPECT_EQ(Hearts(game), 4);
}

TEST(PauseFlow, CancellingTheQuestionGoesOnWithTheLevelWhereItStopped) {
    Game game = InLevel();
    UseTime(game, 40);
    Pause(game);
    const double left = game.Do("level")["timeLeft"].get<double>();
    game.Tap("PauseDialog/panel/Home");
    game.Advance(1.0);
    game.Advance(5);  // the question stays open; the level stays paused
    EXPECT_DOUBLE_EQ(game.Do("level")["timeLeft"].get<double>(), left);
    game.Tap("QuitGameDialog/panel/Cancel");
    game.Advance(0.7);
    EXPECT_TRUE(game.Do("dialogs")["dialogs"].empty());
    EXPECT_EQ(game.Do("level")["state"], "ready");
    game.Advance(1);
    EXPECT_LT(game.Do("level")["timeLeft"].get<double>(), left);
    EXPECT_EQ(Hearts(game), 5);
}

TEST(PauseFlow, ContinueResumesAndTheSwitchesStick) {
    Game game = InLevel();
    Pause(game);
    game.Tap("PauseDialog/panel/Sound");
    game.Tap("PauseDialog/panel/Music");
    EXPECT_EQ(game.PrefInt("is_quiet_sound"), 1);
    EXPECT_EQ(game.PrefInt("is_quiet_music"), 1);
    game.Tap("PauseDialog/panel/Continue");
    game.Advance(0.7);
    EXPECT_EQ(game.Do("level")["state"], "ready");
    // The next pause shows them off.
    Pause(game);
    EXPECT_EQ(game.Do("level")["state"], "pause");
    EXPECT_EQ(game.PrefInt("is_quiet_sound"), 1);
}

// Frames until the level's tip container holds a banner; how many it took (-1: never).
int FramesUntilTip(Game& game, int limit) {
    for (int i = 0; i < limit; ++i) {
        if (game.Query("Canvas/Tips")["children"].get<int>() > 0) return i;
        game.Frames(1);
    }
    return -1;
}

// From the level, through the pause dialog's feedback button to the like/dislike question.
void OpenPreferDialog(Game& game) {
    Pause(game);
    game.Tap("PauseDialog/panel/Feedback");
    game.Advance(1.0);
    ASSERT_TRUE(game.DialogOpen("PreferDialog"));
}

// On to the comment form, through the question's dislike button.
void OpenFeedbackDialog(Game& game) {
    OpenPreferDialog(game);
    game.Tap("PreferDialog/panel/Dislike");
    game.Advance(1.0);
    ASSERT_TRUE(game.DialogOpen("FeedbackDialog"));
}

TEST(PauseFlow, ALikeThanksThePlayerWithATipThatFadesAway) {
    Game game = InLevel();
    ASSERT_NO_FATAL_FAILURE(OpenPreferDialog(game));
    game.Tap("PreferDialog/panel/Like");
    ASSERT_GE(FramesUntilTip(game, 60), 0);
    EXPECT_EQ(game.Text("Canvas/Tips/HintTip/Label"), "Thank you for your feedback!");
    game.Advance(0.3);
    EXPECT_TRUE(game.Query("Canvas/Tips/HintTip")["visible"].get<bool>());
    EXPECT_NEAR(game.Query("Canvas/Tips/HintTip")["alpha"].get<double>(), 1.0, 1e-3);
    game.Advance(1.5);
    EXPECT_EQ(game.Query("Canvas/Tips")["children"].get<int>(), 0);
    EXPECT_EQ(game.Do("level")["state"], "ready");
}

TEST(PauseFlow, SendingACommentThanksThePlayerOnce) {
    Game game = InLevel();
    ASSERT_NO_FATAL_FAILURE(OpenFeedbackDialog(game));
    game.Tap("FeedbackDialog/panel/Comment");
    game.Do("type Too dark");
    game.Tap("FeedbackDialog/panel/Submit");
    ASSERT_GE(FramesUntilTip(game, 60), 0);
    EXPECT_EQ(game.Text("Canvas/Tips/HintTip/Label"), "Thank you for your feedback!");
    game.Advance(0.5);
    EXPECT_EQ(game.Query("Canvas/Tips")["children"].get<int>(), 1);
    game.Advance(1.3);
    EXPECT_EQ(game.Query("Canvas/Tips")["children"].get<int>(), 0);
}

// Return in the comment box starts a new line and the edit goes on; Return in the name
// box ends that box's edit, so what is typed after it goes nowhere. The comment goes out
// only from SEND, its line break sent as a space, with the name typed after it. A comment
// typed past the box's bottom scrolls in it and deleting scrolls it back.
TEST(PauseFlow, ReturnInTheCommentBoxesKeepsTheTextForSend) {
    Game game = InLevel();
    ASSERT_NO_FATAL_FAILURE(OpenFeedbackDialog(game));
    const std::string level = std::to_string(game.Do("level")["id"].get<int>());
    game.Do("host-calls");

    constexpr const char* CARET = "FeedbackDialog/panel/Comment/Text/Caret";
    game.Tap("FeedbackDialog/panel/Comment");
    game.Do("type Too dark");
    const engine::Rect endOfFirstLine = game.Rect(CARET);
    game.Do("key enter");
    // The caret goes down a line, back to the box's left edge.
    const engine::Rect startOfSecondLine = game.Rect(CARET);
    const engine::Rect box = game.Rect("FeedbackDialog/panel/Comment/Text");
    EXPECT_GT(startOfSecondLine.y, endOfFirstLine.y + endOfFirstLine.height * 0.8f);
    EXPECT_NEAR(startOfSecondLine.x, box.x, 2);
    EXPECT_LT(startOfSecondLine.x, endOfFirstLine.x - 50);
    game.Do("type at the top");
    game.Advance(0.5);
    EXPECT_EQ(game.Text("FeedbackDialog/panel/Comment"), "Too dark\nat the top");
    EXPECT_EQ(game.Text("FeedbackDialog/panel/Comment/Text"), "Too dark\nat the top");
    EXPECT_TRUE(game.DialogOpen("FeedbackDialog"));  // Return does not send on its own

    // A comment longer than the box scrolls in it: the caret stays inside the box while
    // typing goes on past its bottom, and again when Backspace takes it all back.
    // The caret blinks and moves only while it shows: wait for it (one blink at most).
    const auto shownCaret = [&] {
        for (int i = 0; i < 90 && !game.Query(CARET)["active"].get<bool>(); ++i) game.Frames(1);
        return game.Rect(CARET);
    };
    const auto caretInBox = [&] {
        const engine::Rect caret = shownCaret();
        return caret.y >= box.y - 1 && caret.y + caret.height <= box.y + box.height + 1;
    };
    const std::string more =
        ", and in the hall the clock, the lamp and the cat on the stairs are so hard to tell apart that I "
        "looked at the two photos for five minutes and still could not find the last two changes";
    for (size_t at = 0; at < more.size();) {
        // Typed text is trimmed, so every piece starts and ends inside a word.
        size_t end = std::min(at + 16, more.size());
        while (end < more.size() && (more[end - 1] == ' ' || more[end] == ' ')) ++end;
        game.Do("type " + more.substr(at, end - at));
        at = end;
        ASSERT_TRUE(caretInBox()) << "after " << at << " more characters";
    }
    EXPECT_EQ(game.Text("FeedbackDialog/panel/Comment"), "Too dark\nat the top" + more);
    const engine::Rect bottom = shownCaret();
    // It is at the end of the text, on the line shown last: what is typed moves it on.
    game.Do("type !");
    EXPECT_GT(shownCaret().x, bottom.x + 5);
    EXPECT_NEAR(shownCaret().y, bottom.y, 1);
    game.Do("key backspace");
    EXPECT_GT(bottom.y + bottom.height, box.y + box.height - bottom.height * 1.5f);  // on the bottom line
    for (size_t i = 0; i < more.size(); ++i) {
        game.Do("key backspace");
        if (i % 8 == 0) {
            ASSERT_TRUE(caretInBox()) << "after " << i + 1 << " deleted";
        }
    }
    EXPECT_EQ(game.Text("FeedbackDialog/panel/Comment"), "Too dark\nat the top");
    // Back on the second line from the top of the box.
    EXPECT_NEAR(shownCaret().y - game.Rect("FeedbackDialog/panel/Comment/Text").y, startOfSecondLine.y - box.y, 1);

    game.Tap("FeedbackDialog/panel/Name");
    game.Do("type Ada");
    game.Do("key enter");
    game.Do("type x");  // after the name's edit ended
    EXPECT_EQ(game.Text("FeedbackDialog/panel/Name"), "Ada");
    EXPECT_EQ(game.Text("FeedbackDialog/panel/Comment"), "Too dark\nat the top");

    game.Tap("FeedbackDialog/panel/Submit");
    game.Advance(0.7);
    std::vector<std::vector<std::string>> sent;
    const Game::Answer calls = game.Do("host-calls");
    for (const auto& call : calls["calls"])
        if (call["method"] == "sendEvents") sent.push_back(call["args"].get<std::vector<std::string>>());
    EXPECT_EQ(sent, (std::vector<std::vector<std::string>>{{"edit", level, "Ada__Too dark at the top"}}));
    EXPECT_EQ(game.Do("prefs feedback_input_name")["value"], "Ada");
}

}  // namespace
