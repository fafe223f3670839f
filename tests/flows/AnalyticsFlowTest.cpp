#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <ctime>
#include <fstream>
#include <string>
#include <vector>

#include "app/AppOptions.h"
#include "host/ScriptedHost.h"
#include "tests/flows/support/Game.h"

namespace {

using casebook::test::Game;
using Host = app::AppOptions::Host;

constexpr const char* FIREBASE = "analytics.FirebaseAnalyticsHelper";

struct Sent {
    std::string name;
    std::string params;
};

// The named events the host was asked to send, in order, as the scripted host recorded them
// or as the dev host wrote them to analytics.jsonl in the data folder.
std::vector<Sent> SentEvents(Game& game, Host host) {
    std::vector<Sent> sent;
    if (host == Host::Scripted) {
        for (const auto& call : game.Host().CallsOf(FIREBASE, "sendEvent")) {
            sent.push_back({std::get<std::string>(call.args.at(0)), std::get<std::string>(call.args.at(1))});
        }
        return sent;
    }
    std::ifstream in(game.dataDir() / "analytics.jsonl");
    for (std::string line; std::getline(in, line);) {
        const auto record = nlohmann::json::parse(line);
        if (record["class"] != FIREBASE || record["method"] != "sendEvent") continue;
        sent.push_back({record["arguments"][0].get<std::string>(), record["arguments"][1].get<std::string>()});
    }
    return sent;
}

// The standing a user-behaviour event carried: its envelope's "info".
std::string InfoOf(const std::vector<Sent>& sent, const std::string& name) {
    for (auto it = sent.rbegin(); it != sent.rend(); ++it) {
        if (it->name == name) return nlohmann::json::parse(it->params).value("info", std::string("no info"));
    }
    return "not sent";
}

TEST(AnalyticsFlow, UserBehaviourEventsAfterAWinCarryThePassedLevelTheCoinsAndTheHearts) {
    const int now = static_cast<int>(std::time(nullptr));
    struct Case {
        Host host;
        bool unlimited;
        const char* hearts;
    } cases[] = {{Host::Scripted, false, "3"}, {Host::Dev, false, "3"}, {Host::Scripted, true, "-1"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.host == Host::Dev ? "dev host" : "scripted host");
        // The preview wins chapter 2 level 3 (display level 13) in the free-hint economy: 24 coins fly in.
        Game game = Game::FreshPlayer()
                        .WithHost(c.host)
                        .WithPref("wm_hearts", 3)
                        .WithPref("wm_cdt", now)
                        .WithPref("is_rate_us", 1)  // no rating prompt over the dialog
                        .WithPref("wm_hearts_infinite", c.unlimited ? 1 : 0)
                        .AtScene("WinDialogPreview");
        const std::string passed = "13@";
        if (c.host == Host::Scripted) {
            // The scripted host enables user-behaviour events only once told, after the dialog opened.
            game.Host().Answer("HostPlayerActivity", "isUserBehaviorLogEnable", true);
        } else {
            EXPECT_EQ(InfoOf(SentEvents(game, c.host), "Finish_show"), passed + "0@" + c.hearts);  // coins still flying
        }
        game.Advance(2);
        game.Tap("WinDialog/panel/Next");
        EXPECT_EQ(InfoOf(SentEvents(game, c.host), "Finish_next_click"), passed + "24@" + c.hearts);
    }
}

}  // namespace
