/*
 * Checks what follows the last level of a chapter: a verdict question, an ending scene or the
 * closing case file, tried in that order. ShowEndingOrChoiceAnswer picks the first one whose
 * conditions hold, and Showing reports what the player then sees. Keyword, bundle, referral answer
 * and progress have to be in place before that call, since they steer the choice. Further tests
 * follow an ending, left alone or tapped away, until the win dialog opens.
 */
#include "game/story/ChapterEndPresenter.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "game/story/CaseInfoDialog.h"
#include "game/story/ChoiceAnswer.h"
#include "game/story/ChoiceAnswerDialog.h"
#include "game/story/StoryEnding.h"
#include "game/ui/WinDialog.h"
#include "game/ui/dialogs/Dialog.h"
#include "tests/game/story/StoryWorld.h"

namespace {

using casebook::test::StoryWorld;
using game::ChapterEndPresenter;

// Chapter 1 ends on level 7, which ships an ending scene; chapter 2 ends on level 20,
// which has none. Chapter 3 names a verdict question the bundle does not hold.
std::vector<StoryWorld::Chapter> Chapters() {
    // The order of the ids is the order of play, so a list that ends in 7 makes level 7 the tenth
    // of its chapter. That is why the tests pass level 10 and expect End007. The list must not be
    // empty, because its first level receives the clue.
    auto levels = [](std::vector<int> ids) {
        std::vector<StoryWorld::Level> out;
        for (int id : ids) out.push_back({id, {}});
        out.front().clues = {"brass_key"};
        return out;
    };
    return {
        {"The Hartwell Key", "hartwell_key", levels({1, 2, 3, 4, 5, 6, 8, 9, 10, 7})},
        {"The Harvest Fair", "harvest_pumpkin", levels({11, 12, 13, 14, 15, 16, 17, 18, 19, 20})},
        {"No Question", "003", levels({21, 22, 23, 24, 25, 26, 27, 29, 30, 28})},
    };
}

// An open dialog wins over an ending behind it, and the last one in the list counts as the front
// one.
std::string Showing(StoryWorld& world) {
    auto open = game::Dialog::OpenDialogs();
    if (!open.empty()) return open.back()->gameObject()->name();
    engine::Scene& scene = world->scenes().active();
    for (size_t i = 0; i < scene.rootCount(); ++i) {
        engine::GameObject* root = scene.GetRoot(i);
        // An ending that is already being destroyed no longer counts as shown, even if it is still
        // among the roots.
        if (root->GetComponent<game::StoryEnding>() && !root->isDestroying()) return root->name();
    }
    return "nothing";
}

// The chapter text is used exactly as given, so "003" and "3" name different assets. Level numbers
// are padded to three digits: 9 becomes 009.
TEST(ChapterEndPresenter, NamesFollowTheChapterTextAndTheLevelNumber) {
    EXPECT_EQ(ChapterEndPresenter::ChoiceAssetName("003"), "Choice_003");
    EXPECT_EQ(ChapterEndPresenter::ChoiceAssetName("3"), "Choice_3");
    EXPECT_EQ(ChapterEndPresenter::ChoiceAssetName("hartwell_key"), "Choice_hartwell_key");
    EXPECT_EQ(ChapterEndPresenter::EndingResource(9), "End/End009");
    EXPECT_EQ(ChapterEndPresenter::EndingResource(120), "End/End120");
}

// The bundle is loaded, so the missing keyword is the reason why no question appears.
TEST(ChapterEndPresenter, WithoutAKeywordTheEndingPlaysAndThenTheWinDialogOpens) {
    StoryWorld world(Chapters());
    ASSERT_TRUE(world.LoadBundle("choiceanswer"));
    world.PassUpTo(1, 10);
    ASSERT_TRUE(ChapterEndPresenter::ShowEndingOrChoiceAnswer(1, 10, true, true));
    EXPECT_EQ(Showing(world), "End007");
    // Without a tap the ending is still up after 8 s and has closed itself by 9.5 s. The flags
    // passed at the start then turn up in the win dialog.
    world->Advance(8.0);
    EXPECT_EQ(Showing(world), "End007");
    world->Advance(1.5);
    auto open = game::Dialog::OpenDialogs();
    ASSERT_EQ(open.size(), 1u);
    auto* win = dynamic_cast<game::WinDialog*>(open[0]);
    ASSERT_NE(win, nullptr);
    EXPECT_EQ(win->context().Chapter(), 1);
    EXPECT_EQ(win->context().Level(), 10);
    EXPECT_TRUE(win->context().IsVideoAdCheat());
    EXPECT_TRUE(win->context().IsChapterEnd());
}

TEST(ChapterEndPresenter, ATapClosesTheEndingOnlyAfterItsPayoffAndFadesItOutFirst) {
    StoryWorld world(Chapters());
    world.PassUpTo(1, 10);
    const double shown = world->time().time();
    ChapterEndPresenter::ShowEndingOrChoiceAnswer(1, 10, false, true);
    // Taps while the story text types and before the stamp lands change nothing.
    for (double at : {0.1, 2.0, 3.5, 6.0}) {
        // Advances to a fixed moment after the start. The frames run after each tap also move the
        // clock, so plain steps would drift.
        world->Advance(shown + at - world->time().time());
        world->injector().Tap({540, 960});
        world->RunFrames(3);
        EXPECT_EQ(Showing(world), "End007") << at;
    }
    // The tap now comes about 7 s after the start: late enough to be accepted, and before the
    // ending would close by itself.
    world->Advance(1.0);
    world->injector().Tap({540, 960});
    world->RunFrames(3);
    EXPECT_EQ(Showing(world), "End007");  // fading out, still in front
    world->Advance(game::StoryEnding::CLOSE_SECONDS);
    EXPECT_EQ(Showing(world), "WinDialog");
}

// Three things lead to the question here: a keyword, a loaded bundle and an asset named after the
// chapter. The next test takes away one of them at a time.
TEST(ChapterEndPresenter, AKeywordPlayerGetsTheVerdictQuestion) {
    StoryWorld world(Chapters(), "harbor");
    ASSERT_TRUE(world.LoadBundle("choiceanswer"));
    world.PassUpTo(1, 10);
    ASSERT_TRUE(ChapterEndPresenter::ShowEndingOrChoiceAnswer(1, 10, false, true));
    ASSERT_EQ(Showing(world), "ChoiceAnswerDialog");
    auto* dialog = dynamic_cast<game::ChoiceAnswerDialog*>(game::Dialog::OpenDialogs().back());
    ASSERT_NE(dialog->question(), nullptr);
    EXPECT_EQ(dialog->question()->gameObject()->name(), "Choice_hartwell_key");
    // The question is placed inside the dialog's container, not beside the dialog in the scene.
    EXPECT_EQ(dialog->question()->gameObject()->parent(), dialog->container.Get());
    EXPECT_EQ(dialog->context().Level, 10);
}

// The fallbacks run in one direction: without a usable question the ending plays, and without an
// ending the closing case file opens. The call returns true in each of these cases, so its result
// does not tell which one was shown.
TEST(ChapterEndPresenter, EachMissingPieceFallsThroughToTheNext) {
    struct Case {
        const char* what;
        const char* keyword;
        bool quizReferral;
        bool loadBundle;
        int chapter;
        const char* expected;
    };
    const Case cases[] = {
        {"keyword, bundle not loaded yet: the ending", "harbor", false, false, 1, "End007"},
        {"keyword on the quiz referral path: the ending", "harbor", true, true, 1, "End007"},
        {"keyword, no ending either: the closing case file", "harbor", false, false, 2, "CaseInfoDialog"},
        {"no keyword, no ending: the closing case file", "", false, true, 2, "CaseInfoDialog"},
        {"no question in the bundle for the chapter: the ending", "harbor", false, true, 3, "End028"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        StoryWorld world(Chapters(), c.keyword);
        // The referral answer is scripted before anything is shown. With it, a keyword and a
        // loaded bundle are not enough to get the question.
        if (c.quizReferral) world.host->Answer("HostPlayerActivity", "getRfNewMode", 2);
        if (c.loadBundle) {
            ASSERT_TRUE(world.LoadBundle("choiceanswer"));
        }
        world.PassUpTo(c.chapter, 10);
        EXPECT_TRUE(ChapterEndPresenter::ShowEndingOrChoiceAnswer(c.chapter, 10, false, true));
        EXPECT_EQ(Showing(world), c.expected);
        if (std::string(c.expected) == "CaseInfoDialog") {
            auto* caseFile = dynamic_cast<game::CaseInfoDialog*>(game::Dialog::OpenDialogs().back());
            // The case file must be the closing view for the end of a chapter; the opening view
            // would be a dialog of the same name.
            EXPECT_FALSE(caseFile->context().IsStart);
            EXPECT_TRUE(caseFile->context().IsChapterEnd);
        }
    }
}

TEST(ChapterEndPresenter, AnEndingWithoutItsStoryEndingIsShownWithTheCaseFile) {
    // Adds an ending for level 20 that can be loaded but carries no StoryEnding component.
    StoryWorld world(Chapters(), "", {{"End/End020.json", R"({"format": 1, "name": "End020"})"}});
    world.PassUpTo(2, 10);
    EXPECT_TRUE(ChapterEndPresenter::ShowEndingOrChoiceAnswer(2, 10, false, true));
    EXPECT_EQ(Showing(world), "CaseInfoDialog");
    // Showing looks at dialogs first and would not reveal the ending, so its object is searched
    // for by name. It stays in the scene while the case file opens.
    EXPECT_FALSE(world->scenes().active().FindAllByName("End020").empty());
}

}  // namespace
