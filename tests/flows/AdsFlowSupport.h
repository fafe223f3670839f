#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Engine.h"
#include "game/ads/ShopDialogRequest.h"
#include "game/economy/WalletManager.h"
#include "host/ScriptedAds.h"
#include "host/ScriptedHost.h"
#include "tests/flows/support/Game.h"

namespace casebook::test {

// The player's state before a level opens in an ad or hint flow.
struct AdsWorld {
    int chapter = 1;
    int level = 2;
    bool coinEconomy = false;
    int coins = 0;
    int freeHints = 0;
    int hearts = 5;
    std::string config;  // the remote configuration, when not empty
};

// A story level opened with the home screen's play button (it continues at the stored
// level) as a player does, with scripted ads.
class AdsFlow {
public:
    static constexpr const char* HINT_BUTTON = "Canvas/TopBar/HintButton";
    static constexpr const char* FREE_HINT_BUTTON = "Canvas/TopBar/FreeHintButton";

    explicit AdsFlow(AdsWorld world) : game(Game::FreshPlayer().AtScene("Home").Start()), world_(std::move(world)) {
        game.Do("prefs-set current_chapter int " + std::to_string(world_.chapter));
        game.Do("prefs-set current_lvl int " + std::to_string(world_.level));
        game.Do("prefs-set chk_hfc_enable int 1");  // the economy was chosen on the first run
        game.Do(std::string("prefs-set hcnab int ") + (world_.coinEconomy ? "1" : "0"));
        game.Do("prefs-set wm_coins int " + std::to_string(world_.coins));
        game.Do("prefs-set wm_hearts int " + std::to_string(world_.hearts));
        game.Do("prefs-set free_hint_count int " + std::to_string(world_.freeHints));
        game.Restart();
        ads = std::make_unique<host::ScriptedAds>(game.Host());
        if (!world_.config.empty()) game.Do("config " + world_.config);
        game.Tap("HomeCanvas/PlayArea/PlayButton");
        WaitForLevel();
        // Stored hearts are refilled by the clock at start: take the missing ones now.
        auto& wallet = game::WalletManager::Instance();
        while (wallet.Hearts() > world_.hearts) wallet.ConsumeHeart();
    }

    // The level query now.
    Game::Answer Level() { return game.Do("level"); }
    float TimeLeft() { return Level()["timeLeft"].get<float>(); }
    bool Found(int order) { return Level()["differences"][order - 1]["found"].get<bool>(); }
    void TapDifference(int order) {
        Game::Answer d = Level()["differences"][order - 1];
        game.TapAt(d["x"].get<float>(), d["y"].get<float>());
    }
    void FindAll() {
        const size_t n = Level()["differences"].size();
        for (size_t i = 1; i <= n; ++i)
            if (!Found(static_cast<int>(i))) TapDifference(static_cast<int>(i));
    }
    // Magnifiers open on either picture.
    int Magnifiers() { return Count("HintMagnifier"); }
    int HintTips() { return Count("HintTip"); }
    int Count(const std::string& name) {
        const Game::Answer answer = game.Do("find " + name);
        return static_cast<int>(answer["paths"].size());
    }
    int Toasts() { return static_cast<int>(game.Host().CallsOf("HostPlayerActivity", "showToast").size()); }
    int Shows(int viewId) { return ads->ShowCount(viewId); }
    int ShopRequests() { return game::ShopDialogRequest::Instance().requests(); }
    // Host events (category, action, label) reported through the analytics class.
    std::vector<std::vector<std::string>> Reported(const char* method, const std::string& category) {
        std::vector<std::vector<std::string>> out;
        for (const auto& c : game.Host().CallsOf("analytics.AnalyticsHelper", method)) {
            std::vector<std::string> args;
            for (const auto& a : c.args) args.push_back(std::get<std::string>(a));
            if (!args.empty() && args[0] == category) out.push_back(args);
        }
        return out;
    }
    // The loading overlay is up and not on its way out.
    bool LoadingUp() {
        const Game::Answer answer = game.Do("dialogs");
        for (const auto& d : answer["dialogs"])
            if (d["name"] == "LoadingPanel" && !d["closing"].get<bool>()) return true;
        return false;
    }
    // Advances frame by frame until `done` holds or `seconds` have passed; whether it held.
    template <class Pred>
    bool AdvanceUntil(Pred done, double seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60) && !done(); ++i) game.Frames(1);
        return done();
    }
    // The time-out: the countdown runs out and the dialogs come 0.6 s later.
    void RunOutOfTime() {
        game.Advance(TimeLeft() + 0.1);
        game.Advance(0.7);
    }

    Game game;
    std::unique_ptr<host::ScriptedAds> ads;

private:
    void WaitForLevel() {
        if (!game.WaitForLevel().value("ready", false)) ADD_FAILURE() << "the level did not open";
    }

    AdsWorld world_;
};

}  // namespace casebook::test
