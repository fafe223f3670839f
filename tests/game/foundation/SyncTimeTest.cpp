/*
 * Checks a clock that takes a server timestamp as its base and adds the time elapsed since then.
 * Until the first answer it gives device time; afterwards changes to the device clock no longer
 * matter. Answers are decimal text, handed over directly in most tests and through the host bridge
 * in one, where they take effect at the next frame.
 */
#include "game/foundation/SyncTime.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "game/foundation/AndroidAdBridge.h"
#include "game/foundation/DeviceClock.h"
#include "tests/game/foundation/TestSupport.h"
#include "tests/support/TestEngine.h"

namespace {

class SyncTimeTest : public ::testing::Test {
protected:
    casebook::test::TestEngine te;
    game::DeviceClock& deviceClock = te->Get<game::DeviceClock>();
    game::SyncTime* sync = engine::GameObject::Create("Services")->AddComponent<game::SyncTime>();
};

// The sum is rounded, not the elapsed time alone. 1000 + 10.5 = 1010.5 goes to the even 1010,
// while 1001 + 10.5 = 1011.5 goes to 1012; rounding 10.5 first would give 1011 there.
TEST_F(SyncTimeTest, TheStopwatchIsRoundedHalfToEven) {
    struct Case {
        int64_t base;
        double elapsed;
        int expected;
    } cases[] = {
        {1000, 10.4, 1010}, {1000, 10.6, 1011}, {1000, 10.5, 1010},
        {1001, 10.5, 1012}, {1001, 10.4, 1011}, {1000, 0.0, 1000},
    };
    for (const Case& c : cases) {
        casebook::test::TestEngine fresh;  // the manual clock starts at 0, so elapsed times are exact
        auto* s = engine::GameObject::Create("Services")->AddComponent<game::SyncTime>();
        s->OnTimestampSynced(std::to_string(c.base));
        // Moves the clock without running a frame; the timestamp is worked out when it is asked
        // for.
        fresh->manualClock()->Advance(c.elapsed);
        EXPECT_EQ(s->GetServerTimestamp(), c.expected) << c.base << " + " << c.elapsed;
    }
}

TEST_F(SyncTimeTest, DeviceClockUntilTheFirstAnswerThenServerTimeThatIgnoresDeviceChanges) {
    deviceClock.SetUnixTime(500);
    EXPECT_EQ(sync->GetServerTimestamp(), 500);
    sync->OnTimestampSynced("1700000000");
    te->Advance(2);
    deviceClock.SetUnixTime(1800000000);  // the player moves the device clock on
    EXPECT_EQ(sync->GetServerTimestamp(), 1700000002);
    EXPECT_EQ(game::TimeUtil::GetCurrentServerUnixTimeStamp(), 1700000002);
    // Moving the device clock back has no more effect than moving it forward: the result still
    // grows by the one second that passed.
    deviceClock.SetUnixTime(10);
    te->Advance(1);
    EXPECT_EQ(sync->GetServerTimestamp(), 1700000003);
    EXPECT_EQ(sync->ServerTime(), game::TimeUtil::UnixTimeStampToDateTime(1700000003));

    sync->OnTimestampSynced("1600000000");  // each answer resets the base
    EXPECT_EQ(sync->GetServerTimestamp(), 1600000000);
}

TEST_F(SyncTimeTest, ServerTimeIsLocalTimeByTheZoneRuleInForceNow) {
    // The zone must be set before the conversion and is restored when the test ends.
    casebook::test::ScopedTimeZone tz(casebook::test::ScopedTimeZone::BERLIN);
    sync->OnTimestampSynced("1719835200");  // 2024-07-01 12:00 UTC, summer time
    using namespace std::chrono;
    EXPECT_EQ(sync->ServerTime(), local_days(year{2024} / July / 1) + hours(14));
}

TEST_F(SyncTimeTest, AnAnswerThatIsNotADecimalIntegerIsIgnoredAndLoggedOnce) {
    casebook::test::LogLines log;
    sync->OnTimestampSynced("1700000000");
    // Each text fails as a whole: no leading digits are used from "12abc", a leading space is
    // refused, and the last one is too large for 64 bits. The previous base stays in each case.
    for (const char* bad : {"", "12abc", "1.5e9", " 17", "0x10", "99999999999999999999999"}) {
        sync->OnTimestampSynced(bad);
        EXPECT_EQ(sync->syncedTimestamp(), 1700000000) << bad;
    }
    sync->OnTimestampSynced("12abc");
    // Six different texts give six lines; the repeated "12abc" adds none.
    EXPECT_EQ(log.Count("not a decimal integer"), 6);
    EXPECT_EQ(log.Count("On server time synced: 1700000000,True"), 1);
}

TEST_F(SyncTimeTest, StartAsksTheHostAndTheAnswerArrivesThroughEitherReceiver) {
    casebook::test::TestEngine hosted;
    // The host has to be in place before the first frame, because that is when the component
    // starts and sends its request.
    auto& host = casebook::test::InstallScriptedHost(hosted.engine());
    auto* s = engine::GameObject::Create("Services")->AddComponent<game::SyncTime>();
    engine::GameObject::Create("Ads")->AddComponent<game::AndroidAdBridge>();
    hosted->RunFrames(1);
    ASSERT_EQ(host.CallsOf("HostPlayerActivity", "syncTimestamp").size(), 1u);
    EXPECT_TRUE(host.CallsOf("HostPlayerActivity", "syncTimestamp")[0].args.empty());

    host.Inject(game::SyncTime::RECEIVER, "OnTimestampSynced", "1700000000");
    EXPECT_EQ(s->syncedTimestamp(), 0);  // delivered on the main thread at the next frame
    hosted->RunFrames(1);
    EXPECT_EQ(s->syncedTimestamp(), 1700000000);

    host.Inject(game::AndroidAdBridge::RECEIVER, "OnTimestampSynced", "1700000500");
    // The ad bridge passes the answer on to the same clock, where it replaces the earlier base.
    hosted->RunFrames(1);
    EXPECT_EQ(s->syncedTimestamp(), 1700000500);

    casebook::test::LogLines log;
    host.Inject(game::SyncTime::RECEIVER, "OnLoginFail", "no network");
    hosted->RunFrames(1);
    EXPECT_EQ(log.Count("Login fail:no network"), 1);
    // A failed login is only logged; the last synced base stays in use.
    EXPECT_EQ(s->syncedTimestamp(), 1700000500);
}

TEST_F(SyncTimeTest, WithoutAHostNothingIsAskedAndDeviceTimeStays) {
    deviceClock.SetUnixTime(42);
    te->RunFrames(3);
    // Zero means that no answer has arrived yet.
    EXPECT_EQ(sync->syncedTimestamp(), 0);
    EXPECT_EQ(sync->GetServerTimestamp(), 42);
    EXPECT_EQ(game::SyncTime::Instance(), sync);
    engine::GameObject::Destroy(sync->gameObject());
    te->RunFrames(1);
    EXPECT_EQ(game::SyncTime::Instance(), nullptr);
    // With the service gone, economy time falls back to the device clock.
    EXPECT_EQ(game::TimeUtil::GetCurrentServerUnixTimeStamp(), 42);
}

}  // namespace
