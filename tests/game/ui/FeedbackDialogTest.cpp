/*
 * Drives the like/dislike dialog and the comment dialog over the loaded Game scene and checks what
 * leaves them: analytics calls, tips and resume events. The fixture counts resumes and collects
 * tips, while the tests click nodes by path and let time run before they read the results. A
 * dislike keeps the level paused until the comment dialog ends, so the resume count shows which
 * step released it.
 */
#include "game/ui/FeedbackDialog.h"

#include <gtest/gtest.h>

#include "engine/ui/InputField.h"
#include "game/foundation/CPlayerPrefs.h"
#include "game/foundation/GameEvents.h"
#include "game/foundation/PrefKeys.h"
#include "game/levelplay/LevelManager.h"
#include "game/ui/FeedbackUtils.h"
#include "game/ui/PreferDialog.h"
#include "game/ui/dialogs/DialogUtil.h"
#include "game/ui/screens/FrontEndLinks.h"
#include "tests/game/ui/screens/FrontEnd.h"

namespace {

using casebook::test::FrontEnd;

constexpr const char* ANALYTICS = "analytics.AnalyticsHelper";

// A "\r\n" pair counts as one break, so "a\r\nb" gives one space, but separate breaks are not
// merged: "\n\n" gives two.
TEST(FeedbackUtils, LineBreaksBecomeSpaces) {
    struct Case {
        const char* in;
        const char* out;
    } cases[] = {{"a\nb", "a b"}, {"a\r\nb", "a b"}, {"a\rb", "a b"}, {"\n\n", "  "}, {"plain", "plain"}, {"", ""}};
    for (const Case& c : cases) EXPECT_EQ(game::FeedbackUtils::OneLine(c.in), c.out) << c.in;
}

class LevelFeedback : public ::testing::Test {
protected:
    // The scene is loaded first because the current level is read from LevelManager afterwards.
    // Tips are caught by replacing the showTip hook, so they land in a list that the tests can
    // compare.
    LevelFeedback() {
        world.Load("Game");
        game::GameEvents::GameResumeEvent().Add(this, std::function<void()>([this] { ++resumes; }));
        game::FrontEndLinks::Current().showTip = [this](const std::string& tip) { tips.push_back(tip); };
        level = game::LevelManager::Instance().GetCurrentLevelInfo();
    }
    // The resume handler captures this, so it is removed under the same key before the fixture's
    // members go.
    ~LevelFeedback() override { game::GameEvents::GameResumeEvent().RemoveAll(this); }

    void OpenPrefer() {
        game::PreferDialogContext context;
        context.Chapter = 1;
        context.Level = 1;
        context.LevelInfo = level;
        game::DialogUtil::ShowDialogWithContext("PreferDialog", context);
        world.Run(0.7);
    }
    // The dialog must be open already, as the found node is used without a null check.
    engine::InputField* Field(const char* name) {
        return world.Find(std::string("FeedbackDialog/panel/") + name)->GetComponent<engine::InputField>();
    }
    std::string Id() { return std::to_string(level->Id); }

    FrontEnd world;
    std::shared_ptr<const game::LevelInfo> level;
    int resumes = 0;
    std::vector<std::string> tips;
};

TEST_F(LevelFeedback, ALikeIsReportedResumesAndThanks) {
    OpenPrefer();
    world.Click("PreferDialog/panel/Like");
    world.Run(0.7);
    EXPECT_EQ(world.Calls(ANALYTICS, "sendEvents"),
              (std::vector<std::vector<std::string>>{{"feedback", Id(), "like"}}));
    EXPECT_EQ(resumes, 1);
    EXPECT_EQ(tips, std::vector<std::string>{"Thank you for your feedback!"});
}

TEST_F(LevelFeedback, ADislikeLeadsToTheCommentWhichIsSentOnOneLine) {
    OpenPrefer();
    world.Click("PreferDialog/panel/Dislike");
    world.Run(0.7);
    // The dislike has been reported by now, but the level must not run on behind the comment
    // dialog.
    EXPECT_EQ(resumes, 0);
    ASSERT_TRUE(world.DialogOpen("FeedbackDialog"));
    Field("Comment")->SetText("Too dark\nat the top");
    Field("Name")->SetText("Ada\nL.");
    world.Click("FeedbackDialog/panel/Submit");
    world.Run(0.7);
    auto reports = world.Calls(ANALYTICS, "sendEvents");
    ASSERT_EQ(reports.size(), 2u);
    EXPECT_EQ(reports[0], (std::vector<std::string>{"feedback", Id(), "dislike"}));
    // Name and comment are flattened separately and then joined by two underscores: "Ada\nL."
    // becomes "Ada L.", and the break in the comment becomes a space.
    EXPECT_EQ(reports[1], (std::vector<std::string>{"edit", Id(), "Ada L.__Too dark at the top"}));
    EXPECT_EQ(resumes, 1);
    EXPECT_EQ(tips.size(), 1u);
}

// The name is stored on submit even though the empty comment stops the report.
TEST_F(LevelFeedback, AnEmptyCommentSendsNothingButRemembersTheName) {
    game::FeedbackDialogContext context;
    context.LevelInfo = level;
    game::DialogUtil::ShowDialogWithContext("FeedbackDialog", context);
    world.Run(0.7);
    Field("Name")->SetText("Ada");
    world.Click("FeedbackDialog/panel/Submit");
    world.Run(0.7);
    EXPECT_TRUE(world.Calls(ANALYTICS, "sendEvents").empty());
    EXPECT_EQ(game::CPlayerPrefs::GetString(game::PrefKeys::FEEDBACK_INPUT_NAME), "Ada");

    // The next comment starts with the remembered name.
    game::DialogUtil::ShowDialogWithContext("FeedbackDialog", context);
    world.Run(0.7);
    EXPECT_EQ(Field("Name")->text, "Ada");
}

// The count runs on through both halves: 1 after the first dialog closes, 2 after the second.
// Closing is not an opinion, so no report goes out.
TEST_F(LevelFeedback, ClosingEitherDialogResumesTheLevel) {
    OpenPrefer();
    world.Click("PreferDialog/panel/btnClose");
    world.Run(0.7);
    EXPECT_EQ(resumes, 1);
    game::FeedbackDialogContext context;
    context.LevelInfo = level;
    game::DialogUtil::ShowDialogWithContext("FeedbackDialog", context);
    world.Run(0.7);
    world.Click("FeedbackDialog/panel/btnClose");
    world.Run(0.7);
    EXPECT_EQ(resumes, 2);
    EXPECT_TRUE(world.Calls(ANALYTICS, "sendEvents").empty());
}

}  // namespace
