// What the native host hands the game: messages to the receivers the home screen registers
// (purchase results, ad callbacks, server time, referral keywords, links, gift-code answers)
// and the text answers of host calls, as a running game on the home screen gets them. The
// first byte picks the receiver's method, the rest is the message text and the answer every
// host call made while it is handled gets. Whatever arrives, the game goes on, and what
// reaches a receiver or a caller is UTF-8.
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>
#include <utility>
#include <vector>

#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/core/BoundedJson.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "fuzz/FuzzSupport.h"
#include "game/GameSetup.h"
#include "game/foundation/HostBridge.h"
#include "game/foundation/PlatformUtils.h"
#include "game/services/AppStartBridge.h"
#include "host/ScriptedHost.h"

namespace {

namespace fs = std::filesystem;
using casebook::fuzz::ScratchRoot;

// The home screen is loaded afresh now and then, so dialogs that messages opened do not pile up.
constexpr int RELOAD_EVERY = 500;
constexpr const char* PROBE = "FuzzProbe";

// Never destroyed: libFuzzer ends with exit(), after the engine's own statics are gone.
engine::Engine* engineForRun = nullptr;
host::ScriptedHost* scripted = nullptr;
std::string probed;
int inputs = 0;

void Fail(const char* what) {
    std::fprintf(stderr, "host payload invariant broken: %s\n", what);
    std::abort();
}

bool IsUtf8(const std::string& text) { return engine::RepairUtf8(text) == text; }

void LoadHome() {
    if (!engineForRun->scenes().LoadSceneNow("Home")) Fail("the home screen does not load");
    engineForRun->RunFrames(3);
    // A receiver of our own sees what any receiver is handed.
    engineForRun->Get<game::HostBridge>().RegisterReceiver(PROBE, nullptr,
                                                           {{"Text", [](const std::string& text) { probed = text; }}});
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    casebook::fuzz::QuietLog();
    const fs::path scratch = ScratchRoot() / ("casebook-fuzz-host-" + std::to_string(getpid()));
    fs::remove_all(scratch);
    engine::EngineOptions options;
    options.backend = std::make_unique<engine::HeadlessBackend>(engine::Vec2i{1080, 1920});
    options.assetsPath = CASEBOOK_ASSETS_DIR;
    options.dataPath = scratch;
    engineForRun = new engine::Engine(std::move(options));
    game::SetupGame(*engineForRun);
    auto host = std::make_unique<host::ScriptedHost>();
    scripted = host.get();
    engineForRun->Get<game::HostBridge>().Install(std::move(host));
    LoadHome();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    if (++inputs % RELOAD_EVERY == 0) LoadHome();
    auto& bridge = engineForRun->Get<game::HostBridge>();
    const std::vector<std::pair<std::string, std::string>> methods = bridge.ReceiverMethods();
    if (methods.empty()) Fail("no receiver is registered");
    const auto& [receiver, method] = methods[data[0] % methods.size()];
    std::string text(casebook::fuzz::AsText(data + 1, size - 1));

    scripted->SetDefaultAnswer(game::HostValue(text));
    // Host answers reach their callers repaired.
    for (const std::optional<std::string>& answer :
         {game::PlatformUtils::GetReferKeywordOrNone(), game::PlatformUtils::GetLaunchURLString(),
          game::PlatformUtils::getConfigString(0), std::optional<std::string>(game::PlatformUtils::GetStoreName())})
        if (answer && !IsUtf8(*answer)) Fail("a host answer reaches its caller as bytes that are not UTF-8");

    bridge.Post(PROBE, "Text", text);
    bridge.Post(receiver, method, text);
    engineForRun->RunFrames(2);
    if (!IsUtf8(probed)) Fail("a host message reaches its receiver as bytes that are not UTF-8");
    if (!IsUtf8(game::AppStartBridge::ReferKeyword())) Fail("the referral keyword is not UTF-8");
    scripted->SetDefaultAnswer({});
    scripted->TakeCalls();  // the scripted host records every call; nobody reads them here
    return 0;
}
