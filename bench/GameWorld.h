#pragma once

#include <memory>
#include <string>

#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/core/Engine.h"
#include "game/GameSetup.h"
#include "ScratchDir.h"

// A fresh engine on the headless backend at 1080 x 1920, with the game set up and a scratch
// data folder named after the benchmark program.
class GameWorld {
public:
    explicit GameWorld(const std::string& name) : data_(name) {
        engine::EngineOptions options;
        options.backend = std::make_unique<engine::HeadlessBackend>(engine::Vec2i{1080, 1920});
        options.assetsPath = CASEBOOK_ASSETS_DIR;
        options.dataPath = data_.path;
        engine_ = std::make_unique<engine::Engine>(std::move(options));
        game::SetupGame(*engine_);
    }
    ~GameWorld() { engine_.reset(); }
    GameWorld(const GameWorld&) = delete;
    GameWorld& operator=(const GameWorld&) = delete;
    engine::Engine& engine() { return *engine_; }

private:
    ScratchDir data_;  // outlives the engine, which closes its store first
    std::unique_ptr<engine::Engine> engine_;
};
