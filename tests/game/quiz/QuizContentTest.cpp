#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/res/Resources.h"
#include "game/GameComponents.h"
#include "game/levelplay/LevelManager.h"
#include "game/quiz/NewModeAnswerDialog.h"
#include "tests/support/TestEngine.h"

namespace {

// The shipped quiz list must follow the story: a playable quiz level for every normal
// chapter, each with its explanation pages, and every kind of game at least once.
// Rebuild it with content/quiz/render.sh whenever the chapters change.
TEST(QuizContent, EveryChapterHasAPlayableQuizLevelWithItsExplanation) {
    casebook::test::TestEngine test;
    game::RegisterGameComponents();
    auto& levels = game::LevelManager::Instance();
    ASSERT_TRUE(levels.LoadError().empty()) << levels.LoadError();
    for (const auto& e : levels.NewModeLoadErrors()) ADD_FAILURE() << e;
    ASSERT_GE(levels.NewModeLevelCount(), levels.ChapterCount());
    std::set<game::LevelGameType> types;
    for (int order = 1; order <= levels.NewModeLevelCount(); ++order) {
        auto info = levels.GetNewModeLevelInfo(order);
        ASSERT_NE(info, nullptr) << order;
        SCOPED_TRACE(info->Question);
        types.insert(info->GameType);
        EXPECT_FALSE(info->Question.empty());
        EXPECT_GE(info->AnswerText.size(), 2u);
        engine::GameObject* answer =
            test->Get<engine::Resources>().LoadPrefab(game::NewModeLevelInfo::AnswerPath(info->Id));
        ASSERT_NE(answer, nullptr);
        auto* pages = answer->GetComponentInChildren<game::AnswerController>(true);
        ASSERT_NE(pages, nullptr);
        EXPECT_EQ(pages->pages.size(), info->AnswerText.size());
    }
    EXPECT_EQ(types.size(), 3u);
}

}  // namespace
