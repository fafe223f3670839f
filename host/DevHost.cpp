/*
 * Simulates the app's native side on a desktop, so that the game's calls to it get answers. The
 * command line becomes DevHostOptions, and Attach then connects the engine and the message sink
 * and fills the route table; it must run first, because the handlers use both. CallStatic finds
 * the route for a class and method and returns its answer at once. Answers that a phone would
 * deliver later are queued by Later or SendLater and sent through the sink from OnFramePhase. Gift
 * codes already redeemed and analytics events are kept in files under the engine's data path.
 */
#include "host/DevHost.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cmath>
#include <fstream>
#include <sstream>

#include "engine/core/BoundedJson.h"
#include "engine/core/Log.h"
#include "game/foundation/AndroidAdBridge.h"
#include "game/foundation/DeviceClock.h"
#include "game/foundation/OnceLog.h"
#include "game/foundation/SyncTime.h"
#include "game/shop/PaymentController.h"
#include "game/links/GiftCodeMonitor.h"
#include "host/TestAdView.h"
#include "host/ToastView.h"

namespace host {

namespace {

// Each argument keeps its own type in the array, so a number is not turned into text.
nlohmann::json ArgsToJson(const game::HostArgs& args) {
    nlohmann::json out = nlohmann::json::array();
    for (const auto& a : args) std::visit([&](const auto& v) { out.push_back(v); }, a);
    return out;
}

// A missing argument and one that is not a string both read as empty text, so handlers need no
// check of their own.
std::string TextArg(const game::HostArgs& args, size_t index) {
    if (index < args.size())
        if (auto* s = std::get_if<std::string>(&args[index])) return *s;
    return {};
}

// Gives nothing for a missing argument or one of another type, which lets the ad handlers tell "no
// id" from id 0.
std::optional<int> IntArg(const game::HostArgs& args, size_t index) {
    if (index < args.size())
        if (auto* i = std::get_if<int32_t>(&args[index])) return *i;
    return std::nullopt;
}

constexpr double MAX_DELAY = 3600;
constexpr int MAX_REFER_MODE = 999;

// Whole or decimal seconds from 0 to an hour.
std::optional<double> ParseDelay(std::string_view text) {
    double seconds = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), seconds);
    // The whole text must be used up, so "1.5" passes and "1.5s" does not. std::from_chars also
    // accepts "nan", which would slip through both range comparisons; the isfinite test stops it.
    // The limits themselves are allowed: 0 and 3600 both pass.
    if (ec != std::errc() || end != text.data() + text.size() || !std::isfinite(seconds) || seconds < 0 ||
        seconds > MAX_DELAY)
        return std::nullopt;
    return seconds;
}

constexpr const char* PAYMENT_RECEIVER = game::PaymentController::RECEIVER;
constexpr const char* GIFT_CODE_RECEIVER = game::GiftCodeMonitor::RECEIVER;
// The refusal codes of the test server: an unknown code, and one already redeemed.
constexpr int UNKNOWN_CODE_STATUS = 2;
constexpr int USED_CODE_STATUS = 4;
// The test table and the redeemed list are small files of the developer's own.
constexpr size_t MAX_TABLE_BYTES = 1 << 20;
constexpr int MAX_TABLE_DEPTH = 16;

}  // namespace

// Takes out the options it understands and leaves the rest in `args`, in their order, for whoever
// parses next. When an option is given twice, the later one wins.
DevHostOptions DevHostOptions::TakeFromArgs(std::vector<std::string>& args) {
    DevHostOptions options;
    std::vector<std::string> rest;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        const bool hasValue = i + 1 < args.size();
        if (a == "--config" && hasValue) {
            options.configFile = args[++i];
        } else if (a == "--url" && hasValue) {
            options.launchUrl = args[++i];
        } else if (a == "--refer" && hasValue) {
            options.referKeyword = args[++i];
        } else if (a == "--refer-mode" && hasValue && options.SetReferNewMode(args[i + 1])) {
            ++i;
        } else if (a == "--ads-delay" && hasValue && options.SetAdsDelay(args[i + 1])) {
            ++i;
        } else if (a == "--notify" && hasValue && options.SetNotify(args[i + 1])) {
            ++i;
        } else if (a == "--welcome-gift") {
            options.welcomeGift = true;
        } else if (a == "--purchase" && hasValue && options.SetPurchase(args[i + 1])) {
            ++i;
        } else if (a == "--purchase-delay" && hasValue && options.SetPurchaseDelay(args[i + 1])) {
            ++i;
        } else if (a == "--gift-codes" && hasValue) {
            options.giftCodesFile = args[++i];
        } else if (a == "--verify-delay" && hasValue && options.SetVerifyDelay(args[i + 1])) {
            ++i;
        } else if (a == "--offers" && hasValue) {
            options.offersFile = args[++i];
        } else if (a == "--installed" && hasValue) {
            options.SetInstalled(args[++i]);
        } else if (a == "--install-after" && hasValue && options.SetInstallAfter(args[i + 1])) {
            ++i;
        } else {
            rest.push_back(a);
        }
    }
    args = std::move(rest);
    return options;
}

// Only the listed kinds are accepted; on any other text the earlier choice stays.
bool DevHostOptions::SetNotify(std::string_view kind) {
    for (const char* known : NOTIFY_KINDS) {
        if (kind == known) {
            notify = std::string(kind);
            return true;
        }
    }
    return false;
}

bool DevHostOptions::SetAdsDelay(std::string_view text) {
    // "never" and a delay exclude each other. A later delay clears adsNeverLoad again, so the last
    // one given counts.
    if (text == "never") {
        adsNeverLoad = true;
        return true;
    }
    auto seconds = ParseDelay(text);
    if (!seconds) return false;
    adsDelaySeconds = *seconds;
    adsNeverLoad = false;
    return true;
}

// Restricting the outcome to the known list means Purchase can treat whatever is not a success or
// a cheat as a failure.
bool DevHostOptions::SetPurchase(std::string_view outcome) {
    for (const char* known : PURCHASE_OUTCOMES) {
        if (outcome == known) {
            purchase = std::string(outcome);
            return true;
        }
    }
    return false;
}

// Replaces the earlier list and drops empty names: "a,,b," gives a and b. Spaces are kept as part
// of a name.
void DevHostOptions::SetInstalled(std::string_view list) {
    installedPackages.clear();
    while (!list.empty()) {
        const size_t comma = list.find(',');
        std::string_view pkg = list.substr(0, comma);
        if (!pkg.empty()) installedPackages.emplace_back(pkg);
        if (comma == std::string_view::npos) break;
        // Removes the name and its comma. After a trailing comma the list is empty and the loop
        // ends.
        list.remove_prefix(comma + 1);
    }
}

bool DevHostOptions::SetInstallAfter(std::string_view text) {
    auto seconds = ParseDelay(text);
    if (!seconds) return false;
    installAfterSeconds = *seconds;
    return true;
}

bool DevHostOptions::SetPurchaseDelay(std::string_view text) {
    auto seconds = ParseDelay(text);
    if (!seconds) return false;
    purchaseDelaySeconds = *seconds;
    return true;
}

bool DevHostOptions::SetVerifyDelay(std::string_view text) {
    auto seconds = ParseDelay(text);
    if (!seconds) return false;
    verifyDelaySeconds = *seconds;
    return true;
}

// Whole numbers from 0 to 999 only: "12" is taken, while "12a", "-1" and "1000" are refused and
// leave the mode as it was.
bool DevHostOptions::SetReferNewMode(std::string_view text) {
    int mode = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), mode);
    if (ec != std::errc() || end != text.data() + text.size() || mode < 0 || mode > MAX_REFER_MODE) return false;
    referNewMode = mode;
    return true;
}

DevHost::DevHost(DevHostOptions options) : options_(std::move(options)) {}

// The engine holds a bare pointer to this host, so the host has to be taken out first. This also
// means that an attached engine must still exist at this point.
DevHost::~DevHost() {
    if (engine_) engine_->RemoveSystem(this);
}

// Attaching again first leaves the previous engine, so this host is never registered twice. Only
// the addresses of the engine and the sink are kept; both must outlive their use here.
void DevHost::Attach(engine::Engine& engine, game::HostMessageSink& sink) {
    if (engine_) engine_->RemoveSystem(this);
    engine_ = &engine;
    sink_ = &sink;
    engine.AddSystem(engine::FramePhase::EndOfFrame, this);
    InstallHandlers();
}

// Rebuilds the route table from nothing. Class names are written relative to the app identifier,
// the form that Relative produces for the lookup.
void DevHost::InstallHandlers() {
    routes_.clear();
    const char* activity = "HostPlayerActivity";
    // The call itself returns nothing; the time follows as a message. The text is made when the
    // message goes out, so the delay does not make the time stale.
    SetHandler(activity, "syncTimestamp", [this](const game::HostArgs&) {
        // The server answers with its time at the moment it answers.
        SendLater(options_.syncDelaySeconds, game::SyncTime::RECEIVER, "OnTimestampSynced", [this] {
            const auto now = engine_->Get<game::DeviceClock>().Now().time_since_epoch();
            return std::to_string(std::chrono::floor<std::chrono::seconds>(now).count());
        });
        return game::HostValue();
    });
    SetHandler(activity, "getConfigString", [this](const game::HostArgs&) { return ReadConfig(); });
    SetHandler(activity, "showToast", [this](const game::HostArgs& args) { return ShowToast(args); });
    // The desktop has no mail program, store page or share sheet to open: it says what a phone would do.
    SetHandler(activity, "sendFeedback", [this](const game::HostArgs&) {
        return ShowToast(game::HostArgs{"Would write to " + options_.feedbackAddress + " with the subject \"" +
                                        options_.feedbackSubject + "\""});
    });
    SetHandler(activity, "gotoGooglePlayPage", [this](const game::HostArgs&) {
        return ShowToast(game::HostArgs{"Would open the store page of " + engine_->appIdentifier()});
    });
    SetHandler(activity, "shareApp", [this](const game::HostArgs&) {
        return ShowToast(game::HostArgs{"Would share a link to " + engine_->appIdentifier()});
    });
    SetHandler(activity, "getStoreName", [this](const game::HostArgs&) { return game::HostValue(options_.storeName); });
    SetHandler(activity, "getLaunchURLString",
               [this](const game::HostArgs&) { return game::HostValue(options_.launchUrl); });
    SetHandler(activity, "getReferKeyword",
               [this](const game::HostArgs&) { return game::HostValue(options_.referKeyword); });
    SetHandler(activity, "getRfNewMode",
               [this](const game::HostArgs&) { return game::HostValue(options_.referNewMode); });
    SetHandler(activity, "isUserBehaviorLogEnable", [](const game::HostArgs&) { return game::HostValue(true); });
    SetHandler(activity, "isNotificationOn", [](const game::HostArgs&) { return game::HostValue(true); });
    // A launch from a notification, as --notify says; every other kind answers false.
    const std::pair<const char*, const char*> notifications[] = {{"isFromHintNotify", "hint"},
                                                                 {"isFromUnlimitedEnergyNotify", "energy"},
                                                                 {"isFromNewChapterNotify", "chapter"},
                                                                 {"isFromClueNotify", "clue"}};
    // Each handler compares the same option with its own kind, so with "--notify hint" only
    // isFromHintNotify answers true. The kind is copied into a string that the handler owns.
    for (const auto& [method, kind] : notifications) {
        SetHandler(activity, method, [this, kind = std::string(kind)](const game::HostArgs&) {
            return game::HostValue(options_.notify == kind);
        });
    }
    // The welcome gift is due once, until the game says it was shown.
    SetHandler(activity, "isShowWelcomReward",
               [this](const game::HostArgs&) { return game::HostValue(options_.welcomeGift && !welcomeShown_); });
    SetHandler(activity, "recordWelcomRewardShow", [this](const game::HostArgs&) {
        welcomeShown_ = true;
        return game::HostValue();
    });

    const std::pair<const char*, const char*> analytics[] = {
        {"analytics.AnalyticsHelper", "sendEvents"},
        {"analytics.AnalyticsHelper", "sendRealTimeEvents"},
        {"analytics.FirebaseAnalyticsHelper", "sendEvent"},
        {"util.AppEventsUtil", "logEvent"},
    };
    // One recorder serves all four methods; each handler carries its own class and method name, so
    // the log can tell them apart.
    for (const auto& [cls, method] : analytics) {
        SetHandler(cls, method,
                   [this, cls = std::string(cls), method = std::string(method)](const game::HostArgs& args) {
                       return RecordAnalytics(cls, method, args);
                   });
    }
    InstallAdHandlers();
    InstallPurchaseHandlers();
    InstallOfferHandlers();
}

void DevHost::InstallOfferHandlers() {
    // Starts from the configured packages; ReportInstall adds to this copy and leaves the options
    // as they are.
    installed_ = options_.installedPackages;
    SetHandler("adbridge.HostAdBridge", "getTransferFlowAds", [this](const game::HostArgs&) { return ReadOffers(); });
    SetHandler("util.Utility", "isAppInstalled", [this](const game::HostArgs& args) {
        const std::string pkg = TextArg(args, 0);
        return game::HostValue(std::find(installed_.begin(), installed_.end(), pkg) != installed_.end());
    });
    SetHandler("util.Utility", "openInMarketWithUrl",
               [this](const game::HostArgs& args) { return OpenInMarket(args); });
}

// Reads the file on each call, so edits show without a restart. Without a file, or with one that
// cannot be opened, the answer is an empty value.
game::HostValue DevHost::ReadOffers() {
    if (!options_.offersFile) return {};
    std::ifstream in(*options_.offersFile, std::ios::binary);
    if (!in) {
        game::OnceLog::Report("dev host offers", options_.offersFile->string(),
                              "DevHost: cannot read the offers file {}; no offers", options_.offersFile->string());
        return {};
    }
    std::ostringstream read;
    read << in.rdbuf();
    std::string text = read.str();
    std::error_code ec;
    const std::filesystem::path folder = std::filesystem::absolute(*options_.offersFile, ec).parent_path();
    // Written as a JSON string's inside, so any folder name keeps the document valid.
    std::string escaped = nlohmann::json(folder.string()).dump();
    // dump() returns the text in quotes, and the placeholder already stands inside a quoted
    // string, so the outer two are cut off. A folder C:\ads goes in as C:\\ads.
    escaped = escaped.substr(1, escaped.size() - 2);
    const std::string_view placeholder = DevHostOptions::OFFERS_DIR;
    // The search goes on after the inserted folder. Starting again at the same place would never
    // end if the folder's name contained the placeholder.
    for (size_t at = text.find(placeholder); at != std::string::npos; at = text.find(placeholder, at + escaped.size()))
        text.replace(at, placeholder.size(), escaped);
    return game::HostValue(std::move(text));
}

// Shows the link as a toast and reports success whatever happens next. When an install delay is
// set, it also finds the offer with this link and later announces that offer's package as
// installed.
game::HostValue DevHost::OpenInMarket(const game::HostArgs& args) {
    const std::string link = TextArg(args, 0);
    ShowToast({game::HostArg("Store: " + link)});
    if (!options_.installAfterSeconds) return game::HostValue(true);
    // The app the link belongs to, from the offers this host hands out.
    const game::HostValue offers = ReadOffers();
    // With exceptions turned off, bad or empty text gives a discarded value, which is not an
    // object, so the next test catches it.
    nlohmann::json document = nlohmann::json::parse(offers.Text().value_or(""), nullptr, false);
    if (!document.is_object() || !document.contains("offers") || !document["offers"].is_array())
        return game::HostValue(true);
    for (const auto& offer : document["offers"]) {
        if (!offer.is_object() || offer.value("link", std::string()) != link) continue;
        const std::string pkg = offer.value("pkg", std::string());
        // The first offer with the link decides; if it names no package, nothing is installed and
        // later offers are not tried.
        if (pkg.empty()) break;
        Later(*options_.installAfterSeconds, [this, pkg] { ReportInstall(pkg); });
        break;
    }
    return game::HostValue(true);
}

// The package is listed once, but the message goes out for every report. It is listed first, so
// the game already gets true from isAppInstalled when it hears of the install. Because this runs
// from a due entry, the zero delay means the next frame's end.
void DevHost::ReportInstall(const std::string& pkg) {
    if (std::find(installed_.begin(), installed_.end(), pkg) == installed_.end()) installed_.push_back(pkg);
    SendLater(0, game::AndroidAdBridge::RECEIVER, "OnNewPkgInstalled", [pkg] { return pkg; });
}

void DevHost::InstallPurchaseHandlers() {
    const char* activity = "HostPlayerActivity";
    SetHandler(activity, "purchaseCoins", [this](const game::HostArgs& args) { return Purchase(args); });
    SetHandler(activity, "purchaseItem", [this](const game::HostArgs& args) { return Purchase(args); });
    SetHandler(activity, "getRemoveAdsUnlocked", [this](const game::HostArgs&) { return game::HostValue(adFree_); });
    SetHandler(activity, "verifyGiftCode", [this](const game::HostArgs& args) { return VerifyGiftCode(args); });
}

// Returns nothing at once; the verdict comes later through one of two callbacks, depending on
// whether GiftCodeAnswer gave an answer or reported the server as out of reach.
game::HostValue DevHost::VerifyGiftCode(const game::HostArgs& args) {
    const std::string code = TextArg(args, 0);
    engine::log::Info("DevHost: checking gift code '{}'", game::OnceLog::Clip(code));
    // The server decides when it answers, so a code redeemed meanwhile counts.
    Later(options_.verifyDelaySeconds, [this, code] {
        if (auto answer = GiftCodeAnswer(code)) {
            sink_->Send(GIFT_CODE_RECEIVER, "OnGiftCodeVerificationCallback", *answer);
        } else {
            sink_->Send(GIFT_CODE_RECEIVER, "OnGiftCodeVerificationError", "the gift-code server cannot be reached");
        }
    });
    return {};
}

// Decides what the simulated server says about a code; an empty optional means that it cannot be
// reached. An accepted code is recorded before its answer is returned, so asking for it again gets
// the refusal with status 4.
std::optional<std::string> DevHost::GiftCodeAnswer(const std::string& code) {
    auto refuse = [](int status, const char* message) {
        return nlohmann::json{{"code", status}, {"msg", message}}.dump();
    };
    nlohmann::json table = nlohmann::json::object();
    if (options_.giftCodesFile) {
        std::ifstream in(*options_.giftCodesFile, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        // The table is read for each check, with limits on its size and nesting. A file that is
        // missing, malformed or not an object counts as an empty table, so every code becomes
        // unknown.
        auto parsed = engine::ParseBoundedJson(text.str(), nullptr, {MAX_TABLE_BYTES, MAX_TABLE_DEPTH});
        table = parsed ? std::move(*parsed) : nlohmann::json();
        if (!in || !table.is_object()) {
            game::OnceLog::Report("dev host gift codes", options_.giftCodesFile->string(),
                                  "DevHost: cannot read the gift-code table {}; every code is refused",
                                  options_.giftCodesFile->string());
            table = nlohmann::json::object();
        }
    }
    auto entry = table.find(code);
    if (code.empty() || entry == table.end()) return refuse(UNKNOWN_CODE_STATUS, UNKNOWN_CODE_MESSAGE);
    if (entry->is_string()) {
        if (entry->get<std::string>() == NETWORK_ERROR_ENTRY) return std::nullopt;
        return entry->get<std::string>();  // sent as written: an answer the game cannot read
    }
    const std::string answer = engine::DumpJson(*entry);
    // Only an accepted code is used up; "code" absent reads as accepted.
    const bool accepted = entry->is_object() && entry->value("code", nlohmann::json(0)) == nlohmann::json(0);
    if (!accepted) return answer;
    const auto redeemed = RedeemedCodes();
    if (std::ranges::find(redeemed, code) != redeemed.end()) return refuse(USED_CODE_STATUS, USED_CODE_MESSAGE);
    RecordRedeemed(code);
    return answer;
}

// A missing, malformed or non-array file reads as no codes redeemed, which is also the state of a
// first run. Entries that are not strings are skipped.
std::vector<std::string> DevHost::RedeemedCodes() const {
    std::vector<std::string> codes;
    if (!engine_) return codes;
    std::ifstream in(engine_->dataPath() / REDEEMED_CODES_FILE, std::ios::binary);
    if (!in) return codes;
    std::ostringstream text;
    text << in.rdbuf();
    const auto json = engine::ParseBoundedJson(text.str(), nullptr, {MAX_TABLE_BYTES, 4});
    if (!json || !json->is_array()) return codes;
    for (const auto& c : *json)
        if (c.is_string()) codes.push_back(c.get<std::string>());
    return codes;
}

// Reads the whole list, adds the code and writes the list back. It does not look for duplicates;
// GiftCodeAnswer does that before calling.
void DevHost::RecordRedeemed(const std::string& code) {
    if (!engine_) return;
    auto codes = RedeemedCodes();
    codes.push_back(code);
    const auto file = engine_->dataPath() / REDEEMED_CODES_FILE;
    auto temporary = file;
    // The temporary file sits beside the real one, so the rename stays within one folder. The
    // inner block matters too: it closes the stream before the file is renamed.
    temporary += ".tmp";
    std::error_code ec;
    std::filesystem::create_directories(file.parent_path(), ec);
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out << engine::DumpJson(nlohmann::json(codes)) << '\n';
        // Flushing brings a full disk or a failed open to light here, before the old list is
        // replaced.
        if (!out.flush()) {
            game::OnceLog::Report("dev host gift codes", file.string(), "DevHost: cannot write {}", file.string());
            return;
        }
    }
    // Replaced in one step, so a run killed while writing keeps the old list whole.
    std::filesystem::rename(temporary, file, ec);
    if (ec) game::OnceLog::Report("dev host gift codes", file.string(), "DevHost: cannot write {}", file.string());
}

// Logs the outcome and returns at once; exactly one payment message follows after the delay,
// carrying the SKU itself on success and a sentence on failure.
game::HostValue DevHost::Purchase(const game::HostArgs& args) {
    const std::string sku = TextArg(args, 0);
    const std::string outcome = options_.purchase;
    engine::log::Info("DevHost: test purchase of '{}' will {}", sku, outcome);
    Later(options_.purchaseDelaySeconds, [this, sku, outcome] {
        if (outcome == "succeed") {
            // The store keeps what removes ads; the game asks for it later.
            if (sku == "no_ads" || sku == "no_ads_unlimited_energy") adFree_ = true;
            sink_->Send(PAYMENT_RECEIVER, "PaymentSuccess", sku);
        } else if (outcome == "cheat") {
            sink_->Send(PAYMENT_RECEIVER, "PaymentCheating", "the receipt of " + sku + " did not verify");
        } else {
            sink_->Send(PAYMENT_RECEIVER, "PaymentFailure",
                        outcome == "cancel" ? "the player cancelled " + sku : "the store refused " + sku);
        }
    });
    return {};
}

// Calls without an integer id do nothing, or answer false where a readiness is asked for.
void DevHost::InstallAdHandlers() {
    const char* ads = "adbridge.HostAdBridge";
    SetHandler(ads, "loadAd", [this](const game::HostArgs& args) {
        if (auto id = IntArg(args, 0)) LoadAd(*id);
        return game::HostValue();
    });
    SetHandler(ads, "showAd", [this](const game::HostArgs& args) {
        if (auto id = IntArg(args, 0)) ShowAd(*id);
        return game::HostValue();
    });
    SetHandler(ads, "isAdLoaded", [this](const game::HostArgs& args) {
        auto id = IntArg(args, 0);
        return game::HostValue(id && IsAdReady(*id));
    });
    // An ad cannot start while another one covers the screen.
    SetHandler(ads, "isAdLoadedWhenShow", [this](const game::HostArgs& args) {
        auto id = IntArg(args, 0);
        return game::HostValue(id && IsAdReady(*id) && !adView_);
    });
    SetHandler(ads, "isLoadAdOnVideoClose", [](const game::HostArgs&) { return game::HostValue(true); });
}

// Looks the slot up without creating one, so asking about an unknown placement leaves the table
// alone.
bool DevHost::IsAdReady(int viewId) const {
    auto it = ads_.find(viewId);
    return it != ads_.end() && it->second.loaded;
}

// Starts one load per placement at a time. A repeated call while loading or loaded is ignored, so
// each load gives a single OnAdLoaded; under "never" the slot stays idle and no message comes.
void DevHost::LoadAd(int viewId) {
    AdSlot& slot = ads_[viewId];
    if (slot.loaded || slot.loading || options_.adsNeverLoad) return;
    slot.loading = true;
    Later(options_.adsDelaySeconds, [this, viewId] {
        // Looked up again by id, so the delayed work does not depend on a reference taken before
        // the delay.
        AdSlot& s = ads_[viewId];
        s.loading = false;
        s.loaded = true;
        sink_->Send(game::AndroidAdBridge::RECEIVER, "OnAdLoaded", std::to_string(viewId));
    });
}

// Shows a loaded ad and reports its course: OnVideoShown, then OnAdRewarded if a rewarded ad is
// watched to its end, then OnVideoClosed and OnAdClosed on closing. If no ad can be shown, it only
// writes a log line and sends nothing.
void DevHost::ShowAd(int viewId) {
    if (!IsAdReady(viewId) || adView_ || !engine_) {
        engine::log::Info("DevHost: no test ad ready for placement {}", viewId);
        return;
    }
    // Showing uses the ad up; the placement needs another loadAd before it is ready again.
    ads_[viewId].loaded = false;
    const bool rewarded = std::ranges::find(INTERSTITIAL_IDS, viewId) == std::end(INTERSTITIAL_IDS);
    const std::string id = std::to_string(viewId);
    const char* receiver = game::AndroidAdBridge::RECEIVER;
    // The ad view may outlive this host. The weak pointer expires together with alive_, and both
    // callbacks test it before they touch any member.
    std::weak_ptr<int> alive = alive_;
    auto onFinished = [this, alive, rewarded, id, receiver] {
        if (alive.expired() || !rewarded) return;
        sink_->Send(receiver, "OnAdRewarded", id);
    };
    auto onClosed = [this, alive, id, receiver](bool) {
        if (alive.expired()) return;
        sink_->Send(receiver, "OnVideoClosed", "");
        sink_->Send(receiver, "OnAdClosed", id);
    };
    sink_->Send(receiver, "OnVideoShown", "");
    adView_ = TestAdView::Show(*engine_, viewId, rewarded, std::move(onFinished), std::move(onClosed));
}

// There is one route per class and method: setting a handler again replaces the old one in place.
void DevHost::SetHandler(std::string_view className, std::string_view method, Handler handler) {
    for (Route& r : routes_) {
        if (r.className == className && r.method == method) {
            r.handler = std::move(handler);
            return;
        }
    }
    routes_.push_back({std::string(className), std::string(method), std::move(handler)});
}

// Strips the app identifier and its dot. With the app "a.b", "a.b.util.Utility" becomes
// "util.Utility", while "a.bc.Utility" stays whole because no dot follows the identifier. The size
// test comes first so that the index after the identifier is valid.
std::string_view DevHost::Relative(std::string_view className) const {
    if (!engine_) return className;
    const std::string& app = engine_->appIdentifier();
    if (className.size() > app.size() && className.starts_with(app) && className[app.size()] == '.')
        className.remove_prefix(app.size() + 1);
    return className;
}

bool DevHost::HasClass(std::string_view className) const {
    // Every class of the app is simulated; unserved methods answer nothing.
    return engine_ && Relative(className) != className;
}

// A method without a route gives an empty value rather than an error.
game::HostValue DevHost::CallStatic(std::string_view className, std::string_view method, const game::HostArgs& args) {
    const std::string_view relative = Relative(className);
    for (const Route& r : routes_)
        if (r.className == relative && r.method == method && r.handler) return r.handler(args);
    return {};
}

// `makeText` is called when the message is sent, not when it is queued; an empty function sends
// empty text.
void DevHost::SendLater(double delay, std::string receiver, std::string method, std::function<std::string()> makeText) {
    Later(delay, [this, receiver = std::move(receiver), method = std::move(method), makeText = std::move(makeText)] {
        sink_->Send(receiver, method, makeText ? makeText() : "");
    });
}

// Times follow the engine's clock, and the work runs at the end of the first frame at or after its
// time, never inside this call. Before Attach there is no clock, so the work is dropped.
void DevHost::Later(double delay, std::function<void()> run) {
    if (!engine_) return;
    pending_.push_back({engine_->clock().Now() + delay, std::move(run)});
}

void DevHost::OnFramePhase(engine::FramePhase phase) {
    if (phase != engine::FramePhase::EndOfFrame || pending_.empty() || !sink_) return;
    const double now = engine_->clock().Now();
    std::vector<Pending> due;
    // Due entries are moved out before any of them runs, because their work may call Later and
    // grow pending_, as ReportInstall does. Entries due in the same frame run in the order they
    // were queued, not by their times.
    std::erase_if(pending_, [&](Pending& p) {
        if (p.at > now) return false;
        due.push_back(std::move(p));
        return true;
    });
    for (Pending& p : due) p.run();
}

// The text is handed over unparsed. An empty value, for no file or an unreadable one, tells the
// caller that there is no configuration.
game::HostValue DevHost::ReadConfig() {
    if (!options_.configFile) return {};
    std::ifstream in(*options_.configFile, std::ios::binary);
    if (!in) {
        game::OnceLog::Report("dev host config", options_.configFile->string(),
                              "DevHost: cannot read the configuration file {}; defaults apply",
                              options_.configFile->string());
        return {};
    }
    std::ostringstream text;
    text << in.rdbuf();
    return game::HostValue(text.str());
}

// Keeps the message in toasts_ as well as logging and showing it. It needs an attached engine,
// since the view is built on it.
game::HostValue DevHost::ShowToast(const game::HostArgs& args) {
    const std::string message = TextArg(args, 0);
    toasts_.push_back(message);
    engine::log::Info("toast: {}", message);
    ToastView::Show(*engine_, message);
    return {};
}

// Before Attach there is no data path, so the bare file name, relative to the working directory,
// is returned.
std::filesystem::path DevHost::analyticsFile() const {
    return engine_ ? engine_->dataPath() / ANALYTICS_FILE : std::filesystem::path(ANALYTICS_FILE);
}

// Appends one JSON object per line, stamped with the device clock in whole seconds, so earlier
// events and earlier runs stay in the file.
game::HostValue DevHost::RecordAnalytics(std::string_view className, std::string_view method,
                                         const game::HostArgs& args) {
    const auto seconds =
        std::chrono::floor<std::chrono::seconds>(engine_->Get<game::DeviceClock>().Now().time_since_epoch());
    nlohmann::json line = {
        {"time", seconds.count()},
        {"class", std::string(className)},
        {"method", std::string(method)},
        {"arguments", ArgsToJson(args)},
    };
    const auto file = analyticsFile();
    std::error_code ec;
    std::filesystem::create_directories(file.parent_path(), ec);
    std::ofstream out(file, std::ios::app | std::ios::binary);
    if (!out) {
        game::OnceLog::Report("dev host analytics", file.string(), "DevHost: cannot append to {}", file.string());
        return {};
    }
    // Indent -1 keeps the object on a single line. The replace handler swaps invalid UTF-8 in an
    // argument for a substitute character; the default handler would throw.
    out << line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << '\n';
    return {};
}

}  // namespace host
