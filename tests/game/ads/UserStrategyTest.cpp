/*
 * Checks the rules that decide how hints are paid for, how often interstitials come and which
 * offers appear, along with the counters behind them. The rules combine stored preferences, the
 * remote configuration the host returns and the state of the current run. The table tests build a
 * new fixture for every row, so no configuration or count carries over. Tests that need no
 * catalogue or host answers use a bare engine.
 */
#include "game/ads/UserStrategy.h"

#include <gtest/gtest.h>

#include "game/foundation/CPlayerPrefs.h"
#include "tests/game/levelplay/CatalogueFixture.h"
#include "tests/support/TestEngine.h"

namespace {

using game::CPlayerPrefs;
using game::UserStrategy;

// Consuming at 0 leaves 0 rather than a debt, so the later sum is 0 + 3 - 1 = 2.
TEST(UserStrategy, FreeHintsAreCountedAndNeverGoBelowZero) {
    casebook::test::TestEngine te;
    EXPECT_EQ(UserStrategy::GetFreeHint(), 0);
    UserStrategy::ConsumeFreeHint();
    EXPECT_EQ(UserStrategy::GetFreeHint(), 0);
    UserStrategy::AddFreeHint(3);
    UserStrategy::ConsumeFreeHint();
    EXPECT_EQ(UserStrategy::GetFreeHint(), 2);
}

TEST(UserStrategy, TheEconomyFlagDefaultsToTheFreeHintEconomy) {
    casebook::test::TestEngine te;
    EXPECT_FALSE(UserStrategy::ShouldHintCostCoin());
    UserStrategy::SetHintCostCoinEnable(true);
    EXPECT_TRUE(UserStrategy::ShouldHintCostCoin());
}

// Bands are sorted by level, and the first one whose level is not below the display level applies.
// An ad is due once the started levels reach level_times * times: with 1 * 3, two starts are too
// few and three are enough. Above the last band, or with no bands, none is due. The built-in rows
// show the limits: 50 starts up to level 10, 2 up to 20, 1 up to 1000, and none beyond.
TEST(UserStrategy, InterstitialPacingByBands) {
    struct Case {
        const char* config;  // null: no remote configuration
        int displayLevel;
        int started;
        bool expected;
    } cases[] = {
        {nullptr, 10, 49, false},
        {nullptr, 10, 50, true},
        {nullptr, 11, 2, true},
        {nullptr, 20, 1, false},
        {nullptr, 21, 1, true},
        {nullptr, 1000, 1, true},
        {nullptr, 1001, 99, false},
        // Without "level_times" the factor reads 0: up to the band's level always, above it never.
        {R"({"interstial": {"multiple": [{"level": 5, "times": 1}]}})", 5, 0, true},
        {R"({"interstial": {"multiple": [{"level": 5, "times": 1}]}})", 6, 99, false},
        // Bands are sorted first: level 8 uses the band of 10.
        {R"({"interstial": {"level_times": 1, "multiple": [{"level": 30, "times": 1}, {"level": 10, "times": 3}]}})", 8,
         2, false},
        {R"({"interstial": {"level_times": 1, "multiple": [{"level": 30, "times": 1}, {"level": 10, "times": 3}]}})", 8,
         3, true},
        {R"({"interstial": {"multiple": []}})", 1, 99, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.config ? c.config : "built-in") + " level " + std::to_string(c.displayLevel));
        casebook::test::CatalogueFixture f;
        f.chapters = {{"N0", {1}}};
        f.Start();
        // The answer is set after Start, so the strategy must still pick up the configuration when
        // it is asked below.
        if (c.config) f.host->Answer("HostPlayerActivity", "getConfigString", c.config);
        UserStrategy::Run().retryCountForAd = c.started;
        EXPECT_EQ(UserStrategy::ShouldShowInterstitialAd(c.displayLevel), c.expected);
    }
}

// The mode chooses the payment and the view id separately. Mode 1 keeps the video but moves it
// from view 3 to 17 in both economies. An unknown mode such as 7, or a number given as a string,
// falls back to a video on view 3. The hint video may follow a win when delay_hint_ad is absent;
// the values 0 and 2 both turn that off.
TEST(UserStrategy, HintPaymentByEconomyAndRemoteMode) {
    using Payment = UserStrategy::HintPayment;
    struct Case {
        const char* config;  // null: no remote configuration
        bool coinEconomy;
        Payment payment;
        int videoViewId;
        bool afterWin;
    } cases[] = {
        {nullptr, false, Payment::Video, 3, true},
        {nullptr, true, Payment::Video, 3, true},
        {R"({"free_hint_mode": 1})", false, Payment::Video, 17, true},
        {R"({"free_hint_mode": 1})", true, Payment::Video, 17, true},
        // Modes 2 and 3 apply only in the coin economy.
        {R"({"free_hint_mode": 2})", false, Payment::Video, 3, true},
        {R"({"free_hint_mode": 2})", true, Payment::MultipleVideo, 3, true},
        {R"({"free_hint_mode": 3, "delay_hint_ad": 0})", false, Payment::Video, 3, false},
        {R"({"free_hint_mode": 3, "delay_hint_ad": 0})", true, Payment::Interstitial, 3, false},
        {R"({"free_hint_mode": 7, "delay_hint_ad": 2})", true, Payment::Video, 3, false},
        {R"({"free_hint_mode": "3"})", true, Payment::Video, 3, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.config ? c.config : "no configuration") + (c.coinEconomy ? " coins" : " free"));
        casebook::test::CatalogueFixture f;
        f.chapters = {{"N0", {1}}};
        f.Start();
        if (c.config) f.host->Answer("HostPlayerActivity", "getConfigString", c.config);
        // The economy flag is stored state, so it has to be set before the payment is asked for.
        UserStrategy::SetHintCostCoinEnable(c.coinEconomy);
        EXPECT_EQ(UserStrategy::GetHintPayment(), c.payment);
        EXPECT_EQ(UserStrategy::GetHintVideoViewId(), c.videoViewId);
        EXPECT_EQ(UserStrategy::ShowHintVideoAfterWin(), c.afterWin);
    }
}

TEST(UserStrategy, TheGetCoinsOfferCanBeTurnedOffForGood) {
    casebook::test::TestEngine te;
    EXPECT_TRUE(UserStrategy::ShouldShowGetCoinsDialog());
    // A stored value is not enough to hide the offer: 2 still shows it, and 1 is what turns it
    // off.
    CPlayerPrefs::SetInt(UserStrategy::SHOW_COIN_DIALOG_KEY, 2);
    EXPECT_TRUE(UserStrategy::ShouldShowGetCoinsDialog());
    UserStrategy::SetGetCoinsDontShowAgain();
    EXPECT_FALSE(UserStrategy::ShouldShowGetCoinsDialog());
    // Reads the key by its literal name, because renaming it would lose the choice of players who
    // have already stored it.
    EXPECT_EQ(CPlayerPrefs::GetInt("game_show_coin_dlg"), 1);
}

TEST(UserStrategy, ClueCounterStartsFromTheChapterTotalAndStopsAtZero) {
    casebook::test::CatalogueFixture f;
    f.chapters = {{"N0", {1, 2}}};
    // Two levels with one clue each give the chapter total of 2 that the counter starts from.
    f.levels = nlohmann::json::array({{{"id", 1}, {"clues", {{{"order", 1}, {"key", "a"}}}}},
                                      {{"id", 2}, {"clues", {{{"order", 1}, {"key", "b"}}}}}});
    f.Start();
    EXPECT_EQ(UserStrategy::GetCurChapterClueCount(), 2);
    UserStrategy::OnClueFound();
    EXPECT_EQ(CPlayerPrefs::GetInt("left_clue_count"), 1);
    UserStrategy::OnClueFound();
    UserStrategy::OnClueFound();
    EXPECT_EQ(CPlayerPrefs::GetInt("left_clue_count"), 0);
    auto told = f.host->CallsOf("HostPlayerActivity", "recordLeftClueCount");
    // Three finds give two reports: the count goes 2, 1, 0, and the third find neither lowers it
    // nor tells the host. The assertion also guards the index below.
    ASSERT_EQ(told.size(), 2u);
    EXPECT_EQ(std::get<int32_t>(told[1].args[0]), 0);
}

TEST(UserStrategy, CountsEachLaunchOnce) {
    casebook::test::CatalogueFixture f;
    f.chapters = {{"N0", {1}}};
    f.Start();
    EXPECT_EQ(UserStrategy::Run().launchCount, 1);
    EXPECT_TRUE(CPlayerPrefs::HasKey(UserStrategy::FIRST_LAUNCH_TIME_KEY));
    // Copied before the restart, so the later comparison shows that the second launch kept the
    // first launch's time instead of writing a new one.
    const std::string first = CPlayerPrefs::GetString(UserStrategy::FIRST_LAUNCH_TIME_KEY);
    f.Restart();
    EXPECT_EQ(UserStrategy::Run().launchCount, 2);
    EXPECT_EQ(CPlayerPrefs::GetString(UserStrategy::FIRST_LAUNCH_TIME_KEY), first);
}

}  // namespace
