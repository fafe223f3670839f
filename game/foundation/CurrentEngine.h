#pragma once

#include "engine/core/Engine.h"

namespace game {

// The running engine, through which the game's static accessors reach their services;
// using one with no engine running is a programming error and throws std::logic_error.
engine::Engine& CurrentEngine();

// The current engine's instance of a module type.
template <class T>
T& CurrentModule() {
    return CurrentEngine().Get<T>();
}

}  // namespace game
