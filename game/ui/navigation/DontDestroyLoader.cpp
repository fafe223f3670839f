/*
 * Makes the long-lived services once per engine. The guard flag lives in an engine module instead
 * of a static, so another engine in the same process starts with its own unset flag.
 */
#include "game/ui/navigation/DontDestroyLoader.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace game {

namespace {
// Whether this engine's services were made.
class LoadedServices final : public engine::EngineModule {
public:
    explicit LoadedServices(engine::Engine&) {}
    bool loaded = false;
};
}  // namespace

bool DontDestroyLoader::isLoaded() {
    engine::Engine* engine = engine::Engine::Current();
    LoadedServices* state = engine ? engine->Find<LoadedServices>() : nullptr;
    return state && state->loaded;
}

void DontDestroyLoader::Awake() {
    LoadedServices& state = engine().Get<LoadedServices>();
    if (state.loaded) return;
    // Set before the copies are made, so a loader that wakes during Instantiate returns at the
    // check above.
    state.loaded = true;
    for (const engine::PrefabRef& service : services) {
        if (!service) {
            // A missing template is skipped for the whole run, since the flag is already set.
            engine::log::Warning("{}: a service template is missing", gameObject()->Path());
            continue;
        }
        engine::GameObject::DontDestroyOnLoad(engine::GameObject::Instantiate(*service.Get()));
    }
}

}  // namespace game
