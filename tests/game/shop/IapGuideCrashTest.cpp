#include <gtest/gtest.h>

#include <random>
#include <string>

#include "engine/core/GameObject.h"
#include "game/GameComponents.h"
#include "game/ads/UserStrategy.h"
#include "game/economy/WalletManager.h"
#include "game/foundation/CPlayerPrefs.h"
#include "game/shop/IapGuideDialog.h"
#include "game/shop/IapStrategy.h"
#include "game/shop/PaymentController.h"
#include "game/shop/TestHelper.h"
#include "tests/game/economy/EconomyWorld.h"
#include "tests/game/economy/ForkAndKill.h"
#include "tests/game/foundation/TestSupport.h"
#include "tests/support/TestEngine.h"

namespace {

using casebook::test::EconomyWorld;
using game::WalletManager;

constexpr int T = 1700000000;
constexpr int COINS = 4000;
constexpr int HINTS = 20;

// One run in the coin economy with no coins and no free hints, a host that sells and the
// purchase controller.
struct ShopWorld {
    ShopWorld(const std::filesystem::path& data, int time) : world(data, time) {
        casebook::test::InstallScriptedHost(world.engine());
        engine::GameObject::Create("Payment")->AddComponent<game::PaymentController>();
        game::CPlayerPrefs::SetBool(WalletManager::NEW_PLAYER_CHECKED_KEY, true);
        game::UserStrategy::SetHintCostCoinEnable(true);
        game::CPlayerPrefs::Save();
        world->RunFrames(1);
    }
    EconomyWorld world;
};

// The child: buys the offer again and again. It reports 'O' before the host's success arrives,
// 'B' once the success was handled, and 'G' when the coins and hints have landed.
[[noreturn]] void BuyUntilKilled(const std::filesystem::path& data, const casebook::test::ReportPipe& pipe) {
    ShopWorld run(data, T);
    WalletManager& wallet = WalletManager::Instance();
    if (wallet.Coins() != 0 && !wallet.ConsumeCoins(wallet.Coins())) ::_exit(5);
    for (;;) {
        const int coins = wallet.Coins();
        const int hints = game::UserStrategy::GetFreeHint();
        game::IapGuideDialogContext context;
        context.Source = game::IapGuideDialog::SOURCE_GAME;
        context.payableUnit = game::TestHelper::GetIAPGuidePayableUnit();
        game::IapGuideDialog* dialog = game::IapGuideDialog::Open(game::IapGuideDialog::NAME, context);
        if (!dialog) ::_exit(6);
        run.world->RunFrames(40);
        dialog->OnBuyClicked();
        pipe.Report('O');
        game::PaymentController::Instance()->PaymentSuccess("mega_offer");
        pipe.Report('B');
        for (int i = 0; i < 1200 && (wallet.Coins() == coins || game::UserStrategy::GetFreeHint() == hints); ++i)
            run.world->RunFrames(1);
        if (wallet.Coins() != coins + COINS || game::UserStrategy::GetFreeHint() != hints + HINTS) ::_exit(7);
        pipe.Report('G');
        run.world->RunFrames(60);
    }
}

TEST(IapGuideCrash, KilledAnywhereAroundAPurchaseTheBundleIsGrantedOncePerPurchaseWithItsHints) {
    game::RegisterGameComponents();
    std::mt19937 random(20270103);
    for (int round = 0; round < 8; ++round) {
        casebook::test::TempDir data;
        const int delay = std::uniform_int_distribution<int>(0, 300000)(random);
        const std::string steps = casebook::test::KillChildAfter(
            [&](const casebook::test::ReportPipe& pipe) { BuyUntilKilled(data.path(), pipe); }, 'B', 1 + round % 2,
            delay);
        SCOPED_TRACE("killed " + std::to_string(delay) + " us in, after steps " + steps);
        const int bought = static_cast<int>(std::count(steps.begin(), steps.end(), 'B'));
        ShopWorld restarted(data.path(), T + 10);
        const int coins = WalletManager::Instance().Coins();
        const int hints = game::UserStrategy::GetFreeHint();
        EXPECT_EQ(restarted.world.StoredInt(WalletManager::PENDING_COINS_KEY, 0), 0);
        EXPECT_EQ(restarted.world.StoredInt(WalletManager::PENDING_HINTS_KEY, 0), 0);
        // The coins and the hints of a purchase are committed together: never one without the other.
        EXPECT_EQ(coins / COINS, hints / HINTS);
        EXPECT_EQ(coins % COINS, 0);
        EXPECT_EQ(hints % HINTS, 0);
        // A success being handled when the child died may have been committed too.
        const int granted = coins / COINS;
        if (steps.back() == 'O') {
            EXPECT_TRUE(granted == bought || granted == bought + 1) << granted;
        } else {
            EXPECT_EQ(granted, bought);
        }
        EXPECT_EQ(restarted.world.StoredInt(game::IapStrategy::IAP_GUIDE_END_TIME_KEY, 0), 0);
        ShopWorld again(data.path(), T + 20);
        EXPECT_EQ(WalletManager::Instance().Coins(), coins);  // a second start pays nothing more
    }
}

}  // namespace
