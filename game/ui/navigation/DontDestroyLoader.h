#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/TypeRegistry.h"

namespace game {

// Placed in the scenes: the first one created in a run makes one copy of each long-lived
// service template, in list order, and keeps them across scene changes. Later loaders
// (every scene has one, so any scene can start the game) do nothing.
class DontDestroyLoader : public engine::Component {
public:
    std::vector<engine::PrefabRef> services;

    // Whether the services exist in this run (per engine).
    static bool isLoaded();

protected:
    void Awake() override;
};

}  // namespace game
