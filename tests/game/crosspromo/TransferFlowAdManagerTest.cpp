/*
 * Follows a cross-promoted offer from the click through the install report to the paid reward,
 * along with the rules on when offers are shown at all. Clicks in the list and on the interstitial
 * go into two stored records, and the install report marks the entries and decides which click
 * gets the credit. Claiming depends on the list's record alone. The tests set the clock, offers,
 * switches and installed apps through the fixture, then read the stored text, the host's recorded
 * calls and the log. Most loops over cases build a new fixture for each row, so that no record
 * carries over.
 */
#include "game/crosspromo/TransferFlowAdManager.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

#include "game/crosspromo/TrfEvent.h"
#include "game/economy/WalletManager.h"
#include "game/foundation/CPlayerPrefs.h"
#include "game/crosspromo/TrfAdLog.h"
#include "tests/game/crosspromo/CrossPromoFixture.h"

namespace {

using casebook::test::CrossPromoFixture;
using game::AdContent;
using game::CPlayerPrefs;
using game::TransferFlowAd;
using game::TransferFlowAdManager;

// The ids follow from n, so Offer(1) is pkg.1 with id 11 and appId 501, which the event logs below
// show as "501_11". The other members keep their defaults.
AdContent Offer(int n) {
    AdContent c;
    c.pkg = "pkg." + std::to_string(n);
    c.id = 10 + n;
    c.appId = 500 + n;
    return c;
}

// Reads the entry from the stored text rather than from the manager, so it shows what was really
// saved. No value means that the record can't be parsed or has no such package. The entry is
// copied out because Find points into the local record.
std::optional<AdContent> Entry(const char* key, const std::string& pkg) {
    std::optional<TransferFlowAd> record = TransferFlowAd::Parse(CPlayerPrefs::GetString(key), key);
    if (!record) return std::nullopt;
    const AdContent* e = record->Find(pkg);
    return e ? std::optional<AdContent>(*e) : std::nullopt;
}

TEST(TransferFlowAdManagerTest, ATakenOfferIsRecordedOncePerPackageWithItsLatestClickTime) {
    CrossPromoFixture f;
    f.SetClock(100);
    TransferFlowAdManager::RecordTrfItemAdClicked(Offer(1));
    f.SetClock(150);
    TransferFlowAdManager::RecordTrfItemAdClicked(Offer(2));
    // A second click on the first package: its time moves from 100 to 300, but the entry keeps its
    // place ahead of pkg.2 and no third entry appears.
    f.SetClock(300);
    TransferFlowAdManager::RecordTrfItemAdClicked(Offer(1));

    std::optional<TransferFlowAd> record = TransferFlowAd::Parse(CPlayerPrefs::GetString("trfadpkgs"), "test");
    ASSERT_TRUE(record);
    ASSERT_EQ(record->offers.size(), 2u);
    EXPECT_EQ(record->offers[0].pkg, "pkg.1");
    EXPECT_EQ(record->offers[0].adClickTime, 300);
    EXPECT_EQ(record->offers[0].id, 11);
    EXPECT_EQ(record->offers[0].appId, 501);
    EXPECT_TRUE(record->offers[0].isTrfAdClicked);
    EXPECT_FALSE(record->offers[0].isInstalledByTrf);
    EXPECT_EQ(record->offers[1].adClickTime, 150);
    // The interstitial keeps its own record.
    EXPECT_FALSE(CPlayerPrefs::HasKey("trfintspkgs"));
    // Saved: a new run reads the same record.
    f.catalogue.Restart();
    // Reading the entry without a check is meant here: the record must have outlived the restart.
    EXPECT_EQ(Entry("trfadpkgs", "pkg.1")->adClickTime, 300);
}

TEST(TransferFlowAdManagerTest, AnUnreadableRecordIsLeftAsItIsByClicksAndInstalls) {
    // Broken JSON, offers of the wrong type, an empty list and a document that isn't an object.
    // Even the empty list counts as unreadable, so a click doesn't add to it.
    for (const char* stored : {"not json", "{\"offers\": 3}", "{\"offers\": []}", "[1,2]"}) {
        SCOPED_TRACE(stored);
        CrossPromoFixture f;
        CPlayerPrefs::SetString("trfadpkgs", stored);
        TransferFlowAdManager::RecordTrfItemAdClicked(Offer(1));
        TransferFlowAdManager::OnNewPkgInstalled("pkg.1");
        TransferFlowAdManager::RecordTrfAdRewardClaimed("pkg.1");
        // Compared as text, so rewriting the same content in another form would fail too.
        EXPECT_EQ(CPlayerPrefs::GetString("trfadpkgs"), stored);
    }
}

// Where the app was taken (list, interstitial, both, and when), and what the install report
// then logs and marks.
struct InstallCase {
    const char* name;
    // The clock time of the click, or no value if the offer was not taken from that place.
    std::optional<int64_t> listClick;
    std::optional<int64_t> interstitialClick;
    // The install events in the order they are logged. Empty when neither place is credited.
    std::vector<std::string> logged;
    // Whether each record's entry ends up marked. This is separate from the credit: an app taken
    // in both places is marked in both records, though at most one event is logged.
    bool listInstalled;
    bool interstitialInstalled;
};

TEST(TransferFlowAdManagerTest, AnInstallIsCreditedToTheLaterOfTheTwoClicksAndEqualTimesCreditNeither) {
    const InstallCase cases[] = {
        {"list only", 100, std::nullopt, {"item_install 501_11"}, true, false},
        {"interstitial only", std::nullopt, 100, {"ints_install 501_11"}, false, true},
        {"list then interstitial", 100, 200, {"ints_install 501_11"}, true, true},
        {"interstitial then list", 200, 100, {"item_install 501_11"}, true, true},
        {"same second", 150, 150, {}, true, true},
        {"never taken", std::nullopt, std::nullopt, {}, false, false},
    };
    for (const InstallCase& c : cases) {
        SCOPED_TRACE(c.name);
        CrossPromoFixture f;
        // Offer 9 is clicked at time 0, before any click of the cases, and its package is not the
        // one reported as installed.
        f.SetClock(0);
        // The other offer's record makes the records non-empty, so nothing is created by accident.
        TransferFlowAdManager::RecordTrfItemAdClicked(Offer(9));
        TransferFlowAdManager::RecordTrfIntsAdClicked(Offer(9));
        std::vector<std::pair<int64_t, bool>> clicks;  // (time, from the list)
        if (c.listClick) clicks.emplace_back(*c.listClick, true);
        if (c.interstitialClick) clicks.emplace_back(*c.interstitialClick, false);
        // The clicks are replayed in order of time, so the clock never runs backwards. At equal
        // times false sorts before true, which puts the interstitial's click first.
        std::sort(clicks.begin(), clicks.end());
        for (const auto& [time, fromList] : clicks) {
            f.SetClock(time);
            fromList ? TransferFlowAdManager::RecordTrfItemAdClicked(Offer(1))
                     : TransferFlowAdManager::RecordTrfIntsAdClicked(Offer(1));
        }
        std::vector<std::string> announced;
        // The number isn't used. Its address is the owner under which the listener is added.
        auto owner = std::make_unique<int>(0);
        game::TrfEvent::TransFlowAdInstalled().Add(
            owner.get(),
            std::function<void(const std::string&)>([&](const std::string& pkg) { announced.push_back(pkg); }));
        // Called before the report, so that the clicks' own calls don't mix with what the install
        // logs.
        f.host->TakeCalls();

        TransferFlowAdManager::OnNewPkgInstalled("pkg.1");

        std::vector<std::string> logged;
        for (const std::string& e : f.RealTimeEvents())
            if (e.find("install") != std::string::npos) logged.push_back(e);
        EXPECT_EQ(logged, c.logged);
        auto list = Entry("trfadpkgs", "pkg.1");
        auto ints = Entry("trfintspkgs", "pkg.1");
        // An entry that doesn't exist counts as not marked, which covers the rows where an offer
        // was never taken from that place.
        EXPECT_EQ(list && list->isInstalledByTrf, c.listInstalled);
        EXPECT_EQ(ints && ints->isInstalledByTrf, c.interstitialInstalled);
        // Announced whether or not anything was recorded.
        EXPECT_EQ(announced, std::vector<std::string>{"pkg.1"});
    }
}

TEST(TransferFlowAdManagerTest, TheHostsInstallReportReachesTheRecordsThroughTheAdBridge) {
    CrossPromoFixture f;
    TransferFlowAdManager::RecordTrfItemAdClicked(Offer(1));
    std::vector<std::string> announced;
    auto owner = std::make_unique<int>(0);
    game::TrfEvent::TransFlowAdInstalled().Add(
        owner.get(),
        std::function<void(const std::string&)>([&](const std::string& pkg) { announced.push_back(pkg); }));
    // Goes the way a message from the platform does, by object name, method name and text, instead
    // of calling the manager directly.
    f.host->Inject("AndroidAdBridge", "OnNewPkgInstalled", "pkg.1");
    EXPECT_TRUE(announced.empty()) << "delivered at the next frame";
    f.engine().RunFrames(1);
    EXPECT_EQ(announced, std::vector<std::string>{"pkg.1"});
    // The mark proves that the message reached the manager's record and not just the event's
    // listeners.
    EXPECT_TRUE(Entry("trfadpkgs", "pkg.1")->isInstalledByTrf);
}

TEST(TransferFlowAdManagerTest, TheListLeavesOutCollectedOffersAndMarksOnlyListInstallsAsCollectable) {
    CrossPromoFixture f;
    f.HandOut(CrossPromoFixture::Offers(4));
    f.SetClock(100);
    for (int n : {1, 2, 3}) TransferFlowAdManager::RecordTrfItemAdClicked(Offer(n));
    // Offer 4 is clicked on the interstitial alone, so its install can't be collected in the list.
    TransferFlowAdManager::RecordTrfIntsAdClicked(Offer(4));
    TransferFlowAdManager::OnNewPkgInstalled("pkg.1");  // collected below
    TransferFlowAdManager::OnNewPkgInstalled("pkg.2");  // installed, not yet collected
    TransferFlowAdManager::OnNewPkgInstalled("pkg.4");  // installed from the interstitial
    // The claim takes pkg.1 out of the list, which leaves three of the four offers.
    EXPECT_TRUE(TransferFlowAdManager::ClaimTrfAdReward("pkg.1", 200));

    auto offers = TransferFlowAdManager::GetTrfRewardedAdContent();
    ASSERT_TRUE(offers);
    std::map<std::string, bool> shown;
    for (const AdContent& o : *offers) shown[o.pkg] = o.isInstalledByTrf;
    // pkg.4 is installed and yet shown as false, since the flag here stands for an install that
    // came through the list. The map ignores order, which the next check covers.
    EXPECT_EQ(shown, (std::map<std::string, bool>{{"pkg.2", true}, {"pkg.3", false}, {"pkg.4", false}}));
    EXPECT_EQ((*offers)[0].pkg, "pkg.2");  // document order

    // Nothing left: none at all.
    for (int n : {2, 3, 4}) {
        // Clicking again gives pkg.4 the list entry it lacked. For pkg.2, already installed,
        // another click and report must not stand in the way of the claim.
        TransferFlowAdManager::RecordTrfItemAdClicked(Offer(n));
        TransferFlowAdManager::OnNewPkgInstalled("pkg." + std::to_string(n));
        EXPECT_TRUE(TransferFlowAdManager::ClaimTrfAdReward("pkg." + std::to_string(n), 200));
    }
    // With every offer collected the result is no value, not an empty list, so callers have one
    // case to test for.
    EXPECT_FALSE(TransferFlowAdManager::GetTrfRewardedAdContent());
}

TEST(TransferFlowAdManagerTest, ClaimingPaysOnceOnlyForAListInstallAndStoresTheClaimWithTheCoins) {
    CrossPromoFixture f;
    auto& wallet = game::WalletManager::Instance();
    // Coins are compared with this start value, so the test doesn't depend on what a new player is
    // given.
    const int before = wallet.Coins();
    TransferFlowAdManager::RecordTrfItemAdClicked(Offer(1));
    EXPECT_FALSE(TransferFlowAdManager::ClaimTrfAdReward("pkg.1", 200)) << "not installed yet";
    TransferFlowAdManager::OnNewPkgInstalled("pkg.1");
    EXPECT_TRUE(TransferFlowAdManager::IsInstalledFromList("pkg.1"));
    EXPECT_TRUE(TransferFlowAdManager::ClaimTrfAdReward("pkg.1", 200));
    EXPECT_FALSE(TransferFlowAdManager::ClaimTrfAdReward("pkg.1", 200)) << "a second claim";
    // Turns false once the reward is claimed, although the app is still installed.
    EXPECT_FALSE(TransferFlowAdManager::IsInstalledFromList("pkg.1"));
    // 200 and not 400: the refused second claim added nothing. The sum waits as pending credit,
    // and the balance itself hasn't moved yet.
    EXPECT_EQ(wallet.PendingCredit(game::RewardKind::Coins), 200);
    EXPECT_EQ(wallet.Coins(), before);
    // The run ends before the coins land: the next run credits them, and the claim holds.
    f.catalogue.Restart();
    // The wallet is asked for anew, because the reference above was taken in the run that has
    // ended.
    EXPECT_EQ(game::WalletManager::Instance().Coins(), before + 200);
    EXPECT_TRUE(Entry("trfadpkgs", "pkg.1")->isRewardClaimed);
    // The stored claim still blocks a second payment after the restart, when the coins have
    // already been credited.
    EXPECT_FALSE(TransferFlowAdManager::ClaimTrfAdReward("pkg.1", 200));
}

TEST(TransferFlowAdManagerTest, EntriesAndInterstitialsNeedChapterTwoTheirSwitchAndOffers) {
    struct Case {
        const char* name;
        int chapter;
        int home, shop, interstitial;
        bool offers;
        bool homeShown, shopShown, interstitialShown;
    };
    // The first row has everything on and the others take something away. A switch affects its own
    // place only, while chapter 1 or a lack of offers closes all three.
    const Case cases[] = {
        {"all on", 2, 1, 1, 1, true, true, true, true},
        {"chapter 1", 1, 1, 1, 1, true, false, false, false},
        {"home only", 2, 1, 0, 0, true, true, false, false},
        {"shop only", 2, 0, 1, 0, true, false, true, false},
        {"interstitial only", 2, 0, 0, 1, true, false, false, true},
        {"no offers", 2, 1, 1, 1, false, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CrossPromoFixture f;
        game::LevelManager::Instance().SetCurrentChapter(c.chapter);
        f.SetSwitches(c.home, c.shop, c.interstitial);
        if (c.offers) f.HandOut(CrossPromoFixture::Offers(2));
        EXPECT_EQ(TransferFlowAdManager::IsHomeEntryShowTrfAd(), c.homeShown);
        EXPECT_EQ(TransferFlowAdManager::IsShopEntryShowTrfAd(), c.shopShown);
        EXPECT_EQ(TransferFlowAdManager::IsShowTrfIntsAd(), c.interstitialShown);
    }
}

TEST(TransferFlowAdManagerTest, BadOfferDocumentsGiveNoOffersAndAreLoggedOnce) {
    // The padding alone is as long as the limit, so the text around it takes the document over. It
    // stays valid JSON, so it isn't refused for its syntax.
    std::string huge = "{\"offers\": [], \"pad\": \"" + std::string(TransferFlowAd::MAX_DOCUMENT_BYTES, 'x') + "\"}";
    // One offer more than the limit. The whole document is refused, not cut down to the first
    // MAX_OFFERS.
    nlohmann::json many = CrossPromoFixture::Offers(static_cast<int>(TransferFlowAd::MAX_OFFERS) + 1);
    const std::pair<const char*, std::string> cases[] = {
        {"not JSON", "{\"offers\": ["},
        {"not an object", "[1, 2, 3]"},
        {"offers not an array", "{\"offers\": {\"id\": 1}}"},
        {"empty offers", "{\"offers\": []}"},
        {"larger than 1 MiB", huge},
        {"more than 100 offers", many.dump()},
        {"empty text", ""},
    };
    for (const auto& [name, text] : cases) {
        SCOPED_TRACE(name);
        CrossPromoFixture f;
        casebook::test::LogLines log;
        f.HandOutText(text);
        EXPECT_FALSE(TransferFlowAdManager::GetAdContents());
        EXPECT_FALSE(TransferFlowAdManager::IsHomeEntryShowTrfAd());
        EXPECT_FALSE(TransferFlowAdManager::GetTrfRewardedAdContent());
        const int warnings = log.Warnings();
        // At most one, as a row may be refused without a warning. The three reads above have to
        // share it.
        EXPECT_LE(warnings, 1);
        // Reads the same document once more, which must add no warning.
        TransferFlowAdManager::GetAdContents();
        EXPECT_EQ(log.Warnings(), warnings) << "logged again";
    }
}

TEST(TransferFlowAdManagerTest, MembersOfTheWrongTypeAndUnfetchableUrlsReadAsAbsent) {
    CrossPromoFixture f;
    casebook::test::LogLines log;
    f.HandOut({{"offers",
                {{{"id", "eleven"}, {"pkg", "pkg.1"}, {"isRewardClaimed", 1}, {"title", 7}},
                 {{"id", 12},
                  {"pkg", "pkg.2"},
                  {"video", "ftp://example.org/v.mp4"},
                  {"img", "javascript:alert(1)"},
                  {"iconUrl", "http://127.0.0.1/" + std::string(TransferFlowAd::MAX_URL_LENGTH, 'a')}},
                 "not an offer",
                 {{"id", 13}, {"pkg", "pkg.3"}, {"img", "https://cdn.example.org/a.png"}}}}});
    auto offers = TransferFlowAdManager::GetAdContents();
    ASSERT_TRUE(offers);
    // The text entry is dropped and the other three stay, so index 2 below is pkg.3. A bad member
    // costs just that member, not its offer.
    ASSERT_EQ(offers->size(), 3u);
    EXPECT_EQ((*offers)[0].id, 0);
    // The document has the number 1 here, which isn't taken as true.
    EXPECT_FALSE((*offers)[0].isRewardClaimed);
    EXPECT_EQ((*offers)[0].title, "");
    EXPECT_EQ((*offers)[1].video, "");
    EXPECT_EQ((*offers)[1].img, "");
    // The address in front adds 17 characters to MAX_URL_LENGTH letters, so the URL is too long.
    EXPECT_EQ((*offers)[1].iconUrl, "");
    EXPECT_EQ((*offers)[2].img, "https://cdn.example.org/a.png");
    const int warnings = log.Warnings();
    // The members are id, isRewardClaimed and title of the first offer, the URLs are the three of
    // the second, and the entry is the plain text.
    EXPECT_EQ(warnings, 7);  // three members, three URLs, one entry
    TransferFlowAdManager::GetAdContents();
    EXPECT_EQ(log.Warnings(), warnings);
}

TEST(TransferFlowAdManagerTest, TheInterstitialIsChosenAtRandomAmongCachedVideosOfAppsNotInstalled) {
    CrossPromoFixture f;
    f.HandOut(CrossPromoFixture::Offers(5));
    EXPECT_FALSE(TransferFlowAdManager::GetLoadedInterstitialAd()) << "nothing cached";
    for (int n : {1, 2, 3, 5}) CrossPromoFixture::Cache("http://127.0.0.1:9/video" + std::to_string(n) + ".mp4");
    CrossPromoFixture::Cache("http://127.0.0.1:9/img4.png");  // a picture is not a video
    // Takes pkg.2 out although its video is cached, which leaves 1, 3 and 5 to choose from.
    f.installed = {"pkg.2"};

    // A fixed seed makes the draws, and so the counts below, the same in every run.
    f.engine().random().Seed(7);
    std::vector<std::string> first;
    std::map<std::string, int> counts;
    for (int i = 0; i < 400; ++i) {
        auto offer = TransferFlowAdManager::GetLoadedInterstitialAd();
        ASSERT_TRUE(offer);
        // The first 20 choices are kept for the replay with the same seed further down.
        if (i < 20) first.push_back(offer->pkg);
        ++counts[offer->pkg];
    }
    // Checked before the loop, because counts[pkg] would add a missing package. Three names also
    // mean that pkg.2 and pkg.4 were never drawn.
    EXPECT_EQ(counts.size(), 3u);
    for (const char* pkg : {"pkg.1", "pkg.3", "pkg.5"}) {
        // 400 draws over three offers give about 133 each with a spread of about 9, so 90 and 180
        // leave plenty of room for an even choice and still catch a lopsided one.
        EXPECT_GT(counts[pkg], 90) << pkg;  // about a third each
        EXPECT_LT(counts[pkg], 180) << pkg;
    }
    // The same seed chooses the same offers.
    f.engine().random().Seed(7);
    for (const std::string& expected : first)
        EXPECT_EQ(TransferFlowAdManager::GetLoadedInterstitialAd()->pkg, expected);

    // Switched off, owned remove-ads or all installed: none.
    f.installed = {"pkg.1", "pkg.2", "pkg.3", "pkg.5"};
    EXPECT_FALSE(TransferFlowAdManager::GetLoadedInterstitialAd());
    // Each condition is undone before the next is tried, so that each one is shown to be enough by
    // itself.
    f.installed.clear();
    f.host->Answer("HostPlayerActivity", "getRemoveAdsUnlocked", game::HostValue(true));
    EXPECT_FALSE(TransferFlowAdManager::GetLoadedInterstitialAd());
    f.host->Answer("HostPlayerActivity", "getRemoveAdsUnlocked", game::HostValue(false));
    // The arguments are home, shop and interstitial, so only the last is off.
    f.SetSwitches(1, 1, 0);
    EXPECT_FALSE(TransferFlowAdManager::GetLoadedInterstitialAd());
}

TEST(TransferFlowAdManagerTest, MeasurementEventsCarryTheAppAndOfferIds) {
    CrossPromoFixture f;
    AdContent c = Offer(1);
    // Called before the events are logged, so that calls from setting up the fixture aren't
    // compared.
    f.host->TakeCalls();
    game::TrfAdLog::LogTrfRwdAdEntryClick(game::TrfAdLog::TYPE_SHOP_ENTRY);
    game::TrfAdLog::LogTrfRwdAdEntryClick(game::TrfAdLog::TYPE_HOME_ENTRY);
    game::TrfAdLog::LogTrfRwdAdInstallClick(c);
    game::TrfAdLog::LogTrfIntsAdShow(c, 2);
    game::TrfAdLog::LogTrfIntsAdClick(c, 1);
    game::TrfAdLog::LogTrfRwdAdRewardClaim(c);
    // The two entry clicks concern no single offer, so nothing follows the space after their
    // names.
    EXPECT_EQ(f.RealTimeEvents(),
              (std::vector<std::string>{"shop_entry ", "home_entry ", "item_click 501_11", "ints_show 501_11",
                                        "ints_click 501_11", "item_reward_claim 501_11"}));
    // Three of the six events get here: the install click and the interstitial's show and click.
    // The entry clicks and the reward claim send no such log.
    EXPECT_EQ(f.MeasurementLogs(),
              (std::vector<std::string>{"clk 201 11 pkg.1", "imp 202 11 pkg.1", "clk 202 11 pkg.1"}));
    // Collects the first argument of each call, the event's name. std::get throws if it isn't a
    // string.
    std::vector<std::string> behaviours;
    for (const auto& call : f.host->CallsOf("analytics.FirebaseAnalyticsHelper", "sendEvent"))
        behaviours.push_back(std::get<std::string>(call.args.at(0)));
    EXPECT_EQ(behaviours, (std::vector<std::string>{"trfad_shop_entry_clk", "trfad_home_entry_clk", "trfad_install_clk",
                                                    "trfad_ints_show", "trfad_ints_clk", "trfad_shop_entry_clk"}));
}

}  // namespace
