/*
 * Drives the cross-promotion offers through the running game: the home and shop entries, the offer
 * list with its coin reward, and the interstitial that follows a won level. A scripted host
 * supplies the configuration and offers as JSON strings, and its recorded calls are then checked
 * for store links and analytics events. List tests start through AtHome, while interstitial tests
 * build an AdsFlow and go through WinAndShowInterstitial. Host answers have to be in place before
 * the step that makes the game ask for them. Game time moves only when a test advances it, but
 * media are copied in real time, so FramesUntil mixes frames with sleeps.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include "engine/ui/RawImage.h"
#include "engine/video/VideoPlayer.h"
#include "game/crosspromo/DownloadManager.h"
#include "game/crosspromo/TrfInterstitialAd.h"
#include "game/ui/dialogs/Dialog.h"
#include "host/ScriptedHost.h"
#include "tests/flows/AdsFlowSupport.h"
#include "tests/flows/StoryFlowSupport.h"
#include "tests/flows/support/Game.h"
#include "tests/support/TestEngine.h"

namespace {

using casebook::test::AdsFlow;
using casebook::test::AdsWorld;
using casebook::test::Game;
namespace fs = std::filesystem;

// Built from the source directory fixed at compile time, so the clips and pictures are read from
// the source tree whatever the working directory is.
const fs::path MEDIA = fs::path(CASEBOOK_SOURCE_DIR) / "host/offers/media";
constexpr const char* ENTRY = "HomeCanvas/FreeCoinsEntry";
constexpr const char* LIST = "TransFlowAdListDialog";
// The three switches are separate keys, and some cases below send just one of them. The last key
// is spelled "interstial", like the dialog names the interstitial test expects.
constexpr const char* ALL_ON = R"({"trf_ad": {"home_entry": 1, "shop_entry": 1, "interstial": 1}})";

std::string SampleVideo(const std::string& name) { return "file://" + (MEDIA / (name + ".mp4")).string(); }

// Three offers whose media are the shipped sample clips (or `video` for each offer's clip).
std::string Offers(const std::string& video = {}) {
    nlohmann::json list = nlohmann::json::array();
    const char* names[] = {"paper_trail", "night_train", "lighthouse"};
    for (int i = 0; i < 3; ++i) {
        const std::string n = names[i];
        // Ids run 101 to 103 and appIds 5101 to 5103. The name serves as title, package suffix and
        // media file stem, so "paper_trail" gives org.casebook.paper_trail and
        // paper_trail_card.png.
        list.push_back({{"id", 101 + i},
                        {"appId", 5101 + i},
                        {"pkg", "org.casebook." + n},
                        {"title", n},
                        {"link", "market://details?id=org.casebook." + n},
                        {"img", "file://" + (MEDIA / (n + "_card.png")).string()},
                        {"iconUrl", "file://" + (MEDIA / (n + "_icon.png")).string()},
                        {"video", video.empty() ? SampleVideo(n) : video}});
    }
    return nlohmann::json{{"offers", list}}.dump();
}

// The set-up, with the host answering `method` by `answer` when there is one.
casebook::test::GameSetup&& Answering(casebook::test::GameSetup&& setup, const char* className, const char* method,
                                      const std::string& answer) {
    // An empty answer means the host is left unscripted for this method, not that it answers with
    // an empty string. Both paths hand back a reference to the caller's setup, so the chain has to
    // reach Start() within the statement that created the temporary.
    if (answer.empty()) return std::move(setup);
    return std::move(setup).WithHostAnswer(className, method, game::HostValue(answer));
}

Game AtHome(int chapter, const std::string& config, const std::string& offers) {
    return Answering(Answering(Game::FreshPlayer().AtScene("Home").WithPref("current_chapter", chapter),
                               "HostPlayerActivity", "getConfigString", config),
                     "adbridge.HostAdBridge", "getTransferFlowAds", offers)
        .Start();
}

// Frames with a little real time between them (media are copied on a worker) until `done`. The frames
// bound the game time that passes (about half a minute, inside a level's countdown); the real time between
// them, up to 20 s in all, is what a loaded machine's worker may need.
template <class Pred>
bool FramesUntil(Game& game, Pred done) {
    for (int i = 0; i < 2000 && !done(); ++i) {
        game.Frames(1);
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    // Asks once more, so a condition that became true on the very last frame still counts. The
    // predicate therefore runs repeatedly and must be cheap to repeat.
    return done();
}

std::vector<std::string> Items(Game& game) {
    std::vector<std::string> active;
    const Game::Answer found = game.Do("find TransFlowAdItem");
    // Keeps the order in which the paths were found, so items[0] is the first active item, and
    // drops items that exist but are inactive.
    for (const auto& path : found["paths"])
        if (game.IsActive(path.get<std::string>())) active.push_back(path.get<std::string>());
    return active;
}

std::string ItemTitle(Game& game, const std::string& item) { return game.Text(item + "/Title"); }

TEST(CrossPromoFlow, TheHomeEntryShowsFromChapterTwoWhenItsSwitchIsOnAndThereAreOffers) {
    struct Case {
        const char* name;
        int chapter;
        const char* config;
        bool offers;
        bool shown;
    };
    // Each hidden row lacks one condition: the chapter, the switch, the whole configuration or the
    // offers. The last row shows that the home switch is enough without the other two.
    const Case cases[] = {
        {"chapter 1, all on", 1, ALL_ON, true, false},
        {"chapter 2, switch off", 2, R"({"trf_ad": {"shop_entry": 1}})", true, false},
        {"chapter 2, no configuration", 2, "", true, false},
        {"chapter 2, no offers", 2, ALL_ON, false, false},
        {"chapter 2, all on", 2, ALL_ON, true, true},
        {"chapter 3, home only", 3, R"({"trf_ad": {"home_entry": 1}})", true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Game game = AtHome(c.chapter, c.config, c.offers ? Offers() : "");
        game.Advance(0.5);
        EXPECT_EQ(game.IsActive(ENTRY), c.shown);
    }
}

TEST(CrossPromoFlow, InstallFromTheListThenCollectTwoHundredCoinsOnce) {
    Game game = AtHome(2, ALL_ON, Offers());
    game.Advance(0.5);
    // The balance is compared with this starting value, so the test does not depend on how many
    // coins a fresh player has. An unset preference counts as 0.
    const int coins = game.PrefInt("wm_coins").value_or(0);
    game.Tap(ENTRY);
    game.Advance(1.0);
    ASSERT_TRUE(game.DialogOpen(LIST));
    std::vector<std::string> items = Items(game);
    ASSERT_EQ(items.size(), 3u);
    const std::string first = items[0];
    EXPECT_EQ(ItemTitle(game, first), "paper_trail");
    EXPECT_TRUE(game.IsActive(first + "/Install"));
    EXPECT_FALSE(game.IsActive(first + "/Collect"));
    EXPECT_EQ(game.Text(first + "/Reward/Amount"), "200");

    // Done just before the tap, so that the count of store openings below concerns this tap and
    // not earlier calls.
    game.Host().TakeCalls();
    game.Tap(first + "/Install");
    const auto opened = game.Host().CallsOf("util.Utility", "openInMarketWithUrl");
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0].args, (game::HostArgs{"market://details?id=org.casebook.paper_trail"}));
    EXPECT_FALSE(game.IsActive(first + "/Collect")) << "not installed yet";

    // The store reports the install; the item switches to its collect button at once.
    game.Do("host-send AndroidAdBridge OnNewPkgInstalled org.casebook.paper_trail");
    // No time is advanced after the host's message, so the buttons must have switched by the time
    // the command returns.
    EXPECT_FALSE(game.IsActive(first + "/Install"));
    EXPECT_TRUE(game.IsActive(first + "/Collect"));
    // Another app's report changes nothing here.
    game.Do("host-send AndroidAdBridge OnNewPkgInstalled org.casebook.night_train");
    // night_train is also a listed offer, but its Install button was never tapped here; the second
    // item must go on offering the install.
    EXPECT_TRUE(game.IsActive(items[1] + "/Install"));

    game.Tap(first + "/Collect");
    // Tapped again with no time in between, to prove the reward cannot be taken twice. Try is used
    // because this tap is expected to fail, and an answer without "ok" is read as false.
    EXPECT_FALSE(game.Try("tap " + first + "/Collect").value("ok", false)) << "the item is gone";
    // Leaves time for the reward to settle: afterwards the 200 coins are in the balance and
    // nothing remains pending.
    game.Advance(2.5);
    EXPECT_EQ(game.PrefInt("wm_coins").value_or(0), coins + 200);
    EXPECT_EQ(game.PrefInt("wm_pending_coins").value_or(0), 0);
    EXPECT_EQ(Items(game).size(), 2u);

    // Never listed again, also after a restart while the host keeps sending it.
    game.Tap("TransFlowAdListDialog/panel/Close");
    game.Advance(1.0);
    game.Restart();
    game.Advance(0.5);
    game.Tap(ENTRY);
    game.Advance(1.0);
    // The items are looked up afresh, since the paths collected earlier describe the list before
    // the restart.
    items = Items(game);
    ASSERT_EQ(items.size(), 2u);
    for (const auto& item : items) EXPECT_NE(ItemTitle(game, item), "paper_trail");
    EXPECT_EQ(game.PrefInt("wm_coins").value_or(0), coins + 200);
}

TEST(CrossPromoFlow, TheShopOpensTheListFromChapterTwoWhenItsSwitchIsOn) {
    for (const auto& [chapter, shown] : {std::pair{1, false}, std::pair{2, true}}) {
        SCOPED_TRACE(chapter);
        Game game = AtHome(chapter, R"({"trf_ad": {"shop_entry": 1}})", Offers());
        game.Advance(0.5);
        EXPECT_FALSE(game.IsActive(ENTRY)) << "the home entry has a switch of its own";
        game.Tap("HomeCanvas/TopBar/CoinGroup");
        game.Advance(1.0);
        ASSERT_TRUE(game.DialogOpen("ShopDialog"));
        EXPECT_EQ(game.IsActive("ShopDialog/panel/TrfAdEntry"), shown);
        // Chapter 1 ends here, as there is no entry to tap; only chapter 2 goes on to open the
        // list.
        if (!shown) continue;
        game.Host().TakeCalls();
        game.Tap("ShopDialog/panel/TrfAdEntry");
        game.Advance(1.0);
        EXPECT_TRUE(game.DialogOpen(LIST));
        EXPECT_EQ(Items(game).size(), 3u);
        const auto events = game.Host().CallsOf("analytics.AnalyticsHelper", "sendRealTimeEvents");
        ASSERT_FALSE(events.empty());
        // Only the first event since the calls were taken is compared, so further events from
        // opening the list do not break the test.
        EXPECT_EQ(events[0].args, (game::HostArgs{"trf_ad", "shop_entry", ""}));
    }
}

TEST(CrossPromoFlow, WithoutOffersTheListSaysSo) {
    Game game = AtHome(2, ALL_ON, Offers());
    game.Advance(0.5);
    // Offers are valid at the start so that the home entry appears, then replaced before the tap.
    // The list must cope with an answer that does not parse: it shows its empty message and stops
    // loading.
    game.Host().Answer("adbridge.HostAdBridge", "getTransferFlowAds", game::HostValue("not json"));
    game.Tap(ENTRY);
    game.Advance(1.0);
    EXPECT_TRUE(game.IsActive("TransFlowAdListDialog/panel/NoContent"));
    EXPECT_FALSE(game.IsActive("TransFlowAdListDialog/panel/Loading"));
    EXPECT_TRUE(Items(game).empty());
}

// Returns the first open dialog of this type, or null when there is none. Callers look it up again
// after time has passed instead of trusting an old pointer, because the game may have closed the
// dialog.
game::TrfInterstitialAd* OpenInterstitial() {
    for (game::Dialog* d : game::Dialog::OpenDialogs())
        if (auto* ad = dynamic_cast<game::TrfInterstitialAd*>(d)) return ad;
    return nullptr;
}

// A level on display level 23 (an interstitial is due, no video prize) with no network
// interstitial ready, the cross-promotion one able to stand in.
constexpr int INTERSTITIAL_CHAPTER = 3, INTERSTITIAL_POSITION = 3;

AdsWorld InterstitialWorld() {
    AdsWorld world;
    world.chapter = INTERSTITIAL_CHAPTER;
    world.level = INTERSTITIAL_POSITION;
    world.config = ALL_ON;
    return world;
}

// The host offers `offers`, the player wins the level and the cross-promotion interstitial
// opens once the media named by `cached` are in the cache; null (with a failure) otherwise.
game::TrfInterstitialAd* WinAndShowInterstitial(AdsFlow& flow, const std::string& offers,
                                                const std::vector<std::string>& cached) {
    Game& game = flow.game;
    // The win must lead straight to the interstitial: a clue's popup would come first. The play order follows the
    // levels' measured difficulty, so a rebuilt chapter can move a clue here; then choose another level of display
    // number 23's kind (an interstitial due, no video prize) rather than loosen the flow.
    for (const casebook::test::ShippedClue& clue : casebook::test::ChapterClues(INTERSTITIAL_CHAPTER))
        if (clue.position == INTERSTITIAL_POSITION)
            ADD_FAILURE() << "the interstitial's level hides the clue " << clue.key;
    game.Host().Answer("adbridge.HostAdBridge", "getTransferFlowAds", game::HostValue(offers));
    flow.TapDifference(1);  // asks for the interstitial, which fetches the offers' media
    // The level is still running during this wait. Every URL in `cached` must be present before
    // the win, or the interstitial could come due with its media still being copied.
    const bool fetched = FramesUntil(game, [&] {
        return std::all_of(cached.begin(), cached.end(),
                           [](const std::string& url) { return game::DownloadManager::IsFileExist(url); });
    });
    // A fatal gtest assertion needs a void function, so the failure is recorded and null returned;
    // the callers stop on it with ASSERT_TRUE.
    if (!fetched) {
        ADD_FAILURE() << "the offers' media never reached the cache";
        return nullptr;
    }
    flow.FindAll();
    game::TrfInterstitialAd* ad = nullptr;
    // The condition also stores the dialog it finds, so `ad` is set as soon as the wait succeeds
    // and stays null if 4 seconds pass without one.
    if (!flow.AdvanceUntil([&] { return (ad = OpenInterstitial()) != nullptr; }, 4.0))
        ADD_FAILURE() << "no cross-promotion interstitial after the win";
    return ad;
}

struct InterstitialCase {
    const char* name;
    bool brokenVideo;
};

TEST(CrossPromoFlow, TheInterstitialStandsInAfterALevelCountsDownAndThenLetsTheBackKeyClose) {
    casebook::test::TempDir dir;
    // The temporary stream is destroyed at the end of this statement, which flushes and closes the
    // file before the game reads it.
    std::ofstream(dir / "broken.mp4") << "this is not a video";
    for (const InterstitialCase c : {InterstitialCase{"video", false}, InterstitialCase{"broken video", true}}) {
        SCOPED_TRACE(c.name);
        AdsFlow flow(InterstitialWorld());
        Game& game = flow.game;
        const std::string broken = "file://" + (dir / "broken.mp4").string();
        // In the broken case all three offers share the same bad clip, so the outcome does not
        // depend on which offer is shown.
        game::TrfInterstitialAd* ad = WinAndShowInterstitial(flow, Offers(c.brokenVideo ? broken : ""),
                                                             {c.brokenVideo ? broken : SampleVideo("paper_trail")});
        ASSERT_TRUE(ad);
        const std::string name = ad->gameObject()->name();
        EXPECT_TRUE(name == "TrfInterstialAd1" || name == "TrfInterstialAd2") << name;
        EXPECT_EQ(flow.Shows(2), 0) << "no network interstitial was shown";
        ASSERT_EQ(flow.Reported("sendRealTimeEvents", "trf_ad").size(), 1u);
        EXPECT_EQ(flow.Reported("sendRealTimeEvents", "trf_ad")[0][1], "ints_show");

        std::vector<std::string> shown;
        // Each pass reads the number first and then advances one second, so pass 0 sees 6 and pass
        // 5 sees 1. After the loop 6.0 seconds have gone by, and the extra 0.2 below steps clear
        // of the boundary before the close button is checked.
        for (int second = 0; second < 6; ++second) {
            shown.push_back(game.Text(name + "/panel/CountDown/Value"));
            EXPECT_FALSE(game.IsActive(name + "/panel/Close"));
            game.Back();  // ignored while the numbers show
            EXPECT_TRUE(OpenInterstitial()) << "closed by the back key at " << shown.back();
            game.Advance(1.0);
        }
        EXPECT_EQ(shown, (std::vector<std::string>{"6", "5", "4", "3", "2", "1"}));
        game.Advance(0.2);
        EXPECT_FALSE(game.IsActive(name + "/panel/CountDown"));
        EXPECT_TRUE(game.IsActive(name + "/panel/Close"));
        engine::VideoPlayer* player = OpenInterstitial()->videoPlayer.Get();
        ASSERT_TRUE(player);
        // The countdown and close button were already checked for both cases, so an unplayable
        // clip must not keep the player from leaving the ad.
        if (c.brokenVideo) {
            EXPECT_EQ(player->framesShown(), 0);
            EXPECT_FALSE(OpenInterstitial()->videoView->enabled()) << "the video area stays empty";
        } else {
            EXPECT_GT(player->framesShown(), 100) << "looping past its 4 s";
            // About 6.2 seconds have passed, more than the clip's 4, so a player that stopped at
            // the end of the clip would fail here.
            EXPECT_TRUE(player->isPlaying());
        }

        game.Back();
        game.Advance(1.0);
        EXPECT_FALSE(OpenInterstitial());
        // The flow goes on: the win dialog takes the player to the next level.
        ASSERT_TRUE(flow.AdvanceUntil([&] { return game.DialogOpen("WinDialog"); }, 5.0));
    }
}

TEST(CrossPromoFlow, TheInterstitialVideoPausesInTheBackgroundAndTheAdOpensTheStore) {
    AdsFlow flow(InterstitialWorld());
    Game& game = flow.game;
    // Waits for all three clips, because the test needs a playing video whichever offer is picked.
    game::TrfInterstitialAd* ad = WinAndShowInterstitial(
        flow, Offers(), {SampleVideo("paper_trail"), SampleVideo("night_train"), SampleVideo("lighthouse")});
    ASSERT_TRUE(ad);
    game.Advance(0.5);
    engine::VideoPlayer* player = ad->videoPlayer.Get();
    ASSERT_TRUE(player && player->isPlaying());

    game.Do("app background");
    // Read after the switch to the background: the count must stay the same for a whole second
    // there, then grow by more than 20 in the second after the return.
    const int frames = player->framesShown();
    EXPECT_FALSE(player->isPlaying());
    game.Advance(1.0);
    EXPECT_EQ(player->framesShown(), frames);
    game.Do("app foreground");
    game.Advance(1.0);
    EXPECT_TRUE(player->isPlaying());
    EXPECT_GT(player->framesShown(), frames + 20);

    game.Host().TakeCalls();
    // At most 2.5 seconds of the 6-second countdown have passed, so the store button has to work
    // before the ad can be closed.
    game.Tap(ad->gameObject()->name() + "/panel/Install");
    const auto opened = game.Host().CallsOf("util.Utility", "openInMarketWithUrl");
    ASSERT_EQ(opened.size(), 1u);
    const std::string link = std::get<std::string>(opened[0].args.at(0));
    // rfind with position 0 matches only at the start of the string. Just the common prefix is
    // compared, as the offer shown is not fixed.
    EXPECT_EQ(link.rfind("market://details?id=org.casebook.", 0), 0u);
    EXPECT_TRUE(game.Do("prefs trfintspkgs")["exists"].get<bool>());
    EXPECT_EQ(flow.Reported("sendRealTimeEvents", "trf_ad").back()[1], "ints_click");
}

}  // namespace
