#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <utility>

#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/store/KeyValueStore.h"
#include "game/GameWiring.h"
#include "game/foundation/CountDownCenter.h"
#include "game/foundation/SyncTime.h"

namespace casebook::test {

// One run of the game on a data folder that outlives it: an engine on the headless backend
// with a manual clock, the long-lived clock services, and the server clock synced to a
// given Unix time. Making a second one on the same folder is a restart.
class EconomyWorld {
public:
    EconomyWorld(std::filesystem::path dataDir, int serverTime, engine::Vec2i screen = {1080, 1920}) {
        auto backend = std::make_unique<engine::HeadlessBackend>(screen);
        engine::EngineOptions options;
        options.backend = std::move(backend);
        options.assetsPath = CASEBOOK_ASSETS_DIR;
        options.dataPath = std::move(dataDir);
        engine_ = std::make_unique<engine::Engine>(std::move(options));
        // The wallet answers the ads layer's questions about hearts, as in the game.
        game::ConnectGameLayers();
        auto* services = engine::GameObject::Create("Services");
        sync = services->AddComponent<game::SyncTime>();
        center = services->AddComponent<game::CountDownCenter>();
        sync->OnTimestampSynced(std::to_string(serverTime));
    }

    engine::Engine* operator->() { return engine_.get(); }
    engine::Engine& engine() { return *engine_; }
    // Moves the manual clock on without frames (the app sat idle), then runs one frame.
    void Idle(double seconds) {
        engine_->manualClock()->Advance(seconds);
        engine_->RunFrames(1);
    }
    // The store's file as another process would read it.
    int StoredInt(const std::string& key, int absent = -1) {
        engine::KeyValueStore peek(engine_->dataPath() / engine::KeyValueStore::FILE_NAME);
        return peek.HasKey(key) ? peek.GetInt(key) : absent;
    }

    game::SyncTime* sync = nullptr;
    game::CountDownCenter* center = nullptr;

private:
    std::unique_ptr<engine::Engine> engine_;
};

}  // namespace casebook::test
