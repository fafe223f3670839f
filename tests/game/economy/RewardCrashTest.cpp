#include <gtest/gtest.h>

#include <csignal>
#include <random>
#include <string>

#include <fcntl.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include "game/GameComponents.h"
#include "game/ads/UserStrategy.h"
#include "game/economy/AddCoinsAnimation.h"
#include "game/economy/AddHintsAnimation.h"
#include "game/economy/WalletManager.h"
#include "game/foundation/GameEvents.h"
#include "tests/game/economy/EconomyWorld.h"
#include "tests/support/TestEngine.h"

namespace {

using casebook::test::EconomyWorld;
using game::WalletManager;

constexpr int T = 1700000000;
constexpr int REWARD = 240;
constexpr int HINTS = 2;
constexpr int START_COINS = 200;  // a fresh install in the coin economy

// The child: reward after reward, each a coin fly-in with a hint rise beside it. After each
// landed coin credit has been announced it writes one byte, so the parent knows what the
// player saw land. Runs until it is killed.
[[noreturn]] void RunRewardsUntilKilled(const std::filesystem::path& data, int announceFd) {
    EconomyWorld run(data, T);
    WalletManager& wallet = WalletManager::Instance();
    int owner = 0;
    game::GameEvents::CoinChangeEvent().Add(&owner, std::function<void(int)>([announceFd](int) {
        const char landed = 'L';
        if (::write(announceFd, &landed, 1) != 1) ::_exit(3);
    }));
    for (;;) {
        const int before = wallet.Coins();
        game::AddCoinsAnimation::AddCoins(REWARD, {0, -3, 0}, true);
        game::AddHintsAnimation::AddHints(HINTS);
        while (wallet.Coins() == before) run->RunFrames(1);
        run->RunFrames(8);  // the hint rise ends a little after the coins land
    }
}

struct Outcome {
    int announced = 0;  // coin credits the child showed as landed
    int coins = 0;
    int hints = 0;
    int pending = 0;
};

Outcome KillAndRestart(const std::filesystem::path& data, int killAfterMicros) {
    int fds[2];
    EXPECT_EQ(::pipe(fds), 0);
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(fds[0]);
        RunRewardsUntilKilled(data, fds[1]);
    }
    ::close(fds[1]);
    ::usleep(static_cast<useconds_t>(killAfterMicros));
    ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);
    EXPECT_TRUE(WIFSIGNALED(status)) << "the child ended by itself with " << status;
    Outcome out;
    char buffer[256];
    for (ssize_t n; (n = ::read(fds[0], buffer, sizeof buffer)) > 0;) out.announced += static_cast<int>(n);
    ::close(fds[0]);

    EconomyWorld restarted(data, T + 10);
    out.coins = WalletManager::Instance().Coins();
    out.hints = game::UserStrategy::GetFreeHint();
    out.pending = restarted.StoredInt(WalletManager::PENDING_COINS_KEY, 0);
    return out;
}

TEST(RewardCrash, AKilledRewardFlowNeverPaysTwiceNeverGoesNegativeAndNeverLosesALandedCredit) {
    game::RegisterGameComponents();
    std::mt19937 random(20240601);
    int reachedLanding = 0;
    for (int round = 0; round < 10; ++round) {
        casebook::test::TempDir data;
        const int delay = std::uniform_int_distribution<int>(20000, 400000)(random);
        const Outcome o = KillAndRestart(data.path(), delay);
        SCOPED_TRACE("killed after " + std::to_string(delay) + " us, " + std::to_string(o.announced) + " landed");
        const int credited = o.coins - START_COINS;
        ASSERT_GE(credited, 0);
        ASSERT_EQ(credited % REWARD, 0) << "a partial or doubled credit: " << o.coins;
        const int rewards = credited / REWARD;
        // Every credit shown as landed is there; at most the one in flight came on top, at the restart.
        EXPECT_GE(rewards, o.announced);
        EXPECT_LE(rewards, o.announced + 1);
        // Each reward's hints are reserved right after its coins, and credited once too.
        EXPECT_TRUE(o.hints == HINTS * rewards || o.hints == HINTS * (rewards - 1)) << o.hints << " hints";
        EXPECT_EQ(o.pending, 0);
        reachedLanding += o.announced > 0;

        // A second restart changes nothing.
        EconomyWorld again(data.path(), T + 20);
        EXPECT_EQ(WalletManager::Instance().Coins(), o.coins);
        EXPECT_EQ(game::UserStrategy::GetFreeHint(), o.hints);
    }
    EXPECT_GT(reachedLanding, 0) << "no round got as far as a landed reward";
}

}  // namespace
