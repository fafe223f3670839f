/*
 * Drives named countdowns through a test engine whose clock moves only when told, and checks which
 * seconds are reported and when. The fixture puts the clock service and the countdown center on
 * one object and syncs the server time first. A countdown reports nothing when started; its first
 * value comes with the next frame. After zero the name is free again.
 */
#include "game/foundation/CountDownCenter.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/core/GameObject.h"
#include "game/foundation/SyncTime.h"
#include "tests/support/TestEngine.h"

namespace {

struct Report {
    int seconds;
    double at;  // real time of the frame
};

class CountDownCenterTest : public ::testing::Test {
protected:
    CountDownCenterTest() {
        auto* services = engine::GameObject::Create("Services");
        sync = services->AddComponent<game::SyncTime>();
        center = services->AddComponent<game::CountDownCenter>();
        sync->OnTimestampSynced("1700000000");
    }
    // The callback keeps a reference to the vector, so the vector must outlive the frames in which
    // the countdown can report.
    game::CountDownTimer::Callback Recorder(std::vector<Report>& into) {
        return [this, &into](int s) { into.push_back({s, te->clock().Now()}); };
    }

    casebook::test::TestEngine te;
    game::SyncTime* sync = nullptr;
    game::CountDownCenter* center = nullptr;
};

TEST_F(CountDownCenterTest, ReportsEachWholeSecondDownToZeroAndThenForgetsTheName) {
    std::vector<Report> reports;
    EXPECT_EQ(game::CountDownCenter::DefaultCenter(), center);
    center->StartCountDown(3, "x", Recorder(reports));
    te->RunFrames(1);
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].seconds, 3);
    te->Advance(4);
    ASSERT_EQ(reports.size(), 4u);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(reports[i].seconds, 3 - i);
    // The first gap is half a second because server time is rounded: 3 is reported at about 0 s, 2
    // once the clock passes 0.5 s, then 1 and 0 at whole seconds after that.
    for (int i = 1; i < 4; ++i) EXPECT_NEAR(reports[i].at - reports[i - 1].at, i == 1 ? 0.5 : 1.0, 0.02);
    EXPECT_FALSE(center->IsCounting("x"));
    te->Advance(2);
    EXPECT_EQ(reports.size(), 4u);
}

TEST_F(CountDownCenterTest, TheZeroCallbackCanRegisterAFollowUpUnderTheSameName) {
    std::vector<int> seen;
    std::function<void(int)> cb = [&](int s) {
        seen.push_back(s);
        // The size check ends the chain: the first zero finds two entries and starts again, the
        // second finds four and does not.
        if (s == 0 && seen.size() < 4) center->StartCountDown(1, "heart", cb);
    };
    center->StartCountDown(1, "heart", cb);
    te->Advance(0.6);
    // Zero falls just after 0.5 s, and the follow-up has already reported its own 1 by 0.6 s.
    EXPECT_EQ(seen, (std::vector<int>{1, 0, 1}));
    EXPECT_TRUE(center->IsCounting("heart"));
    te->Advance(1);
    EXPECT_EQ(seen, (std::vector<int>{1, 0, 1, 0}));
    EXPECT_FALSE(center->IsCounting("heart"));
}

TEST_F(CountDownCenterTest, ANewCountdownReplacesOneOfTheSameNameAndStopRemovesIt) {
    std::vector<Report> first, second, other;
    center->StartCountDown(10, "x", Recorder(first));
    center->StartCountDown(2, "x", Recorder(second));
    center->StartCountDown(5, "y", Recorder(other));
    te->RunFrames(1);
    EXPECT_TRUE(first.empty());
    ASSERT_EQ(second.size(), 1u);
    EXPECT_EQ(second[0].seconds, 2);
    center->StopCountDown("y");
    center->StopCountDown("never");
    te->Advance(3);
    // The single report of "y" came from the frame before the stop.
    EXPECT_EQ(other.size(), 1u);
    EXPECT_EQ(second.back().seconds, 0);
    EXPECT_EQ(center->Count(), 0u);
}

TEST_F(CountDownCenterTest, AfterAStallOnlyTheCurrentValueIsReported) {
    std::vector<Report> reports;
    center->StartCountDown(10, "x", Recorder(reports));
    te->RunFrames(1);
    te->manualClock()->Advance(6.2);  // no frame runs for 6 s
    te->RunFrames(1);
    ASSERT_EQ(reports.size(), 2u);
    // 6.2 s round to 6, so 10 - 6 = 4 is reported, and 9 to 5 are skipped rather than caught up.
    EXPECT_EQ(reports[1].seconds, 4);
}

TEST_F(CountDownCenterTest, ACountdownDestroyedWithItsCenterStopsCalling) {
    std::vector<Report> reports;
    center->StartCountDown(3, "x", Recorder(reports));
    engine::GameObject::Destroy(center->gameObject());
    te->Advance(5);
    EXPECT_EQ(game::CountDownCenter::DefaultCenter(), nullptr);
    EXPECT_EQ(reports.size(), 1u);  // the frame that destroyed it still counted
}

}  // namespace
