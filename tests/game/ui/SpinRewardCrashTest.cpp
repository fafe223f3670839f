#include <gtest/gtest.h>

#include <random>
#include <string>

#include "engine/core/GameObject.h"
#include "game/GameComponents.h"
#include "game/ads/UserStrategy.h"
#include "game/economy/WalletManager.h"
#include "game/foundation/AndroidAdBridge.h"
#include "game/foundation/CPlayerPrefs.h"
#include "game/ui/SpinRewardDialog.h"
#include "game/ui/dialogs/DialogUtil.h"
#include "tests/game/economy/EconomyWorld.h"
#include "tests/game/economy/ForkAndKill.h"
#include "tests/game/foundation/TestSupport.h"
#include "tests/support/TestEngine.h"

namespace {

using casebook::test::EconomyWorld;
using game::WalletManager;

constexpr int T = 1700000000;

// One run in the free-hint economy with hearts unlimited for good, so every prize is coins.
struct SpinWorld {
    SpinWorld(const std::filesystem::path& data, int time) : world(data, time) {
        casebook::test::InstallScriptedHost(world.engine());
        engine::GameObject::Create("Ads")->AddComponent<game::AndroidAdBridge>();
        game::CPlayerPrefs::SetBool(WalletManager::NEW_PLAYER_CHECKED_KEY, true);
        game::UserStrategy::SetHintCostCoinEnable(false);
        game::CPlayerPrefs::Save();
        WalletManager::Instance().SetHeartsInfinite();
    }
    EconomyWorld world;
};

// The child: spin after spin, each in its own dialog without a second spin. It reports 'O'
// before a dialog opens, then the prize's coins in hundreds ('1' to '5') once it is drawn, and
// 'P' when it has landed in the wallet.
[[noreturn]] void SpinUntilKilled(const std::filesystem::path& data, const casebook::test::ReportPipe& pipe) {
    SpinWorld run(data, T);
    WalletManager& wallet = WalletManager::Instance();
    for (;;) {
        const int before = wallet.Coins();
        pipe.Report('O');
        game::SpinRewardDialogContext context;
        context.DisableSpinAgain = true;
        auto* dialog = dynamic_cast<game::SpinRewardDialog*>(
            game::DialogUtil::ShowDialogWithContext(game::SpinRewardDialog::NAME, context));
        if (!dialog) ::_exit(5);
        const int prize = dialog->itemValues()[static_cast<size_t>(dialog->spinTargetIndex())].itemValue;
        pipe.Report(static_cast<char>('0' + prize / 100));
        for (int i = 0; i < 1200 && wallet.Coins() == before; ++i) run.world->RunFrames(1);
        if (wallet.Coins() != before + prize) ::_exit(6);
        pipe.Report('P');
        engine::GameObject::Destroy(dialog->gameObject());
        run.world->RunFrames(2);
    }
}

TEST(SpinRewardCrash, KilledAnywhereInTheSpinItsPrizeIsPaidExactlyOnceByTheNextStart) {
    game::RegisterGameComponents();
    std::mt19937 random(20270102);
    for (int round = 0; round < 8; ++round) {
        casebook::test::TempDir data;
        const int delay = std::uniform_int_distribution<int>(0, 400000)(random);
        const std::string steps = casebook::test::KillChildAfter(
            [&](const casebook::test::ReportPipe& pipe) { SpinUntilKilled(data.path(), pipe); }, 'O', 1 + round % 3,
            delay);
        SCOPED_TRACE("killed " + std::to_string(delay) + " us in, after steps " + steps);
        int drawn = 0;
        for (char c : steps)
            if (c >= '1' && c <= '9') drawn += (c - '0') * 100;
        SpinWorld restarted(data.path(), T + 10);
        const int coins = WalletManager::Instance().Coins();
        EXPECT_EQ(restarted.world.StoredInt(WalletManager::PENDING_COINS_KEY, 0), 0);
        if (steps.back() == 'O') {
            // Killed between opening a dialog and reporting its draw: that prize may be reserved too.
            const int extra = coins - drawn;
            EXPECT_TRUE(extra == 0 || extra == 100 || extra == 200 || extra == 300 || extra == 500) << extra;
        } else {
            EXPECT_EQ(coins, drawn);
        }
        SpinWorld again(data.path(), T + 20);
        EXPECT_EQ(WalletManager::Instance().Coins(), coins);  // a second start pays nothing more
    }
}

}  // namespace
