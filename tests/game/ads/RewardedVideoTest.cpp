#include "game/ads/RewardedVideo.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/ads/AppRewardAd.h"
#include "tests/game/ads/AdsTestSupport.h"

namespace {

using game::AppRewardAd;
using game::RewardedVideo;

constexpr int MORE_TIME = 10;
constexpr int HINT = 3;

// A screen's offer on a real placement: host callbacks go through the ad bridge and the bus.
struct Offer {
    explicit Offer(AppRewardAd& placement, RewardedVideo::Counts counts = RewardedVideo::Counts::OwnShow)
        : video(std::make_unique<RewardedVideo>(
              placement,
              RewardedVideo::Handlers{[this] { seen.push_back("loaded"); }, [this] { seen.push_back("rewarded"); },
                                      [this] { seen.push_back("paid"); }, [this] { seen.push_back("unpaid"); }},
              counts)) {}

    std::unique_ptr<RewardedVideo> video;
    std::vector<std::string> seen;
};

class RewardedVideoTest : public ::testing::Test {
protected:
    void Deliver() { f.catalogue.engine().RunFrames(1); }

    casebook::test::AdsFixture f;
};

// Each case is what the host sends after the offer showed its video (or did not), and what
// the offer then did.
TEST_F(RewardedVideoTest, PaysOnTheCloseOnlyWhenItsOwnVideoReachedTheReward) {
    struct Case {
        const char* name;
        bool shown;
        std::vector<const char*> host;  // "rewarded" / "closed"
        std::vector<std::string> seen;
        bool watchingAfter;
    } cases[] = {
        {"watched to its end", true, {"rewarded", "closed"}, {"rewarded", "paid"}, false},
        {"closed early", true, {"closed"}, {"unpaid"}, false},
        {"a reward without a close pays nothing yet", true, {"rewarded"}, {"rewarded"}, true},
        {"a second close pays nothing more", true, {"rewarded", "closed", "closed"}, {"rewarded", "paid"}, false},
        {"a reward after the close is not this video's", true, {"closed", "rewarded", "closed"}, {"unpaid"}, false},
        {"a stray pair for another screen", false, {"rewarded", "closed"}, {}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Offer offer(AppRewardAd::MoreTime());
        offer.video->Start();
        f.ads->SetLoaded(MORE_TIME);
        ASSERT_TRUE(offer.video->Ready());
        const int shows = f.ads->ShowCount(MORE_TIME);
        if (c.shown) offer.video->Show();
        EXPECT_EQ(f.ads->ShowCount(MORE_TIME), shows + (c.shown ? 1 : 0));
        EXPECT_EQ(offer.video->Watching(), c.shown);
        for (const char* step : c.host) {
            if (std::string(step) == "rewarded")
                f.ads->SendRewarded(MORE_TIME);
            else
                f.ads->SendClosed(MORE_TIME);
        }
        Deliver();
        EXPECT_EQ(offer.seen, c.seen);
        EXPECT_EQ(offer.video->Watching(), c.watchingAfter);
    }
}

TEST_F(RewardedVideoTest, APairAfterTheScreenIsGoneOrStoppedReachesNobody) {
    auto gone = std::make_unique<Offer>(AppRewardAd::MoreTime());
    gone->video->Start();
    f.ads->SetLoaded(MORE_TIME);
    gone->video->Show();
    gone.reset();  // the dialog closed while its video played

    Offer stopped(AppRewardAd::MoreTime());
    stopped.video->Start();
    stopped.video->Show();
    stopped.video->Stop();

    Offer listening(AppRewardAd::MoreTime());
    listening.video->Start();
    f.ads->SendLoaded(MORE_TIME);
    f.ads->SendRewarded(MORE_TIME);
    f.ads->SendClosed(MORE_TIME);
    Deliver();
    EXPECT_TRUE(stopped.seen.empty());
    EXPECT_FALSE(stopped.video->Watching());
    EXPECT_EQ(listening.seen, (std::vector<std::string>{"loaded"}));  // it showed nothing, so nothing is its own

    // Started again, it follows the placement anew.
    stopped.video->Start();
    stopped.video->Start();  // once is enough
    stopped.video->Show();
    f.ads->Watch(MORE_TIME);
    Deliver();
    EXPECT_EQ(stopped.seen, (std::vector<std::string>{"rewarded", "paid"}));
}

TEST_F(RewardedVideoTest, AVideoShownElsewhereCountsWhenMarkedOrWhenEveryShowCounts) {
    Offer marked(AppRewardAd::MoreTime());
    marked.video->Start();
    marked.video->MarkShown();  // shown through another piece on this offer's behalf
    Offer level(AppRewardAd::Hint(), RewardedVideo::Counts::AnyShow);
    level.video->Start();
    // The hint placements share their events, so a video of either pays the level's hint.
    f.ads->Watch(MORE_TIME);
    f.ads->Watch(17);
    f.ads->CloseEarly(HINT);
    Deliver();
    EXPECT_EQ(marked.seen, (std::vector<std::string>{"rewarded", "paid"}));
    EXPECT_EQ(level.seen, (std::vector<std::string>{"rewarded", "paid", "unpaid"}));
    EXPECT_EQ(f.ads->ShowCount(MORE_TIME), 0);
}

TEST_F(RewardedVideoTest, ReadyAndLoadAskTheHostForThePlacement) {
    Offer offer(AppRewardAd::Relive());
    EXPECT_FALSE(offer.video->Ready());
    offer.video->Load();
    EXPECT_EQ(f.ads->LoadCount(9), 1);
    f.ads->SetLoaded(9);
    EXPECT_TRUE(offer.video->Ready());
    EXPECT_EQ(f.ads->LoadCount(MORE_TIME), 0);
}

}  // namespace
