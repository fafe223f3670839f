#include <gtest/gtest.h>

#include <csignal>
#include <random>
#include <string>

#include <sys/wait.h>
#include <unistd.h>

#include "engine/core/GameObject.h"
#include "game/GameComponents.h"
#include "game/ads/UserStrategy.h"
#include "game/economy/RewardManager.h"
#include "game/economy/WalletManager.h"
#include "game/foundation/AndroidAdBridge.h"
#include "game/foundation/CPlayerPrefs.h"
#include "game/foundation/GameEvents.h"
#include "game/levelplay/LevelManager.h"
#include "game/ui/WinDialog.h"
#include "game/ui/dialogs/Dialog.h"
#include "game/ui/dialogs/DialogUtil.h"
#include "tests/game/economy/EconomyWorld.h"
#include "tests/game/foundation/TestSupport.h"
#include "tests/support/TestEngine.h"

namespace {

using casebook::test::EconomyWorld;
using game::LevelManager;
using game::WalletManager;

constexpr int T = 1700000000;

// One run of the game in the free-hint economy (a plain win pays coins), with the host and
// the ad bridge the win dialog talks to.
struct WinWorld {
    explicit WinWorld(const std::filesystem::path& data, int time) : world(data, time) {
        casebook::test::InstallScriptedHost(world.engine());
        engine::GameObject::Create("Ads")->AddComponent<game::AndroidAdBridge>();
        game::CPlayerPrefs::SetBool(WalletManager::NEW_PLAYER_CHECKED_KEY, true);
        game::UserStrategy::SetHintCostCoinEnable(false);
        game::CPlayerPrefs::Save();
    }
    EconomyWorld world;
};

void Signal(int fd, char what) {
    if (::write(fd, &what, 1) != 1) ::_exit(3);
}

// The child: wins the current level as the level screen does and tells the parent ('W').
// With `stopAfterWin` it then waits to be killed before any win dialog opens; otherwise it
// opens the win dialog, waits for its coins to land, closes it and wins the next level.
[[noreturn]] void RunWinsUntilKilled(const std::filesystem::path& data, int fd, bool stopAfterWin) {
    WinWorld run(data, T);
    EconomyWorld& world = run.world;
    WalletManager& wallet = WalletManager::Instance();
    LevelManager& levels = LevelManager::Instance();
    for (;;) {
        const int chapter = levels.CurrentChapter(), level = levels.CurrentLevel();
        levels.Win();
        Signal(fd, 'W');
        if (stopAfterWin) {
            for (;;) ::pause();
        }
        const bool paid = game::RewardManager::GetLevelWinCoins(levels.GetDisplayLevel() - 1) > 0;
        const int before = wallet.Coins();
        game::Dialog* dialog =
            game::DialogUtil::ShowDialogWithContext("WinDialog", game::WinDialogContext(chapter, level, false, false));
        for (int i = 0; i < 600 && paid && wallet.Coins() == before; ++i) world->RunFrames(1);
        world->RunFrames(4);
        if (dialog) engine::GameObject::Destroy(dialog->gameObject());
        world->RunFrames(2);
    }
}

struct Outcome {
    int wins = 0;  // wins the child reported
    int coins = 0;
    int pending = 0;
    int displayLevel = 0;
};

// Kills the child `killAfterMicros` after it reported `winsFirst` wins.
Outcome KillAndRestart(const std::filesystem::path& data, bool stopAfterWin, int winsFirst, int killAfterMicros) {
    int fds[2];
    EXPECT_EQ(::pipe(fds), 0);
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(fds[0]);
        RunWinsUntilKilled(data, fds[1], stopAfterWin);
    }
    ::close(fds[1]);
    Outcome out;
    for (char won = 0; out.wins < winsFirst && ::read(fds[0], &won, 1) == 1;) ++out.wins;
    EXPECT_EQ(out.wins, winsFirst);
    ::usleep(static_cast<useconds_t>(killAfterMicros));
    ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);
    EXPECT_TRUE(WIFSIGNALED(status)) << "the child ended by itself with " << status;
    char buffer[256];
    for (ssize_t n; (n = ::read(fds[0], buffer, sizeof buffer)) > 0;) out.wins += static_cast<int>(n);
    ::close(fds[0]);

    WinWorld restarted(data, T + 10);
    out.coins = WalletManager::Instance().Coins();
    out.displayLevel = LevelManager::Instance().GetDisplayLevel();
    out.pending = restarted.world.StoredInt(WalletManager::PENDING_COINS_KEY, 0);
    return out;
}

// What a player is owed who started fresh and won `wins` levels in a row, and where that
// left them. Counting wins (not stopping at a display level) stays right when the child wins
// fast enough for the story to start over after its last chapter.
struct History {
    int coins = 0;
    int displayLevel = 0;
};

History ReplayWins(int wins) {
    casebook::test::TempDir scratch;
    WinWorld replay(scratch.path(), T);
    LevelManager& levels = LevelManager::Instance();
    History history;
    for (int i = 0; i < wins; ++i) {
        levels.WinWithoutReward();
        history.coins += game::RewardManager::GetLevelWinCoins(levels.GetDisplayLevel() - 1);
    }
    history.displayLevel = levels.GetDisplayLevel();
    return history;
}

TEST(WinRewardCrash, AKillBetweenTheWinAndItsWinDialogStillPaysTheWinOnceAtTheNextStart) {
    game::RegisterGameComponents();
    casebook::test::TempDir data;
    const Outcome o = KillAndRestart(data.path(), true, 1, 0);
    EXPECT_EQ(o.displayLevel, 2);  // the win of level 1 was recorded
    EXPECT_EQ(o.pending, 0);

    WinWorld again(data.path(), T + 20);
    const int owed = game::RewardManager::GetLevelWinCoins(1);
    ASSERT_GT(owed, 0);
    EXPECT_EQ(o.coins, owed);
    EXPECT_EQ(WalletManager::Instance().Coins(), owed);  // a second start pays nothing more
}

TEST(WinRewardCrash, KilledAtAnyMomentOfWinsAndWinDialogsEveryRecordedWinIsPaidExactlyOnce) {
    game::RegisterGameComponents();
    std::mt19937 random(20240607);
    for (int round = 0; round < 8; ++round) {
        casebook::test::TempDir data;
        // Kills land in the first win dialog's flight, or later among the next wins.
        const int winsFirst = 1 + round % 3;
        const int delay = std::uniform_int_distribution<int>(0, 150000)(random);
        const Outcome o = KillAndRestart(data.path(), false, winsFirst, delay);
        SCOPED_TRACE("killed " + std::to_string(delay) + " us after win " + std::to_string(winsFirst) + ", " +
                     std::to_string(o.wins) + " wins reported");
        // A win is recorded before the child reports it, so at most one more win is stored:
        // the stored level is where the reported wins or one more lead.
        const History reported = ReplayWins(o.wins), oneMore = ReplayWins(o.wins + 1);
        ASSERT_TRUE(reported.displayLevel == o.displayLevel || oneMore.displayLevel == o.displayLevel)
            << "stored level " << o.displayLevel << ", after the reported wins " << reported.displayLevel
            << ", after one more " << oneMore.displayLevel;
        const History& owed = reported.displayLevel == o.displayLevel ? reported : oneMore;
        EXPECT_EQ(o.coins, owed.coins);
        EXPECT_EQ(o.pending, 0);
    }
}

}  // namespace
