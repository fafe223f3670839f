#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <map>
#include <memory>

#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "game/foundation/NativeHost.h"

namespace host {

class TestAdView;

// What the desktop host simulates, from the command line.
struct DevHostOptions {
    std::optional<std::filesystem::path> configFile;  // --config FILE: the remote configuration
    std::string launchUrl;                            // --url URL: the link that opened the app
    std::string referKeyword;                         // --refer KEYWORD: the install referral
    int referNewMode = 0;                             // --refer-mode N: the referral path (2: the quiz path)
    double syncDelaySeconds = 0.2;                    // real time before the server time answers
    double adsDelaySeconds = 1.0;                     // --ads-delay SECONDS: real time before a requested ad loads
    bool adsNeverLoad = false;                        // --ads-delay never: no ad ever loads
    std::string notify;                               // --notify KIND: the notification that opened the app
    bool welcomeGift = false;                         // --welcome-gift: the host says the welcome gift is due
    double purchaseDelaySeconds = 1.0;                // --purchase-delay SECONDS: real time before a purchase answers
    std::string purchase = "succeed";                 // --purchase OUTCOME: how every test purchase ends
    std::optional<std::filesystem::path> giftCodesFile;  // --gift-codes FILE: the codes verifyGiftCode knows
    double verifyDelaySeconds = 1.0;                     // --verify-delay SECONDS: real time before a code is answered
    // Where the feedback channel writes to; the desktop shows it instead of opening a mail program.
    std::string feedbackAddress = "feedback@casebook.example";
    std::string feedbackSubject = "Casebook feedback";
    // The store this install came from, as it reads in a sentence; a desktop build came from none.
    std::string storeName;
    std::optional<std::filesystem::path> offersFile;  // --offers FILE: the cross-promotion offers
    std::vector<std::string> installedPackages;       // --installed PKG,...: apps already on the device
    std::optional<double> installAfterSeconds;        // --install-after SECONDS: a store link opened installs its app

    // The text "${OFFERS_DIR}" in the offers file stands for the file's own folder, so
    // the sample offers can name their media as local files.
    static constexpr const char* OFFERS_DIR = "${OFFERS_DIR}";
    // Reads an --installed value: package ids separated by commas (empty ones skipped).
    void SetInstalled(std::string_view list);
    // Reads an --install-after value: whole or decimal seconds (0 to 3600); false for anything else.
    bool SetInstallAfter(std::string_view text);

    // The notification kinds --notify takes.
    static constexpr const char* NOTIFY_KINDS[] = {"hint", "energy", "chapter", "clue"};
    // Reads a --notify value; false (options unchanged) for a kind that does not exist.
    bool SetNotify(std::string_view kind);

    // Reads an --ads-delay value: whole or decimal seconds (0 to 3600) or "never"; false
    // for anything else, leaving the options as they were.
    bool SetAdsDelay(std::string_view text);

    // How --purchase may end a test purchase: paid, refused by the store, cancelled by the
    // player, or rejected by the receipt check.
    static constexpr const char* PURCHASE_OUTCOMES[] = {"succeed", "fail", "cancel", "cheat"};
    // Reads a --purchase value; false (options unchanged) for an outcome that does not exist.
    bool SetPurchase(std::string_view outcome);
    // Reads a --purchase-delay value: whole or decimal seconds (0 to 3600); false for anything else.
    bool SetPurchaseDelay(std::string_view text);
    // Reads a --refer-mode value: a whole number from 0 to 999; false for anything else.
    bool SetReferNewMode(std::string_view text);
    // Reads a --verify-delay value: whole or decimal seconds (0 to 3600); false for anything else.
    bool SetVerifyDelay(std::string_view text);

    // Takes --config, --url, --refer, --refer-mode, --ads-delay, --notify, --welcome-gift, --purchase,
    // --purchase-delay, --gift-codes, --verify-delay, --offers, --installed and --install-after out
    // of `args`, leaving the rest.
    static DevHostOptions TakeFromArgs(std::vector<std::string>& args);
};

// The desktop default host: server time from the system clock, remote configuration from
// a JSON file, toasts drawn on screen, analytics appended as JSON lines to
// "analytics.jsonl" in the data folder, and the launch link and referral keyword from the
// command line, and test ads: a requested placement loads after a short delay and shows
// a full-screen "Test ad" overlay (TestAdView) that freezes game time and reports
// rewarded and closed through the real inbound path, and test purchases: a requested
// product answers PaymentSuccess (or the --purchase failure) after a short delay, and a
// bought remove-ads product is owned from then on, and gift codes checked against a JSON
// table (--gift-codes), each accepted code redeemed once per data folder. Methods are
// served by a table of handlers by class and method; the rest answer nothing.
class DevHost final : public game::NativeHost, public engine::EngineSystem {
public:
    static constexpr const char* ANALYTICS_FILE = "analytics.jsonl";
    // The gift codes this data folder has redeemed, one JSON array of texts.
    static constexpr const char* REDEEMED_CODES_FILE = "redeemed_gift_codes.json";
    // The table value that makes a code's verification fail as a network error would.
    static constexpr const char* NETWORK_ERROR_ENTRY = "network-error";
    static constexpr const char* USED_CODE_MESSAGE = "This code has already been used.";
    static constexpr const char* UNKNOWN_CODE_MESSAGE = "This code is not valid.";
    // The interstitial placements: they show without a reward.
    static constexpr int INTERSTITIAL_IDS[] = {2, 16};

    using Handler = std::function<game::HostValue(const game::HostArgs& args)>;

    explicit DevHost(DevHostOptions options = {});
    ~DevHost() override;

    void Attach(engine::Engine& engine, game::HostMessageSink& sink) override;
    bool HasClass(std::string_view className) const override;
    game::HostValue CallStatic(std::string_view className, std::string_view method,
                               const game::HostArgs& args) override;
    void OnFramePhase(engine::FramePhase phase) override;

    // Serves a method; `className` is relative to the application identifier ("HostPlayerActivity").
    void SetHandler(std::string_view className, std::string_view method, Handler handler);
    // Sends a callback through the inbound path after `delay` seconds of real time; its
    // text is made when it is sent.
    void SendLater(double delay, std::string receiver, std::string method, std::function<std::string()> makeText);

    // Whether an ad is loaded and waiting for the placement.
    bool IsAdReady(int viewId) const;
    // The test ad on screen, or null.
    TestAdView* testAd() const { return adView_.Get(); }
    const DevHostOptions& options() const { return options_; }

    // Whether a remove-ads product was bought in this run.
    bool adFree() const { return adFree_; }
    // Reports the install of `pkg` as the store would: the app counts as installed from now on
    // and OnNewPkgInstalled reaches the game through the inbound path.
    void ReportInstall(const std::string& pkg);
    // The toasts shown so far, oldest first.
    const std::vector<std::string>& toasts() const { return toasts_; }
    std::filesystem::path analyticsFile() const;

private:
    struct Route {
        std::string className;  // relative
        std::string method;
        Handler handler;
    };
    struct Pending {
        double at;
        std::function<void()> run;
    };
    struct AdSlot {
        bool loaded = false;
        bool loading = false;
    };
    void InstallHandlers();
    void InstallAdHandlers();
    void InstallPurchaseHandlers();
    game::HostValue VerifyGiftCode(const game::HostArgs& args);
    // What the host answers for `code` now: the answer text, or none for a network error.
    std::optional<std::string> GiftCodeAnswer(const std::string& code);
    std::vector<std::string> RedeemedCodes() const;
    void RecordRedeemed(const std::string& code);
    void InstallOfferHandlers();
    game::HostValue ReadOffers();
    game::HostValue OpenInMarket(const game::HostArgs& args);
    game::HostValue Purchase(const game::HostArgs& args);
    void Later(double delay, std::function<void()> run);
    void LoadAd(int viewId);
    void ShowAd(int viewId);
    std::string_view Relative(std::string_view className) const;
    game::HostValue ReadConfig();
    game::HostValue ShowToast(const game::HostArgs& args);
    game::HostValue RecordAnalytics(std::string_view className, std::string_view method, const game::HostArgs& args);

    DevHostOptions options_;
    engine::Engine* engine_ = nullptr;
    game::HostMessageSink* sink_ = nullptr;
    std::vector<Route> routes_;
    std::vector<Pending> pending_;
    std::vector<std::string> toasts_;
    bool welcomeShown_ = false;
    std::vector<std::string> installed_;
    bool adFree_ = false;
    std::map<int, AdSlot> ads_;
    engine::Ref<TestAdView> adView_;
    // Expires with the host, so an ad overlay that outlives it reports nothing.
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

}  // namespace host
