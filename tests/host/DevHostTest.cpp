/*
 * Exercises the development host through the game's own calls. A call goes from the game to the
 * bridge and on to the installed host; delayed answers come back as named callbacks while the
 * engine is advanced. Tests that use a host therefore create the engine first, install the host on
 * its bridge, and only then call the game. Delays are checked from both sides: no answer shortly
 * before the time is up, the answer shortly after. The option tests need no engine, since they
 * only check which words the parser takes out of an argument list and which it leaves.
 */
#include "host/DevHost.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <fstream>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "game/foundation/DeviceClock.h"
#include "game/foundation/HostBridge.h"
#include "game/foundation/PlatformUtils.h"
#include "game/foundation/SyncTime.h"
#include "game/services/ConfigController.h"
#include "game/services/FirebaseAnalyticsUtil.h"
#include "host/ToastView.h"
#include "tests/game/foundation/TestSupport.h"
#include "tests/support/TestEngine.h"

namespace {

// Hands the host over to the engine's bridge and returns a reference for the checks. The bridge
// owns the host from then on, so the reference must not be used after the engine is gone.
host::DevHost& InstallDevHost(engine::Engine& engine, host::DevHostOptions options = {}) {
    auto dev = std::make_unique<host::DevHost>(std::move(options));
    // Taken before the move, because `dev` is null once the bridge has the pointer.
    host::DevHost& ref = *dev;
    engine.Get<game::HostBridge>().Install(std::move(dev));
    return ref;
}

// Parses one JSON value per line. A file that cannot be opened gives an empty result, while a
// malformed or blank line makes the parser throw and so fails the test.
std::vector<nlohmann::json> ReadLines(const std::filesystem::path& file) {
    std::vector<nlohmann::json> out;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);) out.push_back(nlohmann::json::parse(line));
    return out;
}

// The answer must come through the bridge as a later callback, not as the return value of the
// query. It is still missing after 0.1 s and has arrived by 0.3 s.
TEST(DevHostTest, ServerTimeAnswersAMomentLaterThroughTheInboundPath) {
    casebook::test::TestEngine te;
    te->Get<game::DeviceClock>().SetUnixTime(1'700'000'000);
    InstallDevHost(te.engine());
    auto* sync = engine::GameObject::Create("Services")->AddComponent<game::SyncTime>();
    te->Advance(0.1);
    EXPECT_EQ(sync->syncedTimestamp(), 0);
    te->Advance(0.2);
    EXPECT_EQ(sync->syncedTimestamp(), 1'700'000'000);
    te->Get<game::DeviceClock>().SetUnixTime(5);  // the device clock changes afterwards
    te->Advance(1);
    // The answer arrived between 0.1 and 0.3 s, so 1.0 to 1.2 s have passed since, which counts as
    // one second: 1'700'000'000 + 1. The device clock now says 5, so a result near 6 would mean
    // that server time still follows the device.
    EXPECT_EQ(sync->GetServerTimestamp(), 1'700'000'001);
}

TEST(DevHostTest, RemoteConfigurationComesFromTheFileReadAtEveryQuery) {
    casebook::test::TestEngine te;
    casebook::test::TempDir dir;
    const auto file = dir / "config.json";
    // The temporary stream is closed at the end of this statement, so the text is on disk before
    // the first query reads it.
    std::ofstream(file) << R"({"level_time": 45})";
    InstallDevHost(te.engine(), {.configFile = file});
    EXPECT_EQ(game::ConfigController::GetLevelTime(), 45);
    // Opening the file again truncates it, so 50 replaces 45. The host is not reinstalled, which
    // means a value cached from the first query would show up here as 45.
    std::ofstream(file) << R"({"level_time": 50})";
    EXPECT_EQ(game::ConfigController::GetLevelTime(), 50);

    casebook::test::LogLines log;
    std::filesystem::remove(file);
    // With the file gone the game falls back to its own default of 120. The second query repeats
    // the failed read, yet the log may hold only one line about it.
    EXPECT_EQ(game::ConfigController::GetLevelTime(), 120);
    EXPECT_EQ(game::ConfigController::GetLevelTime(), 120);
    EXPECT_EQ(log.Count("cannot read the configuration file"), 1);

    // A host without a configuration file gives no string at all, and the controller again falls
    // back to its default, here 30.
    casebook::test::TestEngine bare;
    InstallDevHost(bare.engine());
    EXPECT_FALSE(game::PlatformUtils::getConfigString(0));
    EXPECT_EQ(game::ConfigController::GetPunishTime(), 30);
}

// Four of the five calls are analytics and must each leave one line, in the order of the calls.
// The toast goes through the same host but must not reach the file.
TEST(DevHostTest, AnalyticsAreAppendedAsJsonLines) {
    casebook::test::TestEngine te;
    te->Get<game::DeviceClock>().SetUnixTime(1'700'000'000);
    auto& dev = InstallDevHost(te.engine());
    game::PlatformUtils::ReportEvent("gift_code", "success", "");
    game::PlatformUtils::ReportRealTimeEvent("level_fail", "L001_001", "0@0");
    game::FirebaseAnalyticsUtil::recordUserBehavior("Home_start");
    game::PlatformUtils::LogFBEvent("fb_mobile_rate");
    game::PlatformUtils::ShowToast("not analytics");
    // The host is still installed while the file is read, so the lines must have been written out
    // when the events were reported, not when the host shuts down.
    const auto lines = ReadLines(dev.analyticsFile());
    EXPECT_EQ(dev.analyticsFile(), te.dataDir() / "analytics.jsonl");
    // Stops the test here if a line is missing, since the checks below index up to lines[3].
    ASSERT_EQ(lines.size(), 4u);
    // Both sides are compared as parsed JSON, so the order of the keys and the spacing in the file
    // do not matter.
    EXPECT_EQ(lines[0], nlohmann::json::parse(R"({"time": 1700000000, "class": "analytics.AnalyticsHelper",
        "method": "sendEvents", "arguments": ["gift_code", "success", ""]})"));
    EXPECT_EQ(lines[1]["method"], "sendRealTimeEvents");
    EXPECT_EQ(lines[2]["class"], "analytics.FirebaseAnalyticsHelper");
    // The second argument is a string that itself contains JSON, hence the escaped quotes. It must
    // stay a string and not become a nested object.
    EXPECT_EQ(lines[2]["arguments"], nlohmann::json::parse(R"(["Home_start", "{\"info\":\"0@0@0\"}"])"));
    EXPECT_EQ(lines[3]["arguments"], nlohmann::json::parse(R"(["fb_mobile_rate"])"));
}

TEST(DevHostTest, ToastsLaunchLinkAndReferralFromTheCommandLine) {
    // Twelve words go in and four stay. The first `--refer-mode` is taken with its value 2; the
    // second stays together with its `x`, and the last `--config` stays because no value follows
    // it.
    std::vector<std::string> args = {"--headless",
                                     "--url",
                                     "casebook://giftcode?code=A1",
                                     "--refer",
                                     "docks",
                                     "--refer-mode",
                                     "2",
                                     "--config",
                                     "c.json",
                                     "--refer-mode",
                                     "x",
                                     "--config"};
    auto options = host::DevHostOptions::TakeFromArgs(args);
    // A --refer-mode that is not a whole number is left for the caller to refuse.
    EXPECT_EQ(args, (std::vector<std::string>{"--headless", "--refer-mode", "x", "--config"}));
    // The refused `x` came later in the list but must not disturb the 2 that was already accepted.
    EXPECT_EQ(options.referNewMode, 2);
    EXPECT_EQ(options.launchUrl, "casebook://giftcode?code=A1");
    EXPECT_EQ(options.referKeyword, "docks");
    EXPECT_EQ(options.configFile, std::filesystem::path("c.json"));

    casebook::test::TestEngine te;
    auto& dev = InstallDevHost(te.engine(), options);
    EXPECT_EQ(game::PlatformUtils::GetLaunchURLString(), "casebook://giftcode?code=A1");
    EXPECT_EQ(game::PlatformUtils::GetReferKeyword(), "docks");
    EXPECT_EQ(game::PlatformUtils::GetReferNewMode(), 2);
    game::PlatformUtils::showToastNoAds();
    // No frame has run since the call: the host records the message at once, apart from drawing
    // it.
    EXPECT_EQ(dev.toasts(), (std::vector<std::string>{"Ads is not available, try again later."}));
    // Test ads and purchases are not simulated yet: nothing is loaded and nothing answers.
    EXPECT_FALSE(game::PlatformUtils::IsAdFreeUser());
    EXPECT_TRUE(game::PlatformUtils::IsNotificationOn());

    // A second engine while the first still exists. The game's static calls now reach the new
    // engine's host, so the link and the referral mode given to the first one must not appear
    // here.
    casebook::test::TestEngine plain;
    InstallDevHost(plain.engine());
    EXPECT_EQ(game::PlatformUtils::GetLaunchURLString(), "");
    EXPECT_EQ(game::PlatformUtils::GetReferNewMode(), 0);
}

// A handler registered under the short class name is found when the game makes the call, and its
// value comes back through the bridge as the result of IsSecondDay.
TEST(DevHostTest, AHandlerCanBeAddedForAMethod) {
    casebook::test::TestEngine te;
    auto& dev = InstallDevHost(te.engine());
    dev.SetHandler("HostPlayerActivity", "isSecondDay", [](const game::HostArgs&) { return game::HostValue(true); });
    EXPECT_TRUE(game::PlatformUtils::IsSecondDay());
    // The bridge must not claim a class that the host does not know.
    EXPECT_FALSE(te->Get<game::HostBridge>().HasClass("org.other.Thing"));
}

TEST(DevHostTest, AToastIsDrawnOverEverythingAndFadesInRealTime) {
    casebook::test::TestEngine te;
    InstallDevHost(te.engine());
    te->time().timeScale = 0;  // a frozen game does not hold the toast
    game::PlatformUtils::ShowToast("Network error");
    // The toast's objects are looked up only after a frame has run. They live in the persistent
    // scene, not in the one being played.
    te->RunFrames(1);
    auto toasts = te->scenes().persistent().FindAllByName(host::ToastView::NODE_NAME);
    ASSERT_EQ(toasts.size(), 1u);
    auto* view = toasts[0]->GetComponent<host::ToastView>();
    ASSERT_NE(view, nullptr);
    auto* text = toasts[0]->GetComponentInChildren<engine::Text>();
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->text, "Network error");
    ASSERT_NE(toasts[0]->GetComponent<engine::Canvas>(), nullptr);
    EXPECT_EQ(toasts[0]->GetComponent<engine::Canvas>()->sortLayer, engine::SortLayer::Overlay);
    // A toast that blocked raycasts would swallow taps meant for the game beneath it.
    EXPECT_FALSE(toasts[0]->GetComponent<engine::CanvasGroup>()->blocksRaycasts);

    // The toast is fully opaque at 1.9 s, partly faded at about 2.25 s and gone by about 2.65 s.
    // The bounds are loose because time moves in whole frames.
    te->Advance(1.9);
    EXPECT_FLOAT_EQ(view->alpha(), 1.0f);
    te->Advance(0.35);
    EXPECT_GT(view->alpha(), 0.2f);
    EXPECT_LT(view->alpha(), 0.8f);
    te->Advance(0.4);
    // Searches the scene again instead of asking `view`, whose object should no longer exist by
    // now.
    EXPECT_TRUE(te->scenes().persistent().FindAllByName(host::ToastView::NODE_NAME).empty());
}

TEST(DevHostTest, ANewToastReplacesTheOneOnScreenAndSurvivesSceneChanges) {
    casebook::test::TestEngine te;
    // The scene's factory returns no objects, so the toast found afterwards can only have survived
    // the change of scene.
    te->scenes().Register("Other", [](engine::Engine&) { return std::vector<std::unique_ptr<engine::GameObject>>{}; });
    InstallDevHost(te.engine());
    game::PlatformUtils::ShowToast("first");
    te->RunFrames(1);
    // Shown while the first toast is still up. Exactly one toast may remain, carrying the second
    // message, so messages neither stack nor queue.
    game::PlatformUtils::ShowToast("second");
    te->scenes().LoadSceneNow("Other");
    te->RunFrames(1);
    auto toasts = te->scenes().persistent().FindAllByName(host::ToastView::NODE_NAME);
    ASSERT_EQ(toasts.size(), 1u);
    EXPECT_EQ(toasts[0]->GetComponent<host::ToastView>()->message(), "second");
}

}  // namespace

namespace {

// What the development host's test purchases answer, as the purchase controller receives it.
class DevHostPurchaseTest : public ::testing::Test {
protected:
    // Installs a host and registers a receiver that turns each callback into one string, such as
    // "PaymentSuccess coin_5". May be called repeatedly in a test: the map is then filled again
    // under the same three names.
    void Install(host::DevHostOptions options) {
        dev = &InstallDevHost(te.engine(), std::move(options));
        auto& bridge = te->Get<game::HostBridge>();
        for (const char* method : {"PaymentSuccess", "PaymentFailure", "PaymentCheating"}) {
            // The name is copied into a string owned by the callback. `this` is captured as well,
            // so the callbacks rely on the fixture being alive.
            methods[method] = [this, method = std::string(method)](const std::string& text) {
                answers.push_back(method + " " + text);
            };
        }
        bridge.RegisterReceiver("PaymentController", nullptr, methods);
    }

    casebook::test::TestEngine te;
    host::DevHost* dev = nullptr;
    game::HostBridge::Methods methods;
    std::vector<std::string> answers;
};

// Runs the four outcomes one after another on the same engine, with a new host for each. At 0.4 s
// of the 0.5 s delay nothing may have arrived; at 0.6 s exactly one answer must be there.
TEST_F(DevHostPurchaseTest, APurchaseAnswersAfterTheDelayWithTheChosenOutcome) {
    struct Case {
        const char* outcome;
        const char* answer;
    };
    for (const Case& c :
         {Case{"succeed", "PaymentSuccess coin_5"}, Case{"fail", "PaymentFailure the store refused coin_5"},
          Case{"cancel", "PaymentFailure the player cancelled coin_5"},
          Case{"cheat", "PaymentCheating the receipt of coin_5 did not verify"}}) {
        SCOPED_TRACE(c.outcome);
        // Drops the answer of the previous outcome, which would otherwise fail the check for
        // silence before the delay.
        answers.clear();
        host::DevHostOptions options;
        ASSERT_TRUE(options.SetPurchase(c.outcome));
        ASSERT_TRUE(options.SetPurchaseDelay("0.5"));
        Install(std::move(options));
        game::PlatformUtils::PurchaseCoins("coin_5");
        te->Advance(0.4);
        EXPECT_TRUE(answers.empty());
        te->Advance(0.2);
        EXPECT_EQ(answers, (std::vector<std::string>{c.answer}));
    }
}

// Default options let a purchase succeed within 1.1 s. Only `no_ads` makes the player ad-free; the
// bundle is answered with success too but must leave that state alone.
TEST_F(DevHostPurchaseTest, BoughtRemoveAdsIsOwnedFromThenOn) {
    Install({});
    EXPECT_FALSE(game::PlatformUtils::IsAdFreeUser());
    game::PlatformUtils::PurchaseItem("beginner_bundle");
    te->Advance(1.1);
    EXPECT_FALSE(game::PlatformUtils::IsAdFreeUser());
    game::PlatformUtils::PurchaseItem("no_ads");
    te->Advance(1.1);
    EXPECT_TRUE(game::PlatformUtils::IsAdFreeUser());
    EXPECT_EQ(answers, (std::vector<std::string>{"PaymentSuccess beginner_bundle", "PaymentSuccess no_ads"}));
}

// `fail` and `2.5` are accepted and removed. `refund` is not a known outcome, so it stays with its
// flag, and `--scene Home` is left because it is not one of this host's options.
TEST(DevHostOptionsTest, PurchaseOptionsAreTakenFromTheArguments) {
    std::vector<std::string> args = {"--purchase", "fail",   "--purchase-delay", "2.5",
                                     "--purchase", "refund", "--scene",          "Home"};
    auto options = host::DevHostOptions::TakeFromArgs(args);
    EXPECT_EQ(options.purchase, "fail");
    EXPECT_DOUBLE_EQ(options.purchaseDelaySeconds, 2.5);
    EXPECT_EQ(args, (std::vector<std::string>{"--purchase", "refund", "--scene", "Home"}));
    EXPECT_FALSE(options.SetPurchaseDelay("3601"));
    EXPECT_FALSE(options.SetPurchaseDelay("soon"));
    // Neither the refused 3601 nor the refused `soon` may change the delay that was set before.
    EXPECT_DOUBLE_EQ(options.purchaseDelaySeconds, 2.5);
}

}  // namespace

namespace {

// What the development host answers for gift codes, as the gift-code monitor receives it.
class DevHostGiftCodeTest : public ::testing::Test {
protected:
    // Installs a host with an optional code table and a 0.5 s delay, then collects both callbacks
    // as "name text" strings. Calling it again gives the same engine a fresh host, which shows
    // what is remembered outside the host object.
    void Install(std::optional<std::filesystem::path> table) {
        host::DevHostOptions options;
        options.giftCodesFile = std::move(table);
        EXPECT_TRUE(options.SetVerifyDelay("0.5"));
        InstallDevHost(te.engine(), std::move(options));
        game::HostBridge::Methods methods;
        for (const char* method : {"OnGiftCodeVerificationCallback", "OnGiftCodeVerificationError"}) {
            methods[method] = [this, method = std::string(method)](const std::string& text) {
                answers.push_back(method + " " + text);
            };
        }
        te->Get<game::HostBridge>().RegisterReceiver("GiftCodeMonitor", nullptr, methods);
    }
    // Verifies `code` and returns what arrives once the delay has passed.
    std::string Verify(const std::string& code) {
        answers.clear();
        game::PlatformUtils::VerifyGiftCode(code);
        te->Advance(0.4);
        EXPECT_TRUE(answers.empty()) << "answered before the delay";
        te->Advance(0.2);
        EXPECT_EQ(answers.size(), 1u);
        // The size check above does not stop the function, and back() on an empty vector is
        // undefined. A missing answer therefore becomes an empty string, and the caller's
        // comparison fails instead of the test crashing.
        return answers.empty() ? std::string() : answers.back();
    }
    // Covers the four kinds of entry: an accepted code, a refusal with its own message, the word
    // that stands for an unreachable server, and plain text that is passed on unchanged.
    std::filesystem::path Table() {
        auto file = dir / "codes.json";
        std::ofstream(file) << R"({"GIFT100": {"code": 0, "data": {"params": {"diamond": 100}}},
                                   "OLD": {"code": 4, "msg": "This code has expired."},
                                   "DOWN": "network-error",
                                   "BROKEN": "<html>"})";
        return file;
    }

    casebook::test::TempDir dir;
    casebook::test::TestEngine te;
    std::vector<std::string> answers;
};

TEST_F(DevHostGiftCodeTest, CodesAreAnsweredFromTheTableAndAcceptedOnesOnlyOnce) {
    Install(Table());
    const std::string unknown = R"(OnGiftCodeVerificationCallback {"code":2,"msg":"This code is not valid."})";
    // The order matters: the second GIFT100 is refused only because the first was accepted. The
    // repeated OLD checks the opposite, that a refused code gives the same answer again.
    const std::pair<const char*, std::string> cases[] = {
        {"NOPE", unknown},
        {"gift100", unknown},  // codes are exact
        {"", unknown},
        {"OLD", R"(OnGiftCodeVerificationCallback {"code":4,"msg":"This code has expired."})"},
        {"OLD",
         R"(OnGiftCodeVerificationCallback {"code":4,"msg":"This code has expired."})"},  // refusals do not use up
        {"DOWN", "OnGiftCodeVerificationError the gift-code server cannot be reached"},
        {"BROKEN", "OnGiftCodeVerificationCallback <html>"},
        {"GIFT100", R"(OnGiftCodeVerificationCallback {"code":0,"data":{"params":{"diamond":100}}})"},
        {"GIFT100", R"(OnGiftCodeVerificationCallback {"code":4,"msg":"This code has already been used."})"},
    };
    for (const auto& [code, answer] : cases) {
        SCOPED_TRACE(code);
        EXPECT_EQ(Verify(code), answer);
    }
    // The data folder remembers it for the next run of the host.
    Install(Table());
    // The table was written again with code 0 for GIFT100, so the refusal can only come from the
    // record of used codes.
    EXPECT_EQ(Verify("GIFT100"),
              R"(OnGiftCodeVerificationCallback {"code":4,"msg":"This code has already been used."})");
}

// No table, a table that is not JSON and a table that does not exist must all end in the ordinary
// refusal, not in a network error or silence.
TEST_F(DevHostGiftCodeTest, WithoutAReadableTableEveryCodeIsRefused) {
    const std::string refused = R"(OnGiftCodeVerificationCallback {"code":2,"msg":"This code is not valid."})";
    Install(std::nullopt);
    EXPECT_EQ(Verify("GIFT100"), refused);
    std::ofstream(dir / "bad.json") << "{not json";
    casebook::test::LogLines log;
    Install(dir / "bad.json");
    EXPECT_EQ(Verify("GIFT100"), refused);
    EXPECT_EQ(Verify("GIFT100"), refused);
    // Two codes were verified against the broken table, but the problem is logged once. The count
    // is taken before the missing file is tried.
    EXPECT_EQ(log.Count("cannot read the gift-code table"), 1);
    Install(dir / "missing.json");
    EXPECT_EQ(Verify("GIFT100"), refused);
}

}  // namespace

// The accepted 0.25 is removed with its flag, while `soon` is not a number and stays in the list
// for the caller. 0.25 is exact in binary, so plain equality is enough.
TEST(DevHostOptionsTest, GiftCodeOptionsAreTakenFromTheArguments) {
    std::vector<std::string> args = {"--gift-codes", "codes.json", "--verify-delay", "0.25", "--verify-delay", "soon"};
    auto options = host::DevHostOptions::TakeFromArgs(args);
    EXPECT_EQ(options.giftCodesFile, std::filesystem::path("codes.json"));
    EXPECT_EQ(options.verifyDelaySeconds, 0.25);
    EXPECT_EQ(args, (std::vector<std::string>{"--verify-delay", "soon"}));
}
