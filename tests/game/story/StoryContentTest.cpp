/*
 * Walks the real chapter catalogue and checks that the shipped story assets fit it. Asset names
 * are built from chapter and level data, so a chapter changed without its assets fails here and
 * not in play. A second test loads the shared story templates by path, which the chapter walk
 * doesn't check by name.
 */
#include <gtest/gtest.h>

#include <fmt/format.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/res/AssetBundle.h"
#include "engine/res/Resources.h"
#include "game/GameComponents.h"
#include "game/levelplay/LevelManager.h"
#include "game/story/ChoiceAnswer.h"
#include "game/story/ClueSlotRules.h"
#include "game/story/StoryEnding.h"
#include "game/story/StoryTimeline.h"
#include "tests/support/TestEngine.h"

namespace {

// The shipped story content must follow the catalogue: every chapter (keyword ones too)
// needs a verdict question with a target for each of its clues, an ending for its last
// level and a synopsis for its first. Rebuild them with content/story/art/render.sh
// whenever the chapters change.
class StoryContentTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Templates refer to components by type name, so the types are registered before any test
        // loads one. If the catalogue can't be read, the failed assertion keeps the test body from
        // running.
        game::RegisterGameComponents();
        game::LevelManager::Instance().LoadLevelConfig135();
        ASSERT_TRUE(game::LevelManager::Instance().LoadError().empty()) << game::LevelManager::Instance().LoadError();
    }

    // Opens the bundle straight from its folder, with no wait for a background load. The fallback
    // lets it turn to the general resources; the result is null if the bundle can't be opened, and
    // callers must check it.
    std::shared_ptr<engine::AssetBundle> Bundle(const std::string& name) {
        auto& resources = test->Get<engine::Resources>();
        auto bundle = engine::AssetBundle::Open(resources.root() / "StreamingAssets/AssetBundles" / name, name);
        if (bundle) bundle->SetFallback(&resources);
        return bundle;
    }

    casebook::test::TestEngine test;
};

TEST_F(StoryContentTest, EveryChapterHasItsQuestionEndingAndSynopsis) {
    auto& levels = game::LevelManager::Instance();
    auto choices = Bundle("choiceanswer");
    auto synopses = Bundle("synopses");
    ASSERT_NE(choices, nullptr);
    ASSERT_NE(synopses, nullptr);
    // Without a lower bound, an empty catalogue would skip the loop and pass with nothing checked.
    ASSERT_GE(levels.ChapterCount(), 4);
    for (int c = 1; c <= levels.ChapterCount(); ++c) {
        auto chapter = levels.GetChapter(c);
        SCOPED_TRACE(chapter->Title);
        const size_t clues = game::ClueSlotRules::ChapterClues(*chapter).size();

        engine::GameObject* question = choices->LoadPrefab("Choice_" + chapter->EndChoice);
        ASSERT_NE(question, nullptr);
        auto* answer = question->GetComponent<game::ChoiceAnswer>();
        ASSERT_NE(answer, nullptr);
        // Clues are sent out by index, one target each, so the counts must be equal and not merely
        // large enough.
        EXPECT_EQ(answer->cluesTarget.size(), clues);
        // The answer counts from 1, so with three candidates 1, 2 and 3 are valid and 0 would mean
        // no candidate.
        EXPECT_GE(answer->answerOrder, 1);
        EXPECT_LE(answer->answerOrder, static_cast<int>(answer->choices.size()));
        EXPECT_TRUE(answer->wrongMarkPrefab && answer->correctMarkPrefab);

        // back() here and front() below need a chapter with at least one level. The ids are padded
        // to three digits: level 7 would give End/End007 and Synopsis_007.
        const int last = chapter->LevelList.back()->Id;
        engine::GameObject* ending = test->Get<engine::Resources>().LoadPrefab(fmt::format("End/End{:03}", last));
        ASSERT_NE(ending, nullptr) << "no ending for level " << last;
        EXPECT_NE(ending->GetComponent<game::StoryEnding>(), nullptr);
        EXPECT_NE(ending->GetComponent<game::StoryTimeline>(), nullptr);

        const int first = chapter->LevelList.front()->Id;
        engine::GameObject* synopsis = synopses->LoadPrefab(fmt::format("Synopsis_{:03}", first));
        ASSERT_NE(synopsis, nullptr) << "no synopsis for level " << first;
        auto* timeline = synopsis->GetComponent<game::StoryTimeline>();
        ASSERT_NE(timeline, nullptr);
        // The case file slides in 5.35 s after a synopsis starts: the card must be gone by then.
        EXPECT_LE(timeline->TotalLength(), 5.35f);
    }
}

TEST_F(StoryContentTest, EveryStoryTemplateLoads) {
    auto& resources = test->Get<engine::Resources>();
    // Paths are listed by hand, so a new template is covered only once it is added. A failed load
    // is reported with its path and the loop goes on to the rest.
    for (const char* path :
         {"Prefabs/ClueCollection", "Prefabs/Effects/ClueFireworks", "Prefabs/Effects/ClueBoom",
          "Prefabs/Effects/ChoiceWrongMark", "Prefabs/Effects/ChoiceCorrectMark", "Prefabs/Effects/ClueImage",
          "Prefabs/Effects/ClueFrame", "Prefabs/Effects/ClueFrameSmall"}) {
        SCOPED_TRACE(path);
        EXPECT_NO_THROW(resources.LoadPrefabOrThrow(path));
    }
}

}  // namespace
