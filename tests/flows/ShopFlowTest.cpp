/*
 * Buys from the shop and checks what each purchase grants, along with the calls sent to the host.
 * A tap on a product sends a purchase call to HostPlayerActivity and raises the LoadingPanel. The
 * test then plays the store by injecting an answer for PaymentController, which lifts the panel
 * and, on a success for the product the shop is waiting for, leads to the grant. Most cases start
 * from ShopAtHome, whose 150 coins are the base of the sums below.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/economy/WalletManager.h"
#include "game/shop/PaymentController.h"
#include "game/shop/ShopDialog.h"
#include "game/ui/dialogs/Dialog.h"
#include "host/ScriptedHost.h"
#include "tests/flows/AdsFlowSupport.h"
#include "tests/flows/support/Game.h"

namespace {

using casebook::test::AdsFlow;
using casebook::test::AdsWorld;
using casebook::test::Game;

constexpr const char* HOME_PLUS = "HomeCanvas/TopBar/CoinGroup/PlusButton";
constexpr const char* ROWS = "ShopDialog/panel/Content/Rows";
// The receiver name that injected store answers are addressed to.
constexpr const char* PAYMENT = "PaymentController";

// Rows count from 1, while OnShopItemClicked takes an index from 0: the last row is Row(5), and
// index 5 is already out of range.
std::string Row(int n) { return std::string(ROWS) + "/Product" + std::to_string(n); }

// The home screen of a returning player in the given economy, with the shop opened by its "+".
Game ShopAtHome(bool coinEconomy) {
    // The hcnab pref picks the economy, 1 for coins and 0 for the other; chk_hfc_enable is 1 in
    // both.
    Game game = Game::FreshPlayer()
                    .AtScene("Home")
                    .WithPref("chk_hfc_enable", 1)
                    .WithPref("hcnab", coinEconomy ? 1 : 0)
                    .WithPref("wm_coins", 150);
    game.Tap(HOME_PLUS);
    game.Advance(0.7);
    return game;
}

// The live balance, as opposed to the wm_coins pref, which is the stored one.
int Coins() { return game::WalletManager::Instance().Coins(); }

// The loading overlay is up and not on its way out.
bool LoadingUp(Game& game) {
    // Held in a local because the loop walks a reference into it, which must outlive the loop's
    // header.
    const Game::Answer answer = game.Do("dialogs");
    for (const auto& d : answer["dialogs"])
        if (d["name"] == "LoadingPanel" && !d["closing"].get<bool>()) return true;
    return false;
}

// Flattens the arguments of all the calls into one list, so comparing it with one call's arguments
// also proves there was a single call: two purchases of coin_5 would give four strings. An
// argument that is not a string makes std::get throw.
std::vector<std::string> TextArgs(const std::vector<host::ScriptedHost::Call>& calls) {
    std::vector<std::string> out;
    for (const auto& c : calls)
        for (const auto& a : c.args) out.push_back(std::get<std::string>(a));
    return out;
}

TEST(ShopFlow, TheHomePlusOpensTheShopWithTheCatalogueOfThePlayersEconomy) {
    // The first and last rows are enough to tell the catalogues apart; the first price is the same
    // in both, so the amounts carry the check.
    struct Case {
        bool coinEconomy;
        const char* first;
        const char* firstPrice;
        const char* last;
    };
    for (const Case& c : {Case{true, "+400", "$0.99", "+60"}, Case{false, "+500", "$0.99", "+20"}}) {
        SCOPED_TRACE(c.coinEconomy);
        // Built inside the loop, so each economy starts from a fresh player.
        Game game = ShopAtHome(c.coinEconomy);
        ASSERT_TRUE(game.DialogOpen("ShopDialog"));
        EXPECT_EQ(game.Text(Row(1) + "/Amount"), c.first);
        EXPECT_EQ(game.Text(Row(1) + "/Price/Label"), c.firstPrice);
        EXPECT_EQ(game.Text(Row(5) + "/Amount"), c.last);
        EXPECT_EQ(game.Text("ShopDialog/panel/Wallet/Value"), "150");
        EXPECT_TRUE(game.IsActive("ShopDialog/panel/Content/RemoveAds"));
        // Closing from home resumes nothing and leaves the player at home.
        game.Tap("ShopDialog/panel/Close");
        game.Advance(0.7);
        EXPECT_FALSE(game.DialogOpen("ShopDialog"));
        EXPECT_EQ(game.SceneName(), "Home");
    }
}

TEST(ShopFlow, APurchaseGrantsItsCoinsOnceOnlyForTheProductAskedFor) {
    Game game = ShopAtHome(true);
    // The dialog opened last is at the back; the cast gives null if that is not the shop.
    auto* shop = dynamic_cast<game::ShopDialog*>(game::Dialog::OpenDialogs().back());
    ASSERT_NE(shop, nullptr);
    // Called directly because no row exists to tap for an index outside the catalogue.
    shop->OnShopItemClicked(-1);
    shop->OnShopItemClicked(5);  // one past the catalogue
    EXPECT_TRUE(game.Host().CallsOf("HostPlayerActivity", "purchaseCoins").empty());

    game.Tap(Row(2));
    const auto purchases = game.Host().CallsOf("HostPlayerActivity", "purchaseCoins");
    EXPECT_EQ(TextArgs(purchases), (std::vector<std::string>{"coin_5", "0"}));
    game.Advance(0.1);
    EXPECT_TRUE(LoadingUp(game));

    // An answer for a product nobody is buying grants nothing and the wait goes on.
    game.Host().Inject(PAYMENT, "PaymentSuccess", "coin_20");
    game.Advance(2);
    EXPECT_EQ(Coins(), 150);
    EXPECT_TRUE(LoadingUp(game));

    // Two answers for one purchase arrive together; granting both would give 150 + 2 * 2400 = 4950
    // instead of 2550.
    game.Host().Inject(PAYMENT, "PaymentSuccess", "coin_5");
    game.Host().Inject(PAYMENT, "PaymentSuccess", "coin_5");
    game.Advance(0.1);
    EXPECT_FALSE(LoadingUp(game));
    game.Advance(3);
    EXPECT_EQ(Coins(), 150 + 2400);
    EXPECT_EQ(game.PrefInt("wm_coins"), 150 + 2400);
    EXPECT_EQ(game.Text("ShopDialog/panel/Wallet/Value"), "2550");

    // A late repeat after the grant changes nothing either.
    game.Host().Inject(PAYMENT, "PaymentSuccess", "coin_5");
    game.Advance(3);
    EXPECT_EQ(Coins(), 2550);
}

TEST(ShopFlow, AFailedOrRejectedPurchaseGrantsNothingAndLiftsTheLoading) {
    // Both answers must end the purchase in the same way, so they share one body.
    for (const char* method : {"PaymentFailure", "PaymentCheating"}) {
        SCOPED_TRACE(method);
        Game game = ShopAtHome(true);
        game.Tap(Row(1));
        game.Advance(0.1);
        ASSERT_TRUE(LoadingUp(game));
        game.Host().Inject(PAYMENT, method, "declined");
        game.Advance(0.1);
        EXPECT_FALSE(LoadingUp(game));
        EXPECT_TRUE(game.DialogOpen("ShopDialog"));
        const std::string prefix = std::string(method) + " msg:declined";
        // The host log gets the method name and the message, in exactly one line.
        EXPECT_EQ(TextArgs(game.Host().CallsOf("adbridge.HostAdBridge", "logMsg")), (std::vector<std::string>{prefix}));
        // A success that comes after the failure is not for a purchase under way.
        game.Host().Inject(PAYMENT, "PaymentSuccess", "coin_1");
        game.Advance(3);
        EXPECT_EQ(Coins(), 150);
    }
}

TEST(ShopFlow, APurchaseAnotherScreenMadeIsNotTheShopsToGrant) {
    // coin_5 is what Row(2) sells too, so the sole difference from a shop purchase is who started
    // it.
    Game game = ShopAtHome(true);
    // The purchase offer buys through the same controller while the shop is open.
    game::PaymentController::Instance()->PurchaseCoins("coin_5");
    game.Host().Inject(PAYMENT, "PaymentSuccess", "coin_5");
    game.Advance(3);
    EXPECT_EQ(Coins(), 150);
}

TEST(ShopFlow, TheBeginnerBundleGivesCoinsAndHints) {
    Game game = ShopAtHome(true);
    game.Tap(std::string(ROWS) + "/BeginnerBundle/Buy");
    // Bundles are bought through purchaseItem, not the purchaseCoins call of the coin rows.
    EXPECT_EQ(TextArgs(game.Host().CallsOf("HostPlayerActivity", "purchaseItem")),
              (std::vector<std::string>{"beginner_bundle", "0"}));
    game.Host().Inject(PAYMENT, "PaymentSuccess", "beginner_bundle");
    game.Advance(3);
    EXPECT_EQ(Coins(), 150 + 3000);
    EXPECT_EQ(game.PrefInt("free_hint_count"), 20);
}

TEST(ShopFlow, AHintPackGivesFreeHints) {
    Game hints = ShopAtHome(false);
    // In this economy the last row, labelled "+20", sells hints, so the wallet must stay at 150.
    hints.Tap(Row(5));
    hints.Host().Inject(PAYMENT, "PaymentSuccess", "casebook_small_hints_pack");
    hints.Advance(3);
    EXPECT_EQ(hints.PrefInt("free_hint_count"), 20);
    EXPECT_EQ(Coins(), 150);
}

TEST(ShopFlow, TheSuperiorBundleGivesUnlimitedLivesAndSaysSo) {
    Game lives = ShopAtHome(true);
    lives.Tap("ShopDialog/panel/Content/RemoveAds/SuperBundle");
    EXPECT_EQ(TextArgs(lives.Host().CallsOf("HostPlayerActivity", "purchaseItem")),
              (std::vector<std::string>{"no_ads_unlimited_energy", "0"}));
    lives.Host().Inject(PAYMENT, "PaymentSuccess", "no_ads_unlimited_energy");
    lives.Advance(0.7);
    EXPECT_EQ(lives.PrefInt("wm_hearts_infinite"), 1);
    // The bundle includes the removal of ads, so that offer leaves the shop as well.
    EXPECT_FALSE(lives.IsActive("ShopDialog/panel/Content/RemoveAds"));
    // The reminder comes once the purchase's overlay has gone, and stays on the stack.
    lives.Advance(0.5);
    EXPECT_TRUE(lives.DialogOpen("GiftRemindDialog"));
    EXPECT_FALSE(lives.DialogOpen("LoadingPanel"));
}

TEST(ShopFlow, RemoveAdsGoesFromTheShopOnceOwned) {
    // Bought while the shop is open: the row goes and the rows below it slide up over a second.
    Game game = ShopAtHome(true);
    // Screen y grows downwards, so a smaller y means the row has moved up.
    const float before = game.Rect(Row(1)).y;
    game.Tap("ShopDialog/panel/Content/RemoveAds/NoAds");
    game.Host().Inject(PAYMENT, "PaymentSuccess", "no_ads");
    game.Advance(0.3);
    EXPECT_FALSE(game.IsActive("ShopDialog/panel/Content/RemoveAds"));
    const float midway = game.Rect(Row(1)).y;
    EXPECT_LT(midway, before);
    game.Advance(1);
    const float after = game.Rect(Row(1)).y;
    // Still moving after 0.3 s: rows that jumped straight to their place would make the two
    // positions equal and fail here.
    EXPECT_LT(after, midway);

    // Already owned when the shop opens: hidden, and the rows stand where the slide ended.
    Game owner = Game::FreshPlayer().AtScene("Home").WithPref("chk_hfc_enable", 1).WithPref("hcnab", 1);
    // ShopAtHome would open the shop at once, but the host's answer has to be in place before it
    // opens.
    owner.Do("host-answer HostPlayerActivity getRemoveAdsUnlocked true");
    owner.Tap(HOME_PLUS);
    owner.Advance(0.7);
    EXPECT_FALSE(owner.IsActive("ShopDialog/panel/Content/RemoveAds"));
    EXPECT_FLOAT_EQ(owner.Rect(Row(1)).y, after);
}

TEST(ShopFlow, TheShopRecordsItsShowingEachPurchaseTapAndItsClosing) {
    Game game = Game::FreshPlayer().AtScene("Home").WithPref("chk_hfc_enable", 1).WithPref("hcnab", 1);
    // Set before the shop opens, because the showing itself is one of the recorded events.
    game.Host().Answer("HostPlayerActivity", "isUserBehaviorLogEnable", true);
    game.Tap(HOME_PLUS);
    game.Advance(0.7);
    game.Tap(Row(2));
    // Ends the purchase so that the loading overlay lifts and the next tap can reach the shop.
    game.Host().Inject(PAYMENT, "PaymentFailure", "cancelled");
    game.Advance(0.7);
    game.Tap("ShopDialog/panel/Content/RemoveAds/NoAds");
    game.Host().Inject(PAYMENT, "PaymentFailure", "cancelled");
    game.Advance(0.7);
    game.Tap("ShopDialog/panel/Close");
    game.Advance(0.7);
    std::vector<std::string> store;
    for (const auto& call : game.Host().CallsOf("analytics.FirebaseAnalyticsHelper", "sendEvent")) {
        const std::string name = std::get<std::string>(call.args.at(0));
        if (name.starts_with("Store_")) store.push_back(name);
    }
    // Compares the order as well as the names. Both purchases failed and are still listed, so the
    // tap is what gets recorded, not the sale.
    EXPECT_EQ(store, (std::vector<std::string>{"Store_show", "Store_499_new", "Store_noads", "Store_close"}));
}

TEST(ShopFlow, ClosingAShopOpenedOverTheLevelResumesTheTimer) {
    AdsFlow f(AdsWorld{});
    // Hints asked for quickly while no video is ready send the player to the shop.
    for (int i = 0; i < 3; ++i) {
        f.game.Tap(AdsFlow::HINT_BUTTON);
        f.game.Advance(0.5);
    }
    ASSERT_TRUE(f.game.DialogOpen("ShopDialog"));
    EXPECT_EQ(f.Level()["state"], "pause");
    const float paused = f.TimeLeft();
    f.game.Advance(2);
    // Equal and not just close: two seconds with the shop open must take nothing off the
    // countdown.
    EXPECT_FLOAT_EQ(f.TimeLeft(), paused);

    f.game.Tap("ShopDialog/panel/Close");
    f.game.Advance(0.7);
    EXPECT_FALSE(f.game.DialogOpen("ShopDialog"));
    EXPECT_EQ(f.Level()["state"], "ready");
    f.game.Advance(1);
    // One second has run since the level was ready again; half of it is enough to prove that the
    // countdown moves.
    EXPECT_LT(f.TimeLeft(), paused - 0.5f);
}

}  // namespace
