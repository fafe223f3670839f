/*
 * Pins down the life of a dialog: creating it by name, showing it with a slide and a background
 * fade, stacking it, closing it and routing the back key. DialogUtil builds dialogs, Show puts
 * them on a shared stack, and Close or TryCloseDialog takes them off again. Tests step the engine
 * by exact times, so their numbers depend on the slide ending by about 0.5 s on the way in, and on
 * the whole show or close taking 0.6 s. Panel height is read as an offset from the layout
 * position.
 */
#include "game/ui/dialogs/Dialog.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RenderSystem.h"
#include "game/ui/dialogs/DialogStack.h"
#include "game/ui/dialogs/DialogUtil.h"
#include "tests/game/ui/UiTestAssets.h"

using casebook::test::NumberContext;
using casebook::test::NumberDialog;
using game::Dialog;
using game::DialogUtil;

namespace {

constexpr float PANEL_Y = 40;  // the test layouts' panel position

class DialogTest : public ::testing::Test {
protected:
    static float PanelY(Dialog* d) { return d->panel->transform().anchoredPosition.y; }
    static float Alpha(Dialog* d) { return d->background->alpha(); }

    casebook::test::UiAssets assets;
};

TEST_F(DialogTest, SlidesInOnRealTimeWhileGameTimeIsFrozen) {
    // Game time stands still for the whole test, so whatever moves must run on real time.
    assets->time().timeScale = 0;
    int shown = 0;
    Dialog* d = DialogUtil::CreateDialog("Plain");
    ASSERT_NE(d, nullptr);
    d->Show([&] { ++shown; });
    float distance = d->SlideDistance();
    // Half the 600 high panel, half the 1920 high canvas and a margin of 100 make 1360, so the
    // panel starts at 40 - 1360 = -1320.
    EXPECT_FLOAT_EQ(distance, 600 * 0.5f + 1920 * 0.5f + 100);
    EXPECT_FLOAT_EQ(PanelY(d), PANEL_Y - distance);
    EXPECT_FLOAT_EQ(Alpha(d), 0);
    // The dialog is on the stack as soon as Show returns, before its panel has moved.
    EXPECT_EQ(Dialog::OpenDialogs(), std::vector<Dialog*>{d});

    // Starts below any reachable position, so the first frame already replaces it.
    float highest = -1e9f;
    for (int frame = 0; frame < 30; ++frame) {
        assets->RunFrames(1);
        highest = std::max(highest, PanelY(d));
    }
    // 0.5 s: the panel is home after swinging past it (an out-back ease).
    EXPECT_NEAR(PanelY(d), PANEL_Y, 0.5f);
    EXPECT_GT(highest, PANEL_Y + 10);
    // The fade outlasts the slide: at 0.5 s the background is still on its way, and the shown
    // callback waits for it.
    EXPECT_GT(Alpha(d), 0.5f);
    EXPECT_LT(Alpha(d), 0.86f);
    EXPECT_EQ(shown, 0);
    assets->Advance(0.1);
    EXPECT_NEAR(Alpha(d), Dialog::SHOWN_BACKGROUND_ALPHA, 1e-4);
    EXPECT_EQ(shown, 1);
    // A further second shows that the callback does not run again.
    assets->Advance(1);
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(assets->time().time(), 0.0);
}

TEST_F(DialogTest, SlideDistanceIsHalfThePanelHalfTheCanvasAndAMarginMeasuredOnce) {
    struct Case {
        const char* dialog;
        engine::Vec2i screen;
        float expected;
    };
    // Panels are 600 high, or 1000 for Tall. The canvas is 1080 units wide on every screen, so
    // 1440x2560 gives 2560 ÷ (1440 ÷ 1080) = 1920 units and the same distance as 1080x1920.
    const Case cases[] = {
        {"Plain", {1080, 1920}, 300 + 960 + 100},
        {"Tall", {1080, 1920}, 500 + 960 + 100},
        {"Plain", {720, 1600}, 300 + 1200 + 100},  // 1600 ÷ (720 ÷ 1080) = 2400 canvas units tall
        {"Plain", {1440, 2560}, 300 + 960 + 100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.dialog) + " on " + std::to_string(c.screen.x) + "x" + std::to_string(c.screen.y));
        assets.backend().SetScreenSize(c.screen);
        Dialog* d = DialogUtil::ShowDialog(c.dialog);
        ASSERT_NE(d, nullptr);
        EXPECT_FLOAT_EQ(d->SlideDistance(), c.expected);
        // This screen would make the canvas 10800 units tall. The distance must stay as it was, or
        // a dialog would slide out by another amount than it slid in.
        assets.backend().SetScreenSize({100, 1000});
        EXPECT_FLOAT_EQ(d->SlideDistance(), c.expected);
        assets->Advance(0.7);
        EXPECT_NEAR(PanelY(d), PANEL_Y, 0.01f);
    }
}

TEST_F(DialogTest, ADelayedShowWaitsForGameTimeAndKeepsThePanelOffScreen) {
    assets->time().timeScale = 0;
    int shown = 0;
    Dialog* d = DialogUtil::CreateDialog("Plain");
    d->Show([&] { ++shown; }, 2);
    float down = PANEL_Y - d->SlideDistance();
    // Five real seconds exceed the 2 s delay, but the delay counts game time, which is frozen. The
    // dialog is on the stack all the same, so it already counts as showing.
    assets->Advance(5);
    EXPECT_FLOAT_EQ(PanelY(d), down);
    EXPECT_FLOAT_EQ(Alpha(d), 0);
    EXPECT_TRUE(Dialog::HasDialogShowing());

    assets->time().timeScale = 1;
    // 1.9 s of the 2 s delay have passed here; the 0.2 s below carries it over the end and the
    // slide begins.
    assets->Advance(1.9);
    EXPECT_FLOAT_EQ(PanelY(d), down);
    EXPECT_FLOAT_EQ(Alpha(d), 0);
    assets->Advance(0.2);
    EXPECT_GT(PanelY(d), down);
    assets->Advance(0.7);
    EXPECT_NEAR(PanelY(d), PANEL_Y, 0.01f);
    EXPECT_EQ(shown, 1);
}

TEST_F(DialogTest, WithoutAnimationOnlyTheBackgroundFades) {
    Dialog* d = DialogUtil::ShowDialog("Still");
    // The panel is at its layout position straight after Show, with no off-screen start.
    EXPECT_FLOAT_EQ(PanelY(d), PANEL_Y);
    assets->Advance(0.3);
    EXPECT_FLOAT_EQ(PanelY(d), PANEL_Y);
    EXPECT_GT(Alpha(d), 0);
    d->Close();
    assets->Advance(0.3);
    EXPECT_FLOAT_EQ(PanelY(d), PANEL_Y);
    // 0.7 s since Close, past the 0.6 s after which the dialog leaves the stack.
    assets->Advance(0.4);
    EXPECT_EQ(Dialog::OpenDialogs().size(), 0u);
}

TEST_F(DialogTest, ClosingSlidesOutThenPopsRunsTheCompletionAndDestroys) {
    assets->time().timeScale = 0;
    Dialog* d = DialogUtil::ShowDialog("Plain");
    assets->Advance(0.7);
    float distance = d->SlideDistance();
    // The raw pointer dangles once the dialog is destroyed; the Ref can still be asked whether its
    // target lives.
    engine::Ref<Dialog> ref(d);
    bool aliveInCompletion = false;
    int closed = 0;
    d->Close([&] {
        ++closed;
        // Fixes the order at the end of a close: the stack entry goes first, then the completion
        // runs, and the object is destroyed last. A completion may therefore still use the dialog,
        // and may open another one on a stack that no longer holds it.
        aliveInCompletion = ref.IsAlive() && !Dialog::HasDialogShowing();
    });
    float highest = PanelY(d);
    for (int frame = 0; frame < 6; ++frame) {
        assets->RunFrames(1);
        highest = std::max(highest, PanelY(d));
    }
    // An in-back ease first lifts the panel a little.
    EXPECT_GT(highest, PANEL_Y);
    assets->Advance(0.3);
    EXPECT_NEAR(PanelY(d), PANEL_Y - distance, 0.5f);
    // The background keeps fading and the dialog stays on the stack for the whole 0.6 s.
    EXPECT_GT(Alpha(d), 0);
    EXPECT_TRUE(Dialog::HasDialogShowing());
    EXPECT_EQ(closed, 0);
    // 0.1 + 0.3 + 0.25 s make 0.65 s, just past the 0.6 s close.
    assets->Advance(0.25);
    EXPECT_EQ(closed, 1);
    EXPECT_TRUE(aliveInCompletion);
    EXPECT_FALSE(ref.IsAlive());
    EXPECT_EQ(assets.RootCount(), 0u);
}

TEST_F(DialogTest, ClosingADialogWithAnotherAboveItPopsBothButDestroysOnlyItself) {
    Dialog* lower = DialogUtil::ShowDialog("Plain");
    Dialog* upper = DialogUtil::ShowDialog("Number");
    engine::Ref<Dialog> lowerRef(lower), upperRef(upper);
    assets->Advance(0.7);
    lower->Close();
    // Halfway through the close both entries are still there; popping happens at its end.
    assets->Advance(0.3);
    EXPECT_EQ(Dialog::OpenDialogs(), (std::vector<Dialog*>{lower, upper}));
    assets->Advance(0.35);
    // Popping the lower dialog takes along what lies above it. The upper one stays alive and in
    // place but is no longer on the stack, so it has to be closed by other means than the back
    // key.
    EXPECT_TRUE(Dialog::OpenDialogs().empty());
    EXPECT_FALSE(lowerRef.IsAlive());
    ASSERT_TRUE(upperRef.IsAlive());
    EXPECT_FLOAT_EQ(PanelY(upper), PANEL_Y);
    // The back key now finds nothing to close.
    EXPECT_FALSE(Dialog::TryCloseDialog());
}

TEST_F(DialogTest, ASecondCloseWhileClosingRunsNoSecondCompletion) {
    Dialog* d = DialogUtil::ShowDialog("Plain");
    assets->Advance(0.2);
    int first = 0, second = 0;
    // Closing is allowed while the slide-in is still running. This completion is the one kept; the
    // later call is ignored as a whole.
    d->Close([&] { ++first; });
    assets->Advance(0.1);
    d->Close([&] { ++second; });
    assets->Advance(1);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 0);
    EXPECT_EQ(assets.RootCount(), 0u);
}

TEST_F(DialogTest, ClosingDuringTheDelayNeverStartsTheSlideIn) {
    int shown = 0, closed = 0;
    Dialog* d = DialogUtil::CreateDialog("Plain");
    d->Show([&] { ++shown; }, 1);
    assets->Advance(0.5);
    // Half of the 1 s delay is left. Closing must cancel it, or the slide-in would start on a
    // dialog that is going away.
    d->Close([&] { ++closed; });
    assets->Advance(2);
    EXPECT_EQ(shown, 0);
    EXPECT_EQ(closed, 1);
}

TEST_F(DialogTest, TheBackKeyClosesTheTopDialogUnlessItKeepsTheKey) {
    EXPECT_FALSE(Dialog::TryCloseDialog());

    Dialog* plain = DialogUtil::ShowDialog("Plain");
    Dialog* keeper = DialogUtil::ShowDialog("Keeper");
    assets->Advance(0.7);
    // True means the key was used up, not that something closed: a keeper holds the key back from
    // both the dialog below and the screen.
    EXPECT_TRUE(Dialog::TryCloseDialog());
    EXPECT_EQ(Dialog::OpenDialogs(), (std::vector<Dialog*>{plain, keeper}));
    EXPECT_FALSE(keeper->isClosing());

    static_cast<NumberDialog*>(keeper)->keepsBackKey = false;
    EXPECT_TRUE(Dialog::TryCloseDialog());
    // Popped at once; it slides out off the stack.
    EXPECT_EQ(Dialog::OpenDialogs(), std::vector<Dialog*>{plain});
    EXPECT_TRUE(keeper->isClosing());
    // The next press reaches the dialog below although the keeper is still sliding out. With Close
    // alone the entry would stay until the end of the animation.
    EXPECT_TRUE(Dialog::TryCloseDialog());
    EXPECT_TRUE(Dialog::OpenDialogs().empty());
    EXPECT_FALSE(Dialog::TryCloseDialog());
    assets->Advance(0.7);
    EXPECT_EQ(assets.RootCount(), 0u);
}

TEST_F(DialogTest, EntriesOfDialogsThatWentWithTheirSceneAreSkipped) {
    Dialog* bottom = DialogUtil::ShowDialog("Plain");
    Dialog* gone = DialogUtil::ShowDialog("Number");
    // Destroyed without Close, as when a scene is unloaded, so nothing pops its stack entry.
    engine::GameObject::Destroy(gone->gameObject());
    assets->RunFrames(1);
    EXPECT_TRUE(Dialog::HasDialogShowing());
    // The dead entry on top is passed over and the live dialog below gets the key.
    EXPECT_TRUE(Dialog::TryCloseDialog());
    EXPECT_TRUE(bottom->isClosing());

    engine::GameObject::Destroy(bottom->gameObject());
    DialogUtil::ShowDialog("Number");
    assets->RunFrames(1);
    // Empties the stack while the second dialog is still alive, so the checks below do not rest on
    // dead entries.
    Dialog::ClearAllDialogs();
    EXPECT_FALSE(Dialog::HasDialogShowing());
    EXPECT_FALSE(Dialog::TryCloseDialog());
    // Only dead entries: nothing shows and the back key goes to the screen.
    Dialog* last = DialogUtil::ShowDialog("Plain");
    engine::GameObject::Destroy(last->gameObject());
    assets->RunFrames(1);
    EXPECT_FALSE(Dialog::HasDialogShowing());
    EXPECT_FALSE(Dialog::TryCloseDialog());
    // Asking for the top dialog also removes the dead entries, so they do not pile up.
    EXPECT_TRUE(assets->Get<game::DialogStack>().entries.empty());
}

TEST_F(DialogTest, DialogsDrawAboveTheScreenInStackOrder) {
    auto* screen = engine::GameObject::Create("Screen");
    // A high sorting order does not lift the screen over the dialogs, because they draw in a layer
    // of their own.
    screen->AddComponent<engine::Canvas>()->sortingOrder = 50;
    Dialog* first = DialogUtil::ShowDialog("Plain");
    Dialog* second = DialogUtil::ShowDialog("Number");
    // A dialog created earlier but shown later still draws on top.
    Dialog* third = DialogUtil::CreateDialog("Still");
    Dialog* fourth = DialogUtil::ShowDialog("Tall");
    // Drawing order is settled by Show rather than by creation, which puts the third dialog above
    // the fourth.
    third->Show();
    assets->RunFrames(1);
    std::vector<engine::GameObject*> order;
    for (engine::Canvas* c : assets->Get<engine::RenderSystem>().SortedRootCanvases()) order.push_back(c->gameObject());
    EXPECT_EQ(order, (std::vector<engine::GameObject*>{screen, first->gameObject(), second->gameObject(),
                                                       fourth->gameObject(), third->gameObject()}));
    EXPECT_EQ(first->GetComponent<engine::Canvas>()->sortLayer, engine::SortLayer::Dialog);
}

TEST_F(DialogTest, OpeningAndClosingClick) {
    Dialog* d = DialogUtil::ShowDialog("Plain");
    EXPECT_EQ(assets.clicks, 1);
    d->Close();
    // The dialog is closing already, so this call is silent: one click for opening and one for
    // closing make 2.
    d->Close();
    EXPECT_EQ(assets.clicks, 2);
    // Without a player, dialogs open and close silently instead of failing.
    assets->Get<game::ClickSound>().player = nullptr;
    DialogUtil::ShowDialog("Plain")->Close();
    EXPECT_EQ(assets.clicks, 2);
}

TEST_F(DialogTest, UtilOpensByNameAndRefusesWhatIsNotADialog) {
    // An empty name, an unknown one, a path in place of a plain name, and an asset that is no
    // dialog: all give null, with no click and no stack entry.
    for (const char* name : {"", "NoSuchDialog", "../Dialogs/Plain", "NotADialog"}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(DialogUtil::CreateDialog(name), nullptr);
        EXPECT_EQ(DialogUtil::ShowDialog(name), nullptr);
        EXPECT_EQ(DialogUtil::ShowDialogWithContext(name, NumberContext{}), nullptr);
    }
    assets->RunFrames(1);
    EXPECT_EQ(assets.RootCount(), 0u);
    EXPECT_FALSE(Dialog::HasDialogShowing());
    EXPECT_EQ(assets.clicks, 0);
    EXPECT_EQ(assets.LoggedContaining("NoSuchDialog"), 0);

    Dialog* a = DialogUtil::CreateDialog("Plain");
    Dialog* b = DialogUtil::CreateDialog("Plain");
    ASSERT_NE(a, nullptr);
    EXPECT_NE(a, b);
    // Creating alone leaves the stack untouched; a dialog enters it when shown.
    EXPECT_FALSE(Dialog::HasDialogShowing());
}

TEST_F(DialogTest, AContextGoesToADialogThatTakesItAndOthersAreCreatedButNotShown) {
    NumberContext context;
    context.number = 7;
    Dialog* d = DialogUtil::ShowDialogWithContext("Number", context);
    auto* typed = dynamic_cast<NumberDialog*>(d);
    ASSERT_NE(typed, nullptr);
    EXPECT_EQ(typed->shownNumber, 7);
    EXPECT_EQ(Dialog::OpenDialogs(), std::vector<Dialog*>{d});

    // A context type that neither dialog accepts.
    struct OtherContext : game::DialogContext {};
    Dialog* plain = DialogUtil::ShowDialogWithContext("Plain", OtherContext{});
    ASSERT_NE(plain, nullptr);
    EXPECT_TRUE(plain->gameObject()->isLive());
    EXPECT_EQ(Dialog::OpenDialogs(), std::vector<Dialog*>{d});
    Dialog* number = DialogUtil::ShowDialogWithContext("Number", OtherContext{});
    // -1 shows that the wrong context was not applied. The dialog is returned alive but unshown,
    // so the caller still has to show or destroy it.
    EXPECT_EQ(static_cast<NumberDialog*>(number)->shownNumber, -1);
    EXPECT_EQ(Dialog::OpenDialogs().size(), 1u);
    // The panel would be far below the screen if Show had run.
    EXPECT_FLOAT_EQ(PanelY(number), PANEL_Y);
}

}  // namespace
