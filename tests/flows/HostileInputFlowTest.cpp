// Text from the host that is not valid UTF-8 reaches the game repaired: the win it comes
// with is reported and the game goes on.
#include <gtest/gtest.h>

#include <string>

#include "host/ScriptedHost.h"
#include "tests/flows/support/Game.h"

namespace {

using casebook::test::Game;

TEST(HostileInputFlow, AReferralKeywordThatIsNotUtf8IsRepairedInTheWinReportAndTheGameGoesOn) {
    const std::string keyword =
        "det\xFF\xC3"
        "ective\xE2\x82";
    const std::string repaired =
        "det\xEF\xBF\xBD\xEF\xBF\xBD"
        "ective\xEF\xBF\xBD";
    Game game = Game::FreshPlayer()
                    .WithReferral(keyword)
                    .WithPref("current_lvl", 3)
                    .WithPref("passed_lvl", 2)
                    .WithPref("is_rate_us", 1)
                    .AtScene("Home");
    game.Tap("HomeCanvas/PlayArea/PlayButton");
    Game::Answer level = game.WaitForLevel();
    ASSERT_EQ(level["present"], true) << level.dump();
    for (const auto& d : level["differences"]) game.TapAt(d["x"].get<float>(), d["y"].get<float>());
    game.Advance(4);
    for (int i = 0; i < 300 && !game.DialogOpen("WinDialog"); ++i) game.Frames(1);
    ASSERT_TRUE(game.DialogOpen("WinDialog"));

    int reports = 0;
    for (const auto& call : game.Host().calls()) {
        if (call.method != "sendEvent" || call.args.size() < 2) continue;
        if (std::get<std::string>(call.args[0]) != "level_finish") continue;
        ++reports;
        const auto report = nlohmann::json::parse(std::get<std::string>(call.args[1]));
        EXPECT_EQ(report["refer_key_word"], repaired);
    }
    EXPECT_EQ(reports, 1);
    EXPECT_EQ(game.PrefInt("current_lvl"), 4);
    game.Advance(2.5);  // the dialog's entrance (longer after a level that yields a clue)
    game.Tap("WinDialog/panel/Next");
    EXPECT_EQ(game.WaitForLevel()["present"], true);
}

}  // namespace
