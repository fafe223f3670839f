/*
 * Checks the ways out of the pause dialog: back into the level, to another scene, or through the
 * question that guards a heart. Each test opens the dialog over the Game scene, clicks a node and
 * lets time run, then compares the scene, the hearts, the logged behaviour and the number of
 * resume events. Returning to the level must resume it once, and leaving it must not resume it at
 * all.
 */
#include "game/ui/PauseDialog.h"

#include <gtest/gtest.h>

#include "engine/ui/Text.h"
#include "game/economy/WalletManager.h"
#include "game/foundation/GameEvents.h"
#include "game/levelplay/LevelManager.h"
#include "game/ui/QuitGameDialog.h"
#include "game/ui/dialogs/DialogUtil.h"
#include "tests/game/ui/screens/FrontEnd.h"

namespace {

using casebook::test::FrontEnd;
using game::PauseDialogContext;
using game::WalletManager;

class PauseDialogTest : public ::testing::Test {
protected:
    PauseDialogTest() {
        world.Load("Game");
        game::GameEvents::GameResumeEvent().Add(this, std::function<void()>([this] { ++resumes; }));
    }
    // The handler captures this and is removed under the same key, so no resume can reach a
    // fixture that is gone.
    ~PauseDialogTest() override { game::GameEvents::GameResumeEvent().RemoveAll(this); }

    // The flag decides whether leaving costs a heart, and so whether the question appears. A
    // failed assertion here ends only this helper, not the test.
    void Pause(bool consumesHeart) {
        PauseDialogContext context;
        context.ConsumesHeartIfQuit = consumesHeart;
        ASSERT_TRUE(game::DialogUtil::ShowDialogWithContext("PauseDialog", context));
        world.Run(0.7);
    }

    FrontEnd world;
    int resumes = 0;
};

TEST_F(PauseDialogTest, ShowsTheChapterLevelAndCredit) {
    Pause(false);
    auto& levels = game::LevelManager::Instance();
    std::string title = levels.GetCurrentChapter()->Title;
    // The cast to unsigned char is needed because toupper is undefined for negative values, which
    // bytes outside ASCII can have where char is signed.
    for (char& c : title) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    EXPECT_EQ(world.Find("PauseDialog/panel/TopInfo/Chapter")->GetComponent<engine::Text>()->text, title);
    EXPECT_EQ(world.Find("PauseDialog/panel/TopInfo/Level")->GetComponent<engine::Text>()->text, "LEVEL 1");
    auto level = levels.GetCurrentLevelInfo();
    // Checked with an assertion because the author is dereferenced below; a level without a credit
    // stops the test here.
    ASSERT_TRUE(level && level->Author);
    EXPECT_TRUE(world.Find("PauseDialog/panel/TopInfo/Author")->activeSelf());
    EXPECT_EQ(world.Find("PauseDialog/panel/TopInfo/Author/Name")->GetComponent<engine::Text>()->text,
              level->Author->Author);
}

TEST_F(PauseDialogTest, EveryWayBackIntoTheLevelResumesItOnce) {
    for (const char* way : {"PauseDialog/panel/Continue", "PauseDialog/panel/btnClose"}) {
        resumes = 0;
        Pause(true);
        ASSERT_TRUE(world.Click(way)) << way;
        world.Click(way);  // a double tap
        world.Run(0.7);
        EXPECT_EQ(resumes, 1) << way;
        EXPECT_FALSE(world.DialogOpen("PauseDialog")) << way;
    }
    // Each button was clicked twice in the loop, so a count of one shows that the second tap was
    // not logged either.
    EXPECT_EQ(world.Behaviour("Pause_play"), 1);
    EXPECT_EQ(world.Behaviour("Pause_close"), 1);
}

TEST_F(PauseDialogTest, LeavingEarlyCostsNothing) {
    struct Case {
        const char* button;
        const char* scene;
        const char* tag;
    } cases[] = {{"PauseDialog/panel/Home", "Home", "Pause_home"},
                 {"PauseDialog/panel/LevelList", "LevelList", "Pause_list"}};
    for (const Case& c : cases) {
        // The previous case ended in another scene, so the level is loaded again before the next
        // pause.
        world.Load("Game");
        resumes = 0;
        const int hearts = WalletManager::Instance().Hearts();
        Pause(false);
        ASSERT_TRUE(world.Click(c.button));
        // Longer than the wait for a dialog alone, as the scene has to change too.
        world.Run(1.5);
        EXPECT_EQ(world.Scene(), c.scene);
        EXPECT_EQ(WalletManager::Instance().Hearts(), hearts);
        EXPECT_EQ(resumes, 0);
        // The counts add up over the loop, but each case has its own tag, so one is right for
        // both.
        EXPECT_EQ(world.Behaviour(c.tag), 1);
    }
}

TEST_F(PauseDialogTest, LeavingLateAsksAndConfirmingTakesOneHeart) {
    const int hearts = WalletManager::Instance().Hearts();
    Pause(true);
    ASSERT_TRUE(world.Click("PauseDialog/panel/LevelList"));
    world.Run(0.7);
    // The choice to leave waits for the answer: the scene, and with it the level, stays until Quit
    // is pressed.
    EXPECT_EQ(world.Scene(), "Game");
    ASSERT_TRUE(world.DialogOpen("QuitGameDialog"));
    EXPECT_EQ(resumes, 0);
    ASSERT_TRUE(world.Click("QuitGameDialog/panel/Quit"));
    world.Click("QuitGameDialog/panel/Quit");  // a second press before the scene changes
    world.Run(1.5);
    EXPECT_EQ(world.Scene(), "LevelList");
    // Two presses on Quit still take a single heart: a start of 5 would end at 4.
    EXPECT_EQ(WalletManager::Instance().Hearts(), hearts - 1);
    EXPECT_EQ(world.Behaviour("Lose_live_quit"), 1);
    EXPECT_EQ(resumes, 0);
}

// Cancel and the close button must behave alike: no heart is taken and the level resumes once,
// although the pause dialog was left by its Home button.
TEST_F(PauseDialogTest, CancellingTheQuestionResumesTheLevel) {
    for (const char* way : {"QuitGameDialog/panel/Cancel", "QuitGameDialog/panel/btnClose"}) {
        resumes = 0;
        const int hearts = WalletManager::Instance().Hearts();
        Pause(true);
        world.Click("PauseDialog/panel/Home");
        world.Run(0.7);
        ASSERT_TRUE(world.Click(way)) << way;
        world.Run(0.7);
        EXPECT_EQ(resumes, 1) << way;
        EXPECT_EQ(world.Scene(), "Game");
        EXPECT_EQ(WalletManager::Instance().Hearts(), hearts);
        // The level's own opening case file may be up by now; the pause flow's are gone.
        EXPECT_FALSE(world.DialogOpen("QuitGameDialog")) << way;
        EXPECT_FALSE(world.DialogOpen("PauseDialog")) << way;
    }
}

// Leaving would normally cost a heart here, but with unlimited hearts there is nothing to lose, so
// Home leads straight out.
TEST_F(PauseDialogTest, UnlimitedHeartsNeverAsk) {
    WalletManager::Instance().SetHeartsInfinite();
    Pause(true);
    world.Click("PauseDialog/panel/Home");
    world.Run(1.5);
    EXPECT_EQ(world.Scene(), "Home");
    EXPECT_FALSE(world.DialogOpen("QuitGameDialog"));
}

TEST_F(PauseDialogTest, TheCreditLinksOpenTheAuthorsPages) {
    Pause(false);
    auto author = game::LevelManager::Instance().GetCurrentLevelInfo()->Author;
    world.Click("PauseDialog/panel/TopInfo/Author/Licence");
    world.Click("PauseDialog/panel/TopInfo/Author/Source");
    const auto& urls = world.te.backend().openedUrls();
    // Built from the level's own data in click order, licence before source. An empty address is
    // expected to open nothing, so the list may hold fewer than two entries.
    std::vector<std::string> expected;
    if (!author->CCUrl().empty()) expected.push_back(author->CCUrl());
    if (!author->Url.empty()) expected.push_back(author->Url);
    EXPECT_EQ(urls, expected);
}

}  // namespace
