/*
 * Tests the case file dialog in its two views: the opening one, shown before a chapter is played,
 * and the closing one, shown afterwards. StoryWorld supplies two made-up chapters and the player's
 * progress, and Show builds the dialog from them. The tests then read its nodes, move the clock to
 * follow the animations, and press its buttons to see where they lead. Progress must be set with
 * PassUpTo before the dialog is opened, since it decides how the clues are drawn.
 */
#include "game/story/CaseInfoDialog.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/gfx/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/foundation/GameEvents.h"
#include "game/story/ClueSlotFiller.h"
#include "game/ui/WinDialog.h"
#include "game/ui/dialogs/Dialog.h"
#include "tests/game/story/StoryWorld.h"

namespace {

using casebook::test::StoryWorld;
using game::CaseInfoDialog;

// Two chapters: the first with five clues on its levels 1, 2, 4, 5 and 6, the second with three.
std::vector<StoryWorld::Chapter> Chapters() {
    // Levels without clues are listed too, because progress is counted in levels and not in clues.
    return {
        {"The Hartwell Key",
         "hartwell_key",
         {{1, {"brass_key"}},
          {2, {"burnt_candle"}},
          {3, {}},
          {4, {"silk_top_hat"}},
          {5, {"brass_button"}},
          {6, {"lone_glove"}},
          {7, {}},
          {8, {}},
          {9, {}},
          {10, {}}},
         "The brass key vanished.",
         "Oliver Hartwell, the nephew"},
        {"The Harvest Fair",
         "harvest_pumpkin",
         {{11, {"prize_pumpkin"}},
          {12, {"corn_cob"}},
          {13, {"straw_hat"}},
          {14, {}},
          {15, {}},
          {16, {}},
          {17, {}},
          {18, {}},
          {19, {}},
          {20, {}}}},
    };
}

// What each slot shows: 'F' a framed clue, 'S' the dark shape of a clue, '-' a hidden slot.
std::string Slots(const CaseInfoDialog& dialog) {
    std::string out;
    for (const auto& ref : dialog.cluesImages) {
        engine::GameObject* slot = ref.Get();
        // Hidden slots are sorted out first, so the lookups below run on visible ones.
        if (!slot->activeSelf()) {
            out += '-';
        } else if (slot->Find(game::ClueSlotFiller::FRAME_NODE)) {
            out += 'F';
        } else {
            // The clue is a direct child of the slot when there is no frame; in a framed slot it
            // sits under the frame. A silhouette needs both the dark colour and a sprite ending in
            // "_shape". With one of them missing the slot reads '?', which matches no expected
            // string.
            auto* clue = slot->Find(game::ClueSlotFiller::CLUE_NODE)->GetComponent<engine::Image>();
            const bool shape = clue->sprite && clue->sprite->name.ends_with("_shape");
            out += clue->color == game::ClueSlotFiller::SILHOUETTE && shape ? 'S' : '?';
        }
    }
    return out;
}

class CaseInfoDialogTest : public ::testing::Test {
protected:
    // The defaults describe a plain view: no delay, no cheat flag and not the end of a chapter.
    CaseInfoDialog* Open(int chapter, bool isStart, float delay = 0, bool cheat = false, bool end = false) {
        CaseInfoDialog* dialog = CaseInfoDialog::Show(chapter, isStart, delay, cheat, end);
        EXPECT_NE(dialog, nullptr);
        return dialog;
    }
    StoryWorld world{Chapters()};
};

TEST_F(CaseInfoDialogTest, TheOpeningViewOfAFreshChapterFramesEveryClueAndGivesTheMission) {
    CaseInfoDialog* dialog = Open(1, true, 0.65f);
    // There are six slots and the chapter has five clues, so the last slot is hidden.
    EXPECT_EQ(Slots(*dialog), "FFFFF-");
    // The chapter name is stored in mixed case and shown in capitals.
    EXPECT_EQ(dialog->tile->text, "THE HARTWELL KEY");
    EXPECT_TRUE(dialog->mission->activeSelf());
    EXPECT_EQ(dialog->missionText->text, "The brass key vanished.");
    EXPECT_FALSE(dialog->caseClosed->activeSelf());
    EXPECT_FALSE(dialog->topBanner->activeSelf());
    auto* frame = dialog->cluesImages[0]->Find("Frame")->GetComponent<engine::Image>();
    auto* clue = dialog->cluesImages[0]->Find("Frame/Clue");
    EXPECT_EQ(frame->sprite, dialog->doneClueBgSprite);
    EXPECT_EQ(clue->transform().size(), (engine::Vec2{267, 286}));
    EXPECT_NE(clue->GetComponent<engine::Image>()->sprite, nullptr);
}

TEST_F(CaseInfoDialogTest, TheOpeningViewHidesTheLevelAtOnceAndSlidesInAfterItsDelay) {
    CaseInfoDialog* dialog = Open(1, true, 0.65f);
    // The panel starts one slide distance below its resting place, so adding that distance to the
    // starting position gives the height it should end at.
    const float restY = dialog->panel->transform().anchoredPosition.y + dialog->SlideDistance();
    EXPECT_FLOAT_EQ(dialog->background->alpha(), 1);
    // 0.6 s is still inside the delay of 0.65 s: the background covers the level fully and the
    // panel is still far below its resting place.
    world->Advance(0.6);
    EXPECT_FLOAT_EQ(dialog->background->alpha(), 1);
    EXPECT_LT(dialog->panel->transform().anchoredPosition.y, restY - 100);
    // At 1.3 s the slide is over and the background has faded from opaque to its normal alpha.
    world->Advance(0.7);
    EXPECT_NEAR(dialog->panel->transform().anchoredPosition.y, restY, 0.5f);
    EXPECT_NEAR(dialog->background->alpha(), game::Dialog::SHOWN_BACKGROUND_ALPHA, 1e-3);
}

// Passing three levels finds two clues, since level 3 has none. The views are mirror images: the
// opening one darkens what was found and frames the rest, while the closing one frames what was
// found and darkens the rest.
TEST_F(CaseInfoDialogTest, ReplayingAHalfFinishedChapterDarkensTheCluesAlreadyFound) {
    world.PassUpTo(1, 3);
    CaseInfoDialog* opening = Open(1, true);
    EXPECT_EQ(Slots(*opening), "SSFFF-");  // the clues of levels 1 to 3 are silhouettes
    // An unframed clue has no "Frame" parent, hence the shorter path, but it keeps the size it has
    // inside a frame.
    auto* clue = opening->cluesImages[0]->Find("Clue");
    EXPECT_EQ(clue->transform().size(), (engine::Vec2{267, 286}));
    CaseInfoDialog* closing = Open(1, false);
    EXPECT_EQ(Slots(*closing), "FFSSS-");
}

TEST_F(CaseInfoDialogTest, TheClosingViewOfAFinishedChapterFramesEverythingAndSlamsTheStamp) {
    world.PassUpTo(1, 10);
    CaseInfoDialog* dialog = Open(1, false, 0, false, true);
    EXPECT_EQ(Slots(*dialog), "FFFFF-");
    EXPECT_FALSE(dialog->mission->activeSelf());
    EXPECT_TRUE(dialog->caseClosed->activeSelf());
    EXPECT_TRUE(dialog->topBanner->activeSelf());
    EXPECT_EQ(dialog->culpritText->text, "Oliver Hartwell, the nephew");
    EXPECT_EQ(dialog->fileCover->sprite, dialog->doneBackgroundSprite);
    engine::Image* stamp = dialog->passed.Get();
    // The stamp is active from the start but fully transparent and three times its size, so it
    // cannot be seen until it lands.
    EXPECT_TRUE(stamp->gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(stamp->alpha(), 0);
    EXPECT_FLOAT_EQ(stamp->transform().localScale.x, 3);
    world->Advance(0.55);  // still sliding in
    EXPECT_FLOAT_EQ(stamp->transform().localScale.x, 3);
    // 0.75 s after opening, the stamp has shrunk to normal size and is fully opaque. It waits for
    // the slide, as the unchanged scale at 0.55 s shows.
    world->Advance(0.2);
    EXPECT_FLOAT_EQ(stamp->transform().localScale.x, 1);
    EXPECT_FLOAT_EQ(stamp->alpha(), 1);
    // The opening view of a finished chapter darkens everything.
    EXPECT_EQ(Slots(*Open(1, true)), "SSSSS-");
}

TEST_F(CaseInfoDialogTest, AChapterOfThreeCluesMovesTheRowAndTextsDown) {
    // Index 0 holds the values of the chapter with five clues and index 1 those of the chapter
    // with three. Y grows upwards, so a positive difference below means that the second chapter
    // sits lower.
    float rowY[2], missionY[2], closedY[2];
    for (int chapter : {1, 2}) {
        CaseInfoDialog* dialog = Open(chapter, true);
        rowY[chapter - 1] = dialog->cluesRow->transform().anchoredPosition.y;
        missionY[chapter - 1] = dialog->mission->transform().anchoredPosition.y;
        // The closing text is hidden in the opening view, but its position is set there as well,
        // so it can be compared without opening the other view.
        closedY[chapter - 1] = dialog->caseClosed->transform().anchoredPosition.y;
        if (chapter == 2) {
            EXPECT_EQ(Slots(*dialog), "FFF---");
        }
    }
    EXPECT_FLOAT_EQ(rowY[0] - rowY[1], 50);
    EXPECT_FLOAT_EQ(missionY[0] - missionY[1], 30);
    EXPECT_FLOAT_EQ(closedY[0] - closedY[1], 30);
}

TEST_F(CaseInfoDialogTest, ContinueResumesTheLevelFromTheOpeningViewOnceItHasClosed) {
    int resumed = 0;
    // The listener keeps a reference to the local counter, so it has to be removed before the test
    // returns.
    game::GameEvents::GameResumeEvent().Add(this, std::function<void()>([&] { ++resumed; }));
    CaseInfoDialog* dialog = Open(1, true);
    world->Advance(0.7);
    dialog->continueButton->onClick.Invoke();
    dialog->continueButton->onClick.Invoke();  // a second tap while it closes changes nothing
    // The dialog takes between 0.5 and 0.7 s to close, and the resume event waits for that. Two
    // taps still give one event.
    world->Advance(0.5);
    EXPECT_EQ(resumed, 0);
    world->Advance(0.2);
    EXPECT_EQ(resumed, 1);
    EXPECT_TRUE(game::Dialog::OpenDialogs().empty());
    game::GameEvents::GameResumeEvent().RemoveAll(this);
}

// Show was given a chapter but no level, so level 10 in the win dialog stands for the whole
// chapter. The cheat and chapter end flags must arrive unchanged.
TEST_F(CaseInfoDialogTest, ContinueFromTheClosingViewOpensTheWinDialogForTheWholeChapter) {
    world.PassUpTo(1, 10);
    CaseInfoDialog* dialog = Open(1, false, 0, true, true);
    world->Advance(0.7);
    dialog->continueButton->onClick.Invoke();
    world->Advance(0.7);
    auto open = game::Dialog::OpenDialogs();
    ASSERT_EQ(open.size(), 1u);
    auto* win = dynamic_cast<game::WinDialog*>(open[0]);
    ASSERT_NE(win, nullptr);
    EXPECT_EQ(win->context().Chapter(), 1);
    EXPECT_EQ(win->context().Level(), 10);
    EXPECT_TRUE(win->context().IsVideoAdCheat());
    EXPECT_TRUE(win->context().IsChapterEnd());
}

TEST_F(CaseInfoDialogTest, TheBackKeyAndTheLevelListButtonLeaveForTheLevelListWithoutResuming) {
    int resumed = 0;
    game::GameEvents::GameResumeEvent().Add(this, std::function<void()>([&] { ++resumed; }));
    for (bool isStart : {true, false}) {
        for (bool viaButton : {false, true}) {
            // Each pass starts from Home again. Otherwise the LevelList scene left by the pass
            // before would satisfy the check even if nothing happened.
            world->scenes().LoadSceneNow("Home");
            CaseInfoDialog* dialog = Open(1, isStart);
            world->Advance(0.7);
            if (viaButton) {
                dialog->levelListButton->onClick.Invoke();
            } else {
                // This call stands for the back key; both ways out must end in the same scene.
                EXPECT_TRUE(game::Dialog::TryCloseDialog());
            }
            world->Advance(1.5);
            EXPECT_EQ(world->scenes().activeName(), "LevelList") << isStart << viaButton;
        }
    }
    EXPECT_EQ(resumed, 0);
    game::GameEvents::GameResumeEvent().RemoveAll(this);
}

TEST_F(CaseInfoDialogTest, TheContinueButtonBlinksOnRealTimeWhileTheGameIsPaused) {
    CaseInfoDialog* dialog = Open(1, true);
    world->Advance(0.7);
    // A blink driven by scaled time would freeze here, and the alpha would stay at one value.
    world->time().timeScale = 0;
    auto* group = dialog->continueButton->GetComponent<engine::CanvasGroup>();
    ASSERT_NE(group, nullptr);
    // Both trackers start at the opposite end of the range, so the first sample replaces them or
    // equals them.
    float lowest = 1, highest = 0;
    for (int i = 0; i < 300; ++i) {  // two whole blinks of 2.4 s
        world->RunFrames(1);
        lowest = std::min(lowest, group->alpha);
        highest = std::max(highest, group->alpha);
    }
    EXPECT_LT(lowest, 0.15f);
    EXPECT_GT(highest, 0.95f);
    // Scaled time is switched back on so that the pause does not outlast this test.
    world->time().timeScale = 1;
}

}  // namespace
