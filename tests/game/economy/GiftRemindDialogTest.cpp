/*
 * Opens the gift notice and the get-coins dialog the way the game does, presses their buttons, and
 * checks what is paid, what the host is asked to do and whether the level runs again. A gift's
 * context decides its look and whether claiming pays anything. The get-coins dialog stops game
 * time while open and raises the resume event when it is left. The tests move the manual clock
 * between steps so that closing and paying can finish before the balance is read.
 */
#include "game/economy/GiftRemindDialog.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/GameComponents.h"
#include "game/ads/UserStrategy.h"
#include "game/economy/GetCoinsDialog.h"
#include "game/economy/WalletManager.h"
#include "game/foundation/AndroidAdBridge.h"
#include "game/foundation/CPlayerPrefs.h"
#include "game/foundation/GameEvents.h"
#include "game/ui/dialogs/Dialog.h"
#include "game/ui/dialogs/DialogUtil.h"
#include "host/ScriptedHost.h"
#include "tests/game/economy/EconomyWorld.h"
#include "tests/game/foundation/TestSupport.h"
#include "tests/support/TestEngine.h"

namespace {

using game::GiftRemindDialog;
using game::GiftRemindDialogContext;
using game::RewardType;
using game::WalletManager;

class GiftDialogTest : public ::testing::Test {
protected:
    GiftDialogTest() {
        game::RegisterGameComponents();
        host = &casebook::test::InstallScriptedHost(world.engine());
        engine::GameObject::Create("Ads")->AddComponent<game::AndroidAdBridge>();
        // Has to be stored before the wallet is first used, because the economy is chosen then and
        // kept. It also makes the starting balance 0 instead of 200.
        game::CPlayerPrefs::SetInt("current_lvl", 5);  // an install with progress: the free-hint economy
    }
    // Gives null when the dialog shown is of another type, which the callers' asserts catch.
    GiftRemindDialog* Open(GiftRemindDialogContext context) {
        return dynamic_cast<GiftRemindDialog*>(game::DialogUtil::ShowDialogWithContext("GiftRemindDialog", context));
    }

    casebook::test::TempDir data;
    casebook::test::EconomyWorld world{data.path(), 1700000000};
    host::ScriptedHost* host = nullptr;
};

TEST_F(GiftDialogTest, AnUnlimitedLivesNoticeShowsTheTimeLimitOnlyWhenAsked) {
    GiftRemindDialog* timed = Open(GiftRemindDialogContext(true, 10));
    ASSERT_NE(timed, nullptr);
    EXPECT_EQ(timed->rewardType(), RewardType::UnlimitedLives);
    EXPECT_TRUE(timed->messageText->gameObject()->activeSelf());
    EXPECT_EQ(timed->messageText->text, "Limit: 10 mins");
    GiftRemindDialog* permanent = Open(GiftRemindDialogContext(false));
    EXPECT_FALSE(permanent->messageText->gameObject()->activeSelf());
    // Without a context the dialog falls back to the unlimited-lives notice with no time limit.
    auto* bare = dynamic_cast<GiftRemindDialog*>(game::DialogUtil::ShowDialog("GiftRemindDialog"));
    ASSERT_NE(bare, nullptr);
    EXPECT_EQ(bare->rewardType(), RewardType::UnlimitedLives);
    EXPECT_FALSE(bare->messageText->gameObject()->activeSelf());
    bare->claimBtn->onClick.Invoke();
    world->Advance(2);
    EXPECT_EQ(WalletManager::Instance().Coins(), 0);  // an announcement pays nothing
}

TEST_F(GiftDialogTest, AWelcomeBackGiftPaysOnceOnTheClaimButtonAndNothingOnTheBackKey) {
    // The free-hint economy's amount; the coin economy would give 100.
    const int coins = game::RewardManager::GetWelcomeRewardCoins();
    EXPECT_EQ(coins, 200);
    GiftRemindDialog* gift = Open(GiftRemindDialogContext(RewardType::Coin, coins));
    ASSERT_NE(gift, nullptr);
    EXPECT_EQ(gift->titleText->text, "Reward");
    EXPECT_EQ(gift->remindText->text, "Welcome back!");
    EXPECT_EQ(gift->messageText->text, "+200");
    EXPECT_FALSE(gift->countBg->activeSelf());
    EXPECT_EQ(gift->image->sprite, gift->cashSprite);
    world->Advance(0.7);
    gift->claimBtn->onClick.Invoke();
    // No frame runs between the two presses, so the second one arrives before the dialog could
    // have closed. The balance must still go from 0 to 200 and not to 400.
    gift->claimBtn->onClick.Invoke();
    world->Advance(2);
    EXPECT_EQ(WalletManager::Instance().Coins(), 200);
    EXPECT_FALSE(game::Dialog::HasDialogShowing());

    Open(GiftRemindDialogContext(RewardType::Coin, coins));
    world->Advance(0.7);
    // Closing by the back key gives up the gift: the 200 coins are the ones from the first claim.
    EXPECT_TRUE(game::Dialog::TryCloseDialog());
    world->Advance(2);
    EXPECT_EQ(WalletManager::Instance().Coins(), 200);
}

TEST_F(GiftDialogTest, TheGetCoinsDialogFreezesTheLevelAndPlaysTheHintVideo) {
    int resumed = 0;
    // The handler writes to a local variable, so it is removed at the end of the test; the world's
    // address serves as the key for that.
    game::GameEvents::GameResumeEvent().Add(&world, std::function<void()>([&] { ++resumed; }));
    // The box starts out ticked, so leaving it alone means the dialog is not to be shown again,
    // and one press on it reverses that.
    struct Case {
        bool untick;
        bool dontShowAgain;
    } cases[] = {{true, false}, {false, true}};
    for (const Case& c : cases) {
        auto* dialog = dynamic_cast<game::GetCoinsDialog*>(game::DialogUtil::ShowDialog("GetCoinsDialog"));
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(world->time().timeScale, 0);
        EXPECT_TRUE(dialog->checkedObject->activeSelf());
        if (c.untick) dialog->checkButton->onClick.Invoke();
        EXPECT_EQ(dialog->checkedObject->activeSelf(), !c.untick);
        world->Advance(0.7);
        // Empties the record of host calls, so that the single showAd counted below comes from
        // this press.
        host->TakeCalls();
        dialog->watchButton->onClick.Invoke();
        const auto shown = host->CallsOf("adbridge.HostAdBridge", "showAd");
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_EQ(shown[0].args, (game::HostArgs{3}));
        // Time runs again as soon as the button is pressed, before the dialog has finished
        // closing.
        EXPECT_EQ(world->time().timeScale, 1);
        EXPECT_EQ(game::UserStrategy::ShouldShowGetCoinsDialog(), !c.dontShowAgain);
        world->Advance(1);
        EXPECT_FALSE(game::Dialog::HasDialogShowing());
    }
    EXPECT_EQ(resumed, 2);
    // The last case stored the choice not to show the dialog again, yet a direct ShowDialog still
    // opens it; the choice is read through ShouldShowGetCoinsDialog.
    game::DialogUtil::ShowDialog("GetCoinsDialog");
    world->Advance(0.7);
    game::Dialog::TryCloseDialog();  // the back key closes and resumes the level too
    world->Advance(1);
    EXPECT_EQ(resumed, 3);
    EXPECT_EQ(world->time().timeScale, 1);
    game::GameEvents::GameResumeEvent().RemoveAll(&world);
}

}  // namespace
