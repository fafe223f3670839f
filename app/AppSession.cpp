/*
 * Builds one game run in a fixed order: folders, seed, engine, game setup, automation and last the
 * native host, whose answers come from the options. Create gives up at the first step that reports
 * a failure, and the half-built session is destroyed on the way out. Links are wired separately
 * after that: the guard holds a callback with a raw engine pointer, so the session has to take it
 * back before its engine is destroyed.
 */
#include "app/AppSession.h"

#include <fstream>
#include <random>
#include <sstream>
#include <utility>

#include "app/AppPaths.h"
#include "app/AppScenes.h"
#include "app/GameAutomation.h"
#include "app/InstanceGuard.h"
#include "engine/backend/Backend.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/time/Clock.h"
#include "game/GameSetup.h"
#include "game/foundation/HostBridge.h"
#include "game/services/AppStartBridge.h"
#include "host/DevHost.h"
#include "host/NoHost.h"
#include "host/ScriptedHost.h"

namespace app {

namespace fs = std::filesystem;

namespace {
constexpr const char* ACTIVITY = "HostPlayerActivity";
// The host's notification questions and the --notify kind that answers each with true.
constexpr std::pair<const char*, const char*> NOTIFICATIONS[] = {{"isFromHintNotify", "hint"},
                                                                 {"isFromUnlimitedEnergyNotify", "energy"},
                                                                 {"isFromNewChapterNotify", "chapter"},
                                                                 {"isFromClueNotify", "clue"}};

// An empty file counts as read: inserting nothing sets the fail bit on `out` only, which is not
// tested, and `text` becomes empty. Binary mode keeps line ends as they are stored.
bool ReadText(const fs::path& file, std::string& text) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return false;
    std::ostringstream out;
    out << in.rdbuf();
    text = out.str();
    return !in.bad();
}
}  // namespace

AppSession::~AppSession() {
    // The destructor body runs before the members are destroyed, so the engine still exists while
    // the callback is removed. The guard is only borrowed and must outlive the session.
    if (links_) links_->SetReceiver({});
}

void AppSession::ReceiveLinksFrom(InstanceGuard& guard) {
    // A second call releases the earlier guard first; otherwise that guard would keep an engine
    // pointer the destructor no longer clears.
    if (links_) links_->SetReceiver({});
    links_ = &guard;
    engine::Engine* engine = engine_.get();
    // The callback only posts the link; HandleOpenURL runs later from the engine's main-thread
    // queue. It captures the engine rather than the session, and each lambda owns its copy of the
    // text.
    guard.SetReceiver([engine](std::string link) {
        engine->mainThread().Post(
            [engine, link = std::move(link)] { engine->Get<game::AppStartBridge>().HandleOpenURL(link); });
    });
}

std::unique_ptr<AppSession> AppSession::Create(const AppOptions& options, const fs::path& executable,
                                               std::unique_ptr<engine::Backend> backend,
                                               std::shared_ptr<engine::Clock> clock, std::string& error) {
    // The constructor is private, so std::make_unique could not call it.
    std::unique_ptr<AppSession> session(new AppSession());
    // An empty path is the failure signal, here and for the data folder below.
    session->assets_ = AppPaths::FindAssets(options.assetsDir, executable, error);
    if (session->assets_.empty()) return nullptr;
    session->data_ = AppPaths::FindDataDir(options.dataDir, error);
    if (session->data_.empty()) return nullptr;
    // Without --seed every run draws differently; the seed is logged so a run can be repeated.
    session->seed_ = options.seed ? *options.seed : std::random_device{}();
    // The test is for presence, not value, so a given seed of 0 is used as it is and not logged.
    if (!options.seed) engine::log::Info("random seed {} (repeat with --seed {})", session->seed_, session->seed_);

    engine::EngineOptions engineOptions;
    engineOptions.backend = std::move(backend);
    engineOptions.clock = std::move(clock);
    engineOptions.assetsPath = session->assets_;
    engineOptions.dataPath = session->data_;
    engineOptions.seed = session->seed_;
    session->engine_ = std::make_unique<engine::Engine>(std::move(engineOptions));
    game::SetupGame(*session->engine_);
    GameAutomation::Install(*session->engine_);
    if (!session->InstallHost(options, error)) return nullptr;
    return session;
}

bool AppSession::InstallHost(const AppOptions& options, std::string& error) {
    std::string config;
    bool hasConfig = !options.configFile.empty();
    // The file is read before the host is chosen, so an unreadable one stops the start even for
    // Host::None, which makes no use of its text.
    if (hasConfig && !ReadText(options.configFile, config)) {
        error = "cannot read the configuration file '" + options.configFile.string() + "'";
        return false;
    }
    auto& bridge = engine_->Get<game::HostBridge>();
    switch (options.ResolvedHost()) {
        case AppOptions::Host::None: bridge.Install(std::make_unique<host::NoHost>()); break;
        case AppOptions::Host::Dev: {
            host::DevHostOptions dev;
            // The dev host gets the path of the file, while the scripted host below gets the text
            // already read.
            if (hasConfig) dev.configFile = options.configFile;
            dev.launchUrl = options.launchUrl;
            dev.referKeyword = options.referKeyword;
            dev.referNewMode = options.referNewMode.value_or(0);
            // An option left empty skips its setter, so the default in DevHostOptions stays.
            if (!options.adsDelay.empty()) dev.SetAdsDelay(options.adsDelay);
            if (!options.notify.empty()) dev.SetNotify(options.notify);
            if (!options.purchase.empty()) dev.SetPurchase(options.purchase);
            if (!options.purchaseDelay.empty()) dev.SetPurchaseDelay(options.purchaseDelay);
            dev.welcomeGift = options.welcomeGift;
            if (!options.giftCodesFile.empty()) dev.giftCodesFile = options.giftCodesFile;
            if (!options.verifyDelay.empty()) dev.SetVerifyDelay(options.verifyDelay);
            if (!options.offersFile.empty()) dev.offersFile = options.offersFile;
            if (!options.installed.empty()) dev.SetInstalled(options.installed);
            if (!options.installAfter.empty()) dev.SetInstallAfter(options.installAfter);
            bridge.Install(std::make_unique<host::DevHost>(std::move(dev)));
            break;
        }
        // A host still unresolved as Default is treated as Scripted.
        case AppOptions::Host::Default:
        case AppOptions::Host::Scripted: {
            auto scripted = std::make_unique<host::ScriptedHost>();
            if (hasConfig) scripted->Answer(ACTIVITY, "getConfigString", game::HostValue(config));
            if (!options.launchUrl.empty())
                scripted->Answer(ACTIVITY, "getLaunchURLString", game::HostValue(options.launchUrl));
            if (!options.referKeyword.empty())
                scripted->Answer(ACTIVITY, "getReferKeyword", game::HostValue(options.referKeyword));
            // Presence decides here: a given 0 is scripted as the answer 0, and a missing value
            // scripts no answer. The dev host gets 0 in both cases.
            if (options.referNewMode)
                scripted->Answer(ACTIVITY, "getRfNewMode", game::HostValue(*options.referNewMode));
            // With "energy", only isFromUnlimitedEnergyNotify is answered with true. A kind
            // outside the table matches no row and adds no answer, without an error.
            for (const auto& [method, kind] : NOTIFICATIONS)
                if (options.notify == kind) scripted->Answer(ACTIVITY, method, game::HostValue(true));
            if (options.welcomeGift) scripted->Answer(ACTIVITY, "isShowWelcomReward", game::HostValue(true));
            bridge.Install(std::move(scripted));
            break;
        }
    }
    return true;
}

bool AppSession::StartScene(const std::string& name, std::string& error) {
    return AppScenes::Start(*engine_, name, error);
}

// A missing bridge gives null, and so does a bridge without a host, because dynamic_cast passes
// null through. The bridge keeps ownership of the host, so callers must not delete it.
host::ScriptedHost* AppSession::scriptedHost() const {
    auto* bridge = engine_->Find<game::HostBridge>();
    return bridge ? dynamic_cast<host::ScriptedHost*>(bridge->host()) : nullptr;
}

host::DevHost* AppSession::devHost() const {
    auto* bridge = engine_->Find<game::HostBridge>();
    return bridge ? dynamic_cast<host::DevHost*>(bridge->host()) : nullptr;
}

}  // namespace app
