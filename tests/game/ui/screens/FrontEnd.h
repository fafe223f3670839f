#pragma once

#include <cmath>
#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/GameSetup.h"
#include "game/foundation/HostValue.h"
#include "game/foundation/SyncTime.h"
#include "game/ui/dialogs/Dialog.h"
#include "game/ui/dialogs/DialogUtil.h"
#include "host/ScriptedHost.h"
#include "tests/game/foundation/TestSupport.h"
#include "tests/support/TestEngine.h"

namespace casebook::test {

// The game's front end on a headless engine with the shipped assets, a scripted host
// that enables user-behaviour reports, and a synced server clock.
class FrontEnd {
public:
    static constexpr const char* ACTIVITY = "HostPlayerActivity";
    static constexpr const char* FIREBASE = "analytics.FirebaseAnalyticsHelper";

    explicit FrontEnd(engine::Vec2i screen = {1080, 1920}) : te(screen), host(InstallScriptedHost(te.engine())) {
        game::SetupGame(te.engine());
        host.Answer(ACTIVITY, "isUserBehaviorLogEnable", game::HostValue(true));
        auto* services = engine::GameObject::Create("Services");
        services->AddComponent<game::SyncTime>()->OnTimestampSynced("1800000000");
        engine::GameObject::DontDestroyOnLoad(services);
    }

    engine::Engine& engine() { return te.engine(); }

    // Loads a scene and runs until it has started.
    void Load(const std::string& scene) {
        te->scenes().LoadSceneAsync(scene);
        Run(0.1);
    }
    // Runs frames of the manual clock for that many seconds (at least one frame).
    void Run(double seconds) { te->RunFrames(std::max(1, static_cast<int>(std::lround(seconds * 60)))); }
    std::string Scene() { return te->scenes().activeName(); }
    engine::GameObject* Find(const std::string& path) { return te->scenes().active().FindByPath(path); }
    // Clicks the button at a path of the active scene, or inside the top dialog when the
    // path starts with the dialog's name.
    bool Click(const std::string& path) {
        engine::GameObject* node = Find(path);
        if (!node) {
            for (game::Dialog* d : game::Dialog::OpenDialogs()) {
                const std::string name = d->gameObject()->name();
                if (path.rfind(name + "/", 0) == 0) node = d->gameObject()->Find(path.substr(name.size() + 1));
            }
        }
        auto* button = node ? node->GetComponent<engine::Button>() : nullptr;
        if (!button) return false;
        button->onClick.Invoke();
        return true;
    }
    // The text of the label at a path of the active scene (empty when there is none).
    std::string Text(const std::string& path) {
        engine::GameObject* node = Find(path);
        auto* label = node ? node->GetComponent<engine::Text>() : nullptr;
        return label ? label->text : std::string();
    }
    // The names of the open dialogs, bottom first.
    std::vector<std::string> Dialogs() {
        std::vector<std::string> names;
        for (game::Dialog* d : game::Dialog::OpenDialogs()) names.push_back(d->gameObject()->name());
        return names;
    }
    bool DialogOpen(const std::string& name) {
        auto names = Dialogs();
        return std::find(names.begin(), names.end(), name) != names.end();
    }
    template <class T>
    T* OpenDialog(const std::string& name) {
        for (game::Dialog* d : game::Dialog::OpenDialogs())
            if (d->gameObject()->name() == name) return dynamic_cast<T*>(d);
        return nullptr;
    }
    // How often a user-behaviour event of that name was sent.
    int Behaviour(const std::string& name) {
        int n = 0;
        for (const auto& call : host.CallsOf(FIREBASE, "sendEvent"))
            if (!call.args.empty() && std::get_if<std::string>(&call.args[0]) &&
                std::get<std::string>(call.args[0]) == name)
                ++n;
        return n;
    }
    // The argument lists of one host method, as texts.
    std::vector<std::vector<std::string>> Calls(const std::string& className, const std::string& method) {
        std::vector<std::vector<std::string>> out;
        for (const auto& call : host.CallsOf(className, method)) {
            std::vector<std::string> args;
            for (const auto& a : call.args)
                args.push_back(std::holds_alternative<std::string>(a) ? std::get<std::string>(a)
                                                                      : std::to_string(std::get<int32_t>(a)));
            out.push_back(args);
        }
        return out;
    }

    TestEngine te;
    host::ScriptedHost& host;
};

}  // namespace casebook::test
