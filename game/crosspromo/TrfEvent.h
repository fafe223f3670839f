#pragma once

#include <string>

#include "engine/core/Engine.h"
#include "game/foundation/GameEvent.h"

namespace game {

// The cross-promotion's game events of one engine.
class TrfEvent final : public engine::EngineModule {
public:
    explicit TrfEvent(engine::Engine&) {}

    // Raised with the package id once the host's install report has been recorded.
    static HostGameEvent<const std::string&>& TransFlowAdInstalled();

    HostGameEvent<const std::string&> transFlowAdInstalled;
};

}  // namespace game
