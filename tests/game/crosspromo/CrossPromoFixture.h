#pragma once

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "game/crosspromo/DownloadManager.h"
#include "game/foundation/DeviceClock.h"
#include "game/levelplay/LevelManager.h"
#include "tests/game/ads/AdsTestSupport.h"

namespace casebook::test {

// The ads world in chapter 2 with every cross-promotion switch on, a host that hands out the
// offers `offers` (packages "pkg.<n>"), and helpers to read what it was told.
class CrossPromoFixture : public AdsFixture {
public:
    CrossPromoFixture() {
        game::LevelManager::Instance().SetCurrentChapter(2);
        SetSwitches(1, 1, 1);
        host->AnswerWith("util.Utility", "isAppInstalled", [this](const game::HostArgs& args) {
            const std::string& pkg = std::get<std::string>(args.at(0));
            return game::HostValue(std::find(installed.begin(), installed.end(), pkg) != installed.end());
        });
        host->Answer("HostPlayerActivity", "isUserBehaviorLogEnable", game::HostValue(true));
    }

    engine::Engine& engine() { return catalogue.engine(); }

    void SetSwitches(int home, int shop, int interstitial) {
        nlohmann::json config = {
            {"trf_ad", {{"home_entry", home}, {"shop_entry", shop}, {"interstial", interstitial}}}};
        host->Answer("HostPlayerActivity", "getConfigString", game::HostValue(config.dump()));
    }
    // Offers "pkg.1" ... "pkg.n" with id 10 + n and app id 500 + n; media under `mediaBase`.
    static nlohmann::json Offers(int n, const std::string& mediaBase = "http://127.0.0.1:9/") {
        nlohmann::json list = nlohmann::json::array();
        for (int i = 1; i <= n; ++i) {
            const std::string k = std::to_string(i);
            list.push_back({{"id", 10 + i},
                            {"appId", 500 + i},
                            {"pkg", "pkg." + k},
                            {"title", "Game " + k},
                            {"link", "market://details?id=pkg." + k},
                            {"img", mediaBase + "img" + k + ".png"},
                            {"iconUrl", mediaBase + "icon" + k + ".png"},
                            {"video", mediaBase + "video" + k + ".mp4"}});
        }
        return {{"offers", list}};
    }
    void HandOut(const nlohmann::json& document) { HandOutText(document.dump()); }
    void HandOutText(const std::string& text) {
        host->Answer("adbridge.HostAdBridge", "getTransferFlowAds", game::HostValue(text));
    }
    void SetClock(int64_t unixSeconds) { game::DeviceClock::Instance().SetUnixTime(unixSeconds); }
    // Puts a file into the cache as if `url` had been downloaded.
    static void Cache(const std::string& url, const std::string& bytes = "cached") {
        std::ofstream(game::DownloadManager::GetLocalFile(url), std::ios::binary) << bytes;
    }
    // The real-time events of the cross-promotion, as "action label".
    std::vector<std::string> RealTimeEvents() const {
        std::vector<std::string> out;
        for (const auto& c : host->CallsOf("analytics.AnalyticsHelper", "sendRealTimeEvents"))
            if (std::get<std::string>(c.args.at(0)) == "trf_ad")
                out.push_back(std::get<std::string>(c.args.at(1)) + " " + std::get<std::string>(c.args.at(2)));
        return out;
    }
    // The measurement logs, as "type place key pkg".
    std::vector<std::string> MeasurementLogs() const {
        std::vector<std::string> out;
        for (const auto& c : host->CallsOf("util.Utility", "sendTrfMtLog")) {
            std::string line;
            for (const auto& a : c.args) line += (line.empty() ? "" : " ") + std::get<std::string>(a);
            out.push_back(line);
        }
        return out;
    }

    std::vector<std::string> installed;
};

}  // namespace casebook::test
