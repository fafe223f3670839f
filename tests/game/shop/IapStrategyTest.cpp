/*
 * Checks when the purchase offer may be shown, how its timed window opens, counts down and ends,
 * and what stays in the stored preferences. Where state is needed, a test builds a Player, which
 * writes level and coins into the preferences and starts the server clock at T. The test then
 * stores or records window values and asks IapStrategy and TestHelper for their answer. Time moves
 * by hand through OnTimestampSynced, so limits can be probed to the second. The preferences are
 * shared state: a later check in the same test sees what an earlier step left there.
 */
#include "game/shop/IapStrategy.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "game/ads/UserBehaviour.h"
#include "game/economy/WalletManager.h"
#include "game/foundation/CPlayerPrefs.h"
#include "game/foundation/TimeUtil.h"
#include "game/levelplay/LevelManager.h"
#include "game/shop/TestHelper.h"
#include "tests/game/economy/EconomyWorld.h"
#include "tests/support/TestEngine.h"

namespace {

using casebook::test::EconomyWorld;
using game::CPlayerPrefs;
using game::IapStrategy;
using game::TestHelper;

constexpr int T = 1800000000;

// A player at display level `displayLevel` with `coins`, on the server clock at T.
struct Player {
    Player(int displayLevel, int coins) : world(dir.path(), T) {
        // Ten levels make a chapter, and both numbers start at 1: level 20 is stored as chapter 2,
        // level 10, and level 21 as chapter 3, level 1. Without the minus one, level 20 would land
        // in chapter 3.
        CPlayerPrefs::SetInt(game::LevelManager::KEY_CURRENT_CHAPTER, (displayLevel - 1) / 10 + 1);
        CPlayerPrefs::SetInt(game::LevelManager::KEY_CURRENT_LEVEL, (displayLevel - 1) % 10 + 1);
        CPlayerPrefs::SetBool(game::WalletManager::NEW_PLAYER_CHECKED_KEY, true);
        CPlayerPrefs::SetInt(game::WalletManager::COINS_KEY, coins);
        CPlayerPrefs::Save();
    }
    // Must stay above world: members are built in this order and world takes dir.path().
    // Destruction runs the other way, so the directory outlasts the world.
    casebook::test::TempDir dir;
    EconomyWorld world;
};

// At level 20 coins and videos do not matter, but an open window, one that ended an hour ago or an
// entry from home stops the offer. At level 60 the player needs fewer than 300 coins or at least
// two video attempts, so 299 coins pass and 300 without a video fail. Two earlier showings stop
// the offer at level 55 but not at 100, and an entry from home is refused at 60 but accepted at
// 100.
TEST(IapStrategy, TheOfferIsMadeAtLevelTwentyAndLaterOnlyToPlayersWhoNeedIt) {
    struct Case {
        const char* name;
        int displayLevel;
        bool fromHome;
        int coins;
        int videos;                 // video attempts on the level of the last attempt
        int shown;                  // "iapgscnt"
        std::optional<int> window;  // hours left in an open window
        std::optional<int> lastEndHoursAgo;
        bool offer;
    } cases[] = {
        {"level 20, rich, no videos", 20, false, 5000, 0, 0, {}, {}, true},
        {"level 20 an hour after a window", 20, false, 5000, 0, 0, {}, 1, false},
        {"level 20 six hours after a window", 20, false, 5000, 0, 0, {}, 6, true},
        {"level 20 with a window open", 20, false, 5000, 0, 0, 2, {}, false},
        {"level 20 from home", 20, true, 100, 2, 0, {}, {}, false},
        {"level 21 short of coins", 21, false, 100, 0, 0, {}, {}, false},
        {"level 49 short of coins", 49, false, 0, 5, 0, {}, {}, false},
        {"level 60 with 500 coins and no video", 60, false, 500, 0, 0, {}, {}, false},
        {"level 60 with one video attempt", 60, false, 500, 1, 0, {}, {}, false},
        {"level 60 with two video attempts", 60, false, 500, 2, 0, {}, {}, true},
        {"level 60 with 299 coins", 60, false, 299, 0, 0, {}, {}, true},
        {"level 60 with 300 coins", 60, false, 300, 0, 0, {}, {}, false},
        {"level 55 counted once", 55, false, 100, 0, 1, {}, {}, true},
        {"level 55 counted twice", 55, false, 100, 0, 2, {}, {}, false},
        {"level 100 counted twice", 100, false, 100, 0, 2, {}, {}, true},
        {"level 60 from home", 60, true, 100, 0, 0, {}, {}, false},
        {"level 100 from home", 100, true, 100, 0, 0, {}, {}, true},
        {"level 60, last window ended 4 hours ago", 60, false, 100, 0, 0, {}, 4, false},
        {"level 60, last window ended 6 hours ago", 60, false, 100, 0, 0, {}, 6, true},
        {"level 60 with a window open", 60, false, 100, 3, 0, 1, {}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Player player(c.displayLevel, c.coins);
        CPlayerPrefs::SetInt(IapStrategy::IAP_GUIDE_SHOW_TIMES_KEY, c.shown);
        // An empty optional leaves its key unwritten, which stands for a player without that
        // window. A value of 2 stores T + 7200.
        if (c.window) CPlayerPrefs::SetInt(IapStrategy::IAP_GUIDE_END_TIME_KEY, T + *c.window * 3600);
        if (c.lastEndHoursAgo)
            CPlayerPrefs::SetDateTime(IapStrategy::LAST_IAP_GUIDE_END_TIME_KEY,
                                      game::TimeUtil::UnixTimeStampToDateTime(T - *c.lastEndHoursAgo * 3600));
        for (int i = 0; i < c.videos; ++i) game::UserBehaviour::Instance().RecordWatchVideoCnt(c.displayLevel);
        EXPECT_EQ(TestHelper::ShouldShowIAPGuide(c.fromHome), c.offer);
    }
}

// Time left is the end minus the server time, cut off at zero: 10925 seconds read as 03:02:05, and
// an end 30 seconds in the past still reads 00:00:00. The window is open while the end lies
// strictly ahead, so zero seconds left already counts as closed.
TEST(IapStrategy, TheWindowCountsDownOnTheServerClock) {
    Player player(20, 0);
    struct Case {
        int left;
        const char* text;
    } cases[] = {{3 * 3600 + 2 * 60 + 5, "03:02:05"}, {59, "00:00:59"}, {0, "00:00:00"}, {-30, "00:00:00"}};
    for (const Case& c : cases) {
        CPlayerPrefs::SetInt(IapStrategy::IAP_GUIDE_END_TIME_KEY, T + c.left);
        EXPECT_EQ(IapStrategy::GetIAPGuideTimeLeft(), c.text) << c.left;
        EXPECT_EQ(IapStrategy::IsInIAPGuideShowTime(), c.left > 0) << c.left;
    }
    // The offer's three hours; 48 hours when no length is given.
    for (auto [limit, seconds] : {std::pair{3, 10800}, std::pair{0, 172800}, std::pair{-2, 172800}}) {
        // The limit is in hours, so 3 gives 10800 seconds. Zero and negative limits both fall back
        // to 48 hours, or 172800 seconds.
        IapStrategy::RecordIAPGuideEndTime(limit);
        EXPECT_EQ(IapStrategy::GetIAPGuideEndTime(), T + seconds) << limit;
        EXPECT_EQ(player.world.StoredInt(IapStrategy::IAP_GUIDE_END_TIME_KEY), T + seconds);  // flushed
        // Recording a window also sets the last end, which still lies ahead here. That makes the
        // elapsed time negative: -10800 for the three-hour window.
        EXPECT_EQ(IapStrategy::SecondsSinceLastIAPGuideEnd(), -seconds);
    }
    // Continues from the last pass of the loop, whose window ends at T + 172800. One second
    // earlier it is still open; at the exact end it is closed.
    player.world.sync->OnTimestampSynced(std::to_string(T + 172799));
    EXPECT_TRUE(IapStrategy::IsInIAPGuideShowTime());
    EXPECT_EQ(IapStrategy::GetIAPGuideTimeLeft(), "00:00:01");
    player.world.sync->OnTimestampSynced(std::to_string(T + 172800));
    EXPECT_FALSE(IapStrategy::IsInIAPGuideShowTime());
}

// A player at level 60 without coins qualifies for the offer, so each refusal below comes from the
// open window or from the gap after it.
TEST(IapStrategy, BuyingTheOfferEndsTheWindowAndStartsTheFiveHourGap) {
    Player player(60, 0);
    IapStrategy::RecordIAPGuideEndTime(3);
    EXPECT_FALSE(TestHelper::ShouldShowIAPGuide(false));
    // Resetting clears the stored end to 0 and moves the last end from three hours ahead to the
    // present, so the gap is measured from the purchase and not from the planned end.
    IapStrategy::ResetIAPGuideEndTime();
    EXPECT_EQ(player.world.StoredInt(IapStrategy::IAP_GUIDE_END_TIME_KEY), 0);
    EXPECT_FALSE(IapStrategy::IsInIAPGuideShowTime());
    EXPECT_EQ(IapStrategy::SecondsSinceLastIAPGuideEnd(), 0);
    EXPECT_FALSE(TestHelper::ShouldShowIAPGuide(false));
    // The gap is 18000 seconds: after 17999 the offer is still held back, and at exactly 18000 it
    // returns.
    player.world.sync->OnTimestampSynced(std::to_string(T + 5 * 3600 - 1));
    EXPECT_FALSE(TestHelper::ShouldShowIAPGuide(false));
    player.world.sync->OnTimestampSynced(std::to_string(T + 5 * 3600));
    EXPECT_TRUE(TestHelper::ShouldShowIAPGuide(false));
}

// With 100 coins at level 60 the player qualifies, so the offer appears as soon as a bad value is
// read as no window. The text and float rows hold an end about an hour after T; they would open a
// window if their type were accepted, so it is the type that rules them out.
TEST(IapStrategy, StoredValuesThatCannotBeTheGamesReadAsNoWindow) {
    Player player(60, 100);
    struct Case {
        const char* name;
        void (*store)();
    } cases[] = {
        {"negative end", [] { CPlayerPrefs::SetInt(IapStrategy::IAP_GUIDE_END_TIME_KEY, -5); }},
        {"end ten years ahead", [] { CPlayerPrefs::SetInt(IapStrategy::IAP_GUIDE_END_TIME_KEY, T + 315360000); }},
        {"end stored as text", [] { CPlayerPrefs::SetString(IapStrategy::IAP_GUIDE_END_TIME_KEY, "1800003600"); }},
        {"end stored as a float", [] { CPlayerPrefs::SetFloat(IapStrategy::IAP_GUIDE_END_TIME_KEY, 1800003600.0f); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The rows overwrite the same key on one player, so the value of the last row is still
        // stored when the loops below run.
        c.store();
        EXPECT_EQ(IapStrategy::GetIAPGuideEndTime(), 0);
        EXPECT_FALSE(IapStrategy::IsInIAPGuideShowTime());
        EXPECT_EQ(IapStrategy::GetIAPGuideTimeLeft(), "00:00:00");
        EXPECT_TRUE(TestHelper::ShouldShowIAPGuide(false));
    }
    // A count or a last end that the game did not write counts as none.
    for (auto bad : {+[] { CPlayerPrefs::SetInt(IapStrategy::IAP_GUIDE_SHOW_TIMES_KEY, -7); },
                     +[] { CPlayerPrefs::SetString(IapStrategy::IAP_GUIDE_SHOW_TIMES_KEY, "many"); }}) {
        // The unary plus in the list turns both lambdas into plain function pointers, which gives
        // them one common type to loop over.
        bad();
        EXPECT_EQ(IapStrategy::GetIAPGuideShowTimes(), 0);
    }
    // A last end in the year 9999 would make the elapsed time hugely negative and hold the offer
    // back for good if it were believed.
    for (const char* last : {"yesterday", "", "9999-12-31T23:59:59"}) {
        CPlayerPrefs::SetString(IapStrategy::LAST_IAP_GUIDE_END_TIME_KEY, last);
        EXPECT_TRUE(TestHelper::ShouldShowIAPGuide(false)) << last;
    }
}

// The pairs sit on both sides of the two limits: 49 and 100 leave the count at 0, while 50 and 99
// raise it to 1. Each pair gets its own Player, so counts do not add up across levels.
TEST(IapStrategy, ShowingsAreCountedOnlyFromLevelFiftyToNinetyNine) {
    for (auto [level, counted] : {std::pair{49, 0}, std::pair{50, 1}, std::pair{99, 1}, std::pair{100, 0}}) {
        Player player(level, 0);
        IapStrategy::RecordIAPGuideShowTimes();
        EXPECT_EQ(IapStrategy::GetIAPGuideShowTimes(), counted) << level;
        // The default of 0 lets this check pass when a level outside the range has written no
        // count.
        EXPECT_EQ(player.world.StoredInt(IapStrategy::IAP_GUIDE_SHOW_TIMES_KEY, 0), counted) << level;
    }
}

TEST(IapStrategy, TheFirstPurchaseIsRemembered) {
    Player player(20, 0);
    EXPECT_FALSE(IapStrategy::GetIsPurchased());
    IapStrategy::SetPurchased();
    EXPECT_TRUE(IapStrategy::GetIsPurchased());
    // The flag is kept as the integer 1 and can be read back from storage right after
    // SetPurchased, with no separate save in the test.
    EXPECT_EQ(player.world.StoredInt(IapStrategy::IS_PURCHASED_KEY, 0), 1);
}

// The expected unit is written in literals, so a deliberate change of the offer has to be made
// here as well.
TEST(IapStrategy, TheOfferIsTheMegaBundle) {
    EXPECT_EQ(TestHelper::GetIAPGuidePayableUnit(),
              game::PayableUnit::Create("mega_offer", 2.99f, 5.99f, 4000, 20, 3, 50));
}

}  // namespace
