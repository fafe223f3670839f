/*
 * Checks scene changes that happen behind a full-screen overlay: the layer fades in, the scene
 * loads once it is opaque, and the layer fades out and is destroyed. Tests start a change through
 * TransitionHelper or SceneNavigator, step the engine, and read the active scene, the image's
 * alpha and the overlays among the persistent scene's roots. The overlays live there so that they
 * outlast the scene being replaced. A fade needs the helper, which appears only after a scene with
 * the loader has started, so the fixture loads "A" and runs a frame first.
 */
#include "game/ui/navigation/TransitionHelper.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "game/ui/navigation/DontDestroyLoader.h"
#include "game/ui/navigation/LevelHooks.h"
#include "game/ui/navigation/LevelTransition.h"
#include "game/ui/navigation/SceneNavigator.h"
#include "tests/game/ui/UiTestAssets.h"

using game::LevelTransition;
using game::SceneNavigator;
using game::TransitionHelper;

namespace {

class TransitionHelperTest : public ::testing::Test {
protected:
    // The templates must be written before "A" is loaded, because the scene and the helper's
    // prefab come from them. The single frame lets the loader start and create the helper.
    TransitionHelperTest() {
        assets.AddNavigationTemplates();
        EXPECT_TRUE(assets->scenes().LoadSceneNow("A"));
        assets->RunFrames(1);
    }

    std::vector<engine::GameObject*> Overlays() {
        std::vector<engine::GameObject*> found;
        engine::Scene& persistent = assets->scenes().persistent();
        for (size_t i = 0; i < persistent.rootCount(); ++i)
            if (persistent.GetRoot(i)->name() == TransitionHelper::OVERLAY_NAME) found.push_back(persistent.GetRoot(i));
        return found;
    }
    // Gives null for no overlay and also for two or more, so a non-null result proves that there
    // is exactly one.
    engine::GameObject* Overlay() {
        auto all = Overlays();
        return all.size() == 1 ? all[0] : nullptr;
    }
    // The overlay must be alive and have the image child with a Graphic; nothing is checked on the
    // way.
    static float ImageAlpha(engine::GameObject* overlay) {
        return overlay->Find(TransitionHelper::IMAGE_NAME)->GetComponent<engine::Graphic>()->alpha();
    }
    std::string Scene() { return assets->scenes().activeName(); }
    double Now() { return assets->time().realtimeSinceStartup(); }
    // Runs frames until the named scene is active; false after two seconds without it.
    bool RunUntilScene(const std::string& name) {
        // 120 frames in two seconds means 60 frames per second. The loop stops at the first frame
        // with the right name, before the fade out has had time to run. If the scene is already
        // active, it runs no frame at all.
        for (int i = 0; i < 120 && Scene() != name; ++i) assets->RunFrames(1);
        return Scene() == name;
    }
    // Visits the whole persistent tree, not just its roots, and adds one for each node with a
    // helper. A second set of services would give 2.
    int Helpers() {
        int n = 0;
        assets->scenes().persistent().ForEachNode(
            [&](engine::GameObject& g) { n += g.GetComponent<TransitionHelper>() != nullptr; });
        return n;
    }

    casebook::test::UiAssets assets;
};

TEST_F(TransitionHelperTest, APlainTransitionFadesInLoadsAndFadesOut) {
    TransitionHelper* helper = TransitionHelper::Instance();
    ASSERT_NE(helper, nullptr);
    EXPECT_FALSE(TransitionHelper::IsTransitioning());
    helper->DoTransition("B");
    EXPECT_TRUE(TransitionHelper::IsTransitioning());
    engine::GameObject* overlay = Overlay();
    ASSERT_NE(overlay, nullptr);
    EXPECT_EQ(overlay->scene(), &assets->scenes().persistent());
    // The layout's image is opaque black, so it has to be cleared in the same call that creates
    // it, or the old scene would be covered at once.
    EXPECT_EQ(overlay->Find("RawImage")->GetComponent<engine::Graphic>()->color, engine::Color::Clear());

    // The fade takes 0.3 s. This point is halfway, and the next step reaches 0.15 + 0.12 = 0.27 s,
    // just short of the end. Two more frames of 1/60 s bring it to about 0.303 s, where the layer
    // is opaque and the load begins.
    assets->Advance(0.15);
    EXPECT_GT(ImageAlpha(overlay), 0.2f);
    EXPECT_LT(ImageAlpha(overlay), 1);
    assets->Advance(0.12);
    EXPECT_LT(ImageAlpha(overlay), 1);
    // The load starts once the layer is opaque.
    EXPECT_FALSE(assets->scenes().isLoading());
    assets->RunFrames(2);
    EXPECT_FLOAT_EQ(ImageAlpha(overlay), 1);
    EXPECT_EQ(Scene(), "A");
    EXPECT_TRUE(assets->scenes().isLoading());

    ASSERT_TRUE(RunUntilScene("B"));
    // The layer stays on top, opaque, while the old scene is replaced.
    EXPECT_FLOAT_EQ(ImageAlpha(overlay), 1);
    EXPECT_NE(assets->scenes().active().FindByPath("B"), nullptr);
    // The overlay is destroyed at the end of the fade, so the raw pointer must not be used after
    // that. The Ref can still be asked whether the object lives.
    engine::Ref<engine::GameObject> ref(overlay);
    assets->Advance(0.15);
    ASSERT_TRUE(ref.IsAlive());
    EXPECT_LT(ImageAlpha(overlay), 1);
    EXPECT_TRUE(TransitionHelper::IsTransitioning());
    // 0.15 + 0.2 = 0.35 s, past the 0.3 s fade out.
    assets->Advance(0.2);
    EXPECT_FALSE(ref.IsAlive());
    EXPECT_TRUE(Overlays().empty());
    EXPECT_FALSE(TransitionHelper::IsTransitioning());
}

TEST_F(TransitionHelperTest, ATransitionStartedWhileGameTimeIsFrozenCompletesAndTheNewSceneRunsGameTime) {
    assets->time().timeScale = 0;
    SceneNavigator::GotoLevelList();
    // The navigation call itself restores the scale, before any frame runs.
    EXPECT_EQ(assets->time().timeScale, 1);
    ASSERT_TRUE(RunUntilScene("LevelList"));
    double before = assets->time().time();
    assets->Advance(0.5);
    EXPECT_TRUE(Overlays().empty());
    EXPECT_GT(assets->time().time(), before + 0.4);
}

TEST_F(TransitionHelperTest, TheFadesRunOnRealTimeEvenWhenTheOldSceneFreezesGameTimeAgain) {
    SceneNavigator::GoHome();
    // Set after the navigation call, so a reset made inside that call cannot undo it. Fades
    // counted in game time would stand still here.
    assets->time().timeScale = 0;
    ASSERT_TRUE(RunUntilScene("Home"));
    assets->Advance(0.4);
    EXPECT_TRUE(Overlays().empty());
}

TEST_F(TransitionHelperTest, TheLevelCardStaysAboutTwiceAsLongAsItHadBeenShownAtTheLoad) {
    TransitionHelper::Instance()->DoTransitionForLevel("B");
    engine::GameObject* overlay = Overlay();
    ASSERT_NE(overlay, nullptr);
    LevelTransition* card = overlay->GetComponentInChildren<LevelTransition>();
    ASSERT_NE(card, nullptr);
    engine::Text* title = card->title.Get();
    double start = card->transitionStartTime();
    EXPECT_NEAR(start, Now(), 1e-9);

    ASSERT_TRUE(RunUntilScene("B"));
    assets->RunFrames(1);  // the routine sees the finished load in the next frame
    double shown = Now() - start;
    // The load waits for the opaque layer, so the card has been visible for longer than the fade
    // in by the time the load is done.
    EXPECT_GT(shown, TransitionHelper::PageTransitionDuration);
    engine::Ref<engine::GameObject> ref(overlay);

    // The card now waits for as long as it has already been shown. If shown is 0.4 s, the title is
    // still whole at 0.35 s and already leaving at 0.45 s.
    assets->Advance(shown - 0.05);
    EXPECT_FLOAT_EQ(title->alpha(), 1);
    EXPECT_FLOAT_EQ(ImageAlpha(overlay), 1);
    assets->Advance(0.1);
    EXPECT_LT(title->alpha(), 1);
    // The exit: 0.5 s of the title, the subtitle and the bar 0.1 s later; then the 0.3 s fade.
    assets->Advance(0.6);
    // The exit is now 0.05 + 0.6 = 0.65 s old. The title ended at 0.5 s and the subtitle at 0.6 s,
    // so the layer is only 0.05 s into its own fade and still alive. The next 0.35 s lead to 1.0
    // s, past the end at 0.9 s.
    EXPECT_FLOAT_EQ(title->alpha(), 0);
    EXPECT_FLOAT_EQ(title->transform().anchoredPosition.x, LevelTransition::EXIT_X);
    EXPECT_FLOAT_EQ(card->subTitle->alpha(), 0);
    ASSERT_TRUE(ref.IsAlive());
    EXPECT_LT(ImageAlpha(overlay), 1);
    assets->Advance(0.35);
    EXPECT_FALSE(ref.IsAlive());
}

TEST_F(TransitionHelperTest, TheCardKeepsItsLayoutTextsWhenTheCatalogueKnowsNoChapter) {
    // The scratch assets have no catalogue.
    SceneNavigator::GotoLevel(9, 9);
    LevelTransition* card = Overlay()->GetComponentInChildren<LevelTransition>();
    // Both texts are the ones written in the Level.json layout, so an unknown chapter must leave
    // the fields alone and not blank them.
    EXPECT_EQ(card->title->text, "Chapter");
    EXPECT_EQ(card->subTitle->text, "Level ?");
}

TEST_F(TransitionHelperTest, EveryNavigationGoesToItsSceneWithItsOverlay) {
    struct Case {
        const char* name;
        std::function<void()> go;
        const char* scene;
        bool levelCard;
    };
    // Level 1 of the Christmas chapter opens without a card and level 2 with one, although both go
    // to the same scene.
    const std::vector<Case> cases = {
        {"GoHome", [] { SceneNavigator::GoHome(); }, "Home", false},
        {"GotoLevelList", [] { SceneNavigator::GotoLevelList(); }, "LevelList", false},
        {"GotoLevel", [] { SceneNavigator::GotoLevel(1, 3); }, "Game", true},
        {"GoChristmasHome", [] { SceneNavigator::GoChristmasHome(); }, "ChristmasHome", false},
        {"GotoChristmasGame", [] { SceneNavigator::GotoChristmasGame(game::GamePlayMode::Normal); }, "ChristmasGame",
         false},
        {"GotoChristmasLevel 1", [] { SceneNavigator::GotoChristmasLevel(2, 1); }, "ChristmasGame", false},
        {"GotoChristmasLevel 2", [] { SceneNavigator::GotoChristmasLevel(2, 2); }, "ChristmasGame", true},
        {"GotoHiddenLevel", [] { EXPECT_TRUE(SceneNavigator::GotoHiddenLevel()); }, "NewModeGame", false},
    };
    std::vector<std::string> recorded;
    // The hooks append in call order, so the comparison at the end shows which navigations set a
    // mode or a level, and that the others set neither.
    auto& hooks = game::LevelHooks::Current();
    hooks.setChristmasLevel = [&](int c, int l) {
        recorded.push_back("christmas " + std::to_string(c) + "-" + std::to_string(l));
    };
    hooks.setPlayMode = [&](game::GamePlayMode m) {
        recorded.push_back("mode " + std::to_string(static_cast<int>(m)));
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Going back to "A" makes each arrival a real one. Three cases in a row end in
        // "ChristmasGame", and without this step the wait would succeed before anything had
        // loaded.
        ASSERT_TRUE(assets->scenes().LoadSceneNow("A"));
        c.go();
        engine::GameObject* overlay = Overlay();
        ASSERT_NE(overlay, nullptr);
        EXPECT_EQ(overlay->GetComponentInChildren<LevelTransition>() != nullptr, c.levelCard);
        EXPECT_TRUE(RunUntilScene(c.scene));
        // Long enough for the level card too. A leftover overlay would make Overlay() return null
        // in the next round.
        assets->Advance(2);
        EXPECT_TRUE(Overlays().empty());
    }
    EXPECT_EQ(recorded, (std::vector<std::string>{"mode 0", "christmas 2-1", "christmas 2-2"}));
}

TEST_F(TransitionHelperTest, ASecondSceneWithTheLoaderMakesNoSecondSetOfServices) {
    EXPECT_TRUE(game::DontDestroyLoader::isLoaded());
    EXPECT_EQ(Helpers(), 1);
    TransitionHelper* first = TransitionHelper::Instance();
    // All of these scenes carry the loader, so it starts again on each visit and has to notice
    // that the services already exist.
    for (const char* scene : {"B", "A", "B"}) {
        TransitionHelper::Instance()->DoTransition(scene);
        ASSERT_TRUE(RunUntilScene(scene));
        assets->Advance(1);
    }
    EXPECT_EQ(Helpers(), 1);
    EXPECT_EQ(TransitionHelper::Instance(), first);
}

TEST_F(TransitionHelperTest, WithoutAHelperTheSceneLoadsStraightAway) {
    // A fresh engine has no services until a scene with the loader starts.
    casebook::test::UiAssets bare;
    bare.AddNavigationTemplates();
    ASSERT_TRUE(bare->scenes().LoadSceneNow("C"));
    EXPECT_FALSE(game::DontDestroyLoader::isLoaded());
    SceneNavigator::GotoLevelList();
    bare->RunFrames(3);
    EXPECT_EQ(bare->scenes().activeName(), "LevelList");
    EXPECT_EQ(bare.LoggedContaining("without a fade"), 1);
    // "LevelList" has a loader, so the helper exists from here on even though this change ran
    // without one.
    EXPECT_NE(TransitionHelper::Instance(), nullptr);
}

TEST_F(TransitionHelperTest, AnUnknownSceneKeepsTheCurrentOneAndStillClearsTheLayer) {
    // No scene file has this name. One second covers both 0.3 s fades, so the layer must be gone
    // although nothing was loaded.
    TransitionHelper::Instance()->DoTransition("Nowhere");
    assets->Advance(1);
    EXPECT_EQ(Scene(), "A");
    EXPECT_TRUE(Overlays().empty());
}

TEST_F(TransitionHelperTest, TwoRequestsRunTwoOverlaysAndTheLastLoadDecides) {
    TransitionHelper::Instance()->DoTransition("B");
    // 0.1 s is inside the first fade, so the second request starts before the first load does.
    assets->Advance(0.1);
    TransitionHelper::Instance()->DoTransition("A");
    EXPECT_EQ(Overlays().size(), 2u);
    // Waiting for "A" here would return at once, since it is still the active scene. "B" arrives
    // first, then the later request replaces it with a new "A".
    ASSERT_TRUE(RunUntilScene("B"));
    assets->Advance(1.5);
    EXPECT_EQ(Scene(), "A");
    EXPECT_NE(assets->scenes().active().FindByPath("A"), nullptr);
    EXPECT_TRUE(Overlays().empty());
}

}  // namespace
