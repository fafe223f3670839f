/*
 * Gives the ad tests a running catalogue whose ad traffic is scripted in both directions. Requests
 * from game code end up as recorded host calls, which the counters read back by method and view
 * id. Callbacks from the host come out as bus events, and the listeners append these to one shared
 * log, so a test can check their order across placements.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "game/foundation/AndroidAdBridge.h"
#include "game/foundation/AppEventDispatcher.h"
#include "game/foundation/Reg.h"
#include "host/ScriptedAds.h"
#include "tests/game/levelplay/CatalogueFixture.h"

namespace casebook::test {

// A two-chapter catalogue, a scripted host with scripted ads and the ad bridge, with a
// log of the bus events of the video placements.
class AdsFixture {
public:
    // The chapters must be set before Start, and host must be assigned before it is dereferenced
    // for the scripted ads.
    AdsFixture() {
        catalogue.chapters = {{"One", {1, 2, 3}}, {"Two", {4, 5, 6}}};
        catalogue.Start();
        host = catalogue.host;
        ads = std::make_unique<host::ScriptedAds>(*host);
        bridge = engine::GameObject::Create("Ads")->AddComponent<game::AndroidAdBridge>();
    }

    // Records every publication of these bus events, as "name" or "name:payload".
    void Listen(const std::vector<std::string>& names) {
        auto& bus = game::Reg::EventDispatcher();
        for (const std::string& name : names) {
            bus.AddEventListener<game::AppEvent<>>(
                name, listener.get(),
                std::function<void(const game::AppEvent<>&)>(
                    [this, name](const game::AppEvent<>&) { published.push_back(name); }));
        }
    }
    // Reward events carry a string, which makes them another event type that Listen would not
    // match. An empty payload is logged as the name with a bare colon, as in "hintVideoRewarded:".
    void ListenRewarded(const std::string& name) {
        game::Reg::EventDispatcher().AddEventListener<game::AppEvent<std::string>>(
            name, listener.get(),
            std::function<void(const game::AppEvent<std::string>&)>(
                [this, name](const game::AppEvent<std::string>& e) { published.push_back(name + ":" + e.data()); }));
    }
    int Calls(const char* method) const {
        return static_cast<int>(host->CallsOf("adbridge.HostAdBridge", method).size());
    }
    // The view id is the first argument, held as int32_t; calls without arguments are skipped.
    int CallsFor(const char* method, int viewId) const {
        int n = 0;
        for (const auto& c : host->CallsOf("adbridge.HostAdBridge", method))
            if (!c.args.empty() && std::get<int32_t>(c.args[0]) == viewId) ++n;
        return n;
    }

    CatalogueFixture catalogue;
    host::ScriptedHost* host = nullptr;
    std::unique_ptr<host::ScriptedAds> ads;
    game::AndroidAdBridge* bridge = nullptr;
    // Only the address matters: it identifies this fixture as the subscriber on the bus.
    std::unique_ptr<int> listener = std::make_unique<int>(0);
    std::vector<std::string> published;
};

}  // namespace casebook::test
