/*
 * Exercises the wallet's coins, hearts and reserved rewards across restarts, clock jumps and runs
 * that end early. A test builds an EconomyWorld on its folder, changes the wallet, and compares
 * three views: the value in memory, the value in the store's file, and the events raised. A
 * restart is a second world on the same folder with a later server time, so whatever survives must
 * have come from disk. The wallet is fetched after the world is built and after any progress or
 * flags it should find at its start.
 */
#include "game/economy/WalletManager.h"

#include <gtest/gtest.h>

#include <vector>

#include "game/ads/UserStrategy.h"
#include "game/foundation/CPlayerPrefs.h"
#include "game/foundation/DeviceClock.h"
#include "game/foundation/GameEvents.h"
#include "tests/game/economy/EconomyWorld.h"
#include "tests/game/foundation/TestSupport.h"
#include "tests/support/TestEngine.h"

namespace {

using casebook::test::EconomyWorld;
using game::CPlayerPrefs;
using game::GameEvents;
using game::UserStrategy;
using game::WalletManager;

constexpr int T = 1700000000;

// Holds just the folder, so that a test can build several worlds on it one after another.
class WalletManagerTest : public ::testing::Test {
protected:
    casebook::test::TempDir data;
};

// Records the events the wallet raises.
struct Announcements {
    // The callbacks capture this object's address, which is also the key for removing them, so the
    // object must stay where it was built.
    Announcements() {
        GameEvents::CoinChangeEvent().Add(this, std::function<void(int)>([this](int c) { coins.push_back(c); }));
        GameEvents::EnergyChangeEvent().Add(this, std::function<void(int)>([this](int h) { hearts.push_back(h); }));
        GameEvents::EnergyCountDownChangeEvent().Add(
            this, std::function<void(int)>([this](int s) { countdown.push_back(s); }));
    }
    // Declared after the world in the tests, it is destroyed first, while the events can still be
    // reached; otherwise the callbacks would point at a dead object.
    ~Announcements() {
        GameEvents::CoinChangeEvent().RemoveAll(this);
        GameEvents::EnergyChangeEvent().RemoveAll(this);
        GameEvents::EnergyCountDownChangeEvent().RemoveAll(this);
    }
    std::vector<int> coins, hearts, countdown;
};

TEST_F(WalletManagerTest, TheEconomyIsChosenOnceOnTheFirstRunFromTheStoredProgress) {
    // Only chapter 1, level 1 counts as a new player: 1-3 already has progress, and so does 2-1
    // although its level is 1.
    struct Case {
        int chapter, level;  // 0: no stored progress
        bool coinEconomy;
        int coins;
    } cases[] = {{0, 0, true, 200}, {1, 1, true, 200}, {1, 3, false, 0}, {2, 1, false, 0}, {3, 7, false, 0}};
    for (const Case& c : cases) {
        // The choice is stored in the folder, so a case needs one of its own.
        casebook::test::TempDir folder;
        {
            EconomyWorld run(folder.path(), T);
            // For the 0 row the keys stay absent instead of being stored as 0.
            if (c.chapter > 0) {
                CPlayerPrefs::SetInt("current_chapter", c.chapter);
                CPlayerPrefs::SetInt("current_lvl", c.level);
            }
            // The economy is chosen when the wallet is first fetched, so the progress has to be
            // written above this line.
            WalletManager& wallet = WalletManager::Instance();
            EXPECT_EQ(UserStrategy::ShouldHintCostCoin(), c.coinEconomy) << c.chapter << "-" << c.level;
            EXPECT_EQ(wallet.Coins(), c.coins) << c.chapter << "-" << c.level;
            EXPECT_EQ(wallet.Hearts(), 5);
            // One key records that the check was made, the other its result. An absent key would
            // read as -1, so the 0 expected for the free-hint economy is a stored 0.
            EXPECT_EQ(run.StoredInt("chk_hfc_enable"), 1);
            EXPECT_EQ(run.StoredInt("hcnab"), c.coinEconomy ? 1 : 0);
        }
        // Later progress does not move an install into the other economy.
        EconomyWorld later(folder.path(), T + 100);
        // Progress is swapped to what would select the other economy on a first run: 4-1 for a
        // coin install, 1-1 for a free-hint one.
        CPlayerPrefs::SetInt("current_chapter", c.coinEconomy ? 4 : 1);
        CPlayerPrefs::SetInt("current_lvl", 1);
        WalletManager::Instance();
        EXPECT_EQ(UserStrategy::ShouldHintCostCoin(), c.coinEconomy);
    }
}

TEST_F(WalletManagerTest, AConsumedHeartComesBackAfterTenMinutesOfServerTime) {
    EconomyWorld run(data.path(), T);
    WalletManager& wallet = WalletManager::Instance();
    Announcements seen;
    EXPECT_EQ(wallet.ConsumeHeart(), 4);
    // The countdown is stored as the server time at which it began, not as seconds left, so it
    // goes on while the app is closed.
    EXPECT_EQ(wallet.StartCountDownTime(), T);
    EXPECT_EQ(run.StoredInt("wm_cdt"), T);
    EXPECT_EQ(run.StoredInt("wm_hearts"), 4);
    EXPECT_TRUE(run.center->IsCounting("wmengy"));
    run->RunFrames(1);
    run.Idle(1);
    // Stops the test here if too few ticks came, because the lines below index into the list.
    ASSERT_GE(seen.countdown.size(), 2u);
    EXPECT_EQ(seen.countdown[0], 600);
    EXPECT_EQ(seen.countdown.back(), 599);
    EXPECT_EQ(wallet.GetHeartCountingTimeLeft(), 599);

    // 1 + 598 = 599 seconds idled, one short of the period; the next second brings the heart back.
    run.Idle(598);
    EXPECT_EQ(wallet.Hearts(), 4);
    run.Idle(1);
    EXPECT_EQ(wallet.Hearts(), 5);
    EXPECT_EQ(wallet.StartCountDownTime(), 0);
    EXPECT_EQ(run.StoredInt("wm_cdt"), 0);
    EXPECT_EQ(run.StoredInt("wm_hearts"), 5);
    EXPECT_FALSE(run.center->IsCounting("wmengy"));
    // One announcement for the heart taken and one for its return; the countdown's ticks do not
    // announce hearts.
    EXPECT_EQ(seen.hearts, (std::vector<int>{4, 5}));
}

TEST_F(WalletManagerTest, HeartsRegeneratedWhileTheAppWasClosedAreCreditedAtTheNextStart) {
    {
        EconomyWorld first(data.path(), T);
        WalletManager& wallet = WalletManager::Instance();
        wallet.ConsumeHeart();
        wallet.ConsumeHeart();
        wallet.ConsumeHeart();
        EXPECT_EQ(wallet.Hearts(), 2);
    }
    {
        // 1500 s hold two full periods of 600 and 300 s over: hearts go from 2 to 4, the start
        // moves on by 1200, and 300 s remain for the fifth. Restarting the period at the launch
        // time would lose those 300 s.
        EconomyWorld second(data.path(), T + 1500);
        WalletManager& wallet = WalletManager::Instance();
        EXPECT_EQ(wallet.Hearts(), 4);
        EXPECT_EQ(wallet.StartCountDownTime(), T + 1200);
        EXPECT_EQ(wallet.GetHeartCountingTimeLeft(), 300);
        EXPECT_TRUE(second.center->IsCounting("wmengy"));
        second.Idle(300);
        EXPECT_EQ(wallet.Hearts(), 5);
        EXPECT_FALSE(second.center->IsCounting("wmengy"));
    }
    {
        EconomyWorld third(data.path(), T + 1600);
        WalletManager::Instance().ConsumeHeart();
        WalletManager::Instance().ConsumeHeart();
    }
    // The third run left 3 hearts. 7200 s are twelve periods, but the credit stops at five hearts
    // and the countdown is cleared.
    EconomyWorld hoursLater(data.path(), T + 1600 + 7200);
    EXPECT_EQ(WalletManager::Instance().Hearts(), 5);
    EXPECT_EQ(WalletManager::Instance().StartCountDownTime(), 0);
    EXPECT_FALSE(hoursLater.center->IsCounting("wmengy"));
}

TEST_F(WalletManagerTest, TheServerClockHoldsWhenTheDeviceClockJumps) {
    {
        EconomyWorld run(data.path(), T);
        WalletManager::Instance().ConsumeHeart();
        // The player moves the device clock a day on: the synced server clock does not follow.
        run->Get<game::DeviceClock>().SetUnixTime(T + 86400);
        // Five seconds of server time leave 595; had the device clock counted, the day's jump
        // would have filled the hearts.
        run.Idle(5);
        EXPECT_EQ(WalletManager::Instance().Hearts(), 4);
        EXPECT_EQ(WalletManager::Instance().GetHeartCountingTimeLeft(), 595);
    }
    {
        // Next start: the device is a day ahead, the server answers 100 s later.
        EconomyWorld run(data.path(), T + 100);
        run->Get<game::DeviceClock>().SetUnixTime(T + 86400);
        EXPECT_EQ(WalletManager::Instance().Hearts(), 4);
        // 100 s are less than a period, so neither the heart nor the start time moves.
        EXPECT_EQ(WalletManager::Instance().StartCountDownTime(), T);
    }
    // A server clock behind the start gives nothing until it passes the start again.
    EconomyWorld behind(data.path(), T - 5000);
    WalletManager& wallet = WalletManager::Instance();
    EXPECT_EQ(wallet.Hearts(), 4);
    // Takes the server clock from T - 5000 to T + 599, one second before the heart is due. Time
    // spent behind the start earns nothing.
    behind.Idle(5000 + 599);
    EXPECT_EQ(wallet.Hearts(), 4);
    behind.Idle(1);
    EXPECT_EQ(wallet.Hearts(), 5);
}

TEST_F(WalletManagerTest, AnUnlimitedWindowMakesHeartsFreeAndEndsOnTheServerClock) {
    EconomyWorld run(data.path(), T);
    WalletManager& wallet = WalletManager::Instance();
    Announcements seen;
    UserStrategy::AddInfiniteLifeEndTime();
    EXPECT_EQ(UserStrategy::GetInfiniteLifeEndTime(), T + 600);
    // The number stays at 5 but is announced all the same, so that counters can switch to the
    // unlimited look.
    EXPECT_EQ(seen.hearts, (std::vector<int>{5}));
    EXPECT_TRUE(wallet.IsHeartsInfinite());
    // IsHeartsInfinite covers the timed window as well, while HeartsInfinite stays false until
    // unlimited hearts are granted for good.
    EXPECT_FALSE(wallet.HeartsInfinite());
    EXPECT_EQ(wallet.ConsumeHeart(), 5);
    EXPECT_EQ(wallet.StartCountDownTime(), 0);
    EXPECT_FALSE(run.center->IsCounting("wmengy"));

    // The clock is at T + 500 and the window ends at T + 600, so the new end is T + 600 + 600.
    run.Idle(500);  // 100 s left: a grant adds to the end
    UserStrategy::AddInfiniteLifeEndTime();
    EXPECT_EQ(UserStrategy::GetInfiniteLifeEndTime(), T + 1200);
    // Lands exactly on the end, T + 1200: the window is already over at that second, and the next
    // heart costs again.
    run.Idle(700);
    EXPECT_FALSE(wallet.IsHeartsInfinite());
    EXPECT_EQ(wallet.ConsumeHeart(), 4);
    // The clock is at T + 2200, past the old end of T + 1200, so the 600 s are added to the
    // present time.
    run.Idle(1000);  // lapsed: a grant starts from now
    UserStrategy::AddInfiniteLifeEndTime();
    EXPECT_EQ(UserStrategy::GetInfiniteLifeEndTime(), T + 2200 + 600);
    EXPECT_EQ(wallet.Hearts(), 5);  // the heart taken at T + 1200 came back at T + 1800
}

TEST_F(WalletManagerTest, PermanentUnlimitedHeartsAreStoredAndAnnounced) {
    {
        EconomyWorld run(data.path(), T);
        Announcements seen;
        WalletManager::Instance().SetHeartsInfinite();
        // The heart count is unchanged, yet the switch to unlimited is announced once.
        EXPECT_EQ(seen.hearts, (std::vector<int>{5}));
        EXPECT_EQ(run.StoredInt("wm_hearts_infinite"), 1);
    }
    EconomyWorld later(data.path(), T + 99999);
    EXPECT_TRUE(WalletManager::Instance().IsHeartsInfinite());
    EXPECT_EQ(WalletManager::Instance().ConsumeHeart(), 5);
}

TEST_F(WalletManagerTest, HeartsStayBetweenZeroAndFive) {
    EconomyWorld run(data.path(), T);
    WalletManager& wallet = WalletManager::Instance();
    // Two more than there are: the last two calls find 0 and leave it there.
    for (int i = 0; i < 7; ++i) wallet.ConsumeHeart();
    EXPECT_EQ(wallet.Hearts(), 0);
    EXPECT_EQ(run.StoredInt("wm_hearts"), 0);
    wallet.AddHearts(4);
    EXPECT_EQ(wallet.Hearts(), 4);
    EXPECT_EQ(wallet.StartCountDownTime(), T);  // the period already under way goes on
    // 4 + 2 would be 6; the sum is cut to 5, and full hearts end the countdown.
    wallet.AddHearts(2);
    EXPECT_EQ(wallet.Hearts(), 5);
    EXPECT_EQ(wallet.StartCountDownTime(), 0);
    EXPECT_FALSE(run.center->IsCounting("wmengy"));
    wallet.ConsumeHeart();
    wallet.ConsumeHeart();
    // A refill ends the countdown as reaching five by AddHearts does, in the store as well as in
    // the countdown center.
    wallet.RefillHearts();
    EXPECT_TRUE(wallet.IsHeartsFull());
    EXPECT_EQ(run.StoredInt("wm_cdt"), 0);
    EXPECT_FALSE(run.center->IsCounting("wmengy"));
}

TEST_F(WalletManagerTest, CoinChangesAreOnDiskBeforeTheyAreAnnouncedAndNeverGoNegative) {
    EconomyWorld run(data.path(), T);
    WalletManager& wallet = WalletManager::Instance();
    std::vector<std::pair<int, int>> seen;  // announced, on disk at that moment
    // StoredInt opens the file anew inside the handler. Equal numbers in a pair therefore show
    // that the flush came before the announcement.
    GameEvents::CoinChangeEvent().Add(
        &run, std::function<void(int)>([&](int coins) { seen.emplace_back(coins, run.StoredInt("wm_coins")); }));
    // From 200: 300, then 50. Taking 51 is refused by both calls, and taking 50 leaves exactly 0.
    // The refused calls announce nothing, which is why three pairs are expected.
    EXPECT_TRUE(wallet.AddCoins(100));
    EXPECT_TRUE(wallet.ConsumeCoins(250));
    EXPECT_FALSE(wallet.ConsumeCoins(51));  // 50 left
    EXPECT_FALSE(wallet.AddCoins(-51));
    EXPECT_TRUE(wallet.AddCoins(-50));
    EXPECT_EQ(wallet.Coins(), 0);
    EXPECT_EQ(seen, (std::vector<std::pair<int, int>>{{300, 300}, {50, 50}, {0, 0}}));
    EXPECT_TRUE(wallet.AddCoins(2147483000));
    // The true sum, 4294966000, does not fit an int. The balance stops at the largest int and the
    // call still reports success.
    EXPECT_TRUE(wallet.AddCoins(2147483000));
    EXPECT_EQ(wallet.Coins(), 2147483647);
    // The handler refers to locals of this test, so it must be gone before they are.
    GameEvents::CoinChangeEvent().RemoveAll(&run);
}

TEST_F(WalletManagerTest, HeartChangesAreOnDiskBeforeTheyAreAnnouncedAndReportedToTheHost) {
    EconomyWorld run(data.path(), T);
    // Installed before the first heart changes, so that the reports to the host are recorded from
    // the start.
    auto& host = casebook::test::InstallScriptedHost(run.engine());
    WalletManager& wallet = WalletManager::Instance();
    std::vector<std::pair<int, int>> seen;
    GameEvents::EnergyChangeEvent().Add(
        &run, std::function<void(int)>([&](int hearts) { seen.emplace_back(hearts, run.StoredInt("wm_hearts")); }));
    wallet.ConsumeHeart();
    wallet.AddHearts(1);
    wallet.AddHearts(1);  // already full: no change, no announcement
    EXPECT_EQ(seen, (std::vector<std::pair<int, int>>{{4, 4}, {5, 5}}));
    // Two reports for three calls: adding to full hearts is not reported either.
    const auto calls = host.CallsOf("HostPlayerActivity", "recordHearts");
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0].args, (game::HostArgs{4}));
    EXPECT_EQ(calls[1].args, (game::HostArgs{5}));
    GameEvents::EnergyChangeEvent().RemoveAll(&run);
}

TEST_F(WalletManagerTest, ARewardReservedButNotSettledIsCreditedOnceAtTheNextStart) {
    {
        EconomyWorld run(data.path(), T);
        WalletManager& wallet = WalletManager::Instance();
        // Makes room for the reserved heart: 5 - 2 + 1 = 4. With full hearts the credit would not
        // show.
        wallet.ConsumeHeart();
        wallet.ConsumeHeart();
        // Reserving writes the promise to disk and leaves the balance alone; settling is what pays
        // it.
        wallet.ReserveCredit(game::RewardKind::Coins, 240);
        wallet.ReserveCredit(game::RewardKind::Hearts, 1);
        wallet.ReserveCredit(game::RewardKind::Hints, 3);
        EXPECT_EQ(run.StoredInt("wm_pending_coins"), 240);
        EXPECT_EQ(wallet.Coins(), 200);
        // A run that ends without settling, as a crash would: nothing flushes after this.
    }
    // The first start pays 200 + 240 = 440 and removes the reservation; the second must find the
    // same totals. Only 10 s have passed since the hearts were taken, so none of the four came
    // from regeneration.
    for (int restart = 0; restart < 2; ++restart) {
        EconomyWorld run(data.path(), T + 10);
        WalletManager& wallet = WalletManager::Instance();
        EXPECT_EQ(wallet.Coins(), 440) << restart;
        EXPECT_EQ(wallet.Hearts(), 4) << restart;
        EXPECT_EQ(UserStrategy::GetFreeHint(), 3) << restart;
        EXPECT_EQ(wallet.PendingCredit(game::RewardKind::Coins), 0);
        EXPECT_EQ(run.StoredInt("wm_pending_coins"), -1);
    }
}

TEST_F(WalletManagerTest, SettlingCreditsAndClearsTheReservationInOneFlush) {
    EconomyWorld run(data.path(), T);
    WalletManager& wallet = WalletManager::Instance();
    wallet.ReserveCredit(game::RewardKind::Coins, 24);
    wallet.ReserveCredit(game::RewardKind::Hints, 2);
    std::vector<std::pair<int, int>> seen;  // coins on disk, reservation on disk
    // Reads both values from the file at the moment of the announcement. Had the credit and the
    // clearing been flushed separately, the pair could show 224 with 24 still reserved, and a
    // crash in between would pay twice.
    GameEvents::CoinChangeEvent().Add(&run, std::function<void(int)>([&](int) {
        seen.emplace_back(run.StoredInt("wm_coins"), run.StoredInt("wm_pending_coins", 0));
    }));
    wallet.SettleCredit(game::RewardKind::Coins, 24);
    wallet.SettleCredit(game::RewardKind::Hints, 2);
    // A single pair, because settling hints raises no coin event.
    EXPECT_EQ(seen, (std::vector<std::pair<int, int>>{{224, 0}}));
    EXPECT_EQ(run.StoredInt("free_hint_count"), 2);
    EXPECT_EQ(run.StoredInt("wm_pending_hints"), -1);
    GameEvents::CoinChangeEvent().RemoveAll(&run);
}

TEST_F(WalletManagerTest, AStagedWinRewardWaitsForTheWinsFlushAndIsClaimedOnceForItsOwnLevel) {
    EconomyWorld run(data.path(), T);
    // Marks the first-run check as done, so the wallet keeps the economy set on the next line
    // instead of choosing one itself.
    CPlayerPrefs::SetBool(WalletManager::NEW_PLAYER_CHECKED_KEY, true);
    UserStrategy::SetHintCostCoinEnable(false);  // the free-hint economy: a plain win pays 24
    WalletManager& wallet = WalletManager::Instance();
    Announcements heard;

    // Level 13 has no video offer, so the plain 24 coins are staged. They stay in memory until the
    // win itself is saved, so that win and reward reach the disk together.
    wallet.StageWinReward(13);
    EXPECT_EQ(wallet.PendingCredit(game::RewardKind::Coins), 24);
    EXPECT_EQ(run.StoredInt(WalletManager::PENDING_COINS_KEY), -1);  // not on disk before the win's flush
    CPlayerPrefs::Save();
    EXPECT_EQ(run.StoredInt(WalletManager::PENDING_COINS_KEY), 24);
    EXPECT_EQ(wallet.Coins(), 0);
    EXPECT_TRUE(heard.coins.empty());

    EXPECT_EQ(wallet.ClaimWinReward(12), std::nullopt);  // another level's dialog pays its own way
    // Claiming hands the amount to the level's dialog but moves no coins.
    EXPECT_EQ(wallet.ClaimWinReward(13), 24);
    EXPECT_EQ(wallet.ClaimWinReward(13), std::nullopt);            // once
    EXPECT_EQ(wallet.PendingCredit(game::RewardKind::Coins), 24);  // still reserved until the fly-in settles

    // A level with a video offer stages nothing but is still claimed, so its dialog pays no plain coins.
    wallet.StageWinReward(12);
    // Still the 24 of level 13: level 12 ends in 2, has a video offer and adds nothing.
    EXPECT_EQ(wallet.PendingCredit(game::RewardKind::Coins), 24);
    // Zero and nullopt differ: 0 says the win was staged with no plain coins, nullopt that there
    // is nothing to claim for that level.
    EXPECT_EQ(wallet.ClaimWinReward(12), 0);
}

}  // namespace
