/*
 * Plays through the shipped scenes with injected taps and back keys and checks which scene each
 * transition ends in. An input starts a transition, an overlay in the persistent scene covers the
 * change, and Settle gives it time to end before the active scene is read. Anything about the
 * overlay itself has to be checked before Settle, because it is gone afterwards.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/sprite/Camera.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "game/GameSetup.h"
#include "game/levelplay/LevelManager.h"
#include "game/ui/dialogs/Dialog.h"
#include "game/ui/navigation/LevelTransition.h"
#include "game/ui/navigation/SceneNavigator.h"
#include "game/ui/navigation/TransitionHelper.h"
#include "tests/support/TestEngine.h"

namespace {

// The player's view of the shipped scenes: taps on buttons by their path and the back key.
class NavigationFlowTest : public ::testing::Test {
protected:
    NavigationFlowTest() {
        game::SetupGame(te.engine());
        EXPECT_TRUE(te->scenes().LoadSceneNow("Home"));
        te->RunFrames(1);
    }

    // Converts the centre of the node's rectangle from local to world to screen space and injects
    // a tap there. The tap goes to whatever lies on top at that point, which is what lets a test
    // show that a dialog blocks the screen behind it. A failed ASSERT leaves only this helper, so
    // the calling test goes on.
    void Tap(const std::string& path) {
        engine::GameObject* node = te->scenes().active().FindByPath(path);
        ASSERT_NE(node, nullptr) << path;
        engine::Vec2 centre = node->transform().rect().center();
        te->injector().Tap(engine::Camera::main()->WorldToScreenPoint(node->transform().TransformPoint(centre)));
        te->RunFrames(3);
    }
    void Back() {
        te->injector().Key(engine::Key::Back);
        te->RunFrames(2);
    }
    // Waits for the transition to finish and says where it ended.
    std::string Settle() {
        // The wait is fixed, and with no transition running the current scene is returned. An
        // unchanged name therefore does not tell whether a transition took place.
        te->Advance(3);
        return te->scenes().activeName();
    }
    // The overlay has to outlive the scene it covers, so it is looked up among the persistent
    // objects and not in the active scene.
    bool OverlayUp() { return te->scenes().persistent().FindByPath(game::TransitionHelper::OVERLAY_NAME) != nullptr; }

    casebook::test::TestEngine te;
};

TEST_F(NavigationFlowTest, ThePlayerWalksThroughEveryScreenAndBack) {
    Tap("Canvas/Buttons/LevelsButton");
    EXPECT_TRUE(OverlayUp());
    EXPECT_EQ(Settle(), "LevelList");
    EXPECT_FALSE(OverlayUp());

    Tap("Canvas/Buttons/Level2Button");
    engine::GameObject* overlay = te->scenes().persistent().FindByPath(game::TransitionHelper::OVERLAY_NAME);
    ASSERT_NE(overlay, nullptr);
    // The way into a level uses the overlay that carries the level card.
    EXPECT_NE(overlay->GetComponentInChildren<game::LevelTransition>(), nullptr);
    EXPECT_EQ(Settle(), "Game");

    Tap("Canvas/Buttons/QuizButton");
    EXPECT_EQ(Settle(), "NewModeGame");
    // This screen was entered from Game, yet back leads to Home, so the target is not simply the
    // previous screen.
    Back();
    EXPECT_EQ(Settle(), "Home");

    Tap("Canvas/Buttons/ChristmasButton");
    EXPECT_EQ(Settle(), "ChristmasHome");
    Tap("Canvas/Buttons/PlayButton");
    EXPECT_EQ(Settle(), "ChristmasGame");
    Tap("Canvas/BackButton");
    EXPECT_EQ(Settle(), "ChristmasHome");
    Back();
    EXPECT_EQ(Settle(), "Home");

    // The home screen has no back handling of its own yet.
    Back();
    EXPECT_EQ(Settle(), "Home");
    EXPECT_FALSE(OverlayUp());
}

TEST_F(NavigationFlowTest, GotoLevelStoresTheLevelBeforeTheFadeSoTheCardShowsIt) {
    game::SceneNavigator::GotoLevel(2, 5);
    game::LevelManager& levels = game::LevelManager::Instance();
    EXPECT_EQ(levels.CurrentChapter(), 2);
    EXPECT_EQ(levels.CurrentLevel(), 5);
    engine::GameObject* overlay = te->scenes().persistent().FindByPath(game::TransitionHelper::OVERLAY_NAME);
    ASSERT_NE(overlay, nullptr);
    // No frame has run since GotoLevel, so the fade is still at zero while the card already has
    // its texts. Storing the level later would leave the previous level on the card.
    EXPECT_EQ(overlay->Find("RawImage")->GetComponent<engine::Graphic>()->alpha(), 0);
    auto* card = overlay->GetComponentInChildren<game::LevelTransition>();
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->title->text, levels.GetChapter(2)->Title);
    EXPECT_EQ(card->subTitle->text, "Level 5");
    EXPECT_EQ(Settle(), "Game");
}

TEST_F(NavigationFlowTest, TheBackKeyClosesTheSampleDialogBeforeLeavingTheScreen) {
    Tap("Canvas/Buttons/SampleButton");
    ASSERT_TRUE(game::Dialog::HasDialogShowing());
    // Gives the dialog time to slide in, so that the following tap meets its final layout.
    te->Advance(0.7);
    // Taps on the screen behind the dialog are blocked by its dim background.
    Tap("Canvas/Buttons/LevelsButton");
    EXPECT_FALSE(OverlayUp());
    Back();
    // A closing dialog stops counting as showing within the two frames of Back, while its node is
    // expected to be gone only after another 0.7 s.
    EXPECT_FALSE(game::Dialog::HasDialogShowing());
    te->Advance(0.7);
    EXPECT_EQ(te->scenes().active().FindAllByName("SampleDialog").size(), 0u);
    EXPECT_EQ(Settle(), "Home");

    // The dialog's own close button closes it too.
    Tap("Canvas/Buttons/SampleButton");
    te->Advance(0.7);
    engine::GameObject* dialog = te->scenes().active().FindByPath("SampleDialog");
    ASSERT_NE(dialog, nullptr);
    Tap("SampleDialog/panel/Close");
    te->Advance(0.7);
    EXPECT_FALSE(game::Dialog::HasDialogShowing());
    EXPECT_EQ(te->scenes().active().FindAllByName("SampleDialog").size(), 0u);
}

}  // namespace
