/*
 * Checks that loading shows one shared overlay: a repeated start reuses it, the back key leaves it
 * open and a single end call releases it. The tests compare the static current pointer with a
 * count of overlay components in the active scene, since a correct pointer alone would not reveal
 * a second overlay.
 */
#include "game/ui/dialogs/LoadingDialog.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "tests/game/ui/UiTestAssets.h"

using game::Dialog;
using game::LoadingDialog;

namespace {

int Overlays(engine::Engine& e) {
    int n = 0;
    e.scenes().active().ForEachNode([&](engine::GameObject& g) { n += g.GetComponent<LoadingDialog>() != nullptr; });
    return n;
}

TEST(LoadingDialogTest, StartingTwiceOpensOneOverlayThatTheBackKeyCannotClose) {
    casebook::test::UiAssets assets;
    LoadingDialog::StartLoading();
    LoadingDialog::StartLoading();
    Dialog* overlay = LoadingDialog::Current();
    ASSERT_NE(overlay, nullptr);
    EXPECT_NE(dynamic_cast<LoadingDialog*>(overlay), nullptr);
    EXPECT_EQ(Overlays(assets.engine()), 1);

    assets->Advance(1);
    // The call reports success although the overlay stays open, so the key press counts as
    // handled.
    EXPECT_TRUE(Dialog::TryCloseDialog());
    EXPECT_TRUE(Dialog::TryCloseDialog());
    assets->Advance(1);
    EXPECT_EQ(LoadingDialog::Current(), overlay);
    EXPECT_EQ(Dialog::OpenDialogs(), std::vector<Dialog*>{overlay});

    LoadingDialog::EndLoading();
    EXPECT_EQ(LoadingDialog::Current(), nullptr);
    // Two starts needed one end, so starts are not counted, and an end with nothing open has to be
    // harmless.
    LoadingDialog::EndLoading();
    assets->Advance(0.7);
    EXPECT_EQ(Overlays(assets.engine()), 0);
    EXPECT_FALSE(Dialog::HasDialogShowing());
}

TEST(LoadingDialogTest, AnOverlayThatWentWithItsSceneNoLongerCounts) {
    casebook::test::UiAssets assets;
    assets.Write("Scenes/Empty.json", R"({"format": 1, "name": "Empty", "children": [{"name": "Nothing"}]})");
    LoadingDialog::StartLoading();
    ASSERT_NE(LoadingDialog::Current(), nullptr);
    // The scene load takes the overlay away without EndLoading. If the current pointer still
    // counted it, the next StartLoading would open nothing.
    ASSERT_TRUE(assets->scenes().LoadSceneNow("Empty"));
    assets->RunFrames(1);
    EXPECT_EQ(LoadingDialog::Current(), nullptr);
    LoadingDialog::StartLoading();
    EXPECT_NE(LoadingDialog::Current(), nullptr);
    EXPECT_EQ(Overlays(assets.engine()), 1);
}

}  // namespace
