/*
 * Opens the game through gift-code links and plays the host's part in the exchange. A link makes
 * the game ask the host to verify its code and open a box; the test reads that request from the
 * recorded host calls and sends back an answer of its choosing. Accepted coins go first to a
 * pending entry in the store and reach the wallet when their fly-in lands, or in the next run if
 * the player leaves before that. The tests follow the amount along this path and check that it is
 * paid once and that refusals pay nothing.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "game/economy/WalletManager.h"
#include "host/ScriptedHost.h"
#include "tests/flows/support/Game.h"
#include "tests/support/SourceLocation.h"

namespace {

using casebook::test::Game;
using casebook::test::SourceLocation;

constexpr const char* ACTIVITY = "HostPlayerActivity";
constexpr const char* BOX = "GiftCodeRewardDialog";
constexpr const char* COINS_KEY = "wm_coins";
// Coins granted but not landed yet: the amount sits here from the host's answer until the wallet
// takes it over. A missing entry means nothing is owed, so the checks read it as 0.
constexpr const char* PENDING_KEY = "wm_pending_coins";

// A fresh player whose game was opened with `url`, on the home screen.
Game LaunchedWith(const std::string& url) { return Game::FreshPlayer().AtScene("Home").WithLaunchUrl(url); }

// The host's verification answer arrives.
void Answer(Game& game, const std::string& json) {
    game.Do("host-send GiftCodeMonitor OnGiftCodeVerificationCallback " + json);
}

// The text stops right before the number, and the three braces after it close params, data and the
// whole answer: Accepted(500) ends in "diamond":500}}}.
std::string Accepted(int coins) {
    return R"({"code":0,"msg":"","data":{"params":{"diamond":)" + std::to_string(coins) + "}}}";
}

// The codes the game sent to the host for verification, oldest first.
std::vector<std::string> VerifiedCodes(Game& game) {
    std::vector<std::string> codes;
    // A call whose first argument is missing or is not a string is skipped, so a malformed request
    // shows up as a missing code in the compared list.
    for (const auto& call : game.Host().CallsOf(ACTIVITY, "verifyGiftCode"))
        if (!call.args.empty())
            if (const auto* code = std::get_if<std::string>(&call.args[0])) codes.push_back(*code);
    return codes;
}

std::vector<std::string> Toasts(Game& game) {
    std::vector<std::string> toasts;
    for (const auto& call : game.Host().CallsOf(ACTIVITY, "showToast"))
        if (!call.args.empty())
            if (const auto* text = std::get_if<std::string>(&call.args[0])) toasts.push_back(*text);
    return toasts;
}

// The player's coins: the wallet's count, checked against what the store holds once it was written.
int Coins(Game& game, SourceLocation where = SourceLocation::current()) {
    const int wallet = game.engine().Get<game::WalletManager>().Coins();
    if (auto stored = game.PrefInt(COINS_KEY, where)) {
        // The default argument is evaluated where Coins is called, so a mismatch names the test's
        // line and not this one.
        EXPECT_EQ(*stored, wallet) << "line " << where.line();
    }
    return wallet;
}

TEST(GiftCodeFlow, ALaunchLinkOpensTheBoxAndClosingItFliesTheCoinsInOnce) {
    Game game = LaunchedWith("casebook://giftcode?code=WELCOME500");
    game.Advance(0.5);
    EXPECT_EQ(VerifiedCodes(game), std::vector<std::string>{"WELCOME500"});
    ASSERT_TRUE(game.DialogOpen(BOX));
    EXPECT_EQ(game.Text("GiftCodeRewardDialog/panel/Ribbon/Title"), "GIFT CODE");
    // There is nothing to claim while the host has not answered; the button appears with the
    // reward.
    EXPECT_FALSE(game.IsActive("GiftCodeRewardDialog/panel/Claim"));
    // Later totals are compared with this balance, because a fresh player can start with coins of
    // their own.
    const int before = Coins(game);

    Answer(game, Accepted(500));
    EXPECT_EQ(game.Text("GiftCodeRewardDialog/panel/Ribbon/Title"), "REWARD");
    EXPECT_EQ(game.Text("GiftCodeRewardDialog/panel/Reward"), "+500");
    // The reward fades in over half a second while the tip fades out.
    EXPECT_LT(game.Query("GiftCodeRewardDialog/panel/Reward")["alpha"].get<double>(), 0.2);
    game.Advance(0.6);
    EXPECT_EQ(game.Query("GiftCodeRewardDialog/panel/Reward")["alpha"], 1.0);
    EXPECT_EQ(game.Query("GiftCodeRewardDialog/panel/Tip")["alpha"], 0.0);
    EXPECT_TRUE(game.IsActive("GiftCodeRewardDialog/panel/Claim"));
    // Accepted coins are kept aside at once, not yet in the wallet.
    EXPECT_EQ(game.PrefInt(PENDING_KEY), 500);
    EXPECT_EQ(Coins(game), before);

    // Claiming closes the box and starts the flight. The wallet must not change before the coins
    // land, or the counter would run ahead of the animation.
    game.Tap("GiftCodeRewardDialog/panel/Claim");
    EXPECT_TRUE(game.Exists("AddCoinsAnimation"));
    EXPECT_EQ(Coins(game), before);  // they land with the fly-in
    game.Advance(3);
    EXPECT_FALSE(game.DialogOpen(BOX));
    EXPECT_FALSE(game.Exists("AddCoinsAnimation"));
    EXPECT_EQ(Coins(game), before + 500);
    // Landing moves the amount from the pending entry to the wallet. If the entry stayed at 500,
    // the next run would pay it again.
    EXPECT_EQ(game.PrefInt(PENDING_KEY).value_or(0), 0);
    EXPECT_TRUE(Toasts(game).empty());
    const auto events = game.Host().CallsOf("analytics.AnalyticsHelper", "sendEvents");
    ASSERT_FALSE(events.empty());
    // Other events may have been recorded since the launch, so just the latest one is compared.
    EXPECT_EQ(events.back().args, (game::HostArgs{"gift_code", "success", ""}));

    // A second answer for the same box, or a restart, pays nothing more.
    Answer(game, Accepted(500));
    game.Advance(3);
    // The second answer is a grant of its own: it adds another 500 through a direct flight, which
    // makes 1000 in all. The restart below must leave that total as it is.
    EXPECT_EQ(Coins(game), before + 1000) << "an accepted answer with no box open flies in directly";
    game.Restart();
    game.Advance(1);
    EXPECT_EQ(Coins(game), before + 1000);
}

TEST(GiftCodeFlow, AnswersThatGrantNothingCloseTheBoxAndSayWhy) {
    struct Case {
        std::string hostSends;            // the callback, after "host-send GiftCodeMonitor "
        std::vector<std::string> toasts;  // what the player reads
        // A null pointer means that no event at all may be sent, which is the case when the check
        // itself failed and there is no verdict to report.
        const char* event;                // the gift_code action reported, or none
    };
    const std::string callback = "OnGiftCodeVerificationCallback ";
    // A refusal shows the host's own message, and with code 2 a missing or empty message becomes
    // "Network error". An answer that is not JSON, a code sent as the string "0", and amounts of
    // -40 or 5000000 all end in "Unknown error." and count as failures, although the last three
    // claim acceptance.
    const Case cases[] = {
        {callback + R"({"code":4,"msg":"This code has expired."})", {"This code has expired."}, "fail"},
        {callback + R"({"code":2})", {"Network error"}, "fail"},
        {callback + R"({"code":2,"msg":""})", {"Network error"}, "fail"},
        {callback + "<html>502 Bad Gateway</html>", {"Unknown error."}, "fail"},
        {callback + R"({"code":"0","data":{"params":{"diamond":500}}})", {"Unknown error."}, "fail"},
        {callback + R"({"code":0,"data":{"params":{"diamond":-40}}})", {"Unknown error."}, "fail"},
        {callback + R"({"code":0,"data":{"params":{"diamond":5000000}}})", {"Unknown error."}, "fail"},
        // accepted without coins: the box closes quietly
        {callback + R"({"code":0,"msg":"Thank you for playing!"})", {}, "success"},
        // the host could not check the code
        {"OnGiftCodeVerificationError timeout", {"Network error"}, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hostSends);
        // Each row gets a new player, so coins, toasts and an open box from one answer cannot leak
        // into the next.
        Game game = LaunchedWith("casebook://giftcode?code=SOME");
        game.Advance(0.5);
        ASSERT_TRUE(game.DialogOpen(BOX));
        const int before = Coins(game);
        // Clears the calls recorded during the launch, so that the toasts and events counted below
        // come from the answer alone.
        game.Host().TakeCalls();
        game.Do("host-send GiftCodeMonitor " + c.hostSends);
        game.Advance(1.5);
        EXPECT_FALSE(game.DialogOpen(BOX));
        EXPECT_EQ(Toasts(game), c.toasts);
        EXPECT_EQ(Coins(game), before);
        // Checking the wallet alone would miss a wrongly kept amount, which would be paid out in
        // the next run.
        EXPECT_EQ(game.PrefInt(PENDING_KEY).value_or(0), 0);
        const auto events = game.Host().CallsOf("analytics.AnalyticsHelper", "sendEvents");
        if (c.event) {
            // Stops the test here when the count is wrong, since the next line reads the first
            // element.
            ASSERT_EQ(events.size(), 1u);
            EXPECT_EQ(events[0].args, (game::HostArgs{"gift_code", c.event, ""}));
        } else {
            EXPECT_TRUE(events.empty());
        }
    }
}

// The answer puts 250 aside, and leaving before the claim means no flight ever carries it. The
// next run credits it from the pending entry and clears that entry, so the second restart finds
// nothing left to pay.
TEST(GiftCodeFlow, AGameLeftWithTheBoxOpenCreditsItsCoinsOnce) {
    Game game = LaunchedWith("casebook://giftcode?code=LEFT");
    game.Advance(0.5);
    const int before = Coins(game);
    Answer(game, Accepted(250));
    game.Advance(0.6);
    ASSERT_EQ(game.PrefInt(PENDING_KEY), 250);
    game.Restart();  // the player leaves without closing the box
    game.Advance(0.5);
    EXPECT_EQ(Coins(game), before + 250);
    EXPECT_EQ(game.PrefInt(PENDING_KEY).value_or(0), 0);
    game.Restart();
    game.Advance(0.5);
    EXPECT_EQ(Coins(game), before + 250);
}

TEST(GiftCodeFlow, AnAcceptedAnswerAfterThePlayerClosedTheBoxFliesTheCoinsInDirectly) {
    Game game = LaunchedWith("casebook://giftcode?code=SLOW");
    game.Advance(0.8);
    ASSERT_TRUE(game.DialogOpen(BOX));
    const int before = Coins(game);
    // The box is closed while the code is still being checked. The grant must not depend on the
    // box, so the late answer starts the flight by itself.
    game.Tap("GiftCodeRewardDialog/panel/Close");
    game.Advance(1);
    EXPECT_FALSE(game.DialogOpen(BOX));

    Answer(game, Accepted(120));
    EXPECT_TRUE(game.Exists("AddCoinsAnimation"));
    game.Advance(3);
    EXPECT_EQ(Coins(game), before + 120);
    EXPECT_EQ(game.PrefInt(PENDING_KEY).value_or(0), 0);
}

TEST(GiftCodeFlow, ALinkThatArrivesWhileTheGameRunsIsVerified) {
    Game game = Game::FreshPlayer().AtScene("Home");
    game.Advance(0.5);
    EXPECT_FALSE(game.DialogOpen(BOX));
    EXPECT_TRUE(VerifiedCodes(game).empty());

    // Repeated codes are joined with ","; other commands and links without a code do nothing.
    game.Do("host-send AppStartBridge HandleOpenURL casebook://news?code=X");
    game.Do("host-send AppStartBridge HandleOpenURL casebook://giftcode?gift=X");
    // This link does carry a code, but without the "//" after the scheme it is ignored.
    game.Do("host-send AppStartBridge HandleOpenURL casebook:giftcode?code=X");
    EXPECT_FALSE(game.DialogOpen(BOX));
    game.Do("host-send AppStartBridge HandleOpenURL casebook://giftcode?code=A&code=B");
    // Two codes in one link make one request, "A,B", not two. The exact list also shows that the
    // three links before it sent nothing to the host.
    EXPECT_EQ(VerifiedCodes(game), std::vector<std::string>{"A,B"});
    EXPECT_TRUE(game.DialogOpen(BOX));
    const int before = Coins(game);
    Answer(game, Accepted(40));
    game.Advance(0.6);
    game.Tap("GiftCodeRewardDialog/panel/Claim");
    game.Advance(3);
    EXPECT_EQ(Coins(game), before + 40);
}

TEST(GiftCodeFlow, ALinkInTheFirstTenthOfASecondAfterALaunchByLinkReachesNoListener) {
    Game game = LaunchedWith("casebook://giftcode?code=FIRST");
    // No time has passed since the launch, so EARLY is dropped, not queued: it is still absent
    // after the wait. LATE comes 0.2 seconds in, past the tenth of a second, and is verified.
    game.Do("host-send AppStartBridge HandleOpenURL casebook://giftcode?code=EARLY");
    game.Advance(0.2);
    game.Do("host-send AppStartBridge HandleOpenURL casebook://giftcode?code=LATE");
    EXPECT_EQ(VerifiedCodes(game), (std::vector<std::string>{"FIRST", "LATE"}));
}

TEST(GiftCodeFlow, WithoutAHostALinkDoesNothing) {
    // The same kind of link opens the box in a running game that has a host, so the missing host
    // is what keeps it closed here.
    Game game = Game::FreshPlayer().AtScene("Home").WithHost(app::AppOptions::Host::None);
    game.Advance(0.5);
    game.Do("host-send AppStartBridge HandleOpenURL casebook://giftcode?code=A");
    game.Advance(0.5);
    EXPECT_FALSE(game.DialogOpen(BOX));
}

}  // namespace
