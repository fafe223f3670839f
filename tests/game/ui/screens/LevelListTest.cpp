/*
 * Checks the level list in two parts. Table tests cover the plain rules for button states and
 * swipe directions, which need no engine. The screen tests store a player's progress, load
 * LevelList and look at the pages through node paths, button pictures and the list's own index.
 * StartAt has to come first in each screen test, because it writes the progress, loads the scene
 * and sets the list pointer the others use.
 */
#include "game/ui/screens/LevelList.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/res/Resources.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/foundation/CPlayerPrefs.h"
#include "game/levelplay/LevelManager.h"
#include "tests/game/ui/screens/FrontEnd.h"

namespace {

using casebook::test::FrontEnd;
using game::LevelButtonState;
using game::LevelList;
using game::MoveDirection;

// The passed chapter counts finished chapters, and the passed level counts levels in the one after
// it. With 1/3 stored, all of page 1 is passed, and on page 2 levels 1 to 3 are passed, 4 is next
// and the rest are locked. With 3/0, level 10 of page 3 is passed because its chapter is finished,
// whatever the level count says.
TEST(LevelListRules, ButtonStatesFollowThePassedChapterAndLevel) {
    constexpr auto P = LevelButtonState::Passed, N = LevelButtonState::Next, L = LevelButtonState::Locked;
    struct Case {
        int page, level, passedChapter, passedLevel;
        LevelButtonState state;
    } cases[] = {
        // Chapter 2 in progress with 3 levels passed.
        {1, 1, 1, 3, P},
        {1, 10, 1, 3, P},
        {2, 1, 1, 3, P},
        {2, 3, 1, 3, P},
        {2, 4, 1, 3, N},
        {2, 5, 1, 3, L},
        {2, 10, 1, 3, L},
        {3, 1, 1, 3, L},
        // A fresh player: level 1 is next, everything else locked.
        {1, 1, 0, 0, N},
        {1, 2, 0, 0, L},
        {2, 1, 0, 0, L},
        // Every level of the story passed.
        {3, 10, 3, 0, P},
    };
    for (const Case& c : cases)
        EXPECT_EQ(LevelList::ButtonState(c.page, c.level, c.passedChapter, c.passedLevel), c.state)
            << "page " << c.page << " level " << c.level << " passed " << c.passedChapter << "/" << c.passedLevel;
}

// The axis with the larger absolute movement decides, and its sign gives the direction, with
// positive y meaning up: (12, 3) is right and (2, -9) is down. Equal amounts, as in (5, 5), and no
// movement at all give None.
TEST(LevelListRules, ASwipeTakesTheDirectionOfItsFirstMovement) {
    struct Case {
        engine::Vec2 delta;
        MoveDirection direction;
    } cases[] = {
        {{12, 3}, MoveDirection::Right}, {{-12, 3}, MoveDirection::Left}, {{2, 9}, MoveDirection::Up},
        {{2, -9}, MoveDirection::Down},  {{5, 5}, MoveDirection::None},   {{0, 0}, MoveDirection::None},
        {{-5, -5}, MoveDirection::None},
    };
    for (const Case& c : cases)
        EXPECT_EQ(LevelList::DirectionOf(c.delta), c.direction) << c.delta.x << "," << c.delta.y;
}

class LevelListScreen : public ::testing::Test {
protected:
    // The progress is stored before the scene is loaded, so that the screen starts from it.
    void StartAt(int currentChapter, int currentLevel, int passedChapter, int passedLevel) {
        game::CPlayerPrefs::SetInt(game::LevelManager::KEY_CURRENT_CHAPTER, currentChapter);
        game::CPlayerPrefs::SetInt(game::LevelManager::KEY_CURRENT_LEVEL, currentLevel);
        game::CPlayerPrefs::SetInt(game::LevelManager::KEY_PASSED_CHAPTER, passedChapter);
        game::CPlayerPrefs::SetInt(game::LevelManager::KEY_PASSED_LEVEL, passedLevel);
        game::CPlayerPrefs::SetInt(game::LevelManager::KEY_RECORD_VERSION, game::LevelManager::ClientRecordVersion);
        game::CPlayerPrefs::Save();
        world.Load("LevelList");
        list = world.Find("ListCanvas/Pages")->GetComponent<LevelList>();
        ASSERT_TRUE(list);
    }
    // Pages and levels count from 1 in node names, while CurIndex counts from 0, so chapter 2 is
    // Page2 but index 1.
    std::string Button(int page, int level) {
        return "ListCanvas/Pages/Content/Page" + std::to_string(page) + "/Grid/Level" + std::to_string(level);
    }
    // Which of the three button pictures a level's button shows.
    std::string Look(int page, int level) {
        // A page that has not been filled has no such node, which is reported as "missing" and so
        // differs from a button with an unexpected picture, "other".
        engine::GameObject* node = world.Find(Button(page, level));
        if (!node) return "missing";
        auto& res = world.engine().Get<engine::Resources>();
        auto sprite = node->GetComponent<engine::Image>()->sprite;
        // The picture is recognised by comparing handles, which relies on LoadSprite giving the
        // same sprite for the same path.
        for (const char* look : {"passed", "current", "locked"})
            if (sprite == res.LoadSprite(std::string("UI/LevelList/level_") + look)) return look;
        return "other";
    }
    // An absent label reads as an empty text, so a comparison fails plainly instead of following a
    // null pointer.
    std::string Number(int page, int level) {
        engine::GameObject* count = world.Find(Button(page, level) + "/Count");
        return count ? count->GetComponent<engine::Text>()->text : "";
    }
    // The path must exist. A node also counts as hidden when one of its parents is inactive.
    bool Shown(const std::string& path) { return world.Find(path)->activeInHierarchy(); }

    FrontEnd world;
    LevelList* list = nullptr;
};

TEST_F(LevelListScreen, ChapterTwoInProgressShowsPassedNextAndLockedLevels) {
    StartAt(2, 4, 1, 3);
    EXPECT_EQ(list->CurIndex, 1);
    EXPECT_EQ(list->pageCount, game::LevelManager::Instance().ChapterCount());
    EXPECT_EQ(world.Find("ListCanvas/TitlePlate/Title")->GetComponent<engine::Text>()->text,
              game::LevelManager::Instance().GetChapter(2)->Title);
    for (int level = 1; level <= 3; ++level) {
        EXPECT_EQ(Look(2, level), "passed") << level;
        // Adding a single zero is enough here, as the numbers stay below 10.
        EXPECT_EQ(Number(2, level), "0" + std::to_string(level));
    }
    EXPECT_EQ(Look(2, 4), "current");
    EXPECT_EQ(Number(2, 4), "04");
    for (int level = 5; level <= 10; ++level) EXPECT_EQ(Look(2, level), "locked") << level;
    // Only the shown page is filled; the others wait until they are turned to.
    EXPECT_EQ(Look(1, 1), "missing");
    EXPECT_EQ(Look(3, 1), "missing");

    world.Click("ListCanvas/ArrowLeft");
    // A turn has to finish before the next arrow click, because clicks during a move are ignored.
    world.Run(0.6);
    EXPECT_EQ(list->CurIndex, 0);
    for (int level = 1; level <= 10; ++level) EXPECT_EQ(Look(1, level), "passed") << level;
    world.Click("ListCanvas/ArrowRight");
    world.Run(0.6);
    world.Click("ListCanvas/ArrowRight");
    world.Run(0.6);
    EXPECT_EQ(list->CurIndex, 2);
    for (int level = 1; level <= 10; ++level) EXPECT_EQ(Look(3, level), "locked") << level;
}

// A new player starts on the first page, so the left arrow is hidden and the right one shown.
TEST_F(LevelListScreen, ArrowsHideAtTheEndsAndPagesMoveOneAtATime) {
    StartAt(1, 1, 0, 0);
    EXPECT_FALSE(Shown("ListCanvas/ArrowLeft"));
    EXPECT_TRUE(Shown("ListCanvas/ArrowRight"));
    const float start = world.Find("ListCanvas/Pages/Content")->transform().anchoredPosition.x;

    world.Click("ListCanvas/ArrowRight");
    world.Click("ListCanvas/ArrowRight");  // while the first move runs: ignored
    world.Run(0.6);
    EXPECT_EQ(list->CurIndex, 1);
    // One page is as wide as the default 1080 screen. Two clicks must move the content by one
    // width, not two.
    EXPECT_FLOAT_EQ(world.Find("ListCanvas/Pages/Content")->transform().anchoredPosition.x, start - 1080);
    EXPECT_TRUE(Shown("ListCanvas/ArrowLeft"));

    // Each round waits for its turn to finish, so the index grows by one per round until the last
    // page is reached.
    while (list->CurIndex < list->MaxIndex) {
        world.Click("ListCanvas/ArrowRight");
        world.Run(0.6);
    }
    EXPECT_TRUE(Shown("ListCanvas/ArrowLeft"));
    EXPECT_FALSE(Shown("ListCanvas/ArrowRight"));
    // Click invokes the handler without checking whether the button is visible, so this tests that
    // the list itself stops at the last page and does not rely on the hidden arrow.
    world.Click("ListCanvas/ArrowRight");
    world.Run(0.6);
    EXPECT_EQ(list->CurIndex, list->MaxIndex);
}

// Progress stands at 2/4, but the button of the passed level 2 must select 2/2. The selection
// changes at the click itself, before the Game scene has loaded.
TEST_F(LevelListScreen, APassedLevelButtonOpensThatLevel) {
    StartAt(2, 4, 1, 3);
    ASSERT_TRUE(world.Click(Button(2, 2)));
    EXPECT_EQ(game::LevelManager::Instance().CurrentChapter(), 2);
    EXPECT_EQ(game::LevelManager::Instance().CurrentLevel(), 2);
    world.Run(1.5);
    EXPECT_EQ(world.Scene(), "Game");
    EXPECT_EQ(world.Behaviour("List_click"), 1);
}

// Leaving by this button must be reported exactly once, as well as leading to Home.
TEST_F(LevelListScreen, TheBackButtonGoesHome) {
    StartAt(1, 1, 0, 0);
    ASSERT_TRUE(world.Click("ListCanvas/TopBar/Back"));
    world.Run(1.5);
    EXPECT_EQ(world.Scene(), "Home");
    EXPECT_EQ(world.Behaviour("List_head_back"), 1);
}

}  // namespace
