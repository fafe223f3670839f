/*
 * Checks that values written through the static CPlayerPrefs calls come back as expected, both
 * through the typed getters and as raw stored keys. A test engine supplies the services behind
 * those calls, so it has to exist before the first one. Time rules are tested by setting the
 * device clock by hand, and whether an operation saved is read from the store's pending-write
 * state. The last test forks a child process that is killed between a save and further changes,
 * then reads the store from the parent.
 */
#include "game/foundation/CPlayerPrefs.h"

#include <gtest/gtest.h>

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

#include <limits>

#include "engine/core/GameObject.h"
#include "engine/store/KeyValueStore.h"
#include "game/foundation/DeviceClock.h"
#include "game/foundation/PrefKeys.h"
#include "game/foundation/SyncTime.h"
#include "tests/game/foundation/TestSupport.h"
#include "tests/support/TestEngine.h"

using game::CPlayerPrefs;
using game::DateTime;
using game::PrefKeys;
using namespace std::chrono;

namespace {

// Gives each test its own engine. `te` is declared first because `deviceClock` is a reference
// obtained from it, and members are initialised in declaration order.
class CPlayerPrefsTest : public ::testing::Test {
protected:
    casebook::test::TestEngine te;
    game::DeviceClock& deviceClock = te->Get<game::DeviceClock>();
    // True while the store holds writes that have not been saved. A test calls it right after an
    // operation to tell whether that operation saved by itself or left saving to the caller.
    bool Pending() { return te->Get<engine::KeyValueStore>().HasPendingWrites(); }
};

TEST_F(CPlayerPrefsTest, AbsentKeysYieldTheCallersDefault) {
    EXPECT_EQ(CPlayerPrefs::GetInt("n", 7), 7);
    EXPECT_EQ(CPlayerPrefs::GetFloat("f", 1.5f), 1.5f);
    EXPECT_EQ(CPlayerPrefs::GetString("s", "dflt"), "dflt");
    EXPECT_TRUE(CPlayerPrefs::GetBool("b", true));
    EXPECT_FALSE(CPlayerPrefs::GetBool("b", false));
    // A stored zero or empty text still counts as present: after this, GetInt("n", 7) gives 0, not
    // 7. Only a missing key selects the default.
    CPlayerPrefs::SetInt("n", 0);
    CPlayerPrefs::SetFloat("f", 0.25f);
    CPlayerPrefs::SetString("s", "");
    EXPECT_EQ(CPlayerPrefs::GetInt("n", 7), 0);
    EXPECT_EQ(CPlayerPrefs::GetFloat("f", 1.5f), 0.25f);
    EXPECT_EQ(CPlayerPrefs::GetString("s", "dflt"), "");
    EXPECT_TRUE(CPlayerPrefs::HasKey("s"));
    CPlayerPrefs::DeleteKey("s");
    EXPECT_FALSE(CPlayerPrefs::HasKey("s"));
    CPlayerPrefs::DeleteAll();
    EXPECT_FALSE(CPlayerPrefs::HasKey("n") || CPlayerPrefs::HasKey("f"));
}

TEST_F(CPlayerPrefsTest, BooleansAreTrueOnlyForTheInteger1) {
    struct Case {
        int stored;
        bool expected;
    } cases[] = {{1, true}, {0, false}, {2, false}, {-1, false}};
    // The default passed to GetBool is the opposite of the expected answer, so a result taken from
    // the default would fail. For a stored 2 the default is true and the answer must still be
    // false.
    for (const Case& c : cases) {
        CPlayerPrefs::SetInt("flag", c.stored);
        EXPECT_EQ(CPlayerPrefs::GetBool("flag", !c.expected), c.expected) << c.stored;
    }
    CPlayerPrefs::SetBool("flag", true);
    EXPECT_EQ(CPlayerPrefs::GetInt("flag", 9), 1);
    CPlayerPrefs::SetBool("flag", false);
    EXPECT_EQ(CPlayerPrefs::GetInt("flag", 9), 0);
}

TEST_F(CPlayerPrefsTest, DateTimesRoundTripThroughTheStoredText) {
    // The time is built from local days, and the stored text carries no zone or offset, so both
    // directions have to agree on local time for the round trip to hold.
    const DateTime when = local_days(year{2024} / March / 9) + hours(14) + minutes(5) + seconds(7);
    CPlayerPrefs::SetDateTime(PrefKeys::IS_RATE_US, when);
    EXPECT_EQ(CPlayerPrefs::GetString(PrefKeys::IS_RATE_US), "2024-03-09T14:05:07");
    EXPECT_EQ(CPlayerPrefs::GetDateTime(PrefKeys::IS_RATE_US), when);
    ASSERT_TRUE(CPlayerPrefs::Save());

    // Unreadable text falls back to the default; an empty optional deletes the key.
    const DateTime fallback = local_days(year{2001} / January / 1);
    CPlayerPrefs::SetString("bad", "9 March 2024");
    EXPECT_EQ(CPlayerPrefs::GetDateTime("bad", fallback), fallback);
    CPlayerPrefs::SetDateTime(PrefKeys::IS_RATE_US, std::nullopt);
    EXPECT_FALSE(CPlayerPrefs::HasKey(PrefKeys::IS_RATE_US));
    EXPECT_EQ(CPlayerPrefs::GetDateTime(PrefKeys::IS_RATE_US, fallback), fallback);
}

TEST_F(CPlayerPrefsTest, DateTimeWithoutDefaultIsTheServerSynchronisedNow) {
    auto* sync = engine::GameObject::Create("Services")->AddComponent<game::SyncTime>();
    // The two clocks disagree on purpose. The server stamp 1700000000 plus the 5 seconds that the
    // manual clock advances gives 1700000005, while an answer based on the device clock would be
    // near 1000000.
    deviceClock.SetUnixTime(1'000'000);  // the device shows another time than the server
    sync->OnTimestampSynced("1700000000");
    te->manualClock()->Advance(5);
    EXPECT_EQ(CPlayerPrefs::GetDateTime("absent"), game::TimeUtil::UnixTimeStampToDateTime(1700000005));
}

TEST_F(CPlayerPrefsTest, InterstitialIntervalIsStrictlyGreaterThanTheGap) {
    const int t = 1'700'000'000;
    deviceClock.SetUnixTime(100);
    EXPECT_TRUE(CPlayerPrefs::IsOverInterstitialInterval());  // nothing shown yet
    deviceClock.SetUnixTime(t);
    CPlayerPrefs::RecordInterstitialShowTime();
    EXPECT_FALSE(Pending());
    EXPECT_EQ(CPlayerPrefs::GetInt(PrefKeys::LAST_SHOW_INTERSTITIAL_AD_TIME), t);
    // With the default gap of 60 seconds, a difference of exactly 60 is still too soon and 61 is
    // the first that passes.
    deviceClock.SetUnixTime(t + 60);
    EXPECT_FALSE(CPlayerPrefs::IsOverInterstitialInterval());
    deviceClock.SetUnixTime(t + 61);
    EXPECT_TRUE(CPlayerPrefs::IsOverInterstitialInterval());

    auto& host = casebook::test::InstallScriptedHost(te.engine());
    // The host's config replaces the default gap. The clock still stands at t + 61, which passed a
    // moment ago but is short of 100; t + 101 passes again.
    host.Answer("HostPlayerActivity", "getConfigString", R"({"interstial": {"interval": 100}})");
    EXPECT_FALSE(CPlayerPrefs::IsOverInterstitialInterval());
    deviceClock.SetUnixTime(t + 101);
    EXPECT_TRUE(CPlayerPrefs::IsOverInterstitialInterval());
}

// Each extension is worth 300 seconds. With the clock at 1000, an end of 1200 is still running and
// moves to 1500, keeping the 200 seconds left. An end of 900 has lapsed, so the new window starts
// from now and ends at 1300, not at 1200.
TEST_F(CPlayerPrefsTest, NoAdsWindowKeepsTimeLeftAndRestartsALapsedOne) {
    struct Case {
        int storedEnd;
        int expected;
    } cases[] = {{1200, 1500}, {900, 1300}};
    for (const Case& c : cases) {
        // Set again in each round because the previous one leaves the clock at the end of its
        // window.
        deviceClock.SetUnixTime(1000);
        CPlayerPrefs::SetInt(PrefKeys::PREF_KEY_NO_ADS_END_TIME, c.storedEnd);
        EXPECT_EQ(CPlayerPrefs::IsInNoAdsTime(), c.storedEnd > 1000);
        CPlayerPrefs::AddNoAdsEndTime();
        EXPECT_EQ(CPlayerPrefs::GetNoAdsEndTime(), c.expected);
        EXPECT_FALSE(Pending());
        EXPECT_TRUE(CPlayerPrefs::IsInNoAdsTime());
        // The end time itself is already outside the window, so the ads return at exactly that
        // second.
        deviceClock.SetUnixTime(c.expected);
        EXPECT_FALSE(CPlayerPrefs::IsInNoAdsTime());
    }
    CPlayerPrefs::DeleteKey(PrefKeys::PREF_KEY_NO_ADS_END_TIME);
    EXPECT_FALSE(CPlayerPrefs::IsInNoAdsTime());
}

TEST_F(CPlayerPrefsTest, CountersAndFlagsUseTheirKeysAndSave) {
    CPlayerPrefs::RecordHintClickTimes();
    CPlayerPrefs::RecordHintClickTimes();
    CPlayerPrefs::RecordTotalWrongCount();
    CPlayerPrefs::RecordTotalFailCount();
    CPlayerPrefs::Record1DiffLeftCount();
    // Nothing is left unsaved after the five calls. The checks below read each counter by its
    // literal key as well as through its getter, so renaming a key, which would lose the counts
    // players already have, fails here.
    EXPECT_FALSE(Pending());
    EXPECT_EQ(CPlayerPrefs::GetInt("hint_click_times"), 2);
    EXPECT_EQ(CPlayerPrefs::GetHintClickTimes(), 2);
    EXPECT_EQ(CPlayerPrefs::GetInt("level_wrong_count"), 1);
    EXPECT_EQ(CPlayerPrefs::GetTotalWrongCount(), 1);
    EXPECT_EQ(CPlayerPrefs::GetInt("level_fail_count"), 1);
    EXPECT_EQ(CPlayerPrefs::GetTotalFailCount(), 1);
    EXPECT_EQ(CPlayerPrefs::GetInt("one_diff_left_count"), 1);
    EXPECT_EQ(CPlayerPrefs::Get1DiffLeftCount(), 1);

    CPlayerPrefs::AddRewardTimes();  // counted, but not saved
    EXPECT_EQ(CPlayerPrefs::GetInt("appevent_reward_video"), 1);
    EXPECT_TRUE(Pending());

    // GetRecordLog only joins the two parts into a key and stores nothing. The flag exists once
    // SetRecordLog is called with that key.
    const std::string flag = CPlayerPrefs::GetRecordLog("level_finish", "12");
    EXPECT_EQ(flag, "level_finish_12");
    EXPECT_FALSE(CPlayerPrefs::HasKey(flag));
    EXPECT_FALSE(CPlayerPrefs::IsRecordLog(flag));
    CPlayerPrefs::SetRecordLog(flag);
    // This save also covers the reward count that was still pending from above, since the pending
    // state belongs to the whole store.
    EXPECT_FALSE(Pending());
    EXPECT_TRUE(CPlayerPrefs::IsRecordLog(flag));
    // A flag follows the same rule as the booleans: only a stored 1 means recorded.
    CPlayerPrefs::SetInt(flag, 2);
    EXPECT_FALSE(CPlayerPrefs::IsRecordLog(flag));

    // A counter at the largest int stays there instead of overflowing, which would be undefined
    // behaviour for a signed int.
    CPlayerPrefs::SetInt("hint_click_times", std::numeric_limits<int>::max());
    CPlayerPrefs::RecordHintClickTimes();
    EXPECT_EQ(CPlayerPrefs::GetHintClickTimes(), std::numeric_limits<int>::max());
}

TEST(CPlayerPrefsDurability, AKilledProcessKeepsEverythingSavedBeforeIt) {
    casebook::test::TestEngine te;  // the store file is opened only inside the child first
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    const pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        close(fds[0]);
        CPlayerPrefs::SetInt("current_lvl", 4);
        CPlayerPrefs::SetString(PrefKeys::FEEDBACK_INPUT_NAME, "Lestrade");
        CPlayerPrefs::SetBool(PrefKeys::IS_QUIET_MUSIC, true);
        CPlayerPrefs::SetDateTime("when", local_days(year{2024} / May / 1) + hours(8));
        // The child leaves through _exit so that it runs neither the test framework's exit
        // handlers nor the engine's destructor, which belong to the parent.
        if (!CPlayerPrefs::Save()) _exit(1);
        CPlayerPrefs::SetInt("current_lvl", 5);
        CPlayerPrefs::SetInt("unsaved", 1);
        CPlayerPrefs::DeleteKey(PrefKeys::FEEDBACK_INPUT_NAME);
        // The byte tells the parent that the save and the later unsaved changes are all done, so
        // the kill lands at a known point.
        const char ready = 1;
        if (write(fds[1], &ready, 1) != 1) _exit(2);
        pause();  // killed here, before the second Save()
        _exit(3);
    }
    // The parent must close its own write end first. Otherwise a child that exits early would
    // leave the pipe open and the read below would block forever instead of returning 0.
    close(fds[1]);
    char ready = 0;
    ASSERT_EQ(read(fds[0], &ready, 1), 1);
    close(fds[0]);
    kill(pid, SIGKILL);
    int status = 0;
    waitpid(pid, &status, 0);
    // Confirms that the child died from the signal and did not reach one of its _exit calls.
    ASSERT_TRUE(WIFSIGNALED(status));

    // The parent sees the state of the one successful Save: level 4 and not 5, the name still
    // present despite the later delete, and no "unsaved" key.
    EXPECT_EQ(CPlayerPrefs::GetInt("current_lvl", 0), 4);
    EXPECT_EQ(CPlayerPrefs::GetString(PrefKeys::FEEDBACK_INPUT_NAME), "Lestrade");
    EXPECT_TRUE(CPlayerPrefs::GetBool(PrefKeys::IS_QUIET_MUSIC));
    EXPECT_EQ(CPlayerPrefs::GetDateTime("when", DateTime{}), local_days(year{2024} / May / 1) + hours(8));
    EXPECT_FALSE(CPlayerPrefs::HasKey("unsaved"));
}

}  // namespace
