/*
 * Loads the layouts that ship with the game and checks that they parse, that the fields the code
 * relies on are wired up, and that dialogs and scenes built from them behave. Templates are found
 * by scanning asset folders, so a new file there is covered without a change here. The later tests
 * need the game setup from the fixture, and those about transitions also load Home first, because
 * its loader creates the persistent services.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/res/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Graphic.h"
#include "game/GameSetup.h"
#include "game/levelplay/LevelManager.h"
#include "game/ui/dialogs/Dialog.h"
#include "game/ui/dialogs/DialogUtil.h"
#include "game/ui/dialogs/LoadingDialog.h"
#include "game/ui/dialogs/SampleDialog.h"
#include "game/ui/navigation/DontDestroyLoader.h"
#include "game/ui/navigation/LevelTransition.h"
#include "game/ui/navigation/SceneNavigator.h"
#include "game/ui/navigation/TransitionHelper.h"
#include "tests/support/TestEngine.h"

namespace {

// Resource paths of every template in an assets folder.
std::vector<std::string> TemplatesIn(const std::string& folder) {
    std::vector<std::string> paths;
    // Builds the path that the resource loader expects, relative to the assets folder and without
    // extension: ButtonPrimary.json in Prefabs/UI becomes "Prefabs/UI/ButtonPrimary". Subfolders
    // are not entered, the order is unspecified, and a missing folder throws.
    for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::path(CASEBOOK_ASSETS_DIR) / folder))
        if (entry.path().extension() == ".json") paths.push_back(folder + "/" + entry.path().stem().string());
    return paths;
}

class ShippedLayoutsTest : public ::testing::Test {
protected:
    ShippedLayoutsTest() { game::SetupGame(te.engine()); }
    casebook::test::TestEngine te;
};

TEST_F(ShippedLayoutsTest, EveryBuildingBlockDialogOverlayServiceAndSceneLoads) {
    std::vector<std::string> all;
    for (const char* folder : {"Prefabs/UI", "Prefabs/Transition", "Prefabs/Services", "Scenes"})
        for (const std::string& path : TemplatesIn(folder)) all.push_back(path);
    // These two are named one by one, so another dialog outside the scanned folders has to be
    // added here.
    all.push_back("Dialogs/SampleDialog");
    all.push_back("Dialogs/LoadingPanel");
    // Without a lower bound, a scan that found hardly anything would pass the loop below
    // unnoticed.
    EXPECT_GE(all.size(), 20u);
    auto& resources = te->Get<engine::Resources>();
    for (const std::string& path : all) {
        SCOPED_TRACE(path);
        // A failed expectation does not stop the loop, so one run names each broken template
        // through the trace.
        EXPECT_NO_THROW(resources.LoadPrefabOrThrow(path));
    }
}

TEST_F(ShippedLayoutsTest, ButtonsAreNineSlicedAndCarryTheirOwnWords) {
    for (const char* block : {"Prefabs/UI/ButtonPrimary", "Prefabs/UI/ButtonSecondary", "Prefabs/UI/ButtonDanger"}) {
        SCOPED_TRACE(block);
        engine::GameObject* button = engine::GameObject::Instantiate(*te->Get<engine::Resources>().LoadPrefab(block));
        auto* image = button->GetComponent<engine::Image>();
        ASSERT_NE(image, nullptr);
        // Slicing keeps the corners of the sprite undistorted when a layout stretches the button.
        EXPECT_EQ(image->type, engine::ImageType::Sliced);
        ASSERT_NE(image->sprite, nullptr);
        EXPECT_NE(button->GetComponent<engine::Button>(), nullptr);
        EXPECT_NE(button->Find("Label")->GetComponent<engine::Text>()->font, nullptr);
    }
    game::Dialog* sample = game::DialogUtil::ShowDialog("SampleDialog");
    ASSERT_NE(sample, nullptr);
    EXPECT_EQ(sample->panel->Find("Confirm/Label")->GetComponent<engine::Text>()->text, "CONTINUE");
    EXPECT_EQ(sample->panel->Find("Buttons/Cancel/Label")->GetComponent<engine::Text>()->text, "CANCEL");
    EXPECT_EQ(sample->panel->Find("Ribbon/Title")->GetComponent<engine::Text>()->text, "SAMPLE");
    EXPECT_EQ(sample->panel->Find("Counters/Coins/Value")->GetComponent<engine::Text>()->text, "1,250");
}

TEST_F(ShippedLayoutsTest, TheSampleDialogShowsItsContextAndConfirmsAfterTheSlideOut) {
    int confirmed = 0;
    game::SampleDialogContext context;
    context.title = "CASE CLOSED";
    context.message = "The culprit is known.";
    context.onConfirm = [&] { ++confirmed; };
    auto* dialog = dynamic_cast<game::SampleDialog*>(game::DialogUtil::ShowDialogWithContext("SampleDialog", context));
    ASSERT_NE(dialog, nullptr);
    // The texts are compared before a frame has run, so the context must be applied while the
    // dialog is being shown.
    EXPECT_EQ(dialog->titleText->text, "CASE CLOSED");
    EXPECT_EQ(dialog->messageText->text, "The culprit is known.");
    EXPECT_EQ(dialog->GetComponent<engine::Canvas>()->sortLayer, engine::SortLayer::Dialog);
    te->Advance(0.7);
    // Calls the handler directly, without a tap. The callback has to wait for the slide-out: still
    // 0 right after the click, 1 after another 0.7 s.
    dialog->confirmButton->onClick.Invoke();
    EXPECT_EQ(confirmed, 0);
    te->Advance(0.7);
    EXPECT_EQ(confirmed, 1);
    EXPECT_FALSE(game::Dialog::HasDialogShowing());
}

TEST_F(ShippedLayoutsTest, TheLoadingPanelIsALoadingDialogWithASpinnerThatTurnsWhileTimeIsFrozen) {
    // Frozen before the overlay opens, so a spinner driven by scaled time would not turn at all.
    te->time().timeScale = 0;
    game::LoadingDialog::StartLoading();
    auto* overlay = dynamic_cast<game::LoadingDialog*>(game::LoadingDialog::Current());
    ASSERT_NE(overlay, nullptr);
    ASSERT_TRUE(overlay->spinner);
    // With no opening animation there is no slide to wait for, so the rotation can be measured at
    // once.
    EXPECT_FALSE(overlay->IsWithAnim);
    float before = overlay->spinner->transform().localRotation;
    te->Advance(0.25);
    // A quarter of a second turns it by -90 degrees, a full turn per second. The tolerance of 2
    // allows for the length of a frame.
    EXPECT_NEAR(overlay->spinner->transform().localRotation, before - 90, 2);
}

TEST_F(ShippedLayoutsTest, EverySceneMakesTheTransitionHelperOnceAndKeepsIt) {
    ASSERT_TRUE(te->scenes().LoadSceneNow("Home"));
    EXPECT_TRUE(game::DontDestroyLoader::isLoaded());
    game::TransitionHelper* helper = game::TransitionHelper::Instance();
    ASSERT_NE(helper, nullptr);
    // Living in the persistent scene is what keeps the helper through the scene loads below.
    EXPECT_EQ(helper->gameObject()->scene(), &te->scenes().persistent());
    EXPECT_TRUE(helper->plainOverlay);
    EXPECT_TRUE(helper->levelOverlay);
    // Taken after the first load as the reference. A scene that created the services again would
    // raise the number of persistent roots.
    const size_t services = te->scenes().persistent().rootCount();
    // Ends with Home, the scene that created the services, so coming back to it is covered as
    // well.
    for (const char* scene : {"LevelList", "Game", "NewModeGame", "ChristmasHome", "ChristmasGame", "Home"}) {
        SCOPED_TRACE(scene);
        ASSERT_TRUE(te->scenes().LoadSceneNow(scene));
        // Gives the loaded scene a frame to run, so that duplicates it creates would be there to
        // count.
        te->RunFrames(1);
        EXPECT_EQ(game::TransitionHelper::Instance(), helper);
        EXPECT_EQ(te->scenes().persistent().rootCount(), services);
    }
}

TEST_F(ShippedLayoutsTest, GotoLevelStoresTheLevelBeforeTheFadeSoTheCardShowsIt) {
    ASSERT_TRUE(te->scenes().LoadSceneNow("Home"));
    // Level and overlay are checked with no frame in between, so GotoLevel must store both numbers
    // and fill the card before it returns.
    game::SceneNavigator::GotoLevel(2, 5);
    game::LevelManager& levels = game::LevelManager::Instance();
    EXPECT_EQ(levels.CurrentChapter(), 2);
    EXPECT_EQ(levels.CurrentLevel(), 5);
    engine::GameObject* overlay = te->scenes().persistent().FindByPath(game::TransitionHelper::OVERLAY_NAME);
    ASSERT_NE(overlay, nullptr);
    // Zero shows that the fade has not begun, so the texts below were set ahead of it.
    EXPECT_EQ(overlay->Find("RawImage")->GetComponent<engine::Graphic>()->alpha(), 0);
    auto* card = overlay->GetComponentInChildren<game::LevelTransition>();
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->title->text, levels.GetChapter(2)->Title);
    EXPECT_EQ(card->subTitle->text, "Level 5");
    te->Advance(3);
    EXPECT_EQ(te->scenes().activeName(), "Game");
}

}  // namespace
