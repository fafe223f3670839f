#pragma once

#include <functional>

#include "engine/core/Engine.h"

namespace game {

// The click of buttons and dialogs. The sound manager installs its player here while it
// lives; without one (or without an engine) the click is silent.
class ClickSound final : public engine::EngineModule {
public:
    explicit ClickSound(engine::Engine&) {}

    // Plays the click once if a player is installed.
    static void Play();

    // Set by the sound manager when it starts, cleared when it goes.
    std::function<void()> player;
};

}  // namespace game
