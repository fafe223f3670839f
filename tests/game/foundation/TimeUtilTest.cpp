/*
 * Checks the conversions between seconds, Unix timestamps, calendar times and their stored text,
 * as well as the choice of clock for current time. Results in local time depend on the process
 * time zone, so those tests set it first; the current time comes from the engine's device clock.
 */
#include "game/foundation/TimeUtil.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "game/foundation/DeviceClock.h"
#include "tests/game/foundation/TestSupport.h"
#include "tests/support/TestEngine.h"

using game::DateTime;
using game::TimeUtil;
using namespace std::chrono;

namespace {

// Minutes are not wrapped into hours, so 6000 s give "100:00". Negative input rounds the minutes
// down: -1 = -1 * 60 + 59, hence "-01:59".
TEST(TimeUtilTest, MinutesAndSecondsText) {
    struct Case {
        int seconds;
        const char* text;
    } cases[] = {{0, "00:00"}, {59, "00:59"}, {61, "01:01"}, {600, "10:00"}, {6000, "100:00"}, {-1, "-01:59"}};
    for (const Case& c : cases) EXPECT_EQ(TimeUtil::TimeFormatInMinSec(c.seconds), c.text) << c.seconds;
}

TEST(TimeUtilTest, StoredTextRoundTripsAndRejectsOtherForms) {
    const DateTime samples[] = {
        local_days(year{1} / January / 1),
        local_days(year{2024} / February / 29) + hours(23) + minutes(59) + seconds(59),
        local_days(year{1970} / January / 1),
    };
    for (const DateTime& d : samples) EXPECT_EQ(TimeUtil::ParseDateTime(TimeUtil::FormatDateTime(d)), d);
    EXPECT_EQ(TimeUtil::FormatDateTime(samples[1]), "2024-02-29T23:59:59");
    // The form is strict: fixed widths, a T between the parts, no zone suffix, and a day and hour
    // that exist. Nothing is rolled over, so February 30 does not become March 1.
    for (const char* bad : {"", "2024-02-30T00:00:00", "2024-1-01T00:00:00", "2024-01-01 00:00:00",
                            "2024-01-01T24:00:00", "2024-01-01T00:00:00Z", "abcd-ef-ghTij:kl:mn"})
        EXPECT_FALSE(TimeUtil::ParseDateTime(bad)) << bad;
}

TEST(TimeUtilTest, UnixTimesBecomeLocalTimeByTheRuleInForceThen) {
    casebook::test::ScopedTimeZone tz(casebook::test::ScopedTimeZone::BERLIN);
    // 2024-07-01 12:00 UTC is summer time (+2), 2024-01-01 12:00 UTC winter time (+1).
    EXPECT_EQ(TimeUtil::UnixTimeStampToDateTime(1719835200.7), local_days(year{2024} / July / 1) + hours(14));
    EXPECT_EQ(TimeUtil::UnixTimeStampToDateTime(1704110400), local_days(year{2024} / January / 1) + hours(13));
    // 22:30 and 23:30 UTC on 2024-01-01 fall on two local days.
    EXPECT_TRUE(TimeUtil::IsSameDay(1704148200, 1704110400));
    // With winter time an hour ahead of UTC, 22:30 becomes 23:30 on the same day, but 23:30
    // becomes 00:30 on January 2. Comparing UTC days would call both the same.
    EXPECT_FALSE(TimeUtil::IsSameDay(1704151800, 1704110400));
}

TEST(TimeUtilTest, DeviceTimeFollowsTheDeviceClock) {
    casebook::test::TestEngine te;
    te->Get<game::DeviceClock>().SetUnixTime(1234567890);
    EXPECT_EQ(TimeUtil::GetCurrentUnixTimeStamp(), 1234567890);
    // Without the server clock service, economy time is device time.
    EXPECT_EQ(TimeUtil::GetCurrentServerUnixTimeStamp(), 1234567890);
}

}  // namespace
