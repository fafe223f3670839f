/*
 * Drives PaymentController through a scripted host and checks which payment events reach the rest
 * of the game. A purchase call goes out to the host and puts up the loading dialog; the answer
 * comes back as an injected message and ends in a success event, a failure event or nothing. The
 * pending product decides which: an answer counts while a purchase is waiting, and a success must
 * also name that product. Published events and host calls are collected in the fixture, and the
 * tests compare them in order.
 */
#include "game/shop/PaymentController.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "game/foundation/AndroidAdBridge.h"
#include "game/foundation/AppEventDispatcher.h"
#include "game/foundation/EventName.h"
#include "game/foundation/Reg.h"
#include "game/ui/dialogs/LoadingDialog.h"
#include "tests/game/foundation/TestSupport.h"
#include "tests/game/ui/UiTestAssets.h"

using game::LoadingDialog;
using game::PaymentController;

namespace {

// A purchase controller and the ad bridge (its log line goes there) on a scripted host,
// with the payment events it publishes written down as "success:<sku>" or "failed".
class PaymentControllerTest : public ::testing::Test {
protected:
    // The body runs after the members below are built, so the controller already exists when these
    // listeners are added. Both events go into one list, which makes their order and number
    // visible.
    PaymentControllerTest() {
        auto& bus = game::Reg::EventDispatcher();
        bus.AddEventListener<game::AppEvent<std::string>>(
            game::EventName::PAYMENT_SUCCEEDED, this,
            [this](const game::AppEvent<std::string>& e) { events.push_back("success:" + e.data()); });
        bus.AddEventListener<game::AppEvent<>>(game::EventName::PAYMENT_FAILED, this,
                                               [this](const game::AppEvent<>&) { events.push_back("failed"); });
    }

    // Runs a frame after the message, so that its effects are in place before the caller checks
    // them.
    void Inject(const char* method, const std::string& text) {
        host.Inject(PaymentController::RECEIVER, method, text);
        assets->RunFrames(1);
    }
    std::vector<std::string> LogLines() {
        std::vector<std::string> lines;
        for (const auto& c : host.CallsOf("adbridge.HostAdBridge", "logMsg"))
            lines.push_back(std::get<std::string>(c.args[0]));
        return lines;
    }

    // The order of these members matters: the scripted host is installed on the engine that assets
    // owns, and both components are created once that host is in place.
    casebook::test::UiAssets assets;
    host::ScriptedHost& host = casebook::test::InstallScriptedHost(assets.engine());
    game::AndroidAdBridge* ads = engine::GameObject::Create("Ads")->AddComponent<game::AndroidAdBridge>();
    PaymentController* payment = engine::GameObject::Create("Payment")->AddComponent<PaymentController>();
    std::vector<std::string> events;
};

TEST_F(PaymentControllerTest, OnlyTheFirstSuccessForTheProductAskedForIsAnnounced) {
    ASSERT_EQ(PaymentController::Instance(), payment);
    payment->PurchaseCoins("coin_5");
    const auto calls = host.CallsOf("HostPlayerActivity", "purchaseCoins");
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].args, (game::HostArgs{std::string("coin_5"), std::string("0")}));
    EXPECT_NE(LoadingDialog::Current(), nullptr);

    // A success for another product is dropped and leaves the purchase waiting, with its loading
    // dialog still up.
    Inject("PaymentSuccess", "coin_20");
    EXPECT_TRUE(events.empty());
    EXPECT_NE(LoadingDialog::Current(), nullptr);

    // The first matching success clears the pending product, so the repeated one finds nothing to
    // match and publishes no event.
    Inject("PaymentSuccess", "coin_5");
    Inject("PaymentSuccess", "coin_5");
    EXPECT_EQ(events, (std::vector<std::string>{"success:coin_5"}));
    EXPECT_EQ(LoadingDialog::Current(), nullptr);
    EXPECT_FALSE(payment->pendingSku().has_value());
}

TEST_F(PaymentControllerTest, FailuresLogTheirMessageEndTheWaitAndAreAnnouncedOnce) {
    struct Case {
        const char* method;
        const char* line;
    };
    for (const Case& c : {Case{"PaymentFailure", "PaymentFailure msg:no card"},
                          Case{"PaymentCheating", "PaymentCheating msg:no card"}}) {
        SCOPED_TRACE(c.method);
        // Both rows share one fixture. Without clearing the events and the recorded calls, the
        // second pass would also count those of the first.
        events.clear();
        host.TakeCalls();
        payment->PurchaseItem("no_ads");
        EXPECT_EQ(host.CallsOf("HostPlayerActivity", "purchaseItem").size(), 1u);
        // The message is sent twice on purpose: both copies are logged, but the first one ends the
        // purchase, so the failure is announced once.
        Inject(c.method, "no card");
        Inject(c.method, "no card");
        EXPECT_EQ(events, (std::vector<std::string>{"failed"}));
        EXPECT_EQ(LogLines(), (std::vector<std::string>{c.line, c.line}));
        EXPECT_EQ(LoadingDialog::Current(), nullptr);
        // The purchase is over: its late success grants nothing.
        Inject("PaymentSuccess", "no_ads");
        EXPECT_EQ(events, (std::vector<std::string>{"failed"}));
    }
}

// With no purchase pending, a failure is logged and nothing more. The loading dialog belongs to
// other work here, and closing it would end a wait the controller did not start.
TEST_F(PaymentControllerTest, AStrayFailureLeavesAnotherWaitAlone) {
    LoadingDialog::StartLoading();  // an interstitial being fetched
    Inject("PaymentFailure", "late");
    EXPECT_NE(LoadingDialog::Current(), nullptr);
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(LogLines(), (std::vector<std::string>{"PaymentFailure msg:late"}));
}

// There is one pending slot and the later purchase overwrites it, so a success for coin_1 no
// longer matches while one for coin_10 does.
TEST_F(PaymentControllerTest, ANewPurchaseTakesThePlaceOfAnUnansweredOne) {
    payment->PurchaseCoins("coin_1");
    LoadingDialog::EndLoading();  // the overlay went with its scene
    payment->PurchaseCoins("coin_10");
    Inject("PaymentSuccess", "coin_1");
    Inject("PaymentSuccess", "coin_10");
    EXPECT_EQ(events, (std::vector<std::string>{"success:coin_10"}));
}

// No message is injected and no frame runs, so the failure has to be published inside
// PurchaseCoins itself, with the pending product and the loading dialog already cleared when it
// returns.
TEST_F(PaymentControllerTest, WithoutAHostAPurchaseFailsAtOnceAndNoWaitIsLeftUp) {
    host.RemoveClass("HostPlayerActivity");
    payment->PurchaseCoins("coin_1");
    EXPECT_EQ(events, (std::vector<std::string>{"failed"}));
    EXPECT_EQ(LoadingDialog::Current(), nullptr);
    EXPECT_FALSE(payment->pendingSku().has_value());
    EXPECT_TRUE(host.CallsOf("HostPlayerActivity", "purchaseCoins").empty());
}

}  // namespace
